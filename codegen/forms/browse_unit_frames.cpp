// The browse unit of a project built on frame classes: conditions are written to plain typed
// properties (a condition's empty value sets none), rows are loaded by column names, and a master
// is deleted with its child rows through uDBObject's transaction.
#include "base/delphi_format.h"
#include "codegen/forms/browse_form_generator.h"
#include "codegen/forms/frame_text.h"
#include "codegen/forms/meta_classes.h"
#include "codegen/writer/pascal_text.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

// family asks isMetaClassOf whether the field's base class belongs to the named class, while
// exactly compares the base class name itself; the Frame routines use exactly where only that one
// class is meant.
bool family(const FormField& f, const char* cls) { return isMetaClassOf(f.BaseClassName, cls); }
bool exactly(const FormField& f, const char* cls) { return sameText(f.BaseClassName, cls); }

// A condition's text converted to the column's type.
std::string conditionValue(const FormField& f, const std::string& source, const std::string& control) {
    if (family(f, "TIntegerF")) return "StrToIntDef(" + source + ",-1)";
    if (family(f, "TNumericF")) return "StrToFloatDef(" + source + ",-1)";
    if (family(f, "TBoolF")) return "StrToBoolean(" + control + ".Text)";
    if (family(f, "TDateF")) return "StrToDateDef(" + source + ",0)";
    if (family(f, "TTimeF")) return "StrToTimeDef(" + source + ",0)";
    if (family(f, "TDateTimeF")) return "StrToDateTimeDef(" + source + ",0)";
    return source;
}

// The value of an option index (rvt 2).
std::string indexValue(const FormField& f, const std::string& control) {
    if (family(f, "TBoolF")) return "StrToBoolean(" + control + ".Text)";
    if (family(f, "TNumericF") || family(f, "TDateTimeF")) return control + ".ItemIndex";
    return "IntToStr(" + control + ".ItemIndex)";
}

// The Pascal reader of a grid column for a key of the column's type.
std::string gridReader(const FormField& f) {
    if (family(f, "TIntegerF")) return "AsInteger";
    if (family(f, "TNumericF")) return "AsFloat";
    if (family(f, "TDateTimeF")) return "AsDateTime";
    if (family(f, "TBoolF")) return "AsBoolean";
    return "AsString";
}

// Joins the key columns' real names with semicolons before quoting. For example, columns ID and
// Code give ID;Code, which LoadDataByNames receives as one string literal.
std::string columnList(const std::vector<const FormField*>& fields) {
    std::string names;
    for (const FormField* f : fields) names += (names.empty() ? "" : ";") + f->RealName();
    return pascalQuoted(names);
}

}  // namespace

TStrings TBrowseInputFormGenerator::FrameSetValueListBody() const {
    TStrings b = {"begin", "//此处通过调用查询对象类填充下拉框或列表框选择项内容"};
    // Strips the class name's first character to name its field. For example, TDept gives
    // "FDept:=TDept.Create;".
    for (const std::string& cls : referencedClasses_) b.push_back(delphiFormat("  F%s:=%s.Create;", {cls.substr(1), cls}));
    for (const auto& fc : fieldControls_) {
        const FormField& f = *fc.field;
        const std::string r = ReferencedObjectField(f);
        // Only enum kinds 1, 3 and 5 whose field has a referenced object get their items filled
        // from that object.
        if ((f.EnumKind == 1 || f.EnumKind == 3 || f.EnumKind == 5) && !r.empty())
            b.push_back(frameFillStrings(schema_, f, "F" + r, fc.controlName));
        // A blank first item is inserted for kinds 1 and 2. This is skipped for rvtItemIndex,
        // because its condition is the item index itself and an inserted item would shift every
        // index by one.
        if ((f.EnumKind == 1 || f.EnumKind == 2) && f.RefValType != TReferenceValType::rvtNone &&
            f.RefValType != TReferenceValType::rvtItemIndex)
            b.push_back(delphiFormat("  %s.Items.Insert(0,'');", {fc.controlName}));
    }
    // With no condition controls the body gets a commented-out FillStrings template, so the
    // routine still compiles as an empty begin/end.
    if (fieldControls_.empty())
        for (const char* line : {"//  with T.Create do", "//  try", "//    FillStrings(cbb.Items,'','','');", "//  finally",
                                 "//    Free;", "//  end;"})
            b.push_back(line);
    b.push_back("end;");
    return b;
}

TStrings TBrowseInputFormGenerator::FrameClearValueBody() const {
    TStrings b = {"begin"};
    for (const auto& fc : fieldControls_) {
        const std::string& c = fc.controlName;
        // A csDropDown box needs both ItemIndex and Text cleared, since typed text can remain
        // without a selection. A csDropDownList box has no free text, so resetting ItemIndex is
        // enough.
        if (fc.kind == ControlKind::ComboBox) {
            for (const std::string& line :
                 {delphiFormat("  case %s.Style of", {c}), std::string("    csDropDown:"), std::string("    begin"),
                  delphiFormat("      %s.ItemIndex:=-1;", {c}), delphiFormat("      %s.Text:='';", {c}), std::string("    end;"),
                  std::string("    csDropDownList:"), std::string("    begin"), delphiFormat("      %s.ItemIndex:=-1;", {c}),
                  std::string("    end"), std::string("  end;")})
                b.push_back(line);
        } else if (fc.kind == ControlKind::RadioGroup) {
            b.push_back(delphiFormat("  %s.ItemIndex:=-1;", {c}));
        } else if (fc.kind == ControlKind::CheckedComboBox || fc.kind == ControlKind::DecimalEdit) {
            b.push_back(delphiFormat("  %s.Text:='';", {c}));
        } else if (fc.kind == ControlKind::CheckBox) {
            for (auto& line : CheckBoxClearLines(c)) b.push_back(std::move(line));
        }
    }
    b.push_back("end;");
    return b;
}

TStrings TBrowseInputFormGenerator::FrameSetEditCaptionBody() const {
    TStrings b = {"begin"};
    // The inherited call is written only when the form descends from something other than TForm.
    if (!sameText(AncestorClass, "TForm")) b.push_back("  inherited;");
    // A temporary table object is created only to call GetFieldAlias for each label's caption; the
    // finally part frees it.
    b.push_back(delphiFormat("  with T%s.Create do", {o_}));
    b.push_back("  try");
    for (const auto& fc : fieldControls_) {
        const FormField& f = *fc.field;
        // Fields whose class is exactly one of these four keep their designed caption. Fields of
        // derived classes still get an alias.
        if (fc.labelName.empty() || exactly(f, "TTextF") || exactly(f, "TBlobF") || exactly(f, "TBinaryF") ||
            exactly(f, "TBoolF"))
            continue;
        b.push_back(delphiFormat("    %s.Caption:=GetFieldAlias(%s);", {fc.labelName, frameColumn(f)}));
    }
    for (const char* line : {"  finally", "    Free;", "  end;", "end;"}) b.push_back(line);
    return b;
}

// One key column: the object loads by it; several: each is set, then the row of all is loaded.
// Without a key every column but files identifies the row.
TStrings TBrowseInputFormGenerator::FrameLoadLines(const std::string& target, const std::string& indent,
                                                   const std::string& test) const {
    std::vector<const FormField*> keys = KeyFields();
    TStrings b;
    // The one-key case is checked before the fallback. A fallback that yields a single column
    // therefore still goes through LoadDataByNames.
    if (keys.size() == 1) {
        const std::string col = frameColumn(*keys.front());
        b.push_back(indent + test + target + "LoadDataByNameValue(" + col + ",dst1.FieldByName(" + col + ").Value)" +
                    (test.empty() ? ";" : " then"));
        return b;
    }
    if (keys.empty())
        for (const auto& f : table_.Fields)
            if (!exactly(f, "TBlobF")) keys.push_back(&f);
    for (const FormField* f : keys) {
        const std::string m = names_.member(table_.TableName, f->Name), col = frameColumn(*f);
        // A null grid value leaves that key property unset rather than assigning Null to a typed
        // property.
        b.push_back(indent + "if not dst1.FieldByName(" + col + ").IsNull then");
        // TBinaryF columns are read through a TBinaryField cast as a string; all other columns use
        // the reader chosen by gridReader.
        b.push_back(indent + "  " + target + m + ":=" +
                    (exactly(*f, "TBinaryF") ? "TBinaryField(dst1.FieldByName(" + col + ")).AsString;"
                                             : "dst1.FieldByName(" + col + ")." + gridReader(*f) + ";"));
    }
    b.push_back(indent + test + target + "LoadDataByNames(" + columnList(keys) + ")" + (test.empty() ? ";" : " then"));
    return b;
}

TStrings TBrowseInputFormGenerator::FrameEditDataBody() const {
    // Without AutoInputFrm the input form gets no key lines, so EditThroughInputForm receives an
    // empty giveKey.
    return EditThroughInputForm(table_.AutoInputFrm ? FrameLoadLines(o_ + ".", "    ", "") : TStrings{});
}

TStrings TBrowseInputFormGenerator::FrameDeleteDataBody() const {
    const std::vector<const FormField*> keys = KeyFields();
    // Child deletion is used only when the table has child relations and some key. The first key's
    // member stands in for relations that name no parent field.
    const std::vector<DeletedChild> children = HasChildRelations() && !keys.empty()
                                                   ? DeletedChildren(names_.member(table_.TableName, keys.front()->Name))
                                                   : std::vector<DeletedChild>{};
    if (children.empty()) {
        TStrings b = {"begin", "  Result:=False;", "  sError:='';", delphiFormat("  with T%s.Create do", {o_}), "  try"};
        for (const auto& line : FrameLoadLines("", "    ", "if ")) b.push_back(line);
        // This "end" carries no semicolon because the following "else" belongs to the load line's
        // "if ... then". A failed load therefore reports LastError, and Delete runs only after a
        // successful load.
        for (const char* line : {"    try", "      Result:=Delete;", "      if Result then", "        RefreshData(sError)",
                                 "      else", "        sError:=LastError;", "    except", "      on E:Exception do",
                                 "        sError:=E.Message;", "    end", "    else", "      sError:=LastError;", "  finally",
                                 "    Free;", "  end;", "end;"})
            b.push_back(line);
        return b;
    }
    // The child rows go by the master's value, every one of them, before the master, all in one
    // transaction; the transaction frees what it took, the finally part the rest.
    const std::string master = "A" + o_;
    TStrings b = {"var", delphiFormat("  %s:T%s;", {master, o_})};
    for (const DeletedChild& c : children) b.push_back(delphiFormat("  %s:%s;", {c.object, c.cls}));
    for (const char* line : {"begin", "  Result:=False;", "  sError:='';"}) b.push_back(line);
    // Every object starts as nil so that the FreeAndNil calls in the finally part are harmless for
    // objects never created or already handed to the transaction.
    b.push_back(delphiFormat("  %s:=nil;", {master}));
    for (const DeletedChild& c : children) b.push_back(delphiFormat("  %s:=nil;", {c.object}));
    b.push_back("  with TADODBObjTrans.Create do");
    b.push_back("  try");
    b.push_back(delphiFormat("    %s := T%s.Create;", {master, o_}));
    // With "if not ", a failed master load runs the begin block below. Its Exit still passes
    // through the finally part that frees everything.
    TStrings load = FrameLoadLines(master + ".", "    ", "if not ");
    b.insert(b.end(), load.begin(), load.end());
    for (const std::string& line : {std::string("    begin"),
                                    delphiFormat("      sError:=sError+#13#10+'%s未找到数据。';", {master}),
                                    std::string("      Exit;"), std::string("    end;")})
        b.push_back(line);
    const auto addDelete = [&](const std::string& object) {
        // A negative result from AddDeleteObject means the object was not taken. It is then left
        // non-nil, so the finally part frees it.
        b.push_back(delphiFormat("    if AddDeleteObject(%s)<0 then", {object}));
        b.push_back("    begin");
        b.push_back(delphiFormat("      sError:=sError+#13#10+'%s加入删除列表失败。';", {object}));
        b.push_back("      Exit;");
        b.push_back("    end;");
        // Once the transaction holds the object, the variable is cleared so the later FreeAndNil
        // skips it.
        b.push_back(delphiFormat("    %s:=nil;", {object}));
    };
    for (const DeletedChild& c : children) {
        b.push_back(delphiFormat("    %s := %s.Create;", {c.object, c.cls}));
        // Each child is tied to the master's loaded value. For example, child object C, field
        // DeptID, master ADept and parent key ID give "C.DeptID := ADept.ID;".
        b.push_back(delphiFormat("    %s.%s := %s.%s;", {c.object, c.field, master, c.parentKey}));
        addDelete(c.object);
    }
    addDelete(master);
    // Commit's result becomes Result. Errors are appended after a #13#10 line break, so messages
    // from earlier steps are kept.
    for (const char* line : {"    try", "      Result := Commit;", "      if Result then", "        RefreshData(sError)",
                             "      else", "        sError:=sError+#13#10+LastErrors;", "    except", "      on E:Exception do",
                             "        sError:=sError+#13#10+E.Message;", "    end;", "  finally", "    Free;"})
        b.push_back(line);
    for (const DeletedChild& c : children) b.push_back(delphiFormat("    FreeAndNil(%s);", {c.object}));
    b.push_back(delphiFormat("    FreeAndNil(%s);", {master}));
    b.push_back("  end;");
    b.push_back("end;");
    return b;
}

void TBrowseInputFormGenerator::AddFrameConditionLines(TStrings& b, const BrowseFieldControl& fc) const {
    // A field without a control kind, or one exactly of class TBlobF, adds no condition.
    if (!fc.kind) return;
    const FormField& f = *fc.field;
    if (exactly(f, "TBlobF")) return;
    // The target names the local object a<O> that FrameRefreshDataBody declares, so these lines
    // are valid only inside that routine's try block.
    const std::string target = "a" + o_ + "." + fc.member + ":=";
    const std::string& c = fc.controlName;
    const std::string r = ReferencedObjectField(f);
    const bool byKey = f.RefValType == TReferenceValType::rvtField && !r.empty();
    const bool byIndex = f.RefValType == TReferenceValType::rvtItemIndex;
    const std::string item = c + ".Items[" + c + ".ItemIndex]";
    // An item-index field takes the index value. A field referenced by key passes its text through
    // F<R>.KeyOf first. For example, an integer field referencing Dept with combo box cb gives
    // StrToIntDef(FDept.KeyOf(cb.Text),-1).
    const auto chosen = [&](const std::string& source) {
        if (byIndex) return indexValue(f, c);
        return conditionValue(f, byKey ? "F" + r + ".KeyOf(" + source + ")" : source, c);
    };
    const auto push = [&b](const std::string& line) { b.push_back(line); };
    switch (*fc.kind) {
    case ControlKind::ComboBox:
        // A drop-down box reads its typed Text, while a drop-down list reads the selected item's
        // string. Either one sets the property only when something is entered or chosen.
        for (const std::string& line :
             {delphiFormat("    case %s.Style of", {c}), std::string("      csDropDown:"), std::string("      begin"),
              delphiFormat("        if %s.Text<>'' then", {c}), "          " + target + chosen(c + ".Text") + ";",
              std::string("      end;"), std::string("      csDropDownList:"), std::string("      begin"),
              delphiFormat("        if %s.ItemIndex>-1 then", {c}), "          " + target + chosen(item) + ";",
              std::string("      end;"), std::string("    end;")})
            push(line);
        return;
    case ControlKind::RadioGroup:
        push(delphiFormat("    if %s.ItemIndex>-1 then", {c}));
        push("      " + target + chosen(item) + ";");
        return;
    case ControlKind::CheckedComboBox:
        // Trim makes whitespace-only text set no condition. The text is converted without KeyOf or
        // index handling.
        push(delphiFormat("    if Trim(%s.Text) <> '' then", {c}));
        push("    begin");
        push("      " + target + conditionValue(f, c + ".Text", c) + ";");
        push("    end;");
        return;
    case ControlKind::CheckBox:
        // The grayed state stands for "no condition". A checked or unchecked box assigns True or
        // False.
        push(delphiFormat("    if %s.State<>cbGrayed then", {c}));
        push("    begin");
        push("      " + target + c + ".Checked;");
        push("    end;");
        return;
    case ControlKind::Memo:
    // Memo and Edit texts are assigned unconverted.
    case ControlKind::Edit:
        push(delphiFormat("    if %s.Text <> '' then", {c}));
        push("    begin");
        push("      " + target + c + ".Text;");
        push("    end;");
        return;
    case ControlKind::DecimalEdit:
        push(delphiFormat("    if %s.Text<>'' then", {c}));
        push("    begin");
        // The integer family reads AsInteger; every other field reads AsFloat.
        push("      " + target + c + (family(f, "TIntegerF") ? ".AsInteger;" : ".AsFloat;"));
        push("    end;");
        return;
    case ControlKind::RzDateTimeEdit:
        push(delphiFormat("    if %s.Text <> '' then", {c}));
        push("    begin");
        // Only the TTimeF family reads the Time part; every other date field, date-time included,
        // reads Date.
        push("      " + target + c + (family(f, "TTimeF") ? ".Time;" : ".Date;"));
        push("    end;");
        return;
    default:
        return;
    }
}

TStrings TBrowseInputFormGenerator::FrameRefreshDataBody() const {
    TStrings b = {"var", "  iRecNo:Integer;", delphiFormat("  a%s:T%s;", {o_, o_}), "begin", "  Result:=False;", "  sError:='';",
                  delphiFormat("  a%s:=T%s.Create;", {o_, o_}), "  try"};
    for (const auto& fc : fieldControls_) AddFrameConditionLines(b, fc);
    // iRecNo stays 0 for an inactive grid, and the restore test below then skips repositioning.
    for (const char* line : {"    if dst1.Active then", "      iRecNo:=dst1.RecNo", "    else", "      iRecNo:=0;", "    try",
                             "      dst1.DisableControls;", "      try"})
        b.push_back(line);
    b.push_back(delphiFormat("        Result:=a%s.FillDataSet(dst1);", {o_}));
    b.push_back("        if not Result then");
    b.push_back(delphiFormat("          sError:=a%s.LastError;", {o_}));
    b.push_back("      except");
    b.push_back("        on E:Exception do");
    b.push_back(delphiFormat("          sError:=E.Message;//a%s.LastError;", {o_}));
    b.push_back("      end;");
    // Lines that would hide the key columns are written commented out, one per key field.
    for (const FormField* k : KeyFields()) b.push_back(delphiFormat("//      dst1.FieldByName(%s).Visible:=False;", {frameColumn(*k)}));
    // The old position is restored only if it still exists. For example, a saved row 7 after a
    // refill to 5 rows stays unrestored, since 7 exceeds the RecordCount of 5.
    for (const char* line : {"    finally", "      if (iRecNo>0) and (dst1.Active) and (iRecNo<=dst1.RecordCount) then",
                             "        dst1.RecNo:=iRecNo;", "      dst1.EnableControls;", "    end;", "  finally"})
        b.push_back(line);
    // The condition object is freed in the outer finally, whether filling succeeded, failed or
    // raised.
    b.push_back(delphiFormat("    FreeAndNil(a%s);", {o_}));
    b.push_back("  end;");
    b.push_back("end;");
    return b;
}

}  // namespace wf
