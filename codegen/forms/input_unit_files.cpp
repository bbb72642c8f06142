// The file (blob) fields of a data-entry form: choosing, clearing, saving and showing a stored file,
// and the list of temporary files that could not be deleted yet.
#include "base/delphi_format.h"
#include "codegen/forms/input_unit_parts.h"

namespace wf::input_unit {

// Generates Delphi event handlers for file fields shown in viewer controls and for deleting the
// temporary files those viewers open. fileMethods emits four published click handlers per viewer
// control, named after its four file buttons: load a file from disk into the field, clear it, save
// it elsewhere, and fetch the stored file into a temporary file and show it. The fourth handler is
// also what SetData calls for a non-Null file field. failListMethods emits the code that deletes a
// viewer's previous temporary file on unload, records any file that could not be deleted in a list
// kept in the temp path, and later retries the listed deletions.
std::vector<MethodText> fileMethods(const UnitNames& n) {
    std::vector<MethodText> m;
    const std::vector<std::pair<std::string, std::string>> sender = {{"Sender", "TObject"}};
    for (const auto& fc : n.g.FieldControls()) {
        if (fc.kind != ControlKind::ATViewer) continue;
        const std::string om = n.om(fc), v = fc.controlName;
        // Load: the stream becomes the field's value only after a successful read; a file under
        // 5*M_Byte is shown at once, a larger one only if the user confirms. On failure the stream
        // is freed, and the dialog is freed in finally.
        m.push_back({fc.fileButtons[0] + "Click", cvPublished, mkProcedure, sender, "",
                     {"var", "  AStream:TMemoryStream;", "begin", "  with TOpenDialog.Create(nil) do", "  try",
                      "    Filter:=FileExtFilter;", "    if Execute then", "    begin",
                      "      ShowInfoNoWait('正在读取文件,请稍候...');", "      AStream:=TMemoryStream.Create;",
                      "      if LoadStreamFromFile(AStream,FileName) then", "      begin", "        HideInfoNoWait;",
                      delphiFormat("        %s.AsMemoryStream:=AStream;", {om}),
                      delphiFormat("        if %s.AsMemoryStream.Size<5*M_Byte then", {om}),
                      delphiFormat("          %s.Open(FileName)", {v}),
                      "        else if ShowMsgDlg(Format('文件读取成功,大小:%s. 是否显示此文件?'#13#10+",
                      "            '注：显示文件可能较慢,建议不显示。',",
                      delphiFormat("            [ConversionFileSize(%s.AsMemoryStream.Size)]),mtOkCancel)=idOk then", {om}),
                      "        begin", "          ShowInfoNoWait('正在打开文件,请稍候...');",
                      delphiFormat("          %s.Open(FileName);", {v}), "          HideInfoNoWait;", "        end;", "      end",
                      "      else begin", "        AStream.Free;", "        HideInfoNoWait;", "        ShowInfo('读取文件失败.');",
                      "      end;", "    end;", "  finally", "    Free;", "  end;", "end;"}});
        // Clear: acts only when the viewer has a file open; the confirmation prompt is emitted
        // commented out, so clearing never asks.
        m.push_back({fc.fileButtons[1] + "Click", cvPublished, mkProcedure, sender, "",
                     {"begin",
                      "//  if MessageBox(Self.Handle,PChar(Format('确实要删除 %s 吗?',[" + om +
                          ".BizName])),'请确认：',MB_OKCANCEL)=ID_CANCEL then",
                      "//    Exit;", delphiFormat("  if %s.FileName<>'' then", {v}), "  begin",
                      delphiFormat("    %s.ClearValue;", {om}), delphiFormat("    %s.Open('');", {v}), "  end;", "end;"}});
        // Save as: runs only when a file is stored; the default extension comes from the stream's
        // content. An Exit after a failed save still reaches finally, so the dialog is freed.
        m.push_back({fc.fileButtons[2] + "Click", cvPublished, mkProcedure, sender, "",
                     {"begin", delphiFormat("  if %s.AsMemoryStream.Size>0 then", {om}), "    with TSaveDialog.Create(nil) do",
                      "    try", "      Options:=Options+[ofOverwritePrompt];",
                      delphiFormat("      DefaultExt:=ExtractExtNameFromStream(%s.AsMemoryStream);", {om}),
                      // An empty extension has no first character to look at.
                      "      if (DefaultExt<>'') and (DefaultExt[1]='.') then", "        DefaultExt:=Copy(DefaultExt,2,MaxInt);",
                      "      FileName:='请输入文件名称';", "      if Execute then", "      begin",
                      "        ShowInfoNoWait('正在另存文件,请稍候...');",
                      delphiFormat("        if not SaveStreamToFile(%s.AsMemoryStream,FileName) then", {om}), "        begin",
                      "          HideInfoNoWait;", "          ShowInfo('文件另存失败.');", "          Exit;", "        end;",
                      "        HideInfoNoWait;", "        if ShowMsgDlg('文件另存成功,是否打开此文件?',mtOkCancel,Self)=idOk then",
                      "        begin", "          ShowInfoNoWait('正在打开文件,请稍候...');",
                      "          ShellExecute(Self.Handle,'Open',PChar(FileName),nil,PChar(ExtractFilePath(FileName)),SW_SHOWNORMAL);",
                      "          HideInfoNoWait;", "        end;", "      end;", "    finally", "      Free;", "    end;", "end;"}});
        // Show: skipped for a not-yet-saved object; otherwise it loads only this field, writes it
        // to a temporary file carrying the stream's extension and opens that file, suggesting a
        // save-as when writing or opening fails. The finally block hides the wait message even on
        // Exit.
        m.push_back({fc.fileButtons[3] + "Click", cvPublished, mkProcedure, sender, "",
                     {"var", "  AFileName:string;", "begin", delphiFormat("  if not %s.Inserted then", {n.O}), "  begin",
                      "    ShowInfoNoWait('正在提取文件,请稍候...');", "    try",
                      delphiFormat("      %s.LoadData([],[%s]);", {n.O, om}), delphiFormat("      if not %s.IsNull then", {om}),
                      "      begin",
                      delphiFormat("        AFileName:=GetTempFileName(ExtractExtNameFromStream(%s.AsMemoryStream));", {om}),
                      delphiFormat("        if SaveStreamToFile(%s.AsMemoryStream,AFileName) then", {om}), "          try",
                      delphiFormat("            %s.Open(AFileName);", {v}), "          except", "            HideInfoNoWait;",
                      "            ShowInfo('提取文件失败.请单击保存按钮,将文件另存,然后再打开此文件进行查看.');",
                      "  //          ShellExecute(Self.Handle,'open',PChar(AFileName),nil,PChar(ExtractFilePath(AFileName)),SW_SHOWNORMAL);",
                      "          end", "        else begin", "          HideInfoNoWait;",
                      "          ShowInfo('提取文件失败.请单击保存按钮,将文件另存,然后再打开此文件进行查看.');", "          Exit;",
                      "        end;", "      end", "      else", delphiFormat("        %s.Open('');", {v}), "    finally",
                      "      HideInfoNoWait;", "    end;", "  end;", "end;"}});
    }
    return m;
}

// DelFail.lst in the temp path is the shared list of undeletable files; AddFileToFailList adds an
// existing file once only. DeleteFailList retries every entry and removes the list only if each
// entry is gone, even when DeleteFile failed. The unload handler deletes the viewer's previous
// file only when it lies directly in the temp path, so user files opened from elsewhere are left
// alone; a failed delete is listed.
std::vector<MethodText> failListMethods() {
    return {
        {"AddFileToFailList", cvPublic, mkProcedure, {{"const AFileName", "string"}}, "",
         {"var", "  AFile:string;", "begin", "  AFile:=GetTempFilePath+'DelFail.lst';", "  if FileExists(AFileName) then",
          "    with TStringList.Create do", "    try", "      if FileExists(AFile) then", "        LoadFromFile(AFile);",
          "      if IndexOf(AFileName)=-1 then", "      begin", "        Add(AFileName);", "        SaveToFile(AFile);",
          "      end;", "    finally", "      Free;", "    end;", "end;"}},
        {"DeleteFailList", cvPublic, mkProcedure, {}, "",
         {"var", "  AFile:string;", "  i:Integer;", "  bSucced:Boolean;", "begin", "  AFile:=GetTempFilePath+'DelFail.lst';",
          "  if FileExists(AFile) then", "  begin", "    with TStringList.Create do", "    try", "      LoadFromFile(AFile);",
          "      bSucced:=True;", "      for i:=Count-1 downto 0 do",
          "        if not DeleteFile(Strings[i]) and FileExists(Strings[i]) then", "          bSucced:=False;", "    finally",
          "      Free;", "    end;", "    if bSucced then", "      DeleteFile(AFile);", "  end;", "end;"}},
        {"atvwrFileUnload", cvPublished, mkProcedure, {{"Sender", "TObject"}}, "",
         {"var", "  sFileName:string;", "begin", "  if Sender is TATViewer then", "  begin",
          "    sFileName:=TATViewer(Sender).PreviousFile;",
          "    if FileExists(sFileName) and SameText(ExtractFilePath(sFileName),GetTempFilePath) then",
          "      if not DeleteFile(sFileName) then", "        AddFileToFailList(sFileName);", "  end;", "end;"}},
    };
}

}  // namespace wf::input_unit
