/*
 * Builds the Delphi form text and Pascal unit for an MDI main window: menus, skin choices, a
 * hidden progress panel, status bar, actions and image list. Generate clears earlier output,
 * writes the form text through WriteMainFormText, then calls GeneratePas. BuildUnit adds a window
 * action class, the form class with its handlers, and routines for showing forms and for
 * upgrading. The Tables list and the AutoLogon, StartMenu and AutoUpgrade flags each shape both
 * the form text and the unit. Object, field and handler names must therefore match across the two
 * methods. The skin type picks control class names and the code that loads skins.
 */
#include "codegen/forms/main_form_generator.h"

#include "base/delphi_format.h"
#include "base/text_case.h"
#include "codegen/forms/control_emitter.h"
#include "codegen/forms/glyphs.h"
#include "codegen/forms/method_builder.h"
#include "codegen/forms/skin_units.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

// The main form's image list: our glyphs at the indexes its menu items and actions name (cascade
// 5, exit 15, skins 16, close window 17); the other places stay empty.
std::string mainGlyphs() {
    // Index 17 is the highest one used, so 18 slots; the empty names fill indexes no item refers
    // to.
    std::vector<std::string> glyphs(18);
    // Comma-separated assignments, one statement.
    glyphs[5] = "cascade", glyphs[15] = "close", glyphs[16] = "skin", glyphs[17] = "closewindow";
    // Indent 4 fits a property of il1, which sits at the form's top level.
    return binaryProperty("Bitmap", imageListData(glyphs, 16), 4);
}

void addLines(TStrings& out, const std::string& text) {
    for (const std::string& line : splitLines(text)) out.push_back(line);
}

// Every handler here is a published procedure taking Sender: TObject, as the form text's OnClick
// and OnExecute names require.
MethodHeading handler(const std::string& name) { return {name, cvPublished, mkProcedure, "", {{"Sender", "TObject"}}}; }

}  // namespace

// The ancestor class is passed through; anything other than TForm makes the form text start with
// "inherited".
TMainFormGenerator::TMainFormGenerator(FormContext& context, const std::string& name, const std::string& caption,
                                       const std::string& ancestorClass)
    : TFormGenerator(context, name, ancestorClass, caption) {
    LeftMargin = 130;
    FormWidth = 870;
    FormHeight = 480;
}

bool TMainFormGenerator::Generate() {
    ClearOutput();
    ClearControlText();
    WriteMainFormText();
    GeneratePas();
    return true;
}

void TMainFormGenerator::WriteMainFormText() {
    const bool a = alpha();
    const auto cls = [a](const char* plain) { return skinClass(a, plain); };
    // A form without an ancestor form text starts with "object": there is nothing to inherit.
    const bool inherits = !sameText(AncestorClass, "TForm");
    // Menu and WindowMenu name mmMain and mmiWindow, which are defined further down the same text.
    addLines(DfmText,
             delphiFormat("%s %s: %s\n  Left = 209\n  Top = 159\n  Width = 670\n  Height = 466\n  Caption = '%s'\n"
                          "  Color = clBtnFace\n  Font.Charset = DEFAULT_CHARSET\n  Font.Color = clWindowText\n"
                          "  Font.Height = -12\n  Font.Name = '宋体'\n  Font.Style = []\n  FormStyle = fsMDIForm\n"
                          "  Menu = mmMain\n  OldCreateOrder = False\n  Position = poDesktopCenter\n"
                          "  WindowMenu = mmiWindow\n  OnCloseQuery = FormCloseQuery\n  OnCreate = FormCreate\n"
                          "  OnShow = FormShow",
                          {inherits ? "inherited" : "object", FormName, FormClassName, formString(Caption)}));
    // OnDestroy is named only with AutoUpgrade because FormDestroy is generated only under that
    // flag.
    if (AutoUpgrade) DfmText.push_back("  OnDestroy = FormDestroy");
    addLines(DfmText, "  OnResize = FormResize\n  PixelsPerInch = 96\n  TextHeight = 12\n"
                      "  object imgMain: TImage\n    Left = 278\n    Top = 153\n    Width = 105\n    Height = 105\n"
                      "    Align = alCustom\n    AutoSize = True\n  end\n"
                      "  object mmMain: TMainMenu\n    AutoHotkeys = maManual\n    AutoLineReduction = maManual\n"
                      "    Images = il1\n    Left = 8\n    Top = 72\n"
                      "    object mmFile: TMenuItem\n      Caption = '文件(&F)'");
    // Only tables marked input get a New item. objectName builds both the object name and its
    // handler name, and bizName is quoted through formString for the caption.
    for (const MainMenuTable& t : Tables)
        if (t.input)
            addLines(DfmText, delphiFormat("      object mniNew%s: TMenuItem\n        Caption = '新建%s...'\n"
                                           "        OnClick = mniNew%sClick\n      end",
                                           {t.objectName, formString(t.bizName), t.objectName}));
    addLines(DfmText, "      object N3: TMenuItem\n        Caption = '-'\n      end\n"
                      "      object mniExit: TMenuItem\n        Action = actExit\n      end\n    end\n"
                      "    object mmQuery: TMenuItem\n      Caption = '查询(&Q)'");
    // Browse tables get a Query item, paired with the ShowChildForm handler BuildUnit adds under
    // the same test.
    for (const MainMenuTable& t : Tables)
        if (t.browse)
            addLines(DfmText, delphiFormat("      object mniQry%s: TMenuItem\n        Caption = '查询%s...'\n"
                                           "        OnClick = mniQry%sClick\n      end",
                                           {t.objectName, formString(t.bizName), t.objectName}));
    addLines(DfmText, "    end\n    object mmTools: TMenuItem\n      Caption = '工具(&T)'");
    if (AutoLogon)
        addLines(DfmText, "      object mniAutoLogon: TMenuItem\n        Caption = '自动登录'\n"
                          "        OnClick = mniAutoLogonClick\n      end");
    // StartMenu controls mniAutoRun, whose handler is mniAutoRunMenuClick, not a name built from
    // the flag.
    if (StartMenu)
        addLines(DfmText, "      object mniAutoRun: TMenuItem\n        Caption = '自动启动'\n"
                          "        OnClick = mniAutoRunMenuClick\n      end");
    if (AutoUpgrade)
        addLines(DfmText, "      object mniAutoCheckNewVer: TMenuItem\n        Caption = '自动检测新版本设置...'\n"
                          "        OnClick = mniAutoCheckNewVerClick\n      end");
    // ImageIndex 16 is the skin glyph placed by mainGlyphs.
    addLines(DfmText, "      object mniSkin: TMenuItem\n        Caption = '外观(&K)'\n        ImageIndex = 16");
    const char* const skinCaptions[] = {"标准", "外观(&1)", "外观(&2)", "外观(&3)", "外观(&4)", "其它"};
    // Each item's Tag is its index, which the handlers pass on as the skin index. Items 0 to 4
    // share mniSkin0Click, so i=3 yields Tag 3 and OnClick mniSkin0Click, while item 5 gets
    // mniSkin5Click.
    for (int i = 0; i < 6; ++i)
        addLines(DfmText, delphiFormat("        object mniSkin%d: TMenuItem\n          Tag = %d\n"
                                       "          Caption = '%s'\n          RadioItem = True\n"
                                       "          OnClick = mniSkin%dClick\n        end",
                                       {i, i, skinCaptions[i], i == 5 ? 5 : 0}));
    // pnl1 starts hidden and is shown by InProcess. The actions' ImageIndex values 17, 5 and 15
    // point at the glyphs mainGlyphs places.
    addLines(DfmText,
             delphiFormat(
                 "      end\n    end\n"
                 "    object mmiWindow: TMenuItem\n      Caption = '窗口(&W)'\n      Hint = '对窗口的一些操作'\n"
                 "      object mniCloseCurWin: TMenuItem\n        Action = wndwclsCloseCurWin\n        ImageIndex = 17\n"
                 "      end\n      object mmiCloseAllWin: TMenuItem\n        Caption = '关闭所有窗口'\n"
                 "        Hint = '关闭所有打开的窗口'\n      end\n"
                 "      object mmiCascadeWin: TMenuItem\n        Action = wndwcscd1\n      end\n    end\n  end\n"
                 "  object pnl1: %s\n    Left = 166\n    Top = 185\n    Width = 417\n    Height = 72\n"
                 "    ParentBackground = False\n    TabOrder = 1\n    Visible = False\n    DesignSize = (\n"
                 "      417\n      72)\n"
                 "    object lblMsgTitle: %s\n      Left = 52\n      Top = 10\n      Width = 232\n      Height = 31\n"
                 "      Alignment = taCenter\n      AutoSize = False\n      WordWrap = True\n    end\n"
                 "    object pb1: %s\n      Left = 16\n      Top = 45\n      Width = 385\n      Height = 17\n"
                 "      Anchors = [akLeft, akBottom]\n      TabOrder = 0\n    end\n"
                 "    object btnCancel: %s\n      Left = 320\n      Top = 8\n      Width = 65\n      Height = 25\n"
                 "      Caption = '取消'\n      TabOrder = 1\n    end\n  end\n"
                 "  object statMain: %s\n    Left = 0\n    Top = 393\n    Width = 662\n    Height = 19\n"
                 "    Panels = <\n      item\n        Width = 200\n      end\n      item\n        Width = 160\n"
                 "      end\n      item\n        Width = 50\n      end>\n  end\n"
                 "  object actlst1: TActionList\n    Images = il1\n    Left = 38\n    Top = 72\n"
                 "    object wndwclsCloseCurWin: TWindowClose\n      Category = 'Window'\n"
                 "      Caption = '关闭当前窗口(&L)'\n      Enabled = False\n      Hint = 'Close|关闭当前激活的窗口'\n"
                 "      ImageIndex = 17\n    end\n"
                 "    object wndwcscd1: TWindowCascade\n      Category = 'Window'\n      Caption = '层叠窗口(&C)'\n"
                 "      Enabled = False\n      Hint = '层叠打开的窗口'\n      ImageIndex = 5\n    end\n"
                 "    object actExit: TAction\n      Caption = '退出(&X)'\n      Hint = '关闭程序并退出'\n"
                 "      ImageIndex = 15\n      OnExecute = actExitExecute\n    end\n  end\n"
                 "  object il1: TImageList\n    Left = 68\n    Top = 72\n%s\n  end\n"
                 "  object aplctnvnts1: TApplicationEvents\n    OnMessage = aplctnvnts1Message\n    Left = 98\n"
                 "    Top = 72\n  end",
                 {cls("TPanel"), cls("TLabel"), cls("TProgressBar"), cls("TBitBtn"), cls("TStatusBar"), mainGlyphs()}));
    // Extra control text goes inside the form object, ahead of the optional timer and the closing
    // end.
    DfmText.insert(DfmText.end(), DfmLines.begin(), DfmLines.end());
    // Starts at 30000 ms; tmrUpgradeTimer drops it to 1000 once an upgrade is found.
    if (AutoUpgrade)
        addLines(DfmText, "  object tmrUpgrade: TTimer\n    Interval = 30000\n    OnTimer = tmrUpgradeTimer\n"
                          "    Left = 128\n    Top = 72\n  end");
    DfmText.push_back("end");
}

// Emits a TWindowAction subclass. The constructor takes caption and hint from the owning menu item
// and falls back to defaults when they are empty. ExecuteTarget closes active MDI children one at
// a time until none remains, letting queued messages run between closes. UpdateTarget enables the
// action only while a child is open.
void TMainFormGenerator::AddWindowCloseAll(TUnitDef& unit) const {
    TClassDef& c = *unit.AddClass();
    c.SetName("WindowCloseAll");
    c.Ancestor = "TWindowAction";
    addMethod(c, {"Create", cvPublic, mkConstructor, "", {{"AOwner", "TComponent"}}, mdOverride},
              {"begin", "  inherited Create(AOwner);", "  if AOwner is TMenuItem then", "  begin",
               "    if TMenuItem(AOwner).Caption<>'' then", "      Caption:=TMenuItem(AOwner).Caption", "    else",
               "      Caption:='关闭所有窗口';", "    if TMenuItem(AOwner).Hint<>'' then",
               "      Hint:=TMenuItem(AOwner).Hint", "    else", "      Hint:='关闭所有打开的窗口';", "  end;", "end;"});
    addMethod(c, {"ExecuteTarget", cvPublic, mkProcedure, "", {{"Target", "TObject"}}, mdOverride},
              {"begin", "  with GetForm(Target) do", "    while ActiveMDIChild <> nil do", "    begin",
               "      ActiveMDIChild.Close;", "      Application.ProcessMessages;", "    end;", "end;"});
    addMethod(c, {"UpdateTarget", cvPublic, mkProcedure, "", {{"Target", "TObject"}}, mdOverride},
              {"begin", "  Enabled := GetForm(Target).ActiveMDIChild <> nil;", "end;"});
}

// Emitted only with AutoUpgrade. The implementation-section variables keep their state across
// timer ticks: iRemain counts down from 30, and the two objects are created lazily and freed in
// FormDestroy.
void TMainFormGenerator::AddUpgradeRoutines(TUnitDef& unit) const {
    const auto var = [&](const char* name, const char* type, const char* value) {
        TVarDef* v = unit.AddVar();
        v->Section = csImplementation;
        v->SetName(name);
        v->TypeName = type;
        v->InitialValue = value;
    };
    var("iRemain", "Integer", "30");
    var("bCanUpgrade", "Boolean", "False");
    var("UpgradeWithDB", "TUpgradeWithDB", "nil");
    var("AutoCheckNewVersionDB", "TAutoCheckNewVersionDB", "nil");
    // Returns the definition so arguments can be added after the body, as GetTempFileNameStr
    // needs.
    const auto function = [&](const char* name, const char* result, TStrings body) {
        TFunctionDef* f = unit.AddFunction(name);
        f->Section = csImplementation;
        f->ResultType = result;
        f->Body = std::move(body);
        return f;
    };
    // Buffers of the platform's path size, so that a long temporary folder cannot overflow them.
    function("GetTempPathStr", "string",
             {"var", "  TempFileNameBuf: array[0..MAX_PATH] of Char;", "begin",
              "  GetTempPath(SizeOf(TempFileNameBuf), @TempFileNameBuf);", "  Result := TempFileNameBuf;", "end;"});
    // An empty APath falls back to the system temporary folder from GetTempPathStr.
    TFunctionDef* temp = function(
        "GetTempFileNameStr", "string",
        {"var", "  TempFileName: array[0..MAX_PATH] of Char;", "begin", "  if APath = '' then",
         "    GetTempFileName(PChar(GetTempPathStr),", "      PChar(LeadChar),", "      0,", "      TempFileName)",
         "  else", "    GetTempFileName(PChar(APath),", "      PChar(LeadChar),", "      0,", "      TempFileName);",
         "  Result := TempFileName;", "end;"});
    // Both arguments are const strings defaulting to '', so callers may leave out either one.
    for (const char* name : {"APath", "LeadChar"}) {
        TArgumentDef* arg = temp->Args.AddArg(name);
        arg->Modifier = pmConst;
        arg->TypeName = "string";
        arg->DefaultValue = "''";
    }
    // Gets a temporary file name in the program's folder and writes a batch file under the same
    // name with .bat. The batch waits while ping runs, restarts the program, then deletes the
    // temporary file and itself. It returns the batch path.
    function("CreateBatAndRun", "string",
             {"var", "  TxtFile: TextFile;", "  s, AFileName: string;", "begin",
              "  AFileName := GetTempFileNameStr(ExtractFilePath(ParamStr(0)));",
              "  Result := ChangeFileExt(AFileName, '.bat');", "  AssignFile(TxtFile, Result);", "  Rewrite(TxtFile);",
              "  Writeln(TxtFile, 'echo off');", "  s := 'ping localhost -n 6';", "  Writeln(TxtFile, s);",
              "  s := format('call \"%s\"', [ParamStr(0)]);", "  Writeln(TxtFile, s);",
              "  s := format('del \"%s\"', [AFileName]);", "  Writeln(TxtFile, s);",
              "  Writeln(TxtFile, 'del %0'); //删除批处理文件本身;", "  CloseFile(TxtFile);", "end;"});
    // Creates each object only on its first call, using gADOCon and sModuleName. An upgrade is
    // reported only when both checks agree.
    function("CanUpgrade", "Boolean",
             {"begin", "  if AutoCheckNewVersionDB=nil then",
              "    AutoCheckNewVersionDB:=TAutoCheckNewVersionDB.Create(gADOCon);", "  if UpgradeWithDB=nil then",
              "  begin", "    UpgradeWithDB:=TUpgradeWithDB.Create;", "    UpgradeWithDB.ADOConn:=gADOCon;",
              "    UpgradeWithDB.ModuleName:=sModuleName;", "  end;",
              "  Result:=AutoCheckNewVersionDB.AutoCheckNewVersion and UpgradeWithDB.NeedToUpgrade;", "end;"});
}

// ShowChildForm creates the MDI child only when the passed variable is nil; later calls just bring
// the existing child to the front. ShowModalForm and NewDataForm create an unowned form, show it
// modally, free it and return the modal result. NewDataForm also calls NewData before showing.
void TMainFormGenerator::AddFormRoutines(TUnitDef& unit) const {
    TProcedureDef* show = unit.AddProcedure("ShowChildForm");
    show->Section = csImplementation;
    TArgumentDef* form = show->Args.AddArg("AForm");
    // An untyped var argument, so any form variable can be passed; the body casts it to TForm.
    form->Modifier = pmVar;
    show->Args.AddArg("AFormClass")->TypeName = "TFormClass";
    TArgumentDef* state = show->Args.AddArg("AWindowState");
    state->TypeName = "TWindowState";
    state->DefaultValue = "wsMaximized";
    show->Body = {"begin", "  if TForm(AForm) = nil then", "  begin",
                  "    TForm(AForm) := AFormClass.Create(Application);", "    TForm(AForm).FormStyle:=fsMDIChild;",
                  "    TForm(AForm).WindowState := AWindowState;",
                  "    uGuiIni.gGuiIni(uGuiIni.GuiSetupFileName).ReadFormState(TForm(AForm));", "  end;",
                  "  TForm(AForm).BringToFront;", "end;"};
    TFunctionDef* modal = unit.AddFunction("ShowModalForm");
    modal->Section = csImplementation;
    modal->ResultType = "Integer";
    modal->Args.AddArg("AFormClass")->TypeName = "TFormClass";
    modal->Body = {"var", "  AForm:TForm;", "begin", "  AForm:=AFormClass.Create(nil);", "  with AForm do", "  try",
                   "    FormStyle:=fsNormal;", "    uGuiIni.gGuiIni(uGuiIni.GuiSetupFileName).ReadFormState(AForm);",
                   "    Result:=ShowModal;", "  finally", "    Free;", "  end;", "end;"};
    TFunctionDef* input = unit.AddFunction("NewDataForm");
    input->Section = csImplementation;
    input->ResultType = "Integer";
    input->Args.AddArg("AFormClass")->TypeName = "TfrmInputFormClass";
    input->Body = {"var", "  AForm:TfrmInputBase;", "begin", "  AForm:=AFormClass.Create(nil);", "  with AForm do",
                   "  try", "    FormStyle:=fsNormal;",
                   "    uGuiIni.gGuiIni(uGuiIni.GuiSetupFileName).ReadFormState(AForm);", "    NewData;",
                   "    Result:=ShowModal;", "  finally", "    Free;", "  end;", "end;"};
}

void TMainFormGenerator::BuildUnit() {
    const bool a = alpha();
    const TSkinType skin = Context().skin;
    for (const char* name : {"Windows", "Messages", "SysUtils", "Variants", "Classes", "Graphics", "Controls", "Forms",
                             "Dialogs", "StdCtrls", "ExtCtrls", "JPEG", "ComCtrls", "ImgList", "Menus", "Buttons",
                             "StdActns", "AppEvnts", "ActnList", "uGuiIni"})
        AddUses(name, usInterface);
    // VCL skin units are needed only for that skin; the alpha skin adds its control units plus the
    // skin manager and status bar units.
    if (skin == TSkinType::stVCLSkin)
        for (const char* name : {"WinSkinDlg", "WinSkinStore", "WinSkinData"}) AddUses(name, usInterface);
    if (a) {
        for (const std::string& name : alphaControlsUnits()) AddUses(name, usInterface);
        AddUses("sSkinManager", usInterface);
        AddUses("sStatusBar", usInterface);
    }
    // The upgrade units are used only by implementation code, so they go into the implementation
    // uses clause.
    if (AutoUpgrade)
        for (const char* name : {"uAutoCheckNewVersion", "UpgradeWithDB", "untCheckUpdate"}) AddUses(name, usImplementation);
    // Supplies TfrmInputBase, which NewDataForm declares.
    AddUses("untInputBase", usImplementation);

    TUnitDef unit;
    unit.Namespace.SetName(UnitFileName.empty() ? UnitName() : UnitFileName);
    TCodeSnippet* resource = unit.AddCodeSnippet();
    resource->Lines = {"{$R *.dfm}", ""};
    resource->Position = 5;
    const std::vector<std::string> chunks = UsesChunks(UsesText(usInterface));
    unit.AddImport()->Units = chunks;
    TCodeSnippet* decls = unit.AddCodeSnippet();
    decls->Lines = DeclLines;
    decls->Position = static_cast<int>(chunks.size()) + 11;
    // An implementation uses clause is emitted only when there are chunks to put in it.
    if (const std::vector<std::string> impl = UsesChunks(UsesText(usImplementation)); !impl.empty()) {
        TImportDef* uses = unit.AddImport();
        uses->Section = csImplementation;
        uses->Units = impl;
    }

    // Added before the form class, whose private actCloseAllWin field has this type.
    AddWindowCloseAll(unit);
    TClassDef& c = *unit.AddClass();
    c.SetName(FormName);
    c.Ancestor = AncestorClass;
    addField(c, "aplctnvnts1", "TApplicationEvents");
    addField(c, "imgMain", "TImage");
    addField(c, "mmMain", "TMainMenu");
    addField(c, "mmFile", "TMenuItem");
    // For objectName "Goods", an input table gives mniNewGoods, whose handler opens Tfrm
    // Goods_Input modally through NewDataForm. A browse table gives mniQryGoods, which shows the
    // frmGoods_Browse MDI child through ShowChildForm.
    for (const MainMenuTable& t : Tables) {
        if (t.input) {
            addField(c, "mniNew" + t.objectName, "TMenuItem");
            addMethod(c, handler("mniNew" + t.objectName + "Click"),
                      {"begin", delphiFormat("  //ShowModalForm(Tfrm%s_Input);", {t.objectName}),
                       delphiFormat("  NewDataForm(Tfrm%s_Input);", {t.objectName}), "end;"});
        }
        if (t.browse) {
            addField(c, "mniQry" + t.objectName, "TMenuItem");
            addMethod(c, handler("mniQry" + t.objectName + "Click"),
                      {"begin", delphiFormat("  ShowChildForm(frm%s_Browse,Tfrm%s_Browse);", {t.objectName, t.objectName}),
                       "end;"});
        }
    }
    addField(c, "N3", "TMenuItem");
    addField(c, "mniExit", "TMenuItem");
    addField(c, "mmQuery", "TMenuItem");
    // Not in the form text; FormCreate creates it and attaches it to mmiCloseAllWin.
    addField(c, "actCloseAllWin", "TWindowCloseAll", cvPrivate);
    addField(c, "bCanceled", "Boolean", cvPrivate);
    addField(c, "statMain", skinClass(a, "TStatusBar"));
    for (const char* name : {"mmTools", "mniSkin", "mniSkin0", "mniSkin1", "mniSkin2", "mniSkin3", "mniSkin4",
                             "mniSkin5", "mmiWindow"})
        addField(c, name, "TMenuItem");
    addField(c, "actlst1", "TActionList");
    addField(c, "wndwclsCloseCurWin", "TWindowClose");
    addField(c, "wndwcscd1", "TWindowCascade");
    addField(c, "pnl1", skinClass(a, "TPanel"));
    addField(c, "lblMsgTitle", skinClass(a, "TLabel"));
    addField(c, "pb1", skinClass(a, "TProgressBar"));
    addField(c, "btnCancel", skinClass(a, "TBitBtn"));
    for (const char* name : {"mniCloseCurWin", "mmiCascadeWin", "mmiCloseAllWin"}) addField(c, name, "TMenuItem");
    addField(c, "actExit", "TAction");
    addField(c, "il1", "TImageList");
    if (AutoLogon) {
        addField(c, "mniAutoLogon", "TMenuItem");
        addMethod(c, handler("mniAutoLogonClick"),
                  {"begin", "  mniAutoLogon.Checked := not mniAutoLogon.Checked;",
                   "  Common.AutoLogon := mniAutoLogon.Checked;", "end;"});
    }
    if (StartMenu) {
        addField(c, "mniAutoRun", "TMenuItem");
        addMethod(c, handler("mniAutoRunMenuClick"),
                  {"begin", "  mniAutoRun.Checked := not mniAutoRun.Checked;",
                   "  if Common.AutoRun <> mniAutoRun.Checked then", "    Common.AutoRun := mniAutoRun.Checked;",
                   "end;"});
    }
    if (AutoUpgrade) {
        addField(c, "tmrUpgrade", "TTimer");
        addField(c, "mniAutoCheckNewVer", "TMenuItem");
        addMethod(c, handler("mniAutoCheckNewVerClick"), {"begin", "  ShowModalForm(TfrmCheckUpdate);", "end;"});
    }
    // Shared by skin items 0 to 4; the menu item's Tag carries the skin index.
    addMethod(c, handler("mniSkin0Click"), {"begin", "  SkinMenuClick(TMenuItem(Sender).Tag,Sender);", "end;"});

    // Returns lines that load and enable a skin from the given expression: the VCL skin uses
    // skndt1, the alpha skin uses sknmngr1, and no skin gives no lines.
    const auto skinLoad = [&](const std::string& indent, const std::string& file) -> TStrings {
        if (skin == TSkinType::stVCLSkin)
            return {indent + "skndt1.LoadFromFile(" + file + ");", indent + "skndt1.Active:=True;"};
        if (a) return {indent + "sknmngr1.SkinName:=" + file + ";", indent + "sknmngr1.Active:=True;"};
        return {};
    };
    // Without a skin the dialog is only created and freed, never executed, so item 5 does nothing.
    TStrings skin5 = {"begin", "  with TOpenDialog.Create(nil) do", "  try",
                      "    InitialDir:=ExtractFilePath(ParamStr(0))+'外观';"};
    if (skin != TSkinType::stNone) {
        // Alpha skins are .asz files; the VCL skin uses .skn.
        skin5.push_back(a ? "    Filter:='外观文件(*.asz)|*.asz';" : "    Filter:='外观文件(*.skn)|*.skn';");
        for (const std::string& line : {std::string("    if Execute then"), std::string("    begin"),
                                        std::string("      gGuiIni.CustSkinFile:=FileName;"),
                                        std::string("      uGuiIni.gGuiIni.WriteSkinIndex(TMenuItem(Sender).Tag);")})
            skin5.push_back(line);
        // Before loading, the file is stored as the custom skin and index 5 is saved, so
        // FormCreate can restore it.
        for (const std::string& line : skinLoad("      ", "FileName")) skin5.push_back(line);
        skin5.push_back("      TMenuItem(Sender).Checked := True;");
        skin5.push_back("    end;");
    }
    for (const char* line : {"  finally", "    Free;", "  end;", "end;"}) skin5.push_back(line);
    addMethod(c, handler("mniSkin5Click"), skin5);

    // Ignores senders that are not menu items; otherwise it replaces the skin and checks the item.
    addMethod(c, {"SkinMenuClick", cvPrivate, mkProcedure, "", {{"const SkinIndex", "Integer"}, {"Sender", "TObject"}}},
              {"begin", "  if Sender is TMenuItem then", "  begin", "    SkinReplace(SkinIndex);",
               "    TMenuItem(Sender).Checked := True;", "  end;", "end;"});
    TStrings replace;
    // The var section is emitted only with a skin, since only the skin branches use i and CurWin.
    if (skin != TSkinType::stNone) replace = {"var", "  i: Integer;", "  CurWin: TForm;"};
    replace.push_back("begin");
    replace.push_back("  uGuiIni.gGuiIni.WriteSkinIndex(AIndex);");
    // Menu index 1 loads collection item 0. An index outside 1..Count, such as 0 for the standard
    // item, turns the skin off. Each open MDI child is re-skinned and the active one brought
    // forward; with no children the main window is recreated.
    if (skin == TSkinType::stVCLSkin)
        for (const char* line : {"  if (AIndex >= 1) and (AIndex <= sknstr1.Store.Count) then", "  begin",
                                 "    skndt1.LoadFromCollection(sknstr1, AIndex-1);", "    skndt1.Active := True;",
                                 "    CurWin := Self.ActiveMDIChild;", "    for i := 0 to Self.MDIChildCount - 1 do",
                                 "      skndt1.SkinForm(MDIChildren[i].Handle);", "//    if CurWin <> nil then",
                                 "//      CurWin.SetFocus;", "    if CurWin <> nil then", "      CurWin.BringToFront;",
                                 "  end", "  else begin", "    skndt1.Active := False;",
                                 "//    if AIndex >= 0 then", "//      ShowMessage('没有可供更换的外观。');", "  end;",
                                 "  if Self.MDIChildCount = 0 then", "    Self.RecreateWnd;"})
            replace.push_back(line);
    // Unlike the VCL branch, this one does not re-skin each MDI child.
    if (a)
        // The menu counts skins from 1, the skin list from 0.
        for (const char* line : {"  if (AIndex >= 1) and (AIndex <= sknmngr1.InternalSkins.Count) then", "  begin",
                                 "    sknmngr1.SkinName:=sknmngr1.InternalSkins[AIndex-1].Name;",
                                 "    sknmngr1.Active := True;", "    CurWin := Self.ActiveMDIChild;",
                                 "    if CurWin <> nil then", "      CurWin.BringToFront;", "  end", "  else begin",
                                 "    sknmngr1.Active := False;", "//    if AIndex >= 0 then",
                                 "//      ShowMessage('没有可供更换的外观。');", "  end;", "  if Self.MDIChildCount = 0 then",
                                 "    Self.RecreateWnd;"})
            replace.push_back(line);
    replace.push_back("end;");
    addMethod(c, {"SkinReplace", cvPrivate, mkProcedure, "", {{"AIndex", "Integer"}}}, replace);

    // The action is owned by mmiCloseAllWin, so its constructor copies that item's caption and
    // hint. main.bmp is optional, and load errors are swallowed. The saved skin index replays a
    // menu click: 1 to 4 click their item, 5 loads the custom file and falls back to item 0 if the
    // file is gone, and any other value clicks item 0.
    TStrings create = {"var", "  AFileName: string;", "begin",
                       "  actCloseAllWin := TWindowCloseAll.Create(mmiCloseAllWin);",
                       "  mmiCloseAllWin.Action := actCloseAllWin;", "  actCloseAllWin.ImageIndex := 6;",
                       "  AFileName := ExtractFilePath(ParamStr(0)) + 'main.bmp';", "  if FileExists(AFileName) then",
                       "    try", "      imgMain.Picture.LoadFromFile(AFileName);", "    except", "    end;",
                       "  case uGuiIni.gGuiIni.ReadSkinIndex of", "    1: mniSkin1.Click;", "    2: mniSkin2.Click;",
                       "    3: mniSkin3.Click;", "    4: mniSkin4.Click;", "    5: begin",
                       "      AFileName:=gGuiIni.CustSkinFile;", "      if FileExists(AFileName) then", "      begin"};
    // The skin load is wrapped in try only when there is a skin, since otherwise skinLoad yields
    // no lines.
    if (skin != TSkinType::stNone) {
        create.push_back("        try");
        for (const std::string& line : skinLoad("          ", "AFileName")) create.push_back(line);
        create.push_back("        except");
        create.push_back("          ShowMessage('加载外观文件失败,可能文件格式无效.');");
        create.push_back("        end;");
    }
    for (const char* line : {"        mniSkin5.Checked := True;", "      end", "      else mniSkin0.Click;", "    end;",
                             "    else mniSkin0.Click;", "  end;", "  //Application.OnHelp:=ApplicationOnHelp;",
                             "  //Application.OnHint:=HintHandler;", "end;"})
        create.push_back(line);
    addMethod(c, handler("FormCreate"), create);

    // Menu checks follow Common's settings, each only when its item exists.
    TStrings show = {"begin"};
    if (StartMenu) show.push_back("  mniAutoRun.Checked:=Common.AutoRun;");
    if (AutoLogon) show.push_back("  mniAutoLogon.Checked:=Common.AutoLogon;");
    show.push_back("end;");
    addMethod(c, handler("FormShow"), show);
    // Keeps the window at least 822 by 545 and centres imgMain 18 pixels above the middle. For
    // example, ClientWidth 800 and image width 105 give Left 347.
    addMethod(c, handler("FormResize"),
              {"begin", "  if Application.Terminated then Exit;", "  if Self.Width<822 then", "    Self.Width:=822;",
               "  if Self.Height<545 then", "    Self.Height:=545;",
               "  imgMain.Left:= (Self.ClientWidth - imgMain.Width) div 2;",
               "  imgMain.Top:= (Self.ClientHeight - imgMain.Height) div 2-18;", "end;"});
    // Frees the lazily created upgrade objects; the form text names OnDestroy only under the same
    // flag.
    if (AutoUpgrade)
        addMethod(c, handler("FormDestroy"),
                  {"begin", "  FreeAndNil(AutoCheckNewVersionDB);", "  FreeAndNil(UpgradeWithDB);", "end;"});
    // Rewrites wheel messages as Up or Down key presses. Handled stays False, so the rewritten
    // message is still dispatched.
    addMethod(c, {"aplctnvnts1Message", cvPublished, mkProcedure, "", {{"var Msg", "tagMSG"}, {"var Handled", "Boolean"}}},
              {"//var", "//  i: SmallInt;", "begin", "  if Msg.message = WM_MOUSEWHEEL then", "  begin",
               "    Msg.message := WM_KEYDOWN;", "    if Msg.wParam > 0 then",
               "      Msg.wParam := VK_UP", "    else", "      Msg.wParam := VK_DOWN;", "    Handled := False;", "  end;",
               "end;"});
    // MB_DEFBUTTON2 makes Cancel the default button, so pressing Enter keeps the program open.
    addMethod(c, {"FormCloseQuery", cvPublished, mkProcedure, "", {{"Sender", "TObject"}, {"var CanClose", "Boolean"}}},
              {"begin", "  if MessageBox(Self.Handle, '确实要退出吗?', '提示', MB_OKCANCEL + MB_ICONQUESTION",
               "    + MB_DEFBUTTON2 + MB_TOPMOST) = IDOK then", "  begin", "    CanClose:=True;", "  end",
               "  else begin", "    CanClose:=False;", "  end;", "end;"});
    // Title-only overload: no progress bar and no cancel button.
    addMethod(c, {"InProcess", cvPublic, mkProcedure, "", {{"sTitle", "string"}}},
              {"begin", "  InProcess(sTitle, 0, 0, False);", "end;"});
    // On the first call while pnl1 is hidden, it resets bCanceled, centres the panel and disables
    // its siblings. The progress bar shows only when iMax > 0, and the title gains the count. For
    // example, "Saving", 3, 10 becomes "Saving (3/10)". With CanCancel, messages are processed so
    // the cancel button can respond.
    TClassMethod& inProcess =
        addMethod(c, {"InProcess", cvPublic, mkProcedure, "", {{"sTitle", "string"}, {"iPos,iMax", "Integer"}}},
                  {"begin", "  if not pnl1.Visible then", "  begin", "    bCanceled := False;",
                   "    pnl1.Top := (Self.ClientHeight - pnl1.Height) div 2 - 10;",
                   "    pnl1.Left := (Self.Width - pnl1.Width) div 2;", "    btnCancel.Visible := CanCancel;",
                   "    if CanCancel then",
                   "      lblMsgTitle.Left := (btnCancel.Left + (btnCancel.Width div 2) - lblMsgTitle.Width) div 2",
                   "    else", "      lblMsgTitle.Left := (pnl1.Width - lblMsgTitle.Width) div 2;",
                   "    pnl1.Visible := True;", "    pnl1.Refresh;", "    DisableOther(pnl1);", "  end;",
                   "  pb1.Visible := iMax > 0;", "  if pb1.Visible and (iPos <= iMax) then", "  begin",
                   "    pb1.Max := iMax;", "    pb1.Position := iPos;",
                   "    sTitle := format('%s (%d/%d)', [sTitle, iPos, iMax]);", "  end;",
                   "  lblMsgTitle.Caption := sTitle;", "  if CanCancel then", "    Application.ProcessMessages;",
                   "end;"});
    // The CanCancel parameter is appended with default True, so the callers here that pass four
    // arguments set it explicitly.
    inProcess.AddParam("CanCancel", "Boolean", "True");
    // Undoes InProcess: hides the panel and re-enables the siblings.
    addMethod(c, {"ProcessFinished", cvPublic, mkProcedure},
              {"begin", "  pnl1.Visible:=False;", "  Screen.Cursor:=crDefault;", "  EnabledOther(pnl1);", "end;"});
    // One body yields both methods. Every control sharing the given control's parent is switched,
    // except that control itself; a nil control or a missing parent does nothing.
    for (const bool disable : {true, false}) {
        addMethod(c, {disable ? "DisableOther" : "EnabledOther", cvPublic, mkProcedure, "",
                      {{"const AEnabledCtrl", "TWinControl"}}},
                  {"var", "  i: Integer;", "  ACtrl: TControl;", "begin",
                   "  if (AEnabledCtrl = nil) or (AEnabledCtrl.Parent = nil) then", "    Exit;",
                   "  for i := 0 to AEnabledCtrl.Parent.ControlCount - 1 do", "  begin",
                   "    ACtrl := AEnabledCtrl.Parent.Controls[i];",
                   "    if (ACtrl <> AEnabledCtrl) and (ACtrl.Parent <> AEnabledCtrl) then", "    begin",
                   disable ? "      ACtrl.Enabled := False;" : "      ACtrl.Enabled := True;",
                   disable ? "      ACtrl.Cursor := crHourGlass;" : "      ACtrl.Cursor := crDefault;", "    end;",
                   "  end;", "end;"});
    }
    addMethod(c, handler("actExitExecute"), {"begin", "  Self.Close;", "end;"});
    // Until an upgrade is found, each 30-second tick asks CanUpgrade. Afterwards ticks come every
    // second, iRemain counts down and the notice shows as progress without a cancel button. Once
    // the notice is showing and iRemain reaches 0, the program terminates and runs the batch from
    // CreateBatAndRun to restart.
    if (AutoUpgrade)
        addMethod(c, handler("tmrUpgradeTimer"),
                  {"const", "  sNeedUpgrade='发现软件的新版本,软件将在30秒后重新启动,请保存相关数据.';", "begin",
                   "  if bCanUpgrade then", "  begin",
                   "    if (Pos(sNeedUpgrade,lblMsgTitle.Caption)>0) and (iRemain<=0) then", "    begin",
                   "      Application.Terminate;", "      //带空格的路径要加引号",
                   "      WinExec(PChar('\"' + CreateBatAndRun + '\"'),0);", "    end;",
                   "    if tmrUpgrade.Interval<>1000 then", "      tmrUpgrade.Interval:=1000;", "    Dec(iRemain);",
                   "    InProcess(sNeedUpgrade,iRemain,30,False);", "  end", "  else",
                   "    bCanUpgrade:= CanUpgrade;", "end;"});

    TVarDef* var = unit.AddVar();
    var->SetName(FormName);
    var->TypeName = FormClassName;
    // Quoted through formString; CanUpgrade passes it as the upgrade module name.
    TConstDef* module = unit.AddConst();
    module->SetName("sModuleName");
    module->Value = "'" + formString(AppName) + "'";
    // Added only with AutoUpgrade, matching the upgrade units, timer and handlers above.
    if (AutoUpgrade) AddUpgradeRoutines(unit);
    AddFormRoutines(unit);
    WriteUnit(unit);
}

}  // namespace wf
