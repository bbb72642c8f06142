// The child pages of a data-entry form: refreshing, adding, editing, deleting, exporting and
// copying the rows of each child table, and the page and action handlers that dispatch to them.
#include <functional>

#include "base/delphi_format.h"
#include "codegen/forms/input_unit_parts.h"
#include "codegen/writer/pascal_text.h"
#include "codegen/writer/text_util.h"

namespace wf::input_unit {

namespace {

// Appends the lines in order, so the call order is the order of lines in the generated body.
void push(TStrings& b, std::initializer_list<std::string> lines) { b.insert(b.end(), lines.begin(), lines.end()); }

// The methods of one relation are named after its query: qryOrders gives RefreshOrders.
std::string suffix(const InputRelationNames& r) { return r.query.substr(3); }

// A caption inside the literal of a Format pattern: quoted for Pascal, "%" kept literal.
std::string formatLiteral(const std::string& text) {
    // Each '%' is doubled so that Format prints it literally; a caption "50% off" becomes "50%%
    // off".
    std::string out;
    for (char c : pascalStringBody(text)) out += c == '%' ? std::string("%%") : std::string(1, c);
    return out;
}

// Returns the first field of the table whose name matches by sameText. It returns nullptr when the
// table or the field is missing, and callers then fall back to the plain name or AsString.
const FormField* fieldNamed(const FormSchema& schema, const std::string& table, const std::string& field) {
    if (const FormTable* t = schema.find(table))
        for (const auto& f : t->Fields)
            if (sameText(f.Name, field)) return &f;
    return nullptr;
}

// Page 0 is the master page, so relations are numbered from 1 in RelationNames order.
// RefreshRelations uses the same numbering. With refresh set, RefreshRelations is called
// afterwards to bring the action states up to date.
TStrings dispatch(const UnitNames& n, const std::function<TStrings(const InputRelationNames&)>& line, bool refresh) {
    TStrings b = {"begin", "  case pgc1.ActivePageIndex of"};
    int k = 1;
    for (const auto& r : n.g.RelationNames()) {
        b.push_back(delphiFormat("    %d:begin", {k++}));
        for (const auto& l : line(r)) b.push_back(l);
        b.push_back("    end;");
    }
    b.push_back("  end;");
    if (refresh) b.push_back("  RefreshRelations;");
    b.push_back("end;");
    return b;
}

}  // namespace

std::vector<MethodText> relationMethods(const UnitNames& n) {
    const TInputFormGenerator& g = n.g;
    const auto& rels = g.RelationNames();
    const std::vector<std::pair<std::string, std::string>> sender = {{"Sender", "TObject"}};
    std::vector<MethodText> m;

    // Exits on the master page. Otherwise it picks the active page's grid. Edit, delete and export
    // are enabled only when its data set is open and not empty. Copy is enabled only when the
    // selected field is not null and is of one of the listed kinds. Add follows Parent_id_Exist.
    TStrings refresh = {"var", "  ADBGrid:TDBGrid;", "  AField:TField;", "begin", "  if pgc1.ActivePageIndex=0 then",
                        "    Exit;", "  actRefresh.Enabled := True;", "  actAdd.Enabled := Parent_id_Exist;",
                        "  ADBGrid:=nil;", "  case pgc1.ActivePageIndex of"};
    int k = 1;
    for (const auto& r : rels)
        push(refresh, {delphiFormat("    %d:begin", {k++}), delphiFormat("      ADBGrid:=%s;", {r.grid}), "    end;"});
    push(refresh, {"  end;",
                   "  if (ADBGrid<>nil) and ADBGrid.DataSource.DataSet.Active and not ADBGrid.DataSource.DataSet.IsEmpty then",
                   "  begin", "    actEdit.Enabled:=True;", "    actDel.Enabled:=True;", "    actExportToXls.Enabled:=True;",
                   "    AField:=ADBGrid.SelectedField;", "    if (AField<>nil) and not AField.IsNull and (",
                   "       (AField is TStringField) or", "       (AField is TNumericField) or",
                   "       (AField is TBooleanField) or", "       (AField is TDateTimeField) or",
                   "       (AField is TSQLTimeStampField) or", "       (AField is TMemoField)) then",
                   "      actCopy.Enabled:=True", "    else", "      actCopy.Enabled:=False;", "  end", "  else begin",
                   "    actEdit.Enabled:=False;", "    actDel.Enabled:=False;", "    actExportToXls.Enabled:=False;",
                   "    actCopy.Enabled:=False;", "  end;", "end;"});
    m.push_back({"RefreshRelations", cvPrivate, mkProcedure, {}, "", refresh});
    m.push_back({"pgc1Change", cvPublished, mkProcedure, sender, "", {"begin", "  RefreshRelations;", "end;"}});

    // A pattern containing "dbgrd" gets the grid's name, and any other pattern gets the suffix. "
    // Add%s;" for qryOrders gives "      AddOrders;".
    const auto one = [](const std::string& line) { return [line](const InputRelationNames& r) {
        return TStrings{delphiFormat(line, {line.find("dbgrd") != std::string::npos ? r.grid : suffix(r)})}; }; };
    m.push_back({"actRefreshExecute", cvPublished, mkProcedure, sender, "", dispatch(n, one("      Refresh%s;"), true)});
    m.push_back({"actAddExecute", cvPublished, mkProcedure, sender, "", dispatch(n, one("      Add%s;"), true)});
    m.push_back({"actEditExecute", cvPublished, mkProcedure, sender, "", dispatch(n, one("      Edit%s;"), false)});
    m.push_back({"actDelExecute", cvPublished, mkProcedure, sender, "", dispatch(n, one("      Del%s;"), true)});
    m.push_back({"actExportToXlsExecute", cvPublished, mkProcedure, sender, "",
                 dispatch(n, [](const InputRelationNames& r) { return TStrings{delphiFormat("      ExportToExcel(%s);", {r.grid})}; }, false)});
    // Copies the selected field's text to the clipboard and shows the exception's message if that
    // fails.
    m.push_back({"actCopyExecute", cvPublished, mkProcedure, sender, "",
                 dispatch(n, [](const InputRelationNames& r) {
                     return TStrings{"      try", delphiFormat("        Clipbrd.Clipboard.AsText:=%s.SelectedField.AsString;", {r.grid}),
                                     "      except", "        on E:Exception do", "          ShowMessage('复制失败.'+E.Message);",
                                     "      end;"};
                 }, false)});

    // Whether the master row exists, judged by the type of the linking field itself.
    const TChildRelation& first = rels.front().relation;
    // The master-row test uses only the first relation's parent field, read through front(), so at
    // least one relation is expected.
    const std::string pfMember = g.Names().member(g.Table().TableName, first.ParentFieldName);
    const FormField* pf = fieldNamed(g.Schema(), g.Table().TableName, first.ParentFieldName);
    const bool frames = g.FrameClasses();
    TStrings exist = {"begin"};
    // Frame properties count a number above 0 or non-empty text as existing. Field objects also
    // test IsNull first.
    if (frames)
        // The empty value of a frame property stands for Null.
        exist.push_back(pf && isNumeric(*pf) ? delphiFormat("  Result :=%s.%s > 0;", {n.O, pfMember})
                                             : delphiFormat("  Result :=%s.%s <>'';", {n.O, pfMember}));
    else if (pf && isNumeric(*pf))
        exist.push_back(delphiFormat("  Result :=not %s.%s.IsNull and (%s.%s.Value > 0);", {n.O, pfMember, n.O, pfMember}));
    else
        exist.push_back(delphiFormat("  Result :=%s.%s.AsString <>'';", {n.O, pfMember}));
    exist.push_back("end;");
    m.push_back({"Parent_id_Exist", cvPrivate, mkFunction, {}, "Boolean", exist});

    // This is the OnAfterClose handler given to each child form. It refreshes the grid whose form
    // class matches Sender. Only the last line gets a semicolon so that the else-if chain parses:
    // "if Sender is TA then RefreshX" followed by "else if Sender is TB then RefreshY;".
    TStrings refreshData = {"begin"};
    std::vector<const InputRelationNames*> withForms;
    for (const auto& r : rels)
        if (g.HasForm(r.relation.ChildTableName)) withForms.push_back(&r);
    for (std::size_t i = 0; i < withForms.size(); ++i) {
        const std::string form = g.Names().inputFormName(withForms[i]->relation.ChildTableName);
        refreshData.push_back(delphiFormat(i == 0 ? "  if Sender is T%s then" : "  else if Sender is T%s then", {form}));
        refreshData.push_back(delphiFormat(i + 1 == withForms.size() ? "    Refresh%s;" : "    Refresh%s", {suffix(*withForms[i])}));
    }
    refreshData.push_back("end;");
    m.push_back({"RefreshData", cvPrivate, mkProcedure, sender, "", refreshData});

    for (const auto& r : rels) {
        const std::string child = r.relation.ChildTableName;
        const std::string childClass = g.Names().className(child);
        const std::string childObject = g.Names().objectName(child);
        const std::string cf = g.Names().member(child, r.relation.ChildFieldName);
        const std::string pfm = g.Names().member(g.Table().TableName, r.relation.ParentFieldName);
        const std::string s = suffix(r);
        // The child rows are those whose linking member equals the master's value: the value is
        // bound as a parameter by the runtime, never put into the statement's text.
        const FormField* cff = fieldNamed(g.Schema(), child, r.relation.ChildFieldName);
        const FormField* pff = fieldNamed(g.Schema(), child, r.relation.ParentFieldName);
        // Hides a linking column in the grid. Frames name it through frameColumn, or the quoted
        // member when the field is unknown; field objects use the member's Name.
        const auto hidden = [&](const std::string& member, const FormField* f) {
            return frames ? delphiFormat("      %s.FieldByName(%s).Visible := False;", {r.query, f ? frameColumn(*f) : pascalQuoted(member)})
                          : delphiFormat("      %s.FieldByName(%s.Name).Visible := False;", {r.query, member});
        };
        // A child object is created with its linking member set to the master's value, and it
        // fills the query. The linking columns are hidden, each column width is set to 10, and the
        // object is freed.
        TStrings refreshChild = {"var", "  i: Integer;", "begin", delphiFormat("  with %s.Create do", {childClass}), "  try",
                                 frames ? delphiFormat("    %s := %s.%s;", {cf, n.FO, pfm})
                                        : delphiFormat("    %s.Value := %s.%s.Value;", {cf, n.FO, pfm}),
                                 frames ? delphiFormat("    if FillDataSet(%s) then", {r.query})
                                        : delphiFormat("    if FillDataSet(TDataSet(%s)) then", {r.query}),
                                 "    begin", hidden(cf, cff)};
        // The parent-named column is hidden too, but only when its name differs from the child
        // field and the child table has such a field.
        if (!sameText(r.relation.ChildFieldName, r.relation.ParentFieldName) && pff)
            refreshChild.push_back(hidden(g.Names().member(child, r.relation.ParentFieldName), pff));
        push(refreshChild, {delphiFormat("      for i := 0 to %s.FieldCount - 1 do", {r.query}),
                            delphiFormat("        %s.Fields[i].DisplayWidth := 10;", {r.query}), "    end;", "  finally",
                            "    Free;", "  end;", "end;"});
        m.push_back({"Refresh" + s, cvPrivate, mkProcedure, {}, "", refreshChild});

        // Every key column of the child identifies the row: a composite key is never cut to its
        // first column, which several rows share.
        const std::vector<std::string> keys = g.GetKeyFieldNames(child);
        // Writes one assignment per key column from the query's current row, using the accessor
        // that fits the field's type, or AsString when the field is unknown.
        const auto keyLines = [&](const std::string& target, const char* indent) {
            TStrings lines;
            for (const auto& key : keys) {
                const FormField* kf = fieldNamed(g.Schema(), child, key);
                const std::string km = g.Names().member(child, key);
                const std::string accessor = kf ? fieldAccessor(*kf) : "AsString";
                if (frames)
                    lines.push_back(delphiFormat("%s%s%s := %s.FieldByName(%s).%s;",
                                                 {indent, target, km, r.query, kf ? frameColumn(*kf) : pascalQuoted(key), accessor}));
                else
                    lines.push_back(delphiFormat("%s%s%s.Value := %s.FieldByName(%s%s.Name).%s;",
                                                 {indent, target, km, r.query, target, km, accessor}));
            }
            return lines;
        };
        // A frame object loads the row of the key values just set.
        std::string keyColumns;
        // Joins the key columns' real names with ';', so keys OrderId and LineNo give
        // "OrderId;LineNo" for LoadDataByNames.
        for (const auto& key : keys) {
            const FormField* kf = fieldNamed(g.Schema(), child, key);
            keyColumns += (keyColumns.empty() ? "" : ";") + (kf ? kf->RealName() : key);
        }
        TStrings addChild = {"begin"}, editChild = {"begin"};
        if (g.HasForm(child)) {
            const std::string form = g.Names().inputFormName(child);
            // Refuses to add until the master is saved. Otherwise it opens the child form with the
            // linking value preset, and after NewIt it refreshes the grid and moves to its last
            // row.
            push(addChild, {"  if not Parent_id_Exist then", "  begin",
                            "    MsgDlg(Format('请先保存 %s 信息再添加 " + formatLiteral(g.GetTableCaption(child)) +
                                " 信息.',[" + n.FO + ".BizName]));",
                            "    Exit;", "  end;", delphiFormat("  with T%s.Create(nil) do", {form}), "  try",
                            "    OnAfterClose:=RefreshData;",
                            frames ? delphiFormat("    %s.%s := %s.%s;", {childObject, cf, n.FO, pfm})
                                   : delphiFormat("    %s.%s.Value := %s.%s.Value;", {childObject, cf, n.FO, pfm}),
                            "    if NewIt then",
                            "    begin", delphiFormat("      Refresh%s;", {s}), delphiFormat("      %s.Last;", {r.query}), "    end;",
                            "  finally", "//    Free;", "  end;"});
            // Sets every key on the form's object and loads that row. After EditIt returns true,
            // the grid is refreshed.
            push(editChild, {delphiFormat("  with T%s.Create(nil) do", {form}), "  try", "    OnAfterClose:=RefreshData;"});
            for (const auto& line : keyLines(childObject + ".", "    ")) editChild.push_back(line);
            editChild.push_back(frames ? delphiFormat("    %s.LoadDataByNames('%s');", {childObject, pascalStringBody(keyColumns)})
                                       : delphiFormat("    %s.Retrieve;", {childObject}));
            push(editChild, {"    if EditIt then", "    begin",
                             delphiFormat("      Refresh%s;", {s}), "    end;", "  finally", "//    Free;", "  end;"});
        } else {
            // Without a form, Add and Edit hold only a Pascal comment and do nothing.
            addChild.push_back("  // " + child + " has no data-entry form.");
            editChild.push_back("  // " + child + " has no data-entry form.");
        }
        addChild.push_back("end;");
        editChild.push_back("end;");
        m.push_back({"Add" + s, cvPrivate, mkProcedure, {}, "", addChild});
        m.push_back({"Edit" + s, cvPrivate, mkProcedure, {}, "", editChild});

        // After the user confirms, the row's keys are set on a new child object and Delete is
        // called. On success the grid is refreshed; otherwise the message shows GetLastError when
        // it is not empty.
        TStrings del = {"begin", "  if MessageDlg(sConfirmDelete,mtConfirmation,mbOKCancel,0)=mrCancel then", "    Exit;",
                        delphiFormat("  with %s.Create do", {childClass}), "  try"};
        for (const auto& line : keyLines("", "    ")) del.push_back(line);
        push(del, {"    if Delete then", "    begin", "//      MsgDlg('删除成功.');", delphiFormat("      Refresh%s;", {s}), "    end",
                   "    else begin", "      if GetLastError<>'' then", "        MsgDlg('删除数据失败:'+GetLastError)", "      else",
                   "        MsgDlg('删除数据失败.');", "    end;", "  finally", "    Free;", "  end;", "end;"});
        m.push_back({"Del" + s, cvPrivate, mkProcedure, {}, "", del});
    }
    // Each query's scroll handler passes the current row number and row count to RefreshStatusBar.
    for (const auto& r : rels)
        m.push_back({r.query + "AfterScroll", cvPublished, mkProcedure, {{"DataSet", "TDataSet"}}, "",
                     {"begin", delphiFormat("  RefreshStatusBar(%s, DataSet.RecNo, DataSet.RecordCount);", {r.statusBar}), "end;"}});
    // Negative numbers from RecNo or RecordCount are shown as 0.
    m.push_back({"RefreshStatusBar", cvPublished, mkProcedure, {{"StatusBar", "TStatusBar"}, {"RecNo,RecCount", "Integer"}}, "",
                 {"begin", "  if RecNo < 0 then", "    RecNo := 0;", "  StatusBar.Panels[0].Text := Format('当前记录: %d', [RecNo]);",
                  "  if RecCount < 0 then", "    RecCount := 0;", "  StatusBar.Panels[1].Text := Format('总记录: %d', [RecCount]);",
                  "end;"}});
    return m;
}

}  // namespace wf::input_unit
