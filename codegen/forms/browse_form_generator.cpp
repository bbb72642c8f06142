/*
 * Generates the browse (query) form of one table. The .dfm places one condition control per
 * AutoCode field inside the base form's group box. The Pascal unit turns those controls into a
 * query object, fills the grid's dataset, and edits, inserts or deletes rows; editing and
 * inserting go through the table's input form when AutoInputFrm is set. Generate resets all state
 * and reserves the base form's component names. It then places the controls (filling
 * fieldControls_ and displayHook_), writes the DFM text, and calls GeneratePas. BuildUnit
 * assembles the unit from the *Body methods and picks the Frame* variants when the context uses
 * frame classes.
 */
#include "codegen/forms/browse_form_generator.h"

#include <algorithm>

#include "base/comma_text.h"
#include "base/delphi_format.h"
#include "base/text_case.h"
#include "codegen/forms/control_emitter.h"
#include "codegen/forms/meta_classes.h"
#include "codegen/forms/method_builder.h"
#include "codegen/forms/skin_units.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

// Components the base browse form declares.
const char* const kReservedComponents[] = {
    "pnl1", "pnl2", "grp1", "grp2", "dbgrd1", "dst1", "ds1", "btnRefresh", "btnEdit", "btnInsert", "btnDelete",
    "btnReportSetup", "btnPreview", "btnExportToExcel1", "btnPreviewCurrent", "btnExportToExcel", "btnClose",
    "actlst1", "actQuery", "actEdit", "actAppend", "actDelete", "actReportSetup", "actPreview",
    "actPreviewCurrent", "actExportToExcel", "actCopy", "actClose", "il1"};

// Splits and rejoins a comma text, so the enumeration items reach the DFM in listToCommaText's
// quoting, one item per entry.
std::string enumItemsLine(const std::string& enumValues) { return listToCommaText(commaTextToList(enumValues)); }

// isExactly demands the meta class itself; isFamily also accepts any class that isMetaClassOf
// counts as that meta class. Several branches below depend on that difference.
bool isExactly(const FormField& f, const char* meta) { return sameText(f.BaseClassName, meta); }
bool isFamily(const FormField& f, const char* meta) { return isMetaClassOf(f.BaseClassName, meta); }

// The generated code below treats 2 as storing the selected item's index (AsInteger:=ItemIndex)
// and 3 as storing the lookup's key (KeyOfValue/KeyOfIndex/ValueOf).
int rvtOf(const FormField& f) { return static_cast<int>(f.RefValType); }

// Heading of a published event handler: procedure Name(Sender: TObject).
MethodHeading handler(const std::string& name) { return {name, cvPublished, mkProcedure, "", {{"Sender", "TObject"}}}; }
MethodHeading dataMethod(const std::string& name) {
    // Heading of the data methods: a protected function taking var sError and returning Boolean,
    // marked override. BuildUnit later replaces the directive when the ancestor is TForm.
    return {name, cvProtected, mkFunction, "Boolean", {{"var sError", "string"}}, mdOverride};
}

}  // namespace

TBrowseInputFormGenerator::TBrowseInputFormGenerator(FormContext& context, const FormSchema& schema,
                                                     const FormNames& names, const FormTable& table,
                                                     const std::string& ancestorClass, const std::string& formName)
    : TFormGenerator(context, formName, ancestorClass, table.BizName), schema_(schema), names_(names), table_(table) {
    // Layout: four controls per row, 16 pixels of margin and column gap, 5 pixels between rows,
    // wrapping within a 700-pixel width (see NextLeft).
    LeftMargin = 16;
    TopMargin = 16;
    ColSpacing = 16;
    RowSpacing = 5;
    FormWidth = 700;
    FormHeight = 480;
    ColsPerRow = 4;
    // o_ is the entity object name used in every generated T<o_>, a<o_> and Tfrm<o_>_Input
    // reference.
    o_ = names_.objectName(table_.TableName);
    for (const auto& field : table_.Fields) {
        // Only AutoCode fields get controls, so only they contribute lookup classes.
        if (!field.AutoCode) continue;
        if (const FormTable* referenced = schema_.find(field.RefTableName)) {
            const std::string cls = names_.className(referenced->TableName);
            // Each referenced class is kept once, compared case-insensitively. Each one becomes a
            // private field named after the class without its first letter. For example, TDept
            // gives FDept, created in SetValueList and freed in FormDestroy.
            if (std::none_of(referencedClasses_.begin(), referencedClasses_.end(),
                             [&](const std::string& c) { return sameText(c, cls); }))
                referencedClasses_.push_back(cls);
        }
    }
}

int TBrowseInputFormGenerator::CountParentRelations(const std::string& tableName) const {
    const FormTable* t = schema_.find(tableName);
    // A table missing from the schema counts as having no parent relations.
    return t ? static_cast<int>(t->ParentRelations.size()) : 0;
}

std::vector<std::string> TBrowseInputFormGenerator::KeyMembers() const {
    std::vector<std::string> members;
    for (const FormField* f : KeyFields()) members.push_back(names_.member(table_.TableName, f->Name));
    return members;
}

std::vector<const FormField*> TBrowseInputFormGenerator::KeyFields() const {
    // An auto-increment field alone is the key, even when primary key fields exist.
    for (const auto& f : table_.Fields)
        if (f.IsAutoIncrement) return {&f};
    std::vector<const FormField*> keys;
    for (const auto& f : table_.Fields)
        if (f.IsPrimaryKey) keys.push_back(&f);
    // Composite keys follow PKeyOrder; fields with equal order keep their place in the table.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const FormField* a, const FormField* b) { return a->PKeyOrder < b->PKeyOrder; });
    // Without primary keys, the first GUID or unique-index field serves as the key. The result can
    // still be empty, and callers then use every field.
    if (keys.empty())
        for (const auto& f : table_.Fields)
            if (f.IsGuid || f.IsUniqueIndex) {
                keys.push_back(&f);
                break;
            }
    return keys;
}

// Returns the left of control index and moves CurTop down when a new row starts. Example: with
// Left 16 and Width 150 on the previous control, the next left is 16+16+150=182. Index 4 always
// starts row two.
int TBrowseInputFormGenerator::NextLeft(int index) {
    const auto startRow = [&] {
        CurLeft = LeftMargin;
        // Index 0 keeps the current top. Otherwise the row advances by the previous control's
        // height, at least 20, plus RowSpacing; for example a height of 21 adds 26.
        if (index > 0) CurTop += std::max(Controls.back().Height, 20) + RowSpacing;
    };
    if (index % ColsPerRow == 0) {
        startRow();
    } else {
        const TCtrlSetupRec& previous = Controls.back();
        const int left = previous.Left + ColSpacing + previous.Width;
        // Only the new left is tested against FormWidth, not the control's right edge; passing it
        // wraps before the row's ColsPerRow is reached.
        if (left > FormWidth)
            startRow();
        else
            CurLeft = left;
    }
    return CurLeft;
}

std::string TBrowseInputFormGenerator::ReferencedObjectField(const FormField& field) const {
    // Empty when the field's referenced table is not in the schema; every caller treats empty as
    // having no lookup object.
    const FormTable* referenced = schema_.find(field.RefTableName);
    return referenced ? names_.objectName(referenced->TableName) : std::string();
}

void TBrowseInputFormGenerator::PlaceField(const FormField& field) {
    BrowseFieldControl fc;
    fc.field = &field;
    fc.member = names_.member(table_.TableName, field.Name);
    const std::string& m = fc.member;
    // Blob and binary fields get no label.
    if (!isExactly(field, "TBlobF") && !isExactly(field, "TBinaryF")) {
        fc.labelName = components_.take("lbl" + m);
        // The caption falls back from BizName to "lbl" plus FieldClassName, or to "lbl" plus
        // T<o_>_<member>. For example, object Order and member Qty give "lblTOrder_Qty".
        const std::string caption = !trimmed(field.BizName).empty()
                                        ? field.BizName
                                        : "lbl" + (field.FieldClassName.empty() ? "T" + o_ + "_" + m : field.FieldClassName);
        AddLabel(fc.labelName, caption);
    }
    // Takes a unique component name from components_ and records it in fc.controlName in the same
    // step.
    const auto name = [&](const char* prefix) { return fc.controlName = components_.take(prefix + m); };
    const std::string optionCaption = trimmed(field.BizName).empty() ? m : field.BizName;
    // EnumKind 1-6 selects an option control: 1-2 a combo box, 3-4 a radio group, 5-6 a checked
    // combo box. Kinds 2, 4 and 6 get their fixed items from EnumValues; kinds 1, 3 and 5 start
    // empty and SetValueList fills them.
    switch (field.EnumKind) {
    case 1: AddComboBox(name("cbb"), {}); fc.kind = ControlKind::ComboBox; break;
    case 2: AddComboBox(name("cbb"), {enumItemsLine(field.EnumValues)}); fc.kind = ControlKind::ComboBox; break;
    case 3: AddRadioGroup(name("rg"), {}); fc.kind = ControlKind::RadioGroup; break;
    case 4:
        AddRadioGroup(name("rg"), {optionCaption + "Caption#" + enumItemsLine(field.EnumValues)});
        fc.kind = ControlKind::RadioGroup;
        break;
    case 5: AddCheckedComboBox(name("ccb"), {}); fc.kind = ControlKind::CheckedComboBox; break;
    case 6: AddCheckedComboBox(name("ccb"), {enumItemsLine(field.EnumValues)}); fc.kind = ControlKind::CheckedComboBox; break;
    // Other fields are chosen by class. A class that matches none of these gets no control, and
    // fc.kind stays unset, so AddConditionLines emits nothing for it.
    default:
        if (isFamily(field, "TBoolF")) {
            const std::string caption = !trimmed(field.BizName).empty()
                                            ? field.BizName
                                            : "chk" + (field.FieldClassName.empty() ? "T" + o_ + "_" + m : field.FieldClassName);
            AddCheckBox(name("chk"), caption);
            fc.kind = ControlKind::CheckBox;
        } else if (isExactly(field, "TTextF")) {
            AddMemo(name("mmo"), "");
            fc.kind = ControlKind::Memo;
        } else if (isFamily(field, "TStringF")) {
            AddEdit(name("edt"), "");
            fc.kind = ControlKind::Edit;
        } else if (isFamily(field, "TIntegerF")) {
            AddDecimalEdit(name("edt"), 0);
            fc.kind = ControlKind::DecimalEdit;
        } else if (isFamily(field, "TNumericF")) {
            // Decimal places follow the field's Scale but never exceed 4.
            AddDecimalEdit(name("edt"), std::min(field.Scale, 4));
            fc.kind = ControlKind::DecimalEdit;
        } else if (isFamily(field, "TDateF") || isFamily(field, "TTimeF") || isFamily(field, "TDateTimeF")) {
            // The edit's mode is 0 for date, 1 for time and 2 for date-time, tested in that order.
            AddRzDateTimeEdit(name("edt"), isFamily(field, "TDateF") ? 0 : isFamily(field, "TTimeF") ? 1 : 2);
            fc.kind = ControlKind::RzDateTimeEdit;
        }
        break;
    }
    const int rvt = rvtOf(field);
    // displayHook_ is one flag for the whole form. Once any field sets it, RefreshData declares
    // AField and HasGetText may attach OnGetText handlers.
    if (field.EnumKind == 2 || field.EnumKind == 3 || ((field.EnumKind == 1 || field.EnumKind == 4) && (rvt == 2 || rvt == 3)))
        displayHook_ = true;
    fieldControls_.push_back(std::move(fc));
}

void TBrowseInputFormGenerator::PlaceControls() {
    // The indent applies only while the field controls are placed here, and it is cleared
    // afterwards.
    Context().controlIndent = "    ";
    for (const auto& field : table_.Fields)
        if (field.AutoCode) PlaceField(field);
    Context().controlIndent.clear();
}

void TBrowseInputFormGenerator::WriteBrowseFormText() {
    const bool alpha = Context().skin == TSkinType::stAlphaCtrl;
    const std::string caption =
        delphiFormat(table_.AutoInputFrm ? "Caption = '%s查询与编辑'" : "Caption = '%s查询'", {formString(table_.BizName)});
    for (const std::string& line :
         splitLines(delphiFormat("inherited %s: %s\n  %s\n  PixelsPerInch = 96\n  TextHeight = 12\n"
                                 "  inherited pnl2: %s\n    inherited grp1: %s",
                                 {FormName, FormClassName, caption, skinClass(alpha, "TPanel"),
                                  skinClass(alpha, "TGroupBox")})))
        DfmText.push_back(line);
    // The group box height is the last control's bottom plus two row spacings. Example: Top 60 and
    // Height 21 give 60+21+10=91, which is not above 105, so no Height line is written. With no
    // controls the height stays at 105.
    const int height = Controls.empty() ? 105 : Controls.back().Top + Controls.back().Height + 2 * RowSpacing;
    if (height > 105) DfmText.push_back(delphiFormat("      Height=%d", {height}));
    // The control text collected during placement goes inside grp1. The three end lines then close
    // grp1, pnl2 and the inherited form, in that order.
    DfmText.insert(DfmText.end(), DfmLines.begin(), DfmLines.end());
    DfmText.push_back("    end");
    DfmText.push_back("  end");
    DfmText.push_back("end");
}

bool TBrowseInputFormGenerator::Generate() {
    // Every piece of state is reset, so a second Generate on the same generator produces the same
    // output and does not append to it.
    ClearOutput();
    ClearControlText();
    Controls.clear();
    components_ = ComponentNames();
    // Reserving the form's name and the base form's component names keeps take() from handing out
    // a name that would clash with them.
    components_.reserve(FormName);
    for (const char* name : kReservedComponents) components_.reserve(name);
    fieldControls_.clear();
    displayHook_ = false;
    CurTop = CurLeft = MaxBottom = MaxRight = 0;
    PlaceControls();
    WriteBrowseFormText();
    GeneratePas();
    return true;
}

bool TBrowseInputFormGenerator::HasGetText(const BrowseFieldControl& fc) const {
    const FormField& f = *fc.field;
    const int rvt = rvtOf(f);
    // An OnGetText handler is generated only for integer-family fields shown in a combo box or
    // radio group (kinds 1-4) whose stored value is an item index or a lookup key.
    return displayHook_ && (rvt == 2 || rvt == 3) && isFamily(f, "TIntegerF") && f.EnumKind >= 1 && f.EnumKind <= 4;
}

TStrings TBrowseInputFormGenerator::SetValueListBody() const {
    TStrings b = {"begin", "//此处通过调用查询对象类填充下拉框或列表框选择项内容"};
    // Each lookup field is created first: for example, "FDept:=TDept.Create;".
    for (const std::string& cls : referencedClasses_) b.push_back(delphiFormat("  F%s:=%s.Create;", {cls.substr(1), cls}));
    bool any = false;
    for (const auto& fc : fieldControls_) {
        any = true;
        const FormField& f = *fc.field;
        const std::string r = ReferencedObjectField(f);
        const int rvt = rvtOf(f);
        // Order matters. Kind 1 is filled from the lookup before the blank item goes in at
        // position 0. Kinds 3 and 5 are filled after it.
        if (f.EnumKind == 1 && !r.empty()) b.push_back(delphiFormat("  F%s.FillStrings(%s.Items);", {r, fc.controlName}));
        if (startsWithBlankItem(f, false)) b.push_back(delphiFormat("  %s.Items.Insert(0,'');", {fc.controlName}));
        if ((f.EnumKind == 3 || f.EnumKind == 5) && !r.empty())
            b.push_back(delphiFormat("  F%s.FillStrings(%s.Items);", {r, fc.controlName}));
    }
    // With no field controls the method body holds only a commented example of filling a combo
    // box.
    if (!any)
        for (const char* line : {"//  with T.Create do", "//  try", "//    FillStrings(cbb.Items);", "//  finally",
                                 "//    Free;", "//  end;"})
            b.push_back(line);
    b.push_back("end;");
    return b;
}

TStrings TBrowseInputFormGenerator::FormCreateBody() const {
    TStrings b = {"begin", "  inherited;"};
    // Frame classes keep the lines, commented, when the form edits.
    const char* prefix = table_.AutoInputFrm ? "//" : "";
    // Hides the edit and append actions and buttons when the form cannot edit. With frame classes
    // on an editing form the lines are kept commented out. Without frame classes on an editing
    // form they are left out.
    if (!table_.AutoInputFrm || Context().frameClasses)
        for (const char* line : {"  actEdit.Visible:=False;", "  actAppend.Visible:=False;", "  btnEdit.Visible:=False;",
                                 "  btnInsert.Visible:=False;"})
            b.push_back(prefix + std::string(line));
    for (const auto& fc : fieldControls_)
        if (isExactly(*fc.field, "TTextF") && fc.kind == ControlKind::Memo)
            b.push_back(delphiFormat("//  %s.OnChange:=MemoChange;", {fc.controlName}));
    // ClearValue puts the condition controls into their empty state, for example check boxes
    // greyed.
    b.push_back("  ClearValue;");
    b.push_back("end;");
    return b;
}

TStrings TBrowseInputFormGenerator::FormDestroyBody() const {
    TStrings b = {"begin", delphiFormat("  %s:=nil;", {FormName})};
    for (const std::string& cls : referencedClasses_) b.push_back(delphiFormat("  FreeAndNil(F%s);", {cls.substr(1)}));
    b.push_back("  inherited;");
    b.push_back("end;");
    return b;
}

TStrings TBrowseInputFormGenerator::FormShowBody() const {
    TStrings b = {"begin", "  inherited;"};
    if (!fieldControls_.empty()) {
        const BrowseFieldControl& fc = fieldControls_.front();
        const FormField& f = *fc.field;
        // Focus goes to the first field control only when its class or option kind is listed.
        // Integer edits and TStringF subclasses other than TStringF itself get no SetFocus.
        const bool option = f.EnumKind >= 1 && f.EnumKind <= 6;
        if (!fc.controlName.empty() &&
            (option || isExactly(f, "TStringF") || isExactly(f, "TBoolF") || isFamily(f, "TNumericF") ||
             isFamily(f, "TDateTimeF") || isFamily(f, "TDateF") || isFamily(f, "TTimeF") || isExactly(f, "TTextF")))
            b.push_back(delphiFormat("  %s.SetFocus;", {fc.controlName}));
    }
    b.push_back("end;");
    return b;
}

TStrings TBrowseInputFormGenerator::ClearValueBody() const {
    TStrings b = {"begin"};
    for (const auto& fc : fieldControls_) {
        // Only decimal edits and check boxes are reset here; other controls keep the state the DFM
        // gives them.
        if (fc.kind == ControlKind::DecimalEdit) b.push_back(delphiFormat("  %s.Text:='';", {fc.controlName}));
        if (fc.kind == ControlKind::CheckBox)
            for (auto& line : CheckBoxClearLines(fc.controlName)) b.push_back(std::move(line));
    }
    b.push_back("end;");
    return b;
}

TStrings TBrowseInputFormGenerator::CheckBoxClearLines(const std::string& c) {
    // A Boolean condition starts greyed: "any", until the user ticks or clears it.
    return {delphiFormat("  %s.AllowGrayed:=True;", {c}), delphiFormat("  %s.State:=cbGrayed;", {c})};
}

TStrings TBrowseInputFormGenerator::GetTextBody(const BrowseFieldControl& fc) const {
    const std::string r = ReferencedObjectField(*fc.field);
    // A stored key shows the lookup's text for it.
    if (rvtOf(*fc.field) == 3 && !r.empty())
        return {"begin", "  if not Sender.IsNull then", delphiFormat("    Text:=F%s.ValueOf(Sender.AsString);", {r}), "end;"};
    TStrings b = {"begin", delphiFormat("  if (%s.Items.Count>0) and not Sender.IsNull and", {fc.controlName}),
                  delphiFormat("     (Sender.AsInteger>-1) and (Sender.AsInteger<%s.Items.Count) then", {fc.controlName})};
    b.push_back(r.empty() ? delphiFormat("    Text:=%s.Items[Sender.AsInteger];", {fc.controlName})
                          : delphiFormat("    Text:=F%s.ValueOf(%s.Items[Sender.AsInteger]);", {r, fc.controlName}));
    b.push_back("end;");
    return b;
}

TStrings TBrowseInputFormGenerator::SetEditCaptionBody() const {
    TStrings b;
    // The inherited call is added only when the ancestor is not plain TForm. The "begin" is
    // inserted in front afterwards, so it still comes first.
    if (!sameText(AncestorClass, "TForm")) b.push_back("  inherited;");
    b.insert(b.begin(), "begin");
    // A temporary entity object is created only to read each member's BizName into the label
    // captions, and the finally part frees it.
    b.push_back(delphiFormat("  with T%s.Create do", {o_}));
    b.push_back("  try");
    for (const auto& fc : fieldControls_) {
        const FormField& f = *fc.field;
        // Skipped: fields without a label, and text, blob, binary and Boolean fields.
        if (fc.labelName.empty() || isExactly(f, "TTextF") || isExactly(f, "TBlobF") || isExactly(f, "TBinaryF") ||
            isExactly(f, "TBoolF"))
            continue;
        b.push_back(delphiFormat("    %s.Caption:=%s.BizName;", {fc.labelName, fc.member}));
    }
    for (const char* line : {"  finally", "    Free;", "  end;", "end;"}) b.push_back(line);
    return b;
}

TStrings TBrowseInputFormGenerator::EditThroughInputForm(const TStrings& giveKey) const {
    TStrings b = {"begin", "  sError:='';"};
    // Without an input form the method just reports success, and giveKey is ignored.
    if (!table_.AutoInputFrm) {
        b.push_back("  Result:=True;");
        b.push_back("end;");
        return b;
    }
    for (const std::string& line :
         {delphiFormat("  with Tfrm%s_Input.Create(nil) do", {o_}), std::string("  try"),
          std::string("    //数据修改后,重刷新"), std::string("    OnAfterSave:=ReQuery;"),
          std::string("    //窗体关闭后,重刷新数据"), std::string("    //OnAfterClose:=ReQuery;"),
          std::string("    //为对象属性赋值")})
        b.push_back(line);
    // The key-setting lines run inside the with block on the input form, after OnAfterSave is
    // wired and before EditIt.
    b.insert(b.end(), giveKey.begin(), giveKey.end());
    for (const std::string& line :
         {std::string("    Result:=EditIt;"), delphiFormat("    if not Result and (%s<>nil) then", {o_}),
          delphiFormat("      sError:=%s.LastError;", {o_}), std::string("  finally"), std::string("    //Free;"),
          std::string("  end;"), std::string("end;")})
        b.push_back(line);
    return b;
}

std::vector<TBrowseInputFormGenerator::DeletedChild> TBrowseInputFormGenerator::DeletedChildren(
    const std::string& firstKey) const {
    std::vector<DeletedChild> children;
    ComponentNames locals;
    locals.reserve("A" + o_);
    for (const auto& r : table_.ChildRelations) {
        if (CountParentRelations(r.ChildTableName) > 1 || !schema_.find(r.ChildTableName)) continue;
        const std::string parentKey =
            r.ParentFieldName.empty() ? firstKey : names_.member(table_.TableName, r.ParentFieldName);
        children.push_back({locals.take("A" + names_.objectName(r.ChildTableName)), names_.className(r.ChildTableName),
                            names_.member(r.ChildTableName, r.ChildFieldName), parentKey});
    }
    return children;
}

TStrings TBrowseInputFormGenerator::EditDataBody() const {
    // Without an input form the body reduces to the bare success result.
    if (!table_.AutoInputFrm) return EditThroughInputForm({});
    TStrings b;
    const std::vector<std::string> keys = KeyMembers();
    // When key members exist, only they are copied from the current grid row. Otherwise every
    // non-blob field that is not null is copied, with binary fields read through
    // TBinaryField.AsString.
    if (!keys.empty()) {
        for (const std::string& k : keys)
            b.push_back(delphiFormat("    %s.%s.Value:=dst1.FieldByName(%s.%s.Name).Value;", {o_, k, o_, k}));
    } else {
        for (const auto& f : table_.Fields) {
            if (isExactly(f, "TBlobF")) continue;
            const std::string m = names_.member(table_.TableName, f.Name);
            b.push_back(delphiFormat("    if not dst1.FieldByName(%s.%s.Name).IsNull then", {o_, m}));
            b.push_back(isExactly(f, "TBinaryF")
                            ? delphiFormat("      %s.%s.Value:=TBinaryField(dst1.FieldByName(%s.%s.Name)).AsString;", {o_, m, o_, m})
                            : delphiFormat("      %s.%s.Value:=dst1.FieldByName(%s.%s.Name).Value;", {o_, m, o_, m}));
        }
    }
    // Retrieve(True) loads the full object by those values before the input form edits it.
    b.push_back(delphiFormat("    %s.Retrieve(True);", {o_}));
    return EditThroughInputForm(b);
}

TStrings TBrowseInputFormGenerator::InsertDataBody() const {
    TStrings b = {"begin", "  sError:='';"};
    if (!table_.AutoInputFrm) {
        b.push_back("  Result:=True;");
    } else {
        for (const std::string& line :
             {delphiFormat("  with Tfrm%s_Input.Create(nil) do", {o_}), std::string("  try"),
              std::string("    //数据修改后,重刷新"), std::string("    OnAfterSave:=ReQuery;"),
              std::string("    //窗体关闭后,重刷新数据"), std::string("    //OnAfterClose:=ReQuery;"),
              std::string("    Result:=NewIt;"), std::string("  finally"), std::string("    //Free;"),
              std::string("  end;")})
            b.push_back(line);
    }
    b.push_back("end;");
    return b;
}

TStrings TBrowseInputFormGenerator::DeleteDataBody() const {
    std::vector<std::string> keys = KeyMembers();
    // Without key members, every field's member identifies the row to delete.
    if (keys.empty())
        for (const auto& f : table_.Fields) keys.push_back(names_.member(table_.TableName, f.Name));
    // The transactional path needs both child relations and a real key; its first key member feeds
    // relations that name no parent field.
    if (HasChildRelations() && !KeyMembers().empty()) {
        // Children first, then the parent, in one transaction: a foreign key on the child rows
        // refuses the parent's deletion while they exist.
        const std::vector<DeletedChild> children = DeletedChildren(keys.front());
        TStrings b = {"var", delphiFormat("  A%s:T%s;", {o_, o_})};
        for (const DeletedChild& c : children) b.push_back(delphiFormat("  %s:%s;", {c.object, c.cls}));
        for (const char* line : {"begin", "  Result:=False;", "  sError:='';"}) b.push_back(line);
        // The finally part frees them whatever happened before they were made.
        b.push_back(delphiFormat("  A%s:=nil;", {o_}));
        for (const DeletedChild& c : children) b.push_back(delphiFormat("  %s:=nil;", {c.object}));
        b.push_back("  with gPersistentTrans do");
        b.push_back("  try");
        b.push_back(delphiFormat("    A%s := T%s.Create;", {o_, o_}));
        for (const std::string& k : keys)
            b.push_back(delphiFormat("    A%s.%s.Value := dst1.FieldByName(A%s.%s.Name).Value;", {o_, k, o_, k}));
        for (const DeletedChild& c : children) {
            b.push_back(delphiFormat("    %s := %s.Create;", {c.object, c.cls}));
            // Each child's foreign-key member receives the parent's key value read from the
            // current row.
            b.push_back(delphiFormat("    %s.%s.Value := dst1.FieldByName(A%s.%s.Name).Value;",
                                     {c.object, c.field, o_, c.parentKey}));
        }
        b.push_back("    BeginTrans;");
        // Each object goes onto the transaction's delete list. A failure rolls back and exits, and
        // the finally part still frees whatever was created.
        const auto addDelete = [&](const std::string& object) {
            b.push_back(delphiFormat("    if AddDeleteObject(%s)<0 then", {object}));
            b.push_back("    begin");
            b.push_back(delphiFormat("      sError:='%s加入删除列表失败.';", {object}));
            b.push_back("      RollbackTrans;");
            b.push_back("      Exit;");
            b.push_back("    end;");
            // From here on ClearObjects frees it.
            b.push_back(delphiFormat("    %s:=nil;", {object}));
        };
        for (const DeletedChild& c : children) addDelete(c.object);
        // The parent is queued last, after every child.
        addDelete("A" + o_);
        // A failed commit or an exception rolls back and reports LastErrors; a successful commit
        // refreshes the grid.
        for (const char* line : {"    try", "      Result := CommitTrans;", "      if Result then",
                                 "        RefreshData(sError)", "      else begin", "        sError:=LastErrors;",
                                 "        RollbackTrans;", "      end;", "    except", "      Result := False;",
                                 "      sError:=LastErrors;", "      RollbackTrans;", "    end;", "  finally",
                                 "    ClearObjects;"})
            b.push_back(line);
        // The transaction frees the objects it took; these are the ones it did not take.
        for (const DeletedChild& c : children) b.push_back(delphiFormat("    FreeAndNil(%s);", {c.object}));
        b.push_back(delphiFormat("    FreeAndNil(A%s);", {o_}));
        b.push_back("  end;");
        b.push_back("end;");
        return b;
    }
    // Without children, one object is filled with the key values, retrieved, deleted and then the
    // grid is refreshed. Errors come back through LastError.
    TStrings b = {"begin", "  Result:=False;", "  sError:='';", delphiFormat("  with T%s.Create do", {o_}), "  try"};
    for (const std::string& k : keys) b.push_back(delphiFormat("    %s.Value:=dst1.FieldByName(%s.Name).Value;", {k, k}));
    for (const char* line : {"    if Retrieve(False) then", "    try", "      Result:=Delete;", "      if Result then",
                             "        RefreshData(sError)", "      else", "        sError:=LastError;", "    except",
                             "      sError:=LastError;", "    end;", "  finally", "    Free;", "  end;", "end;"})
        b.push_back(line);
    return b;
}

void TBrowseInputFormGenerator::AddConditionLines(TStrings& b, const BrowseFieldControl& fc) const {
    // A field without a control contributes no condition.
    if (!fc.kind) return;
    const FormField& f = *fc.field;
    const std::string& m = fc.member;
    const std::string& c = fc.controlName;
    const std::string r = ReferencedObjectField(f);
    const int rvt = rvtOf(f);
    const auto push = [&b](const std::string& line) { b.push_back(line); };
    // An item's text goes into a member that is not text through its string form.
    const char* byText = isFamily(f, "TStringF") || isFamily(f, "TTextF") ? "Value" : "AsString";
    switch (*fc.kind) {
    case ControlKind::ComboBox:
        push(delphiFormat("    case %s.Style of", {c}));
        push("      csDropDown:");
        push("      begin");
        push(delphiFormat("        if %s.Text<>'' then", {c}));
        // In drop-down style, rvt 2 stores the item index and rvt 3 maps the typed text to a key
        // with KeyOfValue. Otherwise the text itself is stored.
        if (rvt == 2)
            push(delphiFormat("          a%s.%s.AsInteger:=%s.ItemIndex;", {o_, m, c}));
        else if (rvt == 3 && !r.empty())
            push(delphiFormat("          a%s.%s.Value:=F%s.KeyOfValue(%s.Text);", {o_, m, r, c}));
        else
            push(delphiFormat("          a%s.%s.%s:=%s.Text;", {o_, m, byText, c}));
        push("      end;");
        push("      csDropDownList:");
        push("      begin");
        // The blank first item (SetValueList) is no condition, and the lookup's entries follow it.
        push(delphiFormat(startsWithBlankItem(f, false) ? "        if %s.ItemIndex>0 then" : "        if %s.ItemIndex>-1 then", {c}));
        if (rvt == 2)
            push(delphiFormat("          a%s.%s.AsInteger:=%s.ItemIndex;", {o_, m, c}));
        else if (rvt == 3 && !r.empty())
            push(delphiFormat(startsWithBlankItem(f, false) ? "          a%s.%s.Value:=F%s.KeyOfIndex(%s.ItemIndex-1);"
                                                : "          a%s.%s.Value:=F%s.KeyOfIndex(%s.ItemIndex);",
                              {o_, m, r, c}));
        else
            push(delphiFormat("          a%s.%s.%s:=%s.Items[%s.ItemIndex];", {o_, m, byText, c, c}));
        push("      end;");
        push("    end;");
        return;
    case ControlKind::RadioGroup:
        push(delphiFormat("    if %s.ItemIndex>-1 then", {c}));
        // A radio group has no blank item, so its index is used unshifted.
        if (rvt == 2)
            push(delphiFormat("      a%s.%s.AsInteger:=%s.ItemIndex;", {o_, m, c}));
        else if (rvt == 3 && !r.empty())
            push(delphiFormat("      a%s.%s.Value:=F%s.KeyOfIndex(%s.ItemIndex);", {o_, m, r, c}));
        else
            push(delphiFormat("      a%s.%s.%s:=%s.Items[%s.ItemIndex];", {o_, m, byText, c, c}));
        return;
    case ControlKind::CheckedComboBox:
        push(delphiFormat("    if Trim(%s.Text) <> '' then", {c}));
        push("    begin");
        // A checked combo's whole text, as shown, becomes the condition value.
        push(delphiFormat("      a%s.%s.Value:=%s.Text;", {o_, m, c}));
        push("    end;");
        return;
    case ControlKind::CheckBox:
        // Greyed (as ClearValue leaves it) is no condition.
        push(delphiFormat("    if %s.State<>cbGrayed then", {c}));
        push("    begin");
        push(delphiFormat("      a%s.%s.Value:=%s.Checked;", {o_, m, c}));
        push("    end;");
        return;
    case ControlKind::Memo:
    case ControlKind::Edit:
        push(delphiFormat("    if %s.Text <> '' then", {c}));
        push("    begin");
        push(delphiFormat("      a%s.%s.Value:=%s.Text;", {o_, m, c}));
        push("    end;");
        return;
    case ControlKind::DecimalEdit:
        push(delphiFormat("    if %s.Text<>'' then", {c}));
        push("    begin");
        // Integer-family members take the edit's AsInteger; the others take AsFloat.
        push(delphiFormat(isFamily(f, "TIntegerF") ? "      a%s.%s.Value:=%s.AsInteger;" : "      a%s.%s.Value:=%s.AsFloat;",
                          {o_, m, c}));
        push("    end;");
        return;
    case ControlKind::RzDateTimeEdit:
        push(delphiFormat("    if %s.Text <> '' then", {c}));
        push("    begin");
        // Time fields read the edit's Time; date and date-time fields read its Date.
        push(delphiFormat(isFamily(f, "TTimeF") ? "      a%s.%s.Value:=%s.Time;" : "      a%s.%s.Value:=%s.Date;",
                          {o_, m, c}));
        push("    end;");
        return;
    default:
        return;
    }
}

TStrings TBrowseInputFormGenerator::RefreshDataBody() const {
    TStrings b = {"var", "  iRecNo:Integer;", delphiFormat("  a%s:T%s;", {o_, o_})};
    // AField is declared only when displayHook_ is set. HasGetText also requires that flag, so
    // AField is used only when it is declared.
    if (displayHook_) b.push_back("  AField:TField;");
    for (const char* line : {"begin", "  Result:=False;", "  sError:='';"}) b.push_back(line);
    b.push_back(delphiFormat("  a%s:=T%s.Create;", {o_, o_}));
    b.push_back("  try");
    // Every condition sets a member of the query object a<o_>, which FillDataSet then applies to
    // dst1.
    for (const auto& fc : fieldControls_) AddConditionLines(b, fc);
    // The current record number is saved so the grid returns to it after the refill, but only if
    // it is still within RecordCount.
    for (const char* line : {"    if dst1.Active then", "      iRecNo:=dst1.RecNo", "    else", "      iRecNo:=0;", "    try",
                             "      dst1.DisableControls;", "      try"})
        b.push_back(line);
    b.push_back(delphiFormat("        Result:=a%s.FillDataSet(TDataSet(dst1));", {o_}));
    b.push_back("        if Result then");
    b.push_back("        begin");
    for (const auto& fc : fieldControls_) {
        if (!HasGetText(fc)) continue;
        // A display hook is attached only after a successful fill, and only if the dataset has a
        // column named after the member.
        b.push_back(delphiFormat("          AField := dst1.FindField('%s');", {fc.member}));
        b.push_back("          if AField<>nil then");
        b.push_back(delphiFormat("            AField.OnGetText:=OnGet%s;", {fc.member}));
    }
    b.push_back("        end");
    b.push_back("        else");
    b.push_back(delphiFormat("          sError:=a%s.LastError;", {o_}));
    b.push_back("      except");
    b.push_back("        on E:Exception do");
    b.push_back(delphiFormat("          sError:=a%s.LastError;", {o_}));
    b.push_back("      end;");
    // The key columns can be hidden; these lines are written commented out.
    for (const std::string& k : KeyMembers())
        b.push_back(delphiFormat("//      dst1.FieldByName(a%s.%s.Name).Visible:=False;", {o_, k}));
    for (const char* line : {"    finally", "      if (iRecNo>0) and dst1.Active and (iRecNo<=dst1.RecordCount) then",
                             "        dst1.RecNo:=iRecNo;", "      dst1.EnableControls;", "    end;", "  finally"})
        b.push_back(line);
    b.push_back(delphiFormat("    FreeAndNil(a%s);", {o_}));
    b.push_back("  end;");
    b.push_back("end;");
    return b;
}

void TBrowseInputFormGenerator::BuildUnit() {
    const bool alpha = Context().skin == TSkinType::stAlphaCtrl;
    // These interface units are always used; the ones below depend on the controls placed and on
    // the context.
    for (const char* name : {"Windows", "Messages", "SysUtils", "Variants", "Classes", "Graphics", "Controls", "Forms",
                             "Dialogs", "StdCtrls", "ExtCtrls", "Buttons", "Menus", "ActnList", "ImgList", "DB", "ADODB",
                             "ComCtrls", "Grids", "DBGrids", "jpeg"})
        AddUses(name, usInterface);
    // Added only when placement used such controls, as recorded in HasDateEdit, HasDecimalEdit and
    // HasCheckCombo.
    if (HasDateEdit) {
        AddUses("Mask", usInterface);
        AddUses("RzEdit", usInterface);
    }
    if (alpha)
        for (const std::string& name : alphaControlsUnits()) AddUses(name, usInterface);
    if (HasDecimalEdit) AddUses("DecimalEdit", usInterface);
    if (HasCheckCombo) AddUses("CheckCombo", usInterface);
    // Frame classes: uDBObject (its transaction) in place of the runtime's units.
    const bool frames = Context().frameClasses;
    AddUses(frames ? "uDBObject" : "uDataPersistent", usInterface);
    AddUses("untBrowseInputBase", usInterface);
    // Frame-class units always use untInProcess. Other units use it, together with
    // uPersistentCriteria, only when the table has child relations.
    if (frames) {
        AddUses("untInProcess", usInterface);
    } else if (HasChildRelations()) {
        AddUses("untInProcess", usInterface);
        AddUses("uPersistentCriteria", usInterface);
    }
    for (const char* name : {"GridUtils", "uCommon", "uExportToExcel"}) AddUses(name, usImplementation);
    // The input form's unit is needed by the Tfrm<o_>_Input references in EditData and InsertData.
    if (table_.AutoInputFrm) {
        AddUses("untInputBase", usImplementation);
        AddUses(names_.inputUnitName(table_.TableName), usImplementation);
    }

    TUnitDef unit;
    unit.Namespace.SetName(UnitName());
    TCodeSnippet* resource = unit.AddCodeSnippet();
    resource->Lines = {"{$R *.dfm}", ""};
    resource->Position = 5;
    const std::vector<std::string> chunks = UsesChunks(UsesText(usInterface));
    // The interface uses are split into chunks by UsesChunks, and the declaration snippet's
    // position counts those chunks.
    unit.AddImport()->Units = chunks;
    TCodeSnippet* decls = unit.AddCodeSnippet();
    decls->Lines = DeclLines;
    decls->Position = static_cast<int>(chunks.size()) + 11;
    TImportDef* implementationUses = unit.AddImport();
    implementationUses->Section = csImplementation;
    implementationUses->Units = UsesChunks(UsesText(usImplementation));

    TClassDef& c = *unit.AddClass();
    c.SetName(FormName);
    c.Ancestor = AncestorClass;
    const bool formAncestor = sameText(AncestorClass, "TForm");
    // Methods the base browse form declares get override only when the ancestor is not plain
    // TForm.
    const std::uint8_t over = formAncestor ? 0 : mdOverride;
    // One private field per referenced lookup class, named as in SetValueList.
    for (const std::string& cls : referencedClasses_) addField(c, "F" + cls.substr(1), cls, cvPrivate);
    addMethod(c, {"SetValueList", cvProtected, mkProcedure, "", {}, over}, frames ? FrameSetValueListBody() : SetValueListBody());
    addMethod(c, handler("FormCreate"), FormCreateBody());
    addMethod(c, handler("FormDestroy"), FormDestroyBody());
    addMethod(c, handler("FormShow"), FormShowBody());
    addMethod(c, {"ClearValue", cvPrivate, mkProcedure}, frames ? FrameClearValueBody() : ClearValueBody());
    // OnGet handlers are generated only without frame classes, one per field for which HasGetText
    // holds.
    for (const auto& fc : fieldControls_)
        if (!frames && HasGetText(fc))
            addMethod(c,
                      {"OnGet" + fc.member, cvPrivate, mkProcedure, "",
                       {{"Sender", "TField"}, {"var Text", "String"}, {"DisplayText", "Boolean"}}},
                      GetTextBody(fc));
    addMethod(c, {"SetEditCaption", cvProtected, mkProcedure, "", {}, over}, frames ? FrameSetEditCaptionBody() : SetEditCaptionBody());
    MethodHeading edit = dataMethod("EditData"), insert = dataMethod("InsertData"), remove = dataMethod("DeleteData"),
               refresh = dataMethod("RefreshData");
    // Replaces the data methods' override directive with over, so a TForm ancestor gets plain
    // declarations.
    for (MethodHeading* entry : {&edit, &insert, &remove, &refresh}) entry->directives = over;
    addMethod(c, edit, frames ? FrameEditDataBody() : EditDataBody());
    addMethod(c, insert, InsertDataBody());
    addMethod(c, remove, frames ? FrameDeleteDataBody() : DeleteDataBody());
    addMethod(c, refresh, frames ? FrameRefreshDataBody() : RefreshDataBody());
    // ReQuery saves the grid layout, refreshes, and restores the layout. EditData and InsertData
    // assign it as the input form's OnAfterSave.
    addMethod(c, {"ReQuery", cvProtected, mkProcedure, "", {{"Sender", "TObject"}}, mdVirtual},
              {"var", "  s:string;", "begin", "  SaveRptLayout(dbgrd1);", "  RefreshData(s);", "  LoadRptLayout(dbgrd1);",
               "end;"});

    if (frames) {
        // StrToBoolean is emitted only in frame-class units. It accepts a fixed set of true
        // spellings and returns False for anything else.
        TFunctionDef* toBoolean = unit.AddFunction("StrToBoolean");
        toBoolean->ResultType = "Boolean";
        toBoolean->Args.AddArg("ABooleanStr")->TypeName = "string";
        toBoolean->Body = {"var", "  LowStr: string;", "begin", "  LowStr := LowerCase(ABooleanStr);",
                           "  if (LowStr = 'true') or (LowStr = 'yes') or (ABooleanStr = '1') or",
                           "    (LowStr = 'y') or (LowStr = '是') or (LowStr = 't') then", "    Result := True", "  else",
                           "    Result := False;", "end;"};
    }
    TVarDef* var = unit.AddVar();
    var->SetName(FormName);
    var->TypeName = FormClassName;
    // The form class is registered in initialization and unregistered in finalization.
    unit.Initialization = {delphiFormat("  RegisterClass(%s);", {FormClassName})};
    unit.Finalization = {delphiFormat("  UnRegisterClass(%s);", {FormClassName})};
    WriteUnit(unit);
}

}  // namespace wf
