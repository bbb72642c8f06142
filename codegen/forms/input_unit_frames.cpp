// The data-entry unit of a project built on frame classes: the object's columns are plain typed
// properties (O.M), so every line that reads or writes a value converts between the control's text
// and the column's type. A column's empty value (-1 for numbers, 0 for dates and times, '' for
// text, False for flags) stands for Null in both directions.
#include "base/delphi_format.h"
#include "codegen/entities/frame_members.h"
#include "codegen/forms/frame_text.h"
#include "codegen/forms/input_unit_parts.h"
#include "codegen/forms/meta_classes.h"
#include "codegen/writer/pascal_text.h"
#include "codegen/writer/text_util.h"

namespace wf::input_unit {

namespace {

using K = ControlKind;
using R = TReferenceValType;

// Appends the lines in order to the end of b. Every generator below builds its body only by
// appending, so the order of calls is the order of lines in the generated Pascal.
void push(TStrings& b, std::initializer_list<std::string> lines) { b.insert(b.end(), lines.begin(), lines.end()); }

// A field's family is decided by testing its BaseClassName against a meta class with
// isMetaClassOf. The same test is used for the date, time and number families further down.
bool isBool(const FormField& f) { return isMetaClassOf(f.BaseClassName, "TBoolF"); }
bool isDateTime(const FormField& f) { return isMetaClassOf(f.BaseClassName, "TDateTimeF"); }
bool isText(const FormField& f) { return framePropertyType(f.BaseClassName).pascalType == "string"; }

// Returns a quoted Pascal literal, so it drops straight into a FormatDateTime call. For a TDateF
// column O.M, textOf yields FormatDateTime('yyyy-mm-dd',O.M). Any other date-time class falls
// through to the full date and time pattern.
std::string dateFormat(const FormField& f) {
    if (isMetaClassOf(f.BaseClassName, "TDateF")) return "'yyyy-mm-dd'";
    if (isMetaClassOf(f.BaseClassName, "TTimeF")) return "'hh:nn:ss'";
    return "'yyyy-mm-dd hh:nn:ss'";
}

// The column's value as text, for comparing with list items and showing in a text control.
std::string textOf(const FormField& f, const std::string& v) {
    // Integers are tested before isNumeric because isNumeric includes integers. An integer column
    // O.Qty therefore gives IntToStr(O.Qty), not FloatToStr. Text columns are returned unchanged.
    if (isInteger(f)) return "IntToStr(" + v + ")";
    if (isNumeric(f)) return "FloatToStr(" + v + ")";
    if (isDateTime(f)) return "FormatDateTime(" + dateFormat(f) + "," + v + ")";
    if (isBool(f)) return "BoolToStr(" + v + ",True)";
    return v;
}

// A text converted to the column's type; what cannot be read becomes the empty value.
std::string conv(const FormField& f, const std::string& v) {
    // TDateF and TTimeF are tested before the wider TDateTimeF family so that each gets its own
    // narrower parser. The defaults equal emptyValue's, so unreadable text stores Null: 'abc' for
    // an integer column gives StrToIntDef('abc',-1), which is -1.
    if (isInteger(f)) return "StrToIntDef(" + v + ",-1)";
    if (isNumeric(f)) return "StrToFloatDef(" + v + ",-1)";
    if (isMetaClassOf(f.BaseClassName, "TDateF")) return "StrToDateDef(" + v + ",0)";
    if (isMetaClassOf(f.BaseClassName, "TTimeF")) return "StrToTimeDef(" + v + ",0)";
    if (isDateTime(f)) return "StrToDateTimeDef(" + v + ",0)";
    if (isBool(f)) return "StrToBoolDef(" + v + ",False)";
    return v;
}

// isNumeric covers integer columns as well, so every number column shares -1.
std::string emptyValue(const FormField& f) {
    if (isNumeric(f)) return "-1";
    if (isDateTime(f)) return "0";
    if (isBool(f)) return "False";
    return "''";
}

// Returns only the opening "if ... then" line. The caller must append the then-branch and any
// else-branch. Numbers test <0 rather than =-1, so any negative stored value counts as empty here.
// For flags, False is the empty value.
std::string emptyTest(const FormField& f, const std::string& om) {
    if (isNumeric(f)) return delphiFormat("  if %s<0 then", {om});
    // Days before 1900 are negative: only 0 is the empty date.
    if (isDateTime(f)) return delphiFormat("  if %s=0 then", {om});
    if (isBool(f)) return delphiFormat("  if not %s then", {om});
    return delphiFormat("  if %s='' then", {om});
}

// The option index stored in a column (rvt 2) and the column value of an option index.
std::string indexOf(const FormField& f, const std::string& om) {
    // An integer column stores the index itself. A flag maps False to 0 and True to 1 through Ord.
    // Any other type is turned into text and parsed as an integer, so a text column holding '3'
    // gives 3 and one holding 'x' gives -1.
    if (isInteger(f)) return om;
    if (isBool(f)) return "Ord(" + om + ")";
    return "StrToIntDef(" + textOf(f, om) + ",-1)";
}
// With integersOnly, only integer columns take the index directly; otherwise float columns do too.
// Other columns go through IntToStr and then conv. A flag column with index 1 becomes
// StrToBoolDef(IntToStr(...),False), which is True.
std::string valueOfIndex(const FormField& f, const std::string& index, bool integersOnly) {
    if (integersOnly ? isInteger(f) : isNumeric(f)) return index;
    return conv(f, "IntToStr(" + index + ")");
}

// In the generated code, an empty column clears the selection, and also the typed text when the
// style is csDropDown. rvtItemIndex sets ItemIndex straight from the stored index. Otherwise the
// items are scanned with SameText, and the first match wins through Break. The variables i and
// bFound come from the var section written by frameSetDataBody.
void setCombo(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const FormField& f = *fc.field;
    const std::string c = fc.controlName, om = n.om(fc);
    push(b, {emptyTest(f, om), "  begin", delphiFormat("    %s.ItemIndex:=-1;", {c}),
             delphiFormat("    if %s.Style=csDropDown then", {c}), delphiFormat("      %s.Text:='';", {c}), "  end",
             "  else begin"});
    // The drop-down text mirrors the selected item only when ItemIndex>-1. An out-of-range stored
    // index therefore leaves the text as it was.
    if (f.RefValType == R::rvtItemIndex) {
        push(b, {delphiFormat("    %s.ItemIndex:=%s;", {c, indexOf(f, om)}), delphiFormat("    if %s.Style=csDropDown then", {c}),
                 delphiFormat("      if %s.ItemIndex>-1 then", {c}),
                 delphiFormat("        %s.Text:=%s.Items[%s.ItemIndex];", {c, c, c})});
    } else {
        // For rvtField each item is compared through the lookup object's KeyOf, so the stored key
        // is matched rather than the shown text. Other lists compare the item's text with the
        // value's text.
        push(b, {"    bFound:=False;", delphiFormat("    for i:=0 to %s.Items.Count-1 do", {c})});
        if (f.RefValType == R::rvtField)
            b.push_back(delphiFormat("      if SameText(%s.KeyOf(%s.Items[i]),%s) then", {n.lookup(fc), c, textOf(f, om)}));
        else
            b.push_back(delphiFormat("      if SameText(%s.Items[i],%s) then", {c, textOf(f, om)}));
        // For rvtField the edit shows the matched item's text, which is the shown form of the key.
        // Plain lists show the value's own text as stored.
        push(b, {"      begin", "        bFound:=True;", delphiFormat("        %s.ItemIndex:=i;", {c}),
                 delphiFormat("        if %s.Style=csDropDown then", {c}),
                 f.RefValType == R::rvtField ? delphiFormat("          %s.Text:=%s.Items[i];", {c, c})
                                             : delphiFormat("          %s.Text:=%s;", {c, textOf(f, om)}),
                 "        Break;", "      end;", "    if not bFound then", "    begin", delphiFormat("      %s.ItemIndex:=-1;", {c}),
                 delphiFormat("      if %s.Style=csDropDown then", {c}), delphiFormat("        %s.Text:='';", {c}), "    end;"});
    }
    // Closes the "else begin" that follows the empty test.
    b.push_back("  end;");
}

// Works like setCombo for a radio group, which has no typed text. The ItemIndex line after
// emptyTest has no semicolon because Pascal forbids one before the "else" that follows.
void setRadio(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const FormField& f = *fc.field;
    const std::string c = fc.controlName, om = n.om(fc);
    push(b, {emptyTest(f, om), delphiFormat("    %s.ItemIndex:=-1", {c})});
    if (f.RefValType == R::rvtItemIndex) {
        push(b, {"  else", delphiFormat("    %s.ItemIndex:=%s;", {c, indexOf(f, om)})});
        return;
    }
    // This "else begin" pairs with emptyTest's if; its matching "end;" is the last pushed line.
    push(b, {"  else begin", "    bFound:=False;", delphiFormat("    for i:=0 to %s.Items.Count-1 do", {c})});
    // The item of the stored key: compared by key, not an item with itself.
    if (f.RefValType == R::rvtField)
        b.push_back(delphiFormat("      if SameText(%s.KeyOf(%s.Items[i]),%s) then", {n.lookup(fc), c, textOf(f, om)}));
    else
        b.push_back(delphiFormat("      if SameText(%s.Items[i],%s) then", {c, textOf(f, om)}));
    push(b, {"      begin", "        bFound:=True;", delphiFormat("        %s.ItemIndex:=i;", {c}), "        Break;", "      end;",
             "    if not bFound then", "    begin", delphiFormat("      %s.ItemIndex:=-1;", {c}), "    end;", "  end;"});
}

// For a blob, a stream with content calls the click handler of fileButtons[3] with a nil sender.
// That handler, written by frameFileMethods, loads the column and opens it in the viewer. An empty
// stream clears the viewer.
void setByClass(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const FormField& f = *fc.field;
    const std::string c = fc.controlName, om = n.om(fc);
    if (is(f, "TBlobF")) {
        push(b, {delphiFormat("  if %s.Size>0 then", {om}), delphiFormat("    %sClick(nil)", {fc.fileButtons[3]}), "  else",
                 delphiFormat("    %s.Open('');", {c})});
    } else if (isBool(f)) {
        b.push_back(delphiFormat("  %s.Checked:=%s;", {c, om}));
    } else if (isNumeric(f)) {
        // The empty value shows as an empty edit, so that saving it back keeps the Null.
        std::string shown = delphiFormat("    %s.Text:=IntToStr(%s);", {c, om});
        if (!isInteger(f)) {
            // Scale is clamped to the range 0..4, so Scale 6 gives '%.4f' and Scale -1 gives
            // '%.0f'. The pattern is built by concatenation because it contains a '%' of its own.
            const int scale = f.Scale > 4 ? 4 : (f.Scale < 0 ? 0 : f.Scale);
            shown = "    " + c + ".Text:=Format('%." + std::to_string(scale) + "f',[" + om + "]);";
        }
        // Only exactly -1 shows as an empty edit. The then-line carries no semicolon because an
        // else follows.
        push(b, {delphiFormat("  if %s=-1 then", {om}), delphiFormat("    %s.Text:=''", {c}), "  else", shown});
    } else if (is(f, "TTimeF")) {
        // A time is a fraction of a day, so O.M+1>1 holds only for values above 0. Noon (0.5)
        // gives 1.5 and sets Time, while midnight (0) shows as empty text.
        push(b, {delphiFormat("  if %s+1>1 then", {om}), delphiFormat("    %s.Time:=%s", {c, om}), "  else",
                 delphiFormat("    %s.Text:='';", {c})});
    } else if (isDateTime(f)) {
        // Only a stored 0 shows as empty text; every other value, negative days included, is put
        // into Date.
        push(b, {delphiFormat("  if %s=0 then", {om}), delphiFormat("    %s.Text:=''", {c}), "  else",
                 delphiFormat("    %s.Date:=%s;", {c, om})});
    } else {
        // Text columns are assigned as they are. For TTextF, the memo gets both scroll bars once
        // its line count exceeds MemoLinesShowingLong. That check sits in a try with an empty
        // except, so an error there does not stop SetData.
        b.push_back(delphiFormat("  %s.Text:=%s;", {c, om}));
        if (is(f, "TTextF"))
            push(b, {"  try", delphiFormat("    if %s.Lines.Count>MemoLinesShowingLong(%s) then", {c, c}),
                     delphiFormat("      %s.ScrollBars:=ssBoth;", {c}), "  except", "  end;"});
    }
}

// One write of a chosen value, only when it differs from the object's.
void update(const std::string& om, const std::string& value, const char* indent, TStrings& b) {
    // Emits an "else if", so it must follow an if-branch the caller has already pushed. The
    // assignment runs only when the new value differs, so an unchanged value is never written
    // back.
    push(b, {std::string(indent) + "else if " + om + "<>" + value + " then", std::string(indent) + "  " + om + ":=" + value + ";"});
}

// The generated code has two outer branches. When the column holds a value, it is cleared or
// updated from the control. When the column is empty, it is assigned only if the control has text
// or a selection. Within each branch, csDropDown reads the typed Text and csDropDownList reads the
// selected item; other styles change nothing.
void getCombo(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const FormField& f = *fc.field;
    const std::string c = fc.controlName, om = n.om(fc), item = c + ".Items[" + c + ".ItemIndex]";
    const std::string empty = emptyValue(f);
    // Emits the else-branch after an "if empty then clear" line. For rvtField the key is looked up
    // once into s and then converted, so it can be compared and assigned without a second lookup.
    const auto changed = [&](const std::string& keySource, const std::string& text, bool integersOnly) {
        switch (f.RefValType) {
        case R::rvtItemIndex: update(om, valueOfIndex(f, c + ".ItemIndex", integersOnly), "        ", b); break;
        case R::rvtField:
            push(b, {"        else begin", delphiFormat("          s:=%s.KeyOf(%s);", {n.lookup(fc), keySource}),
                     "          if " + om + "<>" + conv(f, "s") + " then", "            " + om + ":=" + conv(f, "s") + ";",
                     "        end;"});
            break;
        default: update(om, conv(f, text), "        ", b); break;
        }
    };
    // Returns the expression for the empty-column case, where no comparison is needed.
    const auto assigned = [&](const std::string& keySource, const std::string& text, bool integersOnly) {
        switch (f.RefValType) {
        case R::rvtItemIndex: return valueOfIndex(f, c + ".ItemIndex", integersOnly);
        case R::rvtField: return conv(f, n.lookup(fc) + ".KeyOf(" + keySource + ")");
        default: return conv(f, text);
        }
    };
    // For numbers this compares with -1, for text with '', matching emptyValue.
    push(b, {delphiFormat("  if %s<>%s then", {om, empty}), delphiFormat("    case %s.Style of", {c}), "      csDropDown:begin",
             delphiFormat("        if %s.Text='' then", {c}), "          " + om + ":=" + empty});
    // In csDropDown the typed text is both the key source and the text, and integersOnly is false,
    // so a float column takes ItemIndex directly.
    changed(c + ".Text", c + ".Text", false);
    push(b, {"      end;", "      csDropDownList:begin", delphiFormat("        if %s.ItemIndex=-1 then", {c}),
             "          " + om + ":=" + empty});
    // The item expression is only reached after the preceding test has ruled out ItemIndex=-1.
    changed(item, item, true);
    push(b, {"      end;", "    end", "  else", delphiFormat("    case %s.Style of", {c}), "      csDropDown:begin",
             delphiFormat("        if %s.Text<>'' then", {c}), "          " + om + ":=" + assigned(c + ".Text", c + ".Text", false) + ";",
             "      end;", "      csDropDownList:begin", delphiFormat("        if %s.ItemIndex>-1 then", {c}),
             "          " + om + ":=" + assigned(item, item, true) + ";", "      end;", "    end;"});
}

// The value expression is built once. It serves both the update inside the non-empty branch and
// the plain assignment in the empty-column branch. For rvtField that expression calls KeyOf
// directly instead of going through s.
void getRadio(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const FormField& f = *fc.field;
    const std::string c = fc.controlName, om = n.om(fc), item = c + ".Items[" + c + ".ItemIndex]";
    const std::string empty = emptyValue(f);
    push(b, {delphiFormat("  if %s<>%s then", {om, empty}), "  begin", delphiFormat("    if %s.ItemIndex=-1 then", {c}),
             "      " + om + ":=" + empty});
    std::string value;
    switch (f.RefValType) {
    case R::rvtItemIndex:
        // integersOnly is true, so a float column goes through IntToStr and StrToFloatDef instead
        // of taking the index as it is.
        value = valueOfIndex(f, c + ".ItemIndex", true);
        update(om, value, "    ", b);
        break;
    case R::rvtField:
        value = conv(f, n.lookup(fc) + ".KeyOf(" + item + ")");
        push(b, {"    else begin", delphiFormat("      s:=%s.KeyOf(%s);", {n.lookup(fc), item}),
                 "      if " + om + "<>" + conv(f, "s") + " then", "        " + om + ":=" + conv(f, "s") + ";", "    end;"});
        break;
    default:
        // The item text converted to the column's type.
        value = conv(f, item);
        update(om, value, "    ", b);
        break;
    }
    // "end" has no semicolon because the else-if follows it.
    push(b, {"  end", delphiFormat("  else if %s.ItemIndex>-1 then", {c}), "    " + om + ":=" + value + ";"});
}

// Blobs write nothing here, because the file buttons assign the stream themselves. Flags copy
// Checked. Text copies Text. Numbers, times and dates store the column's empty value when the
// edit's text is blank, and otherwise read the control's typed accessor.
void getByClass(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const FormField& f = *fc.field;
    const std::string c = fc.controlName, om = n.om(fc);
    if (is(f, "TBlobF")) return;
    if (isBool(f)) {
        b.push_back(delphiFormat("  %s:=%s.Checked;", {om, c}));
        return;
    }
    std::string value;
    if (isInteger(f)) value = c + ".AsInteger";
    else if (isNumeric(f)) value = c + ".AsFloat";
    else if (is(f, "TTimeF")) value = c + ".Time";
    else if (isDateTime(f)) value = c + ".Date";
    else {
        b.push_back(delphiFormat("  %s:=%s.Text;", {om, c}));
        return;
    }
    push(b, {delphiFormat("  if %s.Text='' then", {c}), "    " + om + ":=" + emptyValue(f)});
    // Only the exact TDateTimeF class takes this path. Only the day part is replaced, so a stored
    // 45000.75 with an edit date of 45001 becomes 45001.75. An unchanged day leaves the value
    // untouched.
    if (is(f, "TDateTimeF"))
        // The edit shows the day only: the stored time of day stays.
        push(b, {delphiFormat("  else if Trunc(%s)<>Trunc(%s.Date) then", {om, c}),
                 delphiFormat("    %s:=Trunc(%s.Date)+Frac(%s);", {om, c, om})});
    else
        push(b, {"  else", "    " + om + ":=" + value + ";"});
}

}  // namespace

// Returns the Pascal type of the frame property that framePropertyType gives for the field's
// class.
std::string framePlainType(const FormField& f) { return framePropertyType(f.BaseClassName).pascalType; }

// Every SetData body declares i and bFound, whether or not a list control uses them. When the form
// has child relations, each child grid is refreshed first. Then one block is written per field
// control, in FieldControls order, and controls without a kind are skipped.
TStrings frameSetDataBody(const UnitNames& n) {
    TStrings b = {"var", "  i:Integer;", "  bFound:Boolean;", "begin"};
    if (n.g.HasChildRelations())
        for (const auto& r : n.g.RelationNames()) b.push_back("  Refresh" + r.query.substr(3) + ";");
    for (const auto& fc : n.g.FieldControls()) {
        if (!fc.kind) continue;
        const FormField& f = *fc.field;
        switch (*fc.kind) {
        case K::ComboBox: setCombo(n, fc, b); break;
        case K::RadioGroup: setRadio(n, fc, b); break;
        case K::CheckedComboBox:
            if (is(f, "TBlobF")) break;
            // A checked combo box shows the column's text, or an empty text when the column is
            // empty; blob columns are skipped for it.
            push(b, {emptyTest(f, n.om(fc)), delphiFormat("    %s.Text:=''", {fc.controlName}), "  else",
                     delphiFormat("    %s.Text:=%s;", {fc.controlName, textOf(f, n.om(fc))})});
            break;
        default: setByClass(n, fc, b); break;
        }
    }
    b.push_back("end;");
    return b;
}

// The var section is written only when some ComboBox or RadioGroup uses rvtField, because only
// those branches assign s. Result is set to False first and to True after every field has been
// written.
TStrings frameGetDataBody(const UnitNames& n) {
    TStrings b;
    bool needsText = false;
    // fc.kind == K::ComboBox is false for a control without a kind, so such controls never ask for
    // s.
    for (const auto& fc : n.g.FieldControls())
        needsText = needsText || (fc.field->RefValType == R::rvtField && (fc.kind == K::ComboBox || fc.kind == K::RadioGroup));
    if (needsText) push(b, {"var", "  s:string;"});
    push(b, {"begin", "  Result:=False;"});
    for (const auto& fc : n.g.FieldControls()) {
        if (!fc.kind) continue;
        switch (*fc.kind) {
        case K::ComboBox: getCombo(n, fc, b); break;
        case K::RadioGroup: getRadio(n, fc, b); break;
        case K::CheckedComboBox:
            // A checked combo box is written on every call, without an empty test. A blank text
            // still ends up as the empty value through conv's default: StrToIntDef('',-1) is -1.
            b.push_back(delphiFormat("  %s:=%s;", {n.om(fc), conv(*fc.field, fc.controlName + ".Text")}));
            break;
        default: getByClass(n, fc, b); break;
        }
    }
    push(b, {"  Result:=True;", "end;"});
    return b;
}

}  // namespace wf::input_unit

namespace wf::input_unit {

// Passes the schema, the field, the name of its lookup object and the control's name to the
// schema-level frameFillStrings.
std::string frameFillStrings(const UnitNames& n, const InputFieldControl& fc) {
    return wf::frameFillStrings(n.g.Schema(), *fc.field, n.lookup(fc), fc.controlName);
}

// File fields: the column's property is the file's stream; a new file or a cleared one is written
// through the property so that the object knows it changed.
std::vector<MethodText> frameFileMethods(const UnitNames& n) {
    // Each ATViewer control gets four handlers, named from fileButtons[0] to fileButtons[3] with
    // "Click" appended: load a file, clear, save as, and show the stored file. The last of these
    // is the one SetData calls with a nil sender.
    std::vector<MethodText> m;
    const std::vector<std::pair<std::string, std::string>> sender = {{"Sender", "TObject"}};
    for (const auto& fc : n.g.FieldControls()) {
        if (fc.kind != ControlKind::ATViewer) continue;
        const std::string om = n.om(fc), v = fc.controlName, col = frameColumn(*fc.field);
        // The chosen file is read into a memory stream, which is assigned to the column's property
        // and freed in the finally. A file under 5*M_Byte opens in the viewer at once; a larger
        // one opens only if the user confirms. A failed read hides the notice and shows a message
        // instead.
        m.push_back({fc.fileButtons[0] + "Click", cvPublished, mkProcedure, sender, "",
                     {"var", "  AStream:TMemoryStream;", "begin", "  with TOpenDialog.Create(nil) do", "  try",
                      "    Filter:=FileExtFilter;", "    if Execute then", "    begin",
                      "      ShowInfoNoWait('正在读取文件,请稍候...');", "      AStream:=TMemoryStream.Create;", "      try",
                      "        if LoadStreamFromFile(AStream,FileName) then", "        begin", "          HideInfoNoWait;",
                      delphiFormat("          %s:=AStream;", {om}), delphiFormat("          if %s.Size<5*M_Byte then", {om}),
                      delphiFormat("            %s.Open(FileName)", {v}),
                      "          else if ShowMsgDlg(Format('文件读取成功,大小:%s. 是否显示此文件?'#13#10+",
                      "              '注：显示文件可能较慢,建议不显示。',",
                      delphiFormat("              [ConversionFileSize(%s.Size)]),mtOkCancel)=idOk then", {om}), "          begin",
                      "            ShowInfoNoWait('正在打开文件,请稍候...');", delphiFormat("            %s.Open(FileName);", {v}),
                      "            HideInfoNoWait;", "          end;", "        end", "        else begin", "          HideInfoNoWait;",
                      "          ShowInfo('读取文件失败.');", "        end;", "      finally", "        AStream.Free;", "      end;",
                      "    end;", "  finally", "    Free;", "  end;", "end;"}});
        // Runs only when the viewer has a file name. Assigning nil to the property clears the
        // column, and the viewer is then reopened empty. The confirmation lines are written as
        // Pascal comments, so the generated handler never asks.
        m.push_back({fc.fileButtons[1] + "Click", cvPublished, mkProcedure, sender, "",
                     {"begin",
                      "//  if MessageBox(Self.Handle,PChar(Format('确实要删除 %s 吗?',[" + n.O + ".GetFieldAlias(" + col +
                          ")])),'请确认：',MB_OKCANCEL)=ID_CANCEL then",
                      "//    Exit;", delphiFormat("  if %s.FileName<>'' then", {v}), "  begin", delphiFormat("    %s:=nil;", {om}),
                      delphiFormat("    %s.Open('');", {v}), "  end;", "end;"}});
        // Runs only when the stored stream has content. DefaultExt is taken from the stream and a
        // leading dot is dropped, so '.pdf' becomes 'pdf'. After a successful save, the user may
        // open the file with ShellExecute; a failed save shows a message and exits.
        m.push_back({fc.fileButtons[2] + "Click", cvPublished, mkProcedure, sender, "",
                     {"begin", delphiFormat("  if %s.Size>0 then", {om}), "    with TSaveDialog.Create(nil) do", "    try",
                      "      Options:=Options+[ofOverwritePrompt];",
                      delphiFormat("      DefaultExt:=ExtractExtNameFromStream(%s);", {om}),
                      "      if (DefaultExt<>'') and (DefaultExt[1]='.') then", "        DefaultExt:=Copy(DefaultExt,2,MaxInt);",
                      "      FileName:='请输入文件名称';", "      if Execute then", "      begin",
                      "        ShowInfoNoWait('正在另存文件,请稍候...');",
                      delphiFormat("        if not SaveStreamToFile(%s,FileName) then", {om}), "        begin", "          HideInfoNoWait;",
                      "          ShowInfo('文件另存失败.');", "          Exit;", "        end;", "        HideInfoNoWait;",
                      "        if ShowMsgDlg('文件另存成功,是否打开此文件?',mtOkCancel,Self)=idOk then", "        begin",
                      "          ShowInfoNoWait('正在打开文件,请稍候...');",
                      "          ShellExecute(Self.Handle,'Open',PChar(FileName),nil,PChar(ExtractFilePath(FileName)),SW_SHOWNORMAL);",
                      "          HideInfoNoWait;", "        end;", "      end;", "    finally", "      Free;", "    end;", "end;"}});
        // Runs only for an object that is not new. LoadField fetches the column, then the stream
        // is written to a temporary file with the stream's extension and opened in the viewer. An
        // empty stream clears the viewer. The finally hides the notice on every path.
        m.push_back({fc.fileButtons[3] + "Click", cvPublished, mkProcedure, sender, "",
                     {"var", "  AFileName:string;", "begin", delphiFormat("  if not %s.IsNew then", {n.O}), "  begin",
                      "    ShowInfoNoWait('正在提取文件,请稍候...');", "    try", delphiFormat("      %s.LoadField(%s);", {n.O, col}),
                      delphiFormat("      if %s.Size>0 then", {om}), "      begin",
                      delphiFormat("        AFileName:=GetTempFileName(ExtractExtNameFromStream(%s));", {om}),
                      delphiFormat("        if SaveStreamToFile(%s,AFileName) then", {om}), "          try",
                      delphiFormat("            %s.Open(AFileName);", {v}), "          except", "            HideInfoNoWait;",
                      "            ShowInfo('提取文件失败.请单击保存按钮,将文件另存,然后再打开此文件进行查看.');", "          end",
                      "        else begin", "          HideInfoNoWait;",
                      "          ShowInfo('提取文件失败.请单击保存按钮,将文件另存,然后再打开此文件进行查看.');", "          Exit;",
                      "        end;", "      end", "      else", delphiFormat("        %s.Open('');", {v}), "    finally",
                      "      HideInfoNoWait;", "    end;", "  end;", "end;"}});
    }
    // The handlers are listed control by control, four per ATViewer in button order.
    return m;
}

}  // namespace wf::input_unit
