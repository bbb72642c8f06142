// The unit of a data-entry form: uses, the class with its fields, methods and property, the form
// variable and the class registration.
#include <algorithm>

#include "base/delphi_format.h"
#include "codegen/forms/input_unit_parts.h"
#include "codegen/forms/meta_classes.h"
#include "codegen/writer/pascal_text.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace input_unit {

// Names used throughout the unit: O is the table's object name, TC is its class, and FO is the
// private field that holds the object.
UnitNames::UnitNames(const TInputFormGenerator& generator)
    : g(generator),
      O(generator.Names().objectName(generator.Table().TableName)),
      TC(generator.Names().className(generator.Table().TableName)),
      FO("F" + O) {}

// Gives the lookup object field for the class of the table this field references.
std::string UnitNames::lookup(const InputFieldControl& fc) const {
    return lookupField(g.Names().className(fc.field->RefTableName));
}

// A class equal to the form's own class gets FO + "Lookup", so it never clashes with FO. Any other
// class drops its first letter after an F. With O = Order and TC = TOrder, TOrder gives
// FOrderLookup and TCustomer gives FCustomer.
std::string UnitNames::lookupField(const std::string& referencedClass) const {
    return sameText(referencedClass, TC) ? FO + "Lookup" : "F" + referencedClass.substr(1);
}

// True for a field that has a control and whose control is not ComboBox, RadioGroup or
// CheckedComboBox. Range, read-only and focus handling below use this split.
bool UnitNames::byMetaClass(const InputFieldControl& fc) {
    return fc.kind && *fc.kind != ControlKind::ComboBox && *fc.kind != ControlKind::RadioGroup &&
           *fc.kind != ControlKind::CheckedComboBox;
}

bool isInteger(const FormField& f) { return isMetaClassOf(f.BaseClassName, "TIntegerF"); }
bool isNumeric(const FormField& f) { return isMetaClassOf(f.BaseClassName, "TNumericF"); }
// Compares the base class name exactly, ignoring case. Unlike isMetaClassOf, no other class
// matches.
bool is(const FormField& f, const char* exactClass) { return sameText(f.BaseClassName, exactClass); }

// Checks run in order and the first match picks the accessor; any other meta class reads AsString.
std::string fieldAccessor(const FormField& f) {
    if (isInteger(f)) return "AsInteger";
    if (isNumeric(f)) return "AsFloat";
    if (isMetaClassOf(f.BaseClassName, "TDateTimeF")) return "AsDateTime";
    return "AsString";
}

}  // namespace input_unit

using namespace input_unit;

namespace {

// These are always in the interface uses; skin units and control-specific units are added on top
// of them in BuildUnit.
const char* const kStandardUses[] = {"Windows", "Messages", "SysUtils", "Variants", "Classes", "Graphics",
                                     "Controls", "Forms", "Dialogs", "StdCtrls", "ExtCtrls", "ImgList",
                                     "Buttons", "Grids", "DBGrids", "DB", "ADODB", "Menus", "JPEG", "ExtDlgs",
                                     "ComCtrls", "Clipbrd", "ActnList", "ToolWin"};
const char* const kAlphaUses[] = {
    "acAlphaImageList", "sSpinEdit", "acCoolBar", "sGauge", "sToolBar", "sStatusBar", "sListView",
    "sTreeView", "sUpDown", "acProgressBar", "sTrackBar", "sRichEdit", "sPageControl", "sTabControl",
    "sSplitter", "sSpeedButton", "sCheckListBox", "sScrollBox", "sBevel", "sMaskEdit", "sBitBtn", "sPanel",
    "sGroupBox", "sScrollBar", "sComboBox", "sListBox", "sRadioButton", "sCheckBox", "sButton", "sMemo",
    "sEdit", "sLabel", "sCurrEdit", "sCurrencyEdit", "sCustomComboEdit", "sComboEdit", "sMonthCalendar",
    "sComboBoxes", "sColorSelect", "sTooledit"};

// Accepts an optional sign, digits and at most one point, with at least one digit. '-1.5' and '.5'
// pass; '1e3', '1.2.3' and '-' fail. The check matters because the accepted text is written
// straight into the code as a literal.
bool isNumberText(const std::string& text) {
    const std::string t = trimmed(text);
    if (t.empty()) return false;
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    bool digits = false, dot = false;
    for (; i < t.size(); ++i) {
        if (t[i] >= '0' && t[i] <= '9') digits = true;
        else if (t[i] == '.' && !dot) dot = true;
        else return false;
    }
    return digits;
}

// Range and read-only lines of FormCreate, for the controls the meta class chooses.
void formCreateFieldLines(const UnitNames& n, const InputFieldControl& fc, TStrings& b) {
    const FormField& f = *fc.field;
    // List controls and label-only fields get no range or read-only lines here.
    if (!UnitNames::byMetaClass(fc)) return;
    const std::string& c = fc.controlName;
    // Text fields get only a commented-out OnChange hookup.
    if (is(f, "TTextF")) {
        b.push_back("//  " + c + ".OnChange:=TMemoChange;");
    } else if (isMetaClassOf(f.BaseClassName, "TDateTimeF")) {
        // The conversion follows the meta class: date, then time, else date-time. The fallback for
        // a limit that cannot be parsed is Date for date fields and Now otherwise.
        const char* conv = isMetaClassOf(f.BaseClassName, "TDateF")   ? "StrToDateDef"
                           : isMetaClassOf(f.BaseClassName, "TTimeF") ? "StrToTimeDef"
                                                                     : "StrToDateTimeDef";
        const char* fallback = isMetaClassOf(f.BaseClassName, "TDateF") ? "Date" : "Now";
        // The limits are written as quoted string bodies, so the date text is parsed when the form
        // runs, not here.
        if (!f.MaxValue.empty())
            b.push_back(delphiFormat("  %s.MaxDate:=%s('%s',%s);", {c, conv, pascalStringBody(f.MaxValue), fallback}));
        if (!f.MinValue.empty())
            b.push_back(delphiFormat("  %s.MinDate:=%s('%s',%s);", {c, conv, pascalStringBody(f.MinValue), fallback}));
    } else if (isNumeric(f)) {
        // The limits become code: only numbers are written.
        if (isNumberText(f.MaxValue)) b.push_back(delphiFormat("  %s.MaxValue:=%s;", {c, trimmed(f.MaxValue)}));
        // A positive minimum also forbids a minus sign. MinValue '0.5' adds AllowNegative:=False,
        // while '0' or '-3' do not. stod cannot fail here because isNumberText has already
        // accepted the text.
        if (isNumberText(f.MinValue)) {
            b.push_back(delphiFormat("  %s.MinValue:=%s;", {c, trimmed(f.MinValue)}));
            if (std::stod(trimmed(f.MinValue)) > 0) b.push_back(delphiFormat("  %s.AllowNegative:=False;", {c}));
        }
    }
    // Read-only fields are greyed with clBtnFace. An ATViewer gets only the colour, with no
    // ReadOnly line.
    if (f.IsReadonly) {
        // A check box has no ReadOnly; it is disabled instead.
        if (*fc.kind == ControlKind::CheckBox)
            b.push_back(delphiFormat("  %s.Enabled:=False;", {c}));
        else if (*fc.kind != ControlKind::ATViewer)
            b.push_back(delphiFormat("  %s.ReadOnly:=True;", {c}));
        b.push_back(delphiFormat("  %s.Color:=clBtnFace;", {c}));
    }
}

}  // namespace

// Builds the unit model (uses, class with fields and methods, the O property, the form variable
// and class registration) and passes it to WriteUnit. It reads DeclLines, the Has* flags,
// FieldControls and RelationNames, which control placement has already filled, so it runs after
// the form text is built.
void TInputFormGenerator::BuildUnit() {
    const UnitNames n(*this);
    const bool relations = HasChildRelations();
    const bool blobs = BlobCount() > 0;
    const bool alpha = Context().skin == TSkinType::stAlphaCtrl;
    // Frame classes: plain typed properties, and the persistent unit names in place of the runtime.
    const bool frames = Context().frameClasses;
    TUnitDef unit;
    unit.Namespace.SetName(UnitName());
    TCodeSnippet* resource = unit.AddCodeSnippet();
    resource->Lines = {"{$R *.dfm}", ""};
    resource->Position = 5;

    // Every interface unit must be added before UsesChunks reads the list below. AddUses calls
    // made after that point only reach the implementation section.
    for (const char* name : kStandardUses) AddUses(name, usInterface);
    if (blobs)
        for (const char* name : {"ShellAPI", "ATViewer", "ATImageBox"}) AddUses(name, usInterface);
    if (HasDateEdit) {
        AddUses("Mask", usInterface);
        AddUses("RzEdit", usInterface);
    }
    if (alpha)
        for (const char* name : kAlphaUses) AddUses(name, usInterface);
    if (HasDecimalEdit) AddUses("DecimalEdit", usInterface);
    if (HasCheckCombo) AddUses("CheckCombo", usInterface);
    // With frame classes, uDataPersistent is left out of the uses.
    for (const char* name : {"VariantUtils", "uDataPersistent", "untInProcess", "untInputBase"})
        if (!frames || std::string(name) != "uDataPersistent") AddUses(name, usInterface);
    const std::vector<std::string> chunks = UsesChunks(UsesText(usInterface));
    TImportDef* interfaceUses = unit.AddImport();
    interfaceUses->Units = chunks;
    TCodeSnippet* decls = unit.AddCodeSnippet();
    decls->Lines = DeclLines;
    // The declarations snippet is placed after the uses chunks. For example, three chunks put it
    // at position 14.
    decls->Position = static_cast<int>(chunks.size()) + 11;
    // Each child table that has a form needs its input unit in the implementation uses. A table
    // that is its own child is skipped, because that unit is this one.
    if (relations) {
        if (!frames) {
            AddUses("uOIDGenerator", usImplementation);
            AddUses("uCommon", usImplementation);
        }
        for (const auto& r : Table().ChildRelations)
            if (HasForm(r.ChildTableName) && !sameText(r.ChildTableName, Table().TableName))
                AddUses(Names().inputUnitName(r.ChildTableName), usImplementation);
    }
    // An implementation uses clause is written only when it has at least one unit.
    if (const auto implementation = UsesChunks(UsesText(usImplementation)); !implementation.empty()) {
        TImportDef* imp = unit.AddImport();
        imp->Section = csImplementation;
        imp->Units = implementation;
    }

    TClassDef* cls = unit.AddClass();
    cls->Prefix = "";
    cls->SetName(FormClassName);
    cls->Ancestor = AncestorClass;
    const auto field = [&](const std::string& name, const std::string& type, std::uint8_t visibility) {
        TClassField* f = cls->AddField();
        f->Prefix = "";
        f->SetName(name);
        f->TypeName = type;
        f->Visibility = visibility;
    };
    // FO holds the table's persistent object. It is private and reached through the O property.
    field(n.FO, n.TC, cvPrivate);
    // Each component that the form text writes for the child pages gets a published field with the
    // same name and class. For that reason the skin choice here must match the one used for the
    // text.
    if (relations) {
        const std::string page = alpha ? "TsTabSheet" : "TTabSheet";
        field("ilRelation", "TImageList", cvPublished);
        field("pmRelation", "TPopupMenu", cvPublished);
        for (const char* item : {"mniRefresh", "mniN2", "mniAdd", "mniEdit", "mniDel", "mniExportToExcel", "mniCopy"})
            field(item, "TMenuItem", cvPublished);
        field("actlstRelation", "TActionList", cvPublished);
        for (const char* action : {"actRefresh", "actAdd", "actEdit", "actDel", "actExportToXls", "actCopy"})
            field(action, "TAction", cvPublished);
        field("pgc1", alpha ? "TsPageControl" : "TPageControl", cvPublished);
        // The form text holds this page too; every component of it has its field.
        field(FirstPageName(), page, cvPublished);
        for (const auto& r : RelationNames()) {
            field(r.page, page, cvPublished);
            field(r.toolBar, alpha ? "TsToolBar" : "TToolBar", cvPublished);
            for (const auto& button : r.toolButtons) field(button, "TToolButton", cvPublished);
            field(r.grid, "TDBGrid", cvPublished);
            field(r.statusBar, alpha ? "TsStatusBar" : "TStatusBar", cvPublished);
        }
    }
    // FCreatedInner records whether GetO created FO. FormDestroy frees FO only when this flag is
    // set.
    field("FCreatedInner", "Boolean", cvPrivate);
    // One private lookup object per referenced class, named by lookupField.
    for (const auto& referenced : ReferencedClasses()) field(n.lookupField(referenced), referenced, cvPrivate);

    std::vector<MethodText> methods;
    const auto add = [&methods](MethodText m) { methods.push_back(std::move(m)); };
    const std::vector<std::pair<std::string, std::string>> sender = {{"Sender", "TObject"}};
    if (relations)
        for (auto& m : relationMethods(n)) add(std::move(m));

    // Form events.
    TStrings create = {"begin", "  inherited;"};
    // Forms with blob fields call DeleteFailList on create, show and destroy.
    if (blobs) create.push_back("  DeleteFailList;");
    create.push_back("  FCreatedInner := False;");
    if (relations) create.push_back("  pgc1.ActivePageIndex:=0;");
    create.push_back("  //SetValueList;");
    // Range and read-only lines for each field follow the fixed opening lines.
    for (const auto& fc : FieldControls()) formCreateFieldLines(n, fc, create);
    create.push_back("end;");
    add({"FormCreate", cvPublished, mkProcedure, sender, "", create});
    TStrings destroy = {"begin"};
    if (blobs) {
        destroy.push_back("  DeleteFailList;");
        for (const auto& fc : FieldControls())
            if (fc.kind == ControlKind::ATViewer) destroy.push_back(delphiFormat("  %s.Open('');", {fc.controlName}));
    }
    // An object handed in through SetO leaves FCreatedInner False, so the form does not free it on
    // destroy.
    destroy.push_back("  if FCreatedInner then");
    destroy.push_back(delphiFormat("    FreeAndNil(%s);", {n.FO}));
    for (const auto& referenced : ReferencedClasses())
        destroy.push_back(delphiFormat("  FreeAndNil(%s);", {n.lookupField(referenced)}));
    destroy.push_back("  inherited;");
    destroy.push_back("end;");
    add({"FormDestroy", cvPublished, mkProcedure, sender, "", destroy});
    TStrings show = {"begin"};
    if (blobs) {
        show.push_back("  DeleteFailList;");
        for (const auto& fc : FieldControls())
            if (fc.kind == ControlKind::ATViewer)
                show.push_back(delphiFormat("  %s.OnFileUnload:=atvwrFileUnload;", {fc.controlName}));
    }
    for (const char* line : {"//  SetValueList;"}) show.push_back(line);
    // On first show, GetO creates the object if none was assigned, before inherited runs.
    show.push_back(delphiFormat("  if %s = nil then", {n.FO}));
    show.push_back(delphiFormat("    Get%s;", {n.O}));
    for (const char* line : {"  inherited;", "  EnterFirstCtrl;", "end;"}) show.push_back(line);
    add({"FormShow", cvPublished, mkProcedure, sender, "", show});

    // Frame classes get their own bodies here and for file methods and list filling. A trailing
    // true on a method marks it as an override.
    add({"SetData", cvPublic, mkProcedure, {}, "", frames ? frameSetDataBody(n) : setDataBody(n), true});
    add({"GetData", cvPublic, mkFunction, {}, "Boolean", frames ? frameGetDataBody(n) : getDataBody(n), true});

    // Focus: option controls are shown and focused on the way to the first plain control.
    TStrings enter = {"begin"};
    // Each control up to and including the first meta-class control has its parent shown and is
    // focused, so the last SetFocus wins. With combo, combo, edit, both combos' parents are shown
    // and the edit ends with focus. ATViewer and label-only fields are skipped.
    for (const auto& fc : FieldControls()) {
        if (!fc.kind || *fc.kind == ControlKind::ATViewer) continue;
        enter.push_back(delphiFormat("  %s.Parent.Show;", {fc.controlName}));
        enter.push_back(delphiFormat("  %s.SetFocus;", {fc.controlName}));
        if (UnitNames::byMetaClass(fc)) break;
    }
    enter.push_back("end;");
    add({"EnterFirstCtrl", cvPrivate, mkProcedure, {}, "", enter});

    TStrings valueList = {"begin", "//此处通过调用查询对象类填充下拉框或列表框选择项内容"};
    // The lookup objects are created here and freed in FormDestroy.
    for (const auto& referenced : ReferencedClasses())
        valueList.push_back(delphiFormat("  %s:=%s.Create;", {n.lookupField(referenced), referenced}));
    for (const auto& fc : FieldControls()) {
        const FormField& f = *fc.field;
        // Enum kinds 1, 3 and 5 fill their items from a lookup object, but only when the
        // referenced table is in the schema.
        const bool hasLookup = !f.RefTableName.empty() && Schema().find(f.RefTableName);
        if ((f.EnumKind == 1 || f.EnumKind == 3 || f.EnumKind == 5) && hasLookup)
            valueList.push_back(frames ? frameFillStrings(n, fc)
                                       : delphiFormat("  %s.FillStrings(%s.Items);", {n.lookup(fc), fc.controlName}));
        // The blank first item is inserted after any filling, so it stays at index 0.
        if (startsWithBlankItem(f, frames))
            valueList.push_back(delphiFormat("  %s.Items.Insert(0,'');", {fc.controlName}));
    }
    // A form without field controls gets a commented sample body instead.
    if (FieldControls().empty())
        for (const char* line : {"//  with T.Create do", "//  try",
                                 frames ? "//    FillStrings(cbb.Items,'','','');" : "//    FillStrings(cbb.Items);", "//  finally",
                                 "//    Free;", "//  end;"})
            valueList.push_back(line);
    valueList.push_back("end;");
    add({"SetValueList", cvProtected, mkProcedure, {}, "", valueList, true});

    TStrings maxWidth = {"begin"};
    for (const auto& fc : FieldControls()) {
        if (!fc.kind) continue;
        const ControlKind k = *fc.kind;
        const FormField& f = *fc.field;
        // MaxLength is set only for controls that take typed text: combos, checked combos, memos,
        // decimal edits of numeric fields and edits of string fields.
        if (k == ControlKind::ComboBox || k == ControlKind::CheckedComboBox ||
            (k == ControlKind::DecimalEdit && isNumeric(f)) || k == ControlKind::Memo ||
            (k == ControlKind::Edit && isMetaClassOf(f.BaseClassName, "TStringF")))
        {
            // A decimal's length counts its digits; the edit also holds a sign and a point.
            const int extra = k == ControlKind::DecimalEdit && isNumeric(f) && f.Length > 0 ? (f.Scale > 0 ? 2 : 1) : 0;
            // When a length is set, a decimal gets room for a sign, plus a point when it has a
            // scale. Length 10 with Scale 2 gives PhysicalLength+2, Scale 0 gives +1, and Length 0
            // adds nothing. Frame classes ask the object for the field width instead.
            maxWidth.push_back(frames  ? delphiFormat("  %s.MaxLength:=%s.GetFieldWidth(%s);", {fc.controlName, n.O, frameColumn(f)})
                               : extra ? delphiFormat("  %s.MaxLength:=%s.PhysicalLength+%d;", {fc.controlName, n.om(fc), extra})
                                       : delphiFormat("  %s.MaxLength:=%s.PhysicalLength;", {fc.controlName, n.om(fc)}));
        }
    }
    maxWidth.push_back("end;");
    add({"SetMaxEditWidth", cvProtected, mkProcedure, {}, "", maxWidth, true});

    TStrings captions = {"begin"};
    // Boolean fields get no label caption here.
    for (const auto& fc : FieldControls())
        if (!is(*fc.field, "TBoolF"))
            captions.push_back(frames ? delphiFormat("  %s.Caption:=%s.GetFieldAlias(%s);", {fc.labelName, n.O, frameColumn(*fc.field)})
                                      : delphiFormat("  %s.Caption:=%s.BizName;", {fc.labelName, n.om(fc)}));
    captions.push_back("  if ShowMustInputIdentifier then");
    captions.push_back("  begin");
    // Every field, boolean ones included, gets the must-input mark when it is not nullable and
    // ShowMustInputIdentifier is set.
    for (const auto& fc : FieldControls()) {
        captions.push_back(frames ? delphiFormat("    if not %s.FieldNullable(%s) then", {n.O, frameColumn(*fc.field)})
                                  : delphiFormat("    if not %s.IsNullable then", {n.om(fc)}));
        captions.push_back(delphiFormat("      %s.Caption:=%s.Caption+sMustInputIdentifier;", {fc.labelName, fc.labelName}));
    }
    captions.push_back("  end;");
    captions.push_back("end;");
    add({"SetEditCaption", cvProtected, mkProcedure, {}, "", captions, true});

    // When GetData fails, DataModified returns False without asking the object.
    add({"DataModified", cvPublic, mkFunction, {}, "Boolean",
         {"begin", "  if GetData then", delphiFormat("    Result := %s.Modified", {n.O}), "  else", "    Result:=False;",
          "end;"},
         true});
    for (auto& m : frames ? frameFileMethods(n) : fileMethods(n)) add(std::move(m));

    // A new record is a new object state: the values cleared, no key, inserted when saved. Only
    // the foreign keys that tie it to its master are carried over.
    std::vector<const FormField*> carried;
    // Collects each field that is the child side of some parent relation, once only. Two relations
    // on the same column carry that column once.
    for (const auto& p : Table().ParentRelations)
        for (const auto& f : Table().Fields)
            if (sameText(f.Name, p.ChildFieldName) &&
                std::find(carried.begin(), carried.end(), &f) == carried.end())
                carried.push_back(&f);
    // Member names for the carried fields come from FormNames for this table.
    const auto carriedMember = [&](std::size_t i) { return Names().member(Table().TableName, carried[i]->Name); };
    TStrings newData;
    // With frame classes, the carried values are saved in typed locals, New runs, and then the
    // values are written back.
    if (frames) {
        // The frame object's New starts a new record itself.
        if (!carried.empty()) newData.push_back("var");
        for (std::size_t i = 0; i < carried.size(); ++i)
            newData.push_back(delphiFormat("  AParent_%d:%s;", {static_cast<int>(i), framePlainType(*carried[i])}));
        newData.push_back("begin");
        for (std::size_t i = 0; i < carried.size(); ++i)
            newData.push_back(delphiFormat("  AParent_%d:=%s.%s;", {static_cast<int>(i), n.O, carriedMember(i)}));
        newData.push_back(delphiFormat("  %s.New;", {n.O}));
        for (std::size_t i = 0; i < carried.size(); ++i)
            newData.push_back(delphiFormat("  %s.%s:=AParent_%d;", {n.O, carriedMember(i), static_cast<int>(i)}));
    } else if (!carried.empty()) {
        newData.push_back("var");
        for (std::size_t i = 0; i < carried.size(); ++i)
            newData.push_back(delphiFormat("  AParent_%d:Variant;", {static_cast<int>(i)}));
    }
    // Without frame classes, the steps run in a fixed order: save the carried values, clear the
    // members, mark the state posInserted, restore the carried values, then call New.
    if (!frames) {
        newData.push_back("begin");
        for (std::size_t i = 0; i < carried.size(); ++i)
            newData.push_back(delphiFormat("  AParent_%d:=%s.%s.Value;", {static_cast<int>(i), n.O, carriedMember(i)}));
        newData.push_back(delphiFormat("  %s.ClearMemberValues(True);", {n.O}));
        newData.push_back(delphiFormat("  %s.SetState(posInserted);", {n.O}));
        for (std::size_t i = 0; i < carried.size(); ++i)
            newData.push_back(delphiFormat("  %s.%s.Value:=AParent_%d;", {n.O, carriedMember(i), static_cast<int>(i)}));
        newData.push_back(delphiFormat("  %s.New;", {n.O}));
    }
    // With DataCarryOpened, GetData reads the controls into the new record, so the values on
    // screen carry over before SetData shows them.
    newData.push_back("  if DataCarryOpened then");
    newData.push_back("    GetData;");
    newData.push_back("  SetData;");
    newData.push_back("end;");
    add({"NewData", cvPublic, mkProcedure, {}, "", newData, true});

    // A successful save sets DataChanged and fires OnAfterSave. A failed save with a LastError
    // formats it into FLastError through sDataSaveFailFmt.
    add({"SaveData", cvPublic, mkFunction, {}, "Boolean",
         {"begin", "  //保存数据", delphiFormat("  Result := %s.Save;", {n.O}), "  if Result then", "  begin",
          "    if not DataChanged then", "      DataChanged := True;", "    if Assigned(OnAfterSave) then",
          "      OnAfterSave(Self);", "  end", delphiFormat("  else if %s.LastError<>'' then", {n.O}),
          delphiFormat("    FLastError:=Format(sDataSaveFailFmt,[%s.GetLastError]);", {n.O}), "end;"},
         true});
    add({"CancelData", cvPublic, mkProcedure, {}, "", {"begin", delphiFormat("  %s.Cancel;", {n.O}), "  SetData;", "end;"}, true});
    if (blobs)
        for (auto& m : failListMethods()) add(std::move(m));

    TStrings valid = {"begin", "  Result := True;"};
    // Frame classes validate the whole object in one call. The per-field loop below then runs over
    // an empty list.
    if (frames)
        valid = {"begin", delphiFormat("  Result := %s.CheckValid;", {n.O}), "  if not Result then",
                 delphiFormat("    if %s.LastError<>'' then", {n.O}), delphiFormat("      FLastError:=%s.LastError", {n.O}), "    else",
                 "      FLastError:='数据合法性检查失败.';"};
    bool first = true;
    for (const auto& fc : frames ? std::vector<InputFieldControl>{} : FieldControls()) {
        if (!first) valid.push_back("");
        first = false;
        valid.push_back(delphiFormat("  Result := %s.CheckValid(FLastError);", {n.om(fc)}));
        valid.push_back("  if not Result then");
        valid.push_back("  begin");
        valid.push_back("    if FLastError='' then");
        // The message names the field by its BizName, or by its Name when the trimmed BizName is
        // empty.
        valid.push_back(delphiFormat(trimmed(fc.field->BizName).empty() ? "      FLastError:=Format(sEntryValue,[%s.Name]);"
                                                                         : "      FLastError:=Format(sEntryValue,[%s.BizName]);",
                                     {n.om(fc)}));
        // On failure the control's parent is shown and the control focused before Exit, so the
        // first failing field ends the check.
        if (fc.kind && *fc.kind != ControlKind::ATViewer) {
            valid.push_back(delphiFormat("    %s.Parent.Show;", {fc.controlName}));
            valid.push_back(delphiFormat("    %s.SetFocus;", {fc.controlName}));
        }
        valid.push_back("    Exit;");
        valid.push_back("  end;");
    }
    valid.push_back("end;");
    add({"CheckValid", cvPublic, mkFunction, {}, "Boolean", valid, true});

    TStrings state = {"begin"};
    first = true;
    // Auto-increment and GUID fields (for frame classes, the auto-increment column) are greyed and
    // disabled. Edits, memos and decimal edits also become ReadOnly, and a checked combo stops
    // accepting typed input.
    for (const auto& fc : FieldControls()) {
        if (!fc.kind) continue;
        if (!first) state.push_back("");
        first = false;
        if (frames) {
            state.push_back(delphiFormat("  if SameText(%s.AutoIncFieldName,%s) then", {n.O, frameColumn(*fc.field)}));
        } else {
            state.push_back(delphiFormat("  if %s.IsAutoIncrement or", {n.om(fc)}));
            state.push_back(delphiFormat("     %s.IsGUID then", {n.om(fc)}));
        }
        state.push_back("  begin");
        state.push_back(delphiFormat("    %s.Color:=clBtnFace;", {fc.controlName}));
        state.push_back(delphiFormat("    %s.Enabled:=False;", {fc.controlName}));
        const ControlKind k = *fc.kind;
        if (k == ControlKind::CheckedComboBox) state.push_back(delphiFormat("    %s.AllowInput:=False;", {fc.controlName}));
        if (k == ControlKind::DecimalEdit || k == ControlKind::Memo || k == ControlKind::Edit)
            state.push_back(delphiFormat("    %s.ReadOnly:=True;", {fc.controlName}));
        state.push_back("  end;");
    }
    state.push_back("end;");
    add({"SetControlState", cvProtected, mkProcedure, {}, "", state, true});

    // GetO creates the object on first use and marks it as created by the form.
    add({"Get" + n.O, cvProtected, mkFunction, {}, n.TC,
         {"begin", delphiFormat("  if %s = nil then", {n.FO}), "  begin", delphiFormat("    %s := %s.Create;", {n.FO, n.TC}),
          "    FCreatedInner := True;", "  end;", delphiFormat("  Result := %s;", {n.FO}), "end;"}});
    // A different value replaces FO and clears FCreatedInner. SetData runs even when the value is
    // unchanged.
    add({"Set" + n.O, cvProtected, mkProcedure, {{"const Value", n.TC}}, "",
         {"begin", delphiFormat("  if %s<>Value then", {n.FO}), "  begin", delphiFormat("    if %s<>nil then", {n.FO}),
          delphiFormat("      FreeAndNil(%s);", {n.FO}), "    FCreatedInner := False;", delphiFormat("    %s := Value;", {n.FO}),
          "  end;", "  SetData;", "end;"}});

    // Methods are added in the order collected above, and override_ becomes the override
    // directive.
    for (auto& m : methods) {
        TClassMethod* method = cls->AddMethod();
        method->Kind = m.kind;
        method->Visibility = m.visibility;
        method->SetName(m.name);
        for (const auto& [name, type] : m.params) method->AddParam(name, type);
        method->ResultType = m.resultType;
        method->Body = std::move(m.body);
        if (m.override_) method->Directives = mdOverride;
    }
    // O is published and reads and writes through GetO and SetO.
    TClassProperty* property = cls->AddProperty();
    property->SetName(n.O);
    property->TypeName = n.TC;
    property->ReadAccessor = "Get" + n.O;
    property->WriteAccessor = "Set" + n.O;
    property->Visibility = cvPublished;

    TVarDef* var = unit.AddVar();
    var->SetName(FormName);
    var->TypeName = FormClassName;
    // Registering the class at initialization lets it be found by name; finalization unregisters
    // it.
    unit.Initialization.push_back(delphiFormat("RegisterClass(%s);", {FormClassName}));
    unit.Finalization.push_back(delphiFormat("UnRegisterClass(%s);", {FormClassName}));
    WriteUnit(unit);
}

}  // namespace wf
