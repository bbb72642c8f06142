/*
 * Lays out a data-entry form for one table and produces its form text. Generate resets all per-run
 * state and reserves the names the base form already uses. PlaceControls then gives each
 * auto-coded field a label and a typed control on a row grid through NextLeft, and adds file
 * buttons beside each binary viewer. With child relations it wraps the fields in a first tab page
 * and adds a page, query and data source per relation. Only after placement does InputFormHeader
 * size the form from the placed controls.
 */
#include "codegen/forms/input_form_generator.h"

#include <algorithm>

#include "base/comma_text.h"
#include "base/delphi_format.h"
#include "codegen/forms/control_emitter.h"
#include "codegen/forms/glyphs.h"
#include "codegen/forms/input_form_texts.h"
#include "codegen/forms/meta_classes.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

// Components the base data-entry form and the relation block declare.
const char* const kReservedComponents[] = {
    "pnlTop", "pnlTitle", "lblTitle", "pgc1", "ilRelation", "pmRelation", "mniRefresh", "mniN2", "mniAdd",
    "mniEdit", "mniDel", "mniExportToExcel", "mniCopy", "actlstRelation", "actRefresh", "actAdd", "actEdit",
    "actDel", "actExportToXls", "actCopy"};

const char* const kFileActions[] = {"Add", "Clear", "SaveAs", "Load"};
const char* const kFileHints[] = {"选择文件", "删除文件", "文件另存为", "载入文件"};
const char* const kToolButtons[] = {"btnRefresh", "btnAdd", "btnEdit", "btnDel", "btnExportToXls", "btnCopy"};

// An enumeration's comma text as one line that the list emitter reads back into the same items.
std::string enumItemsLine(const std::string& enumValues) { return listToCommaText(commaTextToList(enumValues)); }

}  // namespace

TInputFormGenerator::TInputFormGenerator(FormContext& context, const FormSchema& schema, const FormNames& names,
                                         const FormTable& table, const std::string& ancestorClass,
                                         const std::string& formName)
    : TFormGenerator(context, formName, ancestorClass, table.BizName), schema_(schema), names_(names), table_(table) {
    // Margins and width depend on the ancestor: a plain TForm gets a narrower layout, and a form
    // with child relations starts near the top of its tab page.
    isFormAncestor_ = sameText(ancestorClass, "TForm");
    LeftMargin = isFormAncestor_ ? 16 : 20;
    TopMargin = HasChildRelations() ? 8 : isFormAncestor_ ? 10 : 54;
    FormWidth = isFormAncestor_ ? 470 : 553;
    ColSpacing = 16;
    RowSpacing = 5;
    ColsPerRow = 4;
    // Collects the class names of tables that auto-coded fields refer to, once each by
    // case-insensitive name; references to tables missing from the schema are skipped.
    for (const auto& field : table_.Fields) {
        if (!field.AutoCode) continue;
        if (const FormTable* referenced = schema_.find(field.RefTableName)) {
            const std::string cls = names_.className(referenced->TableName);
            if (std::none_of(referencedClasses_.begin(), referencedClasses_.end(),
                             [&](const std::string& c) { return sameText(c, cls); }))
                referencedClasses_.push_back(cls);
        }
    }
}

bool TInputFormGenerator::HasForm(const std::string& tableName) const {
    const FormTable* t = schema_.find(tableName);
    return t && t->AutoInputFrm;
}

std::string TInputFormGenerator::GetTableCaption(const std::string& tableName) const {
    const FormTable* t = schema_.find(tableName);
    // A business name of only spaces counts as empty, and the table name is shown instead.
    return t && !trimmed(t->BizName).empty() ? t->BizName : tableName;
}

std::vector<std::string> TInputFormGenerator::GetKeyFieldNames(const std::string& tableName) const {
    const FormTable* t = schema_.find(tableName);
    if (!t) return {};
    // An auto-increment field is the sole key, ahead of any primary key; otherwise the primary-key
    // fields are ordered by PKeyOrder, with ties keeping their field order.
    for (const auto& f : t->Fields)
        if (f.IsAutoIncrement) return {f.Name};
    std::vector<const FormField*> keys;
    for (const auto& f : t->Fields)
        if (f.IsPrimaryKey) keys.push_back(&f);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const FormField* a, const FormField* b) { return a->PKeyOrder < b->PKeyOrder; });
    std::vector<std::string> names;
    for (const FormField* f : keys) names.push_back(f->Name);
    return names;
}

std::string TInputFormGenerator::GetKeyFieldName(const std::string& tableName) const {
    const auto keys = GetKeyFieldNames(tableName);
    return keys.empty() ? std::string() : keys.front();
}

int TInputFormGenerator::NextLeft(int index) {
    const auto startRow = [&] {
        CurLeft = LeftMargin;
        if (index > 0) {
            // A new row moves the cursor down by the row's height plus RowSpacing; if the last
            // control is under 20 high, 20 is used instead.
            const int rowHeight = Controls.back().Height >= 20 ? MaxRecentHeight() : 20;
            CurTop += rowHeight + RowSpacing;
        }
    };
    // Every ColsPerRow-th control starts a row. Any other goes ColSpacing right of the previous
    // one unless that passes FormWidth: after a control at 16 of width 200, the next goes at 232,
    // within 470.
    if (index % ColsPerRow == 0) {
        startRow();
    } else {
        const TCtrlSetupRec& previous = Controls.back();
        const int left = previous.Left + ColSpacing + previous.Width;
        if (left > FormWidth)
            startRow();
        else
            CurLeft = left;
    }
    return CurLeft;
}

void TInputFormGenerator::PlaceField(const FormField& field) {
    InputFieldControl fc;
    fc.field = &field;
    fc.member = names_.member(table_.TableName, field.Name);
    const std::string& m = fc.member;
    const std::string& meta = field.BaseClassName;
    if (field.BaseClassName == "TBlobF") ++blobCount_;
    // The label's caption is the business name, else lbl plus the field class name without its
    // first character (TName gives lblName), else lbl plus the member name.
    fc.labelName = components_.take("lbl" + m);
    const std::string caption = !trimmed(field.BizName).empty()
                                    ? field.BizName
                                    : "lbl" + (field.FieldClassName.empty() ? m : field.FieldClassName.substr(1));
    AddLabel(fc.labelName, caption);
    const auto name = [&](const char* prefix) { return fc.controlName = components_.take(prefix + m); };
    const std::string optionCaption = trimmed(field.BizName).empty() ? field.Name : field.BizName;
    // Even enumeration kinds carry the field's own EnumValues as items, while kinds 1, 3 and 5 get
    // a control with no items.
    switch (field.EnumKind) {
    case 1: AddComboBox(name("cbb"), {}); fc.kind = ControlKind::ComboBox; break;
    case 2: AddComboBox(name("cbb"), {enumItemsLine(field.EnumValues)}); fc.kind = ControlKind::ComboBox; break;
    case 3: AddRadioGroup(name("rg"), {}); fc.kind = ControlKind::RadioGroup; break;
    case 4:
        // The radio group's one setting joins the caption, the text Caption# and the item line.
        AddRadioGroup(name("rg"), {optionCaption + "Caption#" + enumItemsLine(field.EnumValues)});
        fc.kind = ControlKind::RadioGroup;
        break;
    case 5: AddCheckedComboBox(name("ccb"), {}); fc.kind = ControlKind::CheckedComboBox; break;
    case 6:
        AddCheckedComboBox(name("ccb"), {enumItemsLine(field.EnumValues)});
        fc.kind = ControlKind::CheckedComboBox;
        break;
    default:
        if (isMetaClassOf(meta, "TIntegerF")) {
            AddDecimalEdit(name("edt"), 0);
            fc.kind = ControlKind::DecimalEdit;
        } else if (isMetaClassOf(meta, "TNumericF")) {
            // Decimal places follow the field's scale but stop at 4, so a scale of 6 gives 4.
            AddDecimalEdit(name("edt"), std::min<int>(field.Scale, 4));
            fc.kind = ControlKind::DecimalEdit;
        } else if (sameText(meta, "TDateTimeF") || sameText(meta, "TDateF") || sameText(meta, "TTimeF")) {
            // The last argument is 0 for TDateF, 1 for TTimeF and 2 for TDateTimeF.
            AddRzDateTimeEdit(name("edt"), sameText(meta, "TDateF") ? 0 : sameText(meta, "TTimeF") ? 1 : 2);
            fc.kind = ControlKind::RzDateTimeEdit;
        } else if (sameText(meta, "TStringF") || sameText(meta, "TBinaryF")) {
            AddEdit(name("edt"), "");
            fc.kind = ControlKind::Edit;
        } else if (sameText(meta, "TTextF")) {
            AddMemo(name("mmo"), "");
            fc.kind = ControlKind::Memo;
        } else if (sameText(meta, "TBoolF")) {
            AddCheckBox(name("chk"), optionCaption);
            fc.kind = ControlKind::CheckBox;
        } else if (sameText(meta, "TBlobF")) {
            // The viewer's double click runs the Add button's handler, so name the buttons now.
            for (const char* action : kFileActions) fc.fileButtons.push_back(components_.take("btn" + std::string(action) + m));
            AddATViewer(name("atvwr"), fc.fileButtons[0]);
            fc.kind = ControlKind::ATViewer;
        }
        break;
    }
    fieldControls_.push_back(std::move(fc));
}

void TInputFormGenerator::PlaceFileButtons() {
    const bool wasFixed = FixedTop;
    FixedTop = true;  // the buttons sit outside the grid and do not move the cursor's extents
    for (const auto& fc : fieldControls_) {
        if (fc.fileButtons.empty()) continue;
        const auto viewer = std::find_if(Controls.begin(), Controls.end(),
                                         [&](const TCtrlSetupRec& c) { return c.Name == fc.controlName; });
        const int left = viewer->Left - 5 - 23, top = viewer->Top;  // placing moves the list
        // Buttons stack down the viewer's left side, each 23 wide with a 5-pixel gap and 24 apart:
        // a viewer at (200, 54) gets buttons at left 172 and tops 54, 78, 102 and 126.
        for (std::size_t k = 0; k < fc.fileButtons.size(); ++k) {
            const std::string& button = fc.fileButtons[k];
            TCtrlSetupRec rec = AddCtrl(ControlKind::SpeedButton, button, "", kFileHints[k], fileButtonGlyph(kFileActions[k]),
                                        left, top + static_cast<int>(k) * (22 + 2),
                                        delphiFormat("OnClick = %sClick", {button}));
            EmitControl(rec);
        }
    }
    FixedTop = wasFixed;
}

void TInputFormGenerator::PlaceControls() {
    // Handler numbering restarts at 1 on each run.
    Context().paintHandlerNo = 1;
    const bool relations = HasChildRelations();
    const TSkinType skin = Context().skin;
    if (relations) {
        // With relations, the field controls go inside a first tab sheet named after the table and
        // indented one level deeper.
        firstPage_ = components_.take("ts" + identifierCharacters(table_.TableName));
        DfmLines.push_back(pageControlText(skin, firstPage_, table_.BizName));
        Context().controlIndent = "    ";
    }
    for (const auto& field : table_.Fields)
        if (field.AutoCode) PlaceField(field);
    for (const auto& field : table_.Fields)
        if (sameText(field.BaseClassName, "TBinaryF")) ++binaryCount_;
    // File buttons are placed before the first page is closed, so they land inside it.
    PlaceFileButtons();
    if (!relations) return;
    Context().controlIndent.clear();
    // Closes the first tab sheet; the relation pages follow inside the same page control, which
    // the line after them closes.
    DfmLines.push_back("    end");
    for (const auto& relation : table_.ChildRelations) {
        InputRelationNames r;
        r.relation = relation;
        const std::string child = identifierCharacters(relation.ChildTableName);
        r.page = components_.take("ts" + child);
        r.grid = components_.take("dbgrd" + child);
        r.dataSource = components_.take("ds" + child);
        r.statusBar = components_.take("stat_" + child);
        r.toolBar = components_.take("tlb" + child);
        for (const char* button : kToolButtons) r.toolButtons.push_back(components_.take(button + child));
        r.query = components_.take("qry" + child);
        const std::vector<std::string> page =
            relationPageLines(skin, r, GetTableCaption(relation.ChildTableName));
        DfmLines.insert(DfmLines.end(), page.begin(), page.end());
        relationNames_.push_back(std::move(r));
    }
    DfmLines.push_back("  end");
    for (const auto& r : relationNames_) {
        // Queries and data sources are added only after the page control's closing line.
        AddADOQuery(r.query, delphiFormat("AfterScroll = %sAfterScroll", {r.query}));
        AddDataSource(r.dataSource, r.query);
    }
    const std::vector<std::string> block = relationActionLines();
    DfmLines.insert(DfmLines.end(), block.begin(), block.end());
}

std::string TInputFormGenerator::InputFormHeader() const {
    int bottom = 0, right = 0;
    for (const auto& c : Controls) {
        bottom = std::max(bottom, c.Top + c.Height + 5);
        right = std::max(right, c.Left + c.Width + 16);
    }
    // Height leaves room below the lowest control and never drops under 371: bottom 300 gives 371,
    // and bottom 400 gives 469 (400 + 69).
    const int clientHeight = std::max(std::max(bottom, 361) + 10, bottom + 20 + 17 + 32);
    const int clientWidth = std::max(right, 553) + 10;
    return inputFormHeaderText(isFormAncestor_, FormName, FormClassName, table_.BizName, clientHeight, clientWidth);
}

bool TInputFormGenerator::Generate() {
    ClearOutput();
    ClearControlText();
    Controls.clear();
    // Name bookkeeping starts fresh, with the form's own name and the base form's components
    // reserved before any field takes one.
    components_ = ComponentNames();
    components_.reserve(FormName);
    for (const char* name : kReservedComponents) components_.reserve(name);
    fieldControls_.clear();
    relationNames_.clear();
    firstPage_.clear();
    blobCount_ = binaryCount_ = 0;
    CurTop = CurLeft = MaxBottom = MaxRight = 0;
    PlaceControls();
    // Controls must be placed before the header is built, because its size comes from them, even
    // though the header is written first.
    DfmText.push_back(InputFormHeader());
    DfmText.insert(DfmText.end(), DfmLines.begin(), DfmLines.end());
    DfmText.push_back("end");
    GeneratePas();
    return true;
}

}  // namespace wf
