// SetData and GetData of a data-entry form: the object's values into the controls and back. Every
// write happens only when the value differs, and an emptied control clears the value.
#include "base/delphi_format.h"
#include "codegen/forms/input_unit_parts.h"
#include "codegen/forms/meta_classes.h"

namespace wf::input_unit {

namespace {

using K = ControlKind;
using R = TReferenceValType;

// Generates the Delphi text of two form methods: the SetData body copies each field's value from
// the object into its control, and the GetData body copies control contents back into the object.
// setDataBody and getDataBody walk the same FieldControls list in order and skip controls with no
// kind. Each control goes to a writer chosen by control kind (combo box, radio group, checked
// combo box) or, failing those, by field class, and every writer appends its lines to the one
// shared TStrings. The combo and radio writers branch further on the field's RefValType, storing
// an item index, a lookup key or the item text. push appends a braced list of lines in order.
void push(TStrings& b, std::initializer_list<std::string> lines) { b.insert(b.end(), lines.begin(), lines.end()); }

// The lookup object's entry of a combo box's chosen item.
std::string lookupEntry(const InputFieldControl& fc, const std::string& c) {
    // Only called on rvtField paths; with a leading blank item the lookup entry is one below the
    // item index, so ItemIndex 3 reads entry 2.
    return c + (startsWithBlankItem(*fc.field, false) ? ".ItemIndex-1" : ".ItemIndex");
}

// Emits code that selects the combo item matching the stored value, and also sets Text when the
// style is csDropDown, because typed text is not reset by ItemIndex alone.
void setCombo(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const std::string c = fc.controlName, om = n.om(fc);
    const R rvt = fc.field->RefValType;
    // Item i of a list that starts with a blank item is entry i-1 of the lookup object.
    const bool blank = rvt == R::rvtField && startsWithBlankItem(*fc.field, false);
    const std::string entry = blank ? "i-1" : "i";
    // A Null value deselects and empties the box; otherwise the loop starts at item 1 when there
    // is a blank first item, so the blank item can never be chosen for a real value.
    push(b, {delphiFormat("  if %s.IsNull then", {om}), "  begin", delphiFormat("    %s.ItemIndex:=-1;", {c}),
             delphiFormat("    if %s.Style=csDropDown then", {c}), delphiFormat("      %s.Text:='';", {c}), "  end",
             "  else begin", "    bFound:=False;", delphiFormat("    for i:=%s to %s.Items.Count-1 do", {blank ? "1" : "0", c})});
    // The match test depends on what the field stores: the item index itself, a lookup key
    // compared case-insensitively through SameText, or the item text.
    if (rvt == R::rvtItemIndex)
        b.push_back(delphiFormat("      if i=%s.AsInteger then", {om}));
    else if (rvt == R::rvtField)
        b.push_back(delphiFormat("      if SameText(%s.KeyOfIndex(%s),%s.AsString) then", {n.lookup(fc), entry, om}));
    else
        b.push_back(delphiFormat("      if SameText(%s.Items[i],%s.AsString) then", {c, om}));
    push(b, {"      begin", "        bFound:=True;", delphiFormat("        %s.ItemIndex:=i;", {c}),
             delphiFormat("        if %s.Style=csDropDown then", {c})});
    // For an rvtField combo the shown text is the lookup value of the matched entry, not the
    // stored key.
    if (rvt == R::rvtItemIndex)
        b.push_back(delphiFormat("          %s.Text:=%s.Items[i];", {c, c}));
    else if (rvt == R::rvtField)
        b.push_back(delphiFormat("          %s.Text:=%s.ValueOfIndex(%s);", {c, n.lookup(fc), entry}));
    else
        b.push_back(delphiFormat("          %s.Text:=%s.AsString;", {c, om}));
    // When no item matches, the box is cleared the same way as for Null rather than keeping its
    // old selection.
    push(b, {"        Break;", "      end;", "    if not bFound then", "    begin", delphiFormat("      %s.ItemIndex:=-1;", {c}),
             delphiFormat("      if %s.Style=csDropDown then", {c}), delphiFormat("        %s.Text:='';", {c}), "    end;",
             "  end;"});
}

// Same search as setCombo, but a radio group has no blank item or typed text, so the loop always
// starts at 0 and only ItemIndex is set.
void setRadio(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const std::string c = fc.controlName, om = n.om(fc);
    const R rvt = fc.field->RefValType;
    // No semicolon follows ItemIndex:=-1 because an else comes next in Delphi.
    push(b, {delphiFormat("  if %s.IsNull then", {om}), delphiFormat("    %s.ItemIndex:=-1", {c}), "  else begin",
             "    bFound:=False;", delphiFormat("    for i:=0 to %s.Items.Count-1 do", {c})});
    if (rvt == R::rvtItemIndex)
        b.push_back(delphiFormat("      if i=%s.AsInteger then", {om}));
    else if (rvt == R::rvtField)  // the item of the stored key, not an item compared with itself
        b.push_back(delphiFormat("      if SameText(%s.KeyOfIndex(i),%s.AsString) then", {n.lookup(fc), om}));
    else
        b.push_back(delphiFormat("      if SameText(%s.Items[i],%s.AsString) then", {c, om}));
    push(b, {"      begin", "        bFound:=True;", delphiFormat("        %s.ItemIndex:=i;", {c}), "        Break;", "      end;",
             "    if not bFound then", "    begin", delphiFormat("      %s.ItemIndex:=-1;", {c}), "    end;", "  end;"});
}

// Emits the SetData code for controls picked by field class: blob viewer, check box, date, time,
// or plain text.
void setByClass(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const FormField& f = *fc.field;
    const std::string c = fc.controlName, om = n.om(fc);
    // Produces "if Null then cleared else set"; the cleared line carries no semicolon since else
    // follows it.
    const auto pair = [&](const std::string& cleared, const std::string& set) {
        push(b, {delphiFormat("  if %s.IsNull then", {om}), cleared, "  else", set});
    };
    // A stored file is fetched and shown through the fourth file button's click handler; a Null
    // file empties the viewer.
    if (is(f, "TBlobF")) {
        push(b, {delphiFormat("  if not %s.IsNull then", {om}), delphiFormat("    %sClick(nil)", {fc.fileButtons[3]}), "  else",
                 delphiFormat("    %s.Open('');", {c})});
    } else if (is(f, "TBoolF")) {
        pair(delphiFormat("    %s.Checked:=False", {c}), delphiFormat("    %s.Checked:=%s.Value;", {c, om}));
    } else if (is(f, "TDateF") || is(f, "TDateTimeF")) {
        pair(delphiFormat("    %s.Text:=''", {c}), delphiFormat("    %s.Date:=%s.AsDateTime;", {c, om}));
    } else if (is(f, "TTimeF")) {
        pair(delphiFormat("    %s.Text:=''", {c}), delphiFormat("    %s.Time:=%s.AsDateTime;", {c, om}));
    } else {
        pair(delphiFormat("    %s.Text:=''", {c}), delphiFormat("    %s.Text:=%s.AsString;", {c, om}));
        // A memo whose line count exceeds MemoLinesShowingLong gets both scroll bars; any
        // exception from this check is ignored by the emitted try..except.
        if (is(f, "TTextF"))
            push(b, {"  try", delphiFormat("    if %s.Lines.Count>MemoLinesShowingLong(%s) then", {c, c}),
                     delphiFormat("      %s.ScrollBars:=ssBoth;", {c}), "  except", "  end;"});
    }
}

// The update of a combo box or radio group from a chosen value: by index, by the key of the lookup
// object, or by the item text.
void comboUpdate(const UnitNames& n, const InputFieldControl& fc, const std::string& source, bool byText,
                 TStrings& b) {
    // Emits only the else-branch that follows the caller's emptiness test, and writes the field
    // only when the new value differs from the stored one.
    const std::string c = fc.controlName, om = n.om(fc);
    switch (fc.field->RefValType) {
    case R::rvtItemIndex:
        push(b, {delphiFormat("        else if %s.AsInteger<>%s.ItemIndex then", {om, c}),
                 delphiFormat("          %s.AsInteger:=%s.ItemIndex;", {om, c})});
        break;
    // byText looks the key up by the typed text (drop-down style); otherwise by the chosen entry,
    // so a list with a blank item reads entry ItemIndex-1.
    case R::rvtField:
        push(b, {"        else begin",
                 byText ? delphiFormat("          s:=%s.KeyOfValue(%s.Text);", {n.lookup(fc), c})
                        : delphiFormat("          s:=%s.KeyOfIndex(%s);", {n.lookup(fc), lookupEntry(fc, c)}),
                 delphiFormat("          if %s.AsString<>s then", {om}), delphiFormat("            %s.AsString:=s;", {om}), "        end;"});
        break;
    // source is the text to store: the box's Text for csDropDown, the selected item's text for
    // csDropDownList.
    default:
        push(b, {delphiFormat("        else if %s.AsString<>%s then", {om, source}), delphiFormat("          %s.AsString:=%s;", {om, source})});
        break;
    }
}

// Emits GetData code for a combo box in two halves: a non-Null value is cleared or updated per
// style, and a Null value is set only when the box holds something.
void getCombo(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const std::string c = fc.controlName, om = n.om(fc), item = c + ".Items[" + c + ".ItemIndex]";
    const R rvt = fc.field->RefValType;
    // In csDropDown style an empty Text clears the value; comboUpdate appends the else-branch for
    // a changed value.
    push(b, {delphiFormat("  if not %s.IsNull then", {om}), delphiFormat("    case %s.Style of", {c}), "      csDropDown:begin",
             delphiFormat("        if %s.Text='' then", {c}), delphiFormat("          %s.ClearValue", {om})});
    comboUpdate(n, fc, c + ".Text", true, b);
    // The blank first item of a lookup list stands for Null.
    const bool blank = rvt == R::rvtField && startsWithBlankItem(*fc.field, false);
    // With a blank first item, ItemIndex 0 (the blank) or -1 both clear the value; without one
    // only -1 does.
    push(b, {"      end;", "      csDropDownList:begin", delphiFormat(blank ? "        if %s.ItemIndex<1 then" : "        if %s.ItemIndex=-1 then", {c}),
             delphiFormat("          %s.ClearValue", {om})});
    comboUpdate(n, fc, item, false, b);
    // Null half: nothing is written unless text was typed or an item was chosen, so an untouched
    // box leaves the value Null.
    push(b, {"      end;", "    end", "  else", delphiFormat("    case %s.Style of", {c}), "      csDropDown:begin",
             delphiFormat("        if %s.Text<>'' then", {c})});
    if (rvt == R::rvtItemIndex)
        b.push_back(delphiFormat("          %s.AsInteger:=%s.ItemIndex;", {om, c}));
    else if (rvt == R::rvtField)
        b.push_back(delphiFormat("          %s.AsString:=%s.KeyOfValue(%s.Text);", {om, n.lookup(fc), c}));
    else
        b.push_back(delphiFormat("          %s.AsString:=%s.Text;", {om, c}));
    // Same thresholds as above: a blank first item means only ItemIndex 1 and up carries a value.
    push(b, {"      end;", "      csDropDownList:begin", delphiFormat(blank ? "        if %s.ItemIndex>0 then" : "        if %s.ItemIndex>-1 then", {c})});
    if (rvt == R::rvtItemIndex)
        b.push_back(delphiFormat("          %s.AsInteger:=%s.ItemIndex;", {om, c}));
    else if (rvt == R::rvtField)
        b.push_back(delphiFormat("          %s.AsString:=%s.KeyOfIndex(%s);", {om, n.lookup(fc), lookupEntry(fc, c)}));
    else
        b.push_back(delphiFormat("          %s.AsString:=%s;", {om, item}));
    push(b, {"      end;", "    end;"});
}

// Emits GetData code for a radio group: a deselected group clears a non-empty value, a selected
// item is written only when it differs, and a Null value is set only once an item is chosen.
void getRadio(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const std::string c = fc.controlName, om = n.om(fc), item = c + ".Items[" + c + ".ItemIndex]";
    const R rvt = fc.field->RefValType;
    push(b, {delphiFormat("  if not %s.IsNull then", {om}), "  begin",
             delphiFormat("    if (%s.ItemIndex=-1) and (%s.AsString<>'') then", {c, om}),
             delphiFormat("      %s.ClearValue", {om})});
    if (rvt == R::rvtItemIndex)
        push(b, {delphiFormat("    else if (%s.ItemIndex>-1) and (%s.AsInteger<>%s.ItemIndex) then", {c, om, c}),
                 delphiFormat("      %s.AsInteger:=%s.ItemIndex;", {om, c})});
    else if (rvt == R::rvtField)
        push(b, {"    else begin", delphiFormat("      s:=%s.KeyOfIndex(%s.ItemIndex);", {n.lookup(fc), c}),
                 delphiFormat("      if (%s.ItemIndex>-1) and (%s.AsString<>s) then", {c, om}),
                 delphiFormat("        %s.AsString:=s;", {om}), "    end;"});
    else
        push(b, {delphiFormat("    else if (%s.ItemIndex>-1) and (%s.AsString<>%s) then", {c, om, item}),
                 delphiFormat("      %s.AsString:=%s;", {om, item})});
    // Null half: the value stays Null while no item is chosen.
    push(b, {"  end", delphiFormat("  else if %s.ItemIndex>-1 then", {c})});
    if (rvt == R::rvtItemIndex)
        b.push_back(delphiFormat("    %s.AsInteger:=%s.ItemIndex;", {om, c}));
    else if (rvt == R::rvtField)
        b.push_back(delphiFormat("    %s.AsString:=%s.KeyOfIndex(%s.ItemIndex);", {om, n.lookup(fc), c}));
    else
        b.push_back(delphiFormat("    %s.AsString:=%s;", {om, item}));
}

// Emits GetData code by field class; each branch only writes when control and value differ, and
// clears the value when the control is emptied.
void getByClass(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const FormField& f = *fc.field;
    const std::string c = fc.controlName, om = n.om(fc);
    // inner lines run when the value is not Null; outerTest and assign form the else-branch that
    // fills a Null value.
    const auto block = [&](std::initializer_list<std::string> inner, const std::string& outerTest, const std::string& assign) {
        push(b, {delphiFormat("  if not %s.IsNull then", {om}), "  begin"});
        push(b, inner);
        push(b, {"  end", outerTest, assign});
    };
    const std::string cleared = delphiFormat("      %s.ClearValue", {om});
    // Clearing happens only when the stored string is non-empty, so an already empty value is not
    // written again.
    const std::string textEmpty = delphiFormat("    if (%s.Text='') and (%s.AsString<>'') then", {c, om});
    // File fields are written by the file button handlers, which assign AsMemoryStream directly,
    // so GetData emits nothing for them.
    if (is(f, "TBlobF")) return;
    // For a Null value only a checked box writes, so an unchecked box leaves the value Null.
    if (is(f, "TBoolF")) {
        block({delphiFormat("    if %s.Value<>%s.Checked then", {om, c}), delphiFormat("      %s.Value:=%s.Checked;", {om, c})},
              delphiFormat("  else if %s.Checked then", {c}), delphiFormat("    %s.Value:=%s.Checked;", {om, c}));
    } else if (isInteger(f)) {
        block({delphiFormat("    if %s.Text='' then", {c}), cleared, delphiFormat("    else if %s.Value<>%s.AsInteger then", {om, c}),
               delphiFormat("      %s.Value:=%s.AsInteger;", {om, c})},
              delphiFormat("  else if %s.Text<>'' then", {c}), delphiFormat("    %s.Value:=%s.AsInteger;", {om, c}));
    } else if (isNumeric(f)) {
        // Compares the stored string with the typed text rather than two floats, then stores the
        // parsed AsFloat.
        block({delphiFormat("    if %s.Text='' then", {c}), cleared,
               delphiFormat("    else if not SameText(%s.AsString,%s.Text) then", {om, c}),
               delphiFormat("      %s.Value:=%s.AsFloat;", {om, c})},
              delphiFormat("  else if %s.Text<>'' then", {c}), delphiFormat("    %s.Value:=%s.AsFloat;", {om, c}));
    } else if (is(f, "TDateTimeF")) {
        // The edit shows the day only: an unchanged day keeps the stored time of day, a new day
        // keeps it too, instead of saving midnight over it.
        block({textEmpty, cleared, delphiFormat("    else if Trunc(%s.Value)<>Trunc(%s.Date) then", {om, c}),
               delphiFormat("      %s.Value:=Trunc(%s.Date)+Frac(%s.Value);", {om, c, om})},
              delphiFormat("  else if %s.Text<>'' then", {c}), delphiFormat("    %s.Value:=%s.Date;", {om, c}));
    } else if (is(f, "TDateF") || is(f, "TTimeF")) {
        // The same comparison serves both classes; only the control property read, Date or Time,
        // changes.
        const char* part = is(f, "TTimeF") ? "Time" : "Date";
        block({textEmpty, cleared, delphiFormat("    else if %s.Value<>%s.%s then", {om, c, part}),
               delphiFormat("      %s.Value:=%s.%s;", {om, c, part})},
              delphiFormat("  else if %s.Text<>'' then", {c}), delphiFormat("    %s.Value:=%s.%s;", {om, c, part}));
    } else if (is(f, "TBinaryF")) {
        // The stored string is compared after padding the text with #0 characters up to the stored
        // length, so a value stored as "AB" plus two #0 is unchanged when the text reads "AB".
        block({textEmpty, cleared, "    else begin",
               delphiFormat("      s:=StringOfChar(#0,Length(%s.AsString)-Length(%s.Text));", {om, c}),
               delphiFormat("      if %s.AsString<>%s.Text+s then", {om, c}), delphiFormat("        %s.Value:=%s.Text;", {om, c}),
               "    end"},
              delphiFormat("  else if %s.Text<>'' then", {c}), delphiFormat("    %s.Value:=%s.Text;", {om, c}));
    } else {
        block({textEmpty, cleared, delphiFormat("    else if %s.Value<>%s.Text then", {om, c}),
               delphiFormat("      %s.Value:=%s.Text;", {om, c})},
              delphiFormat("  else if %s.Text<>'' then", {c}), delphiFormat("    %s.Value:=%s.Text;", {om, c}));
    }
}

}  // namespace

// i and bFound are always declared because the combo and radio loops use them.
TStrings setDataBody(const UnitNames& n) {
    TStrings b = {"var", "  i:Integer;", "  bFound:Boolean;", "begin"};
    // Each relation's Refresh call is named from its query name with the first three characters
    // dropped.
    if (n.g.HasChildRelations())
        for (const auto& r : n.g.RelationNames()) b.push_back("  Refresh" + r.query.substr(3) + ";");
    for (const auto& fc : n.g.FieldControls()) {
        // A control without a kind has no value to show and emits nothing.
        if (!fc.kind) continue;
        switch (*fc.kind) {
        case K::ComboBox: setCombo(n, fc, b); break;
        case K::RadioGroup: setRadio(n, fc, b); break;
        // A checked combo box keeps its value as plain text, so Null empties Text and anything
        // else copies AsString.
        case K::CheckedComboBox:
            push(b, {delphiFormat("  if %s.IsNull then", {n.om(fc)}), delphiFormat("    %s.Text:=''", {fc.controlName}), "  else",
                     delphiFormat("    %s.Text:=%s.AsString;", {fc.controlName, n.om(fc)})});
            break;
        default: setByClass(n, fc, b); break;
        }
    }
    b.push_back("end;");
    return b;
}

// The emitted GetData needs the variable s exactly when binary padding or a lookup key (rvtField
// combo box or radio group) is computed.
bool getDataNeedsText(const UnitNames& n) {
    if (n.g.BinaryCount() > 0) return true;
    for (const auto& fc : n.g.FieldControls())
        if (fc.field->RefValType == R::rvtField &&
            (fc.kind == K::ComboBox || fc.kind == K::RadioGroup))
            return true;
    return false;
}

TStrings getDataBody(const UnitNames& n) {
    TStrings b;
    // The var section appears only when s is needed.
    if (getDataNeedsText(n)) push(b, {"var", "  s:string;"});
    // Result starts False and is set True only after every control's block has run.
    push(b, {"begin", "  Result:=False;"});
    for (const auto& fc : n.g.FieldControls()) {
        if (!fc.kind) continue;
        switch (*fc.kind) {
        case K::ComboBox: getCombo(n, fc, b); break;
        case K::RadioGroup: getRadio(n, fc, b); break;
        case K::CheckedComboBox: {
            const std::string c = fc.controlName, om = n.om(fc);
            push(b, {delphiFormat("  if not %s.IsNull then", {om}), "  begin",
                     delphiFormat("    if (%s.Text='') and (%s.AsString<>'') then", {c, om}),
                     delphiFormat("      %s.ClearValue", {om}), delphiFormat("    else if %s.AsString<>%s.Text then", {om, c}),
                     delphiFormat("      %s.AsString:=%s.Text;", {om, c}), "  end", delphiFormat("  else if %s.Text<>'' then", {c}),
                     delphiFormat("    %s.AsString:=%s.Text;", {om, c})});
            break;
        }
        default: getByClass(n, fc, b); break;
        }
    }
    push(b, {"  Result:=True;", "end;"});
    return b;
}

}  // namespace wf::input_unit
