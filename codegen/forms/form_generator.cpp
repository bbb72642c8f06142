/*
 * Places controls for one form with a layout cursor and turns them into two texts: the form text
 * (a CR LF header entry, one object text per control, "end") and a Pascal unit built as a code
 * model. The adders record each control in Controls and emit it at once into DeclLines and
 * DfmLines. Generate clears those and re-emits every kept control, so the same list is written
 * once. GeneratePas then reads the DeclLines made by GenerateDfm, so the form text must be built
 * first. The virtual steps let subclasses replace the header, body, placement rules and unit
 * parts.
 */
#include "codegen/forms/form_generator.h"

#include "codegen/forms/form_names.h"

#include <algorithm>

#include "base/delphi_format.h"
#include "codegen/forms/control_emitter.h"
#include "codegen/writer/code_generator.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {
// One DfmLines entry holding several lines joined by CR LF, the last without a line end. The
// arguments go in this order: object name, class name, Left, Top, Width, Height, Caption.
const char* const kFormHeader =
    "object %s: %s\r\n  Left = %d\r\n  Top = %d\r\n  Width = %d\r\n  Height = %d\r\n  Caption = '%s'\r\n"
    "  Color = clBtnFace\r\n  Font.Charset = DEFAULT_CHARSET\r\n  Font.Color = clWindowText\r\n"
    "  Font.Height = -12\r\n  Font.Name = '宋体'\r\n  Font.Style = []\r\n  OldCreateOrder = False\r\n"
    "  PixelsPerInch = 96\r\n  TextHeight = 12";

// Added to the interface uses section by FillDefaultUnit for every unit built on the default
// skeleton.
const char* const kDefaultUses[] = {"Windows", "Messages", "SysUtils", "Variants", "Classes", "Graphics", "Controls",
                                    "Forms", "Dialogs", "StdCtrls", "ExtCtrls", "Buttons", "JPEG"};
}  // namespace

// Every item is followed by CR LF, the last one too: {"A","B"} gives "A\r\nB\r\n". An empty list
// gives an empty string.
std::string itemsText(const TStrings& items) {
    std::string text;
    for (const auto& item : items) text += item + "\r\n";
    return text;
}

// The caption is stored raw here. WriteFormHeader quotes it with formString when it writes the
// header.
TFormGenerator::TFormGenerator(FormContext& context, const std::string& name, const std::string& ancestorClass,
                               const std::string& caption)
    : AncestorClass(ancestorClass), Caption(caption), context_(context) {
    FormName = formNameOf(name);
    FormClassName = "T" + FormName;
}

// The base has no rule for the left edge. AddCtrl calls this only when no left is given and
// FixedLeft is off, so a subclass that places controls by rule must override it.
int TFormGenerator::NextLeft(int) {
    throw FormError("No placement rule for the left edge of " + FormName);
}

// Only the first control resets the cursor to TopMargin. Later controls take CurTop as it stands,
// whether left alone or moved by NextLeft.
int TFormGenerator::NextTop(int index) {
    if (index == 0) CurTop = TopMargin;
    return CurTop;
}

// Emits in list order, so the form text lists the controls in the order they were added.
void TFormGenerator::WriteControls() {
    for (const auto& control : Controls) EmitControl(control);
}

// Centres the form on the context's screen, rounding down: 1024 and 768 with the default 553×378
// give Left 235 and Top 195.
void TFormGenerator::WriteFormHeader() {
    DfmLines.push_back(delphiFormat(kFormHeader, {FormName, FormClassName, (context_.screenWidth - FormWidth) / 2,
                                                  (context_.screenHeight - FormHeight) / 2, FormWidth, FormHeight,
                                                  formString(Caption)}));
}

void TFormGenerator::WriteFormBody() { WriteControls(); }
void TFormGenerator::WriteFormFooter() { DfmLines.push_back("end"); }

// The min keeps substr inside the string: "frmOrders" gives "untOrders". A FormName shorter than
// three characters gives "unt".
std::string TFormGenerator::UnitName() const { return "unt" + FormName.substr(std::min<std::size_t>(3, FormName.size())); }

// Builds the skeleton that BuildUnit and the subclasses extend. It adds exactly one class, which
// callers reach as Classes[0]. The declaration snippet is DeclLines as they stand now, so it must
// run after the controls are emitted.
void TFormGenerator::FillDefaultUnit(TUnitDef& unit) {
    unit.Namespace.SetName(UnitName());
    TCodeSnippet* resource = unit.AddCodeSnippet();
    resource->Lines = {"{$R *.dfm}", ""};
    resource->Position = 5;
    for (const char* name : kDefaultUses) AddUses(name, usInterface);
    const std::vector<std::string> chunks = UsesChunks(UsesText(usInterface));
    TImportDef* interfaceUses = unit.AddImport();
    for (const auto& chunk : chunks) interfaceUses->Units.push_back(chunk);
    TCodeSnippet* decls = unit.AddCodeSnippet();
    decls->Lines = DeclLines;
    // The snippet's position grows with the number of interface uses chunks: two chunks give 13.
    decls->Position = static_cast<int>(chunks.size()) + 11;
    TClassDef* cls = unit.AddClass();
    cls->SetName(FormName);
    cls->Ancestor = AncestorClass;
}

void TFormGenerator::BuildUnit() {
    TUnitDef unit;
    FillDefaultUnit(unit);
    // This is the single class FillDefaultUnit added.
    TClassDef& cls = unit.Classes[0];
    for (const char* name : {"FormCreate", "FormDestroy"}) {
        TClassMethod* method = cls.AddMethod();
        method->Kind = mkProcedure;
        method->Visibility = cvPublic;
        method->SetName(name);
        method->AddParam("Sender", "TObject");
    }
    // Indices 0 and 1 follow the loop order, FormCreate first and then FormDestroy.
    cls.Methods[0].Body = {"begin", "  inherited;", "end;"};
    // FormDestroy sets the global form variable, which is named FormName and declared below, to
    // nil before inherited.
    cls.Methods[1].Body = {"begin", delphiFormat("  %s:=nil;", {FormName}), "  inherited;", "end;"};
    TVarDef* var = unit.AddVar();
    var->SetName(FormName);
    var->TypeName = FormClassName;
    const std::vector<std::string> chunks = UsesChunks(UsesText(usImplementation));
    // The implementation uses clause is written only when something was added to that section.
    if (!chunks.empty()) {
        TImportDef* implementationUses = unit.AddImport();
        implementationUses->Section = csImplementation;
        for (const auto& chunk : chunks) implementationUses->Units.push_back(chunk);
    }
    WriteUnit(unit);
}

// The code model renderer's text is rewritten with CR LF line ends before it is stored.
void TFormGenerator::WriteUnit(const TUnitDef& unit) { UnitText = withCrLfLines(generateUnitText(unit)); }

void TFormGenerator::ClearOutput() {
    DfmText.clear();
    UnitText.clear();
}

void TFormGenerator::ClearControlText() {
    DeclLines.clear();
    DfmLines.clear();
}

// Relies on ClearOutput and ClearControlText having run, as Generate does. Without them, DfmText
// would gain a second copy and DfmLines would keep the adders' earlier emissions.
void TFormGenerator::GenerateDfm() {
    WriteFormHeader();
    WriteFormBody();
    WriteFormFooter();
    DfmText.insert(DfmText.end(), DfmLines.begin(), DfmLines.end());
}

void TFormGenerator::GeneratePas() {
    BeforeBuildUnit();
    BuildUnit();
    AfterBuildUnit();
}

// The order matters. Clearing DeclLines and DfmLines drops the text the adders emitted, and
// GenerateDfm rebuilds both from Controls before GeneratePas reads DeclLines. The base always
// answers true, and failures come as exceptions.
bool TFormGenerator::Generate() {
    ClearOutput();
    ClearControlText();
    GenerateDfm();
    GeneratePas();
    return true;
}

TCtrlSetupRec TFormGenerator::AddCtrl(ControlKind kind, const std::string& name, const std::string& caption,
                                      const std::string& hint, const std::string& data, int left, int top,
                                      const std::string& eventText) {
    // The count before the push is the index the new control will take, which the placement rules
    // receive.
    const int index = ControlCount();
    TCtrlSetupRec rec;
    rec.Kind = kind;
    rec.Name = name;
    rec.Caption = caption;
    rec.Data = data;
    rec.EventText = eventText;
    rec.Hint = hint;
    // Left first: a rule that starts a new row in NextLeft has moved CurTop before NextTop.
    rec.Left = left != -1 ? left : FixedLeft ? CurLeft : NextLeft(index);
    rec.Top = top != -1 ? top : FixedTop ? CurTop : NextTop(index);
    const ControlKindInfo& info = controlKindInfo(kind);
    rec.Width = info.width;
    rec.Height = info.height;
    // Extents follow the cursor, not the record: an explicit position counts at the cursor.
    if (!FixedTop) MaxBottom = std::max(MaxBottom, rec.Height + CurTop + RowSpacing);
    MaxRight = std::max(MaxRight, rec.Width + CurLeft + ColSpacing);
    Controls.push_back(rec);
    return rec;
}

// Any index outside the list falls back to the last control, so -1 asks for the most recent one.
int TFormGenerator::ControlTop(int index) const {
    if (Controls.empty()) return 0;
    if (index < 0 || index >= ControlCount()) index = ControlCount() - 1;
    return Controls[static_cast<std::size_t>(index)].Top;
}

int TFormGenerator::ControlHeight(int index) const {
    if (Controls.empty()) return 0;
    if (index < 0 || index >= ControlCount()) index = ControlCount() - 1;
    return Controls[static_cast<std::size_t>(index)].Height;
}

// Scans from max(0, count - 4): with two controls it looks at both, with ten at indices 6 to 9.
int TFormGenerator::MaxRecentHeight() const {
    int height = 0;
    for (int i = std::max(0, ControlCount() - 4); i < ControlCount(); ++i)
        height = std::max(height, Controls[static_cast<std::size_t>(i)].Height);
    return height;
}

void TFormGenerator::EmitControl(const TCtrlSetupRec& control) {
    // The object text is made first, so a control that cannot be written adds no declaration.
    std::vector<std::string> lines = controlObjectLines(control, context_);
    DeclLines.push_back(controlDeclLine(control, context_));
    DfmLines.insert(DfmLines.end(), lines.begin(), lines.end());
}

// Placement runs with both positions computed. If emitting throws, only the record is removed. The
// cursor and the extents keep what AddCtrl set.
TCtrlSetupRec TFormGenerator::addAndEmit(ControlKind kind, const std::string& name, const std::string& caption,
                                         const std::string& hint, const std::string& data,
                                         const std::string& eventText) {
    TCtrlSetupRec rec = AddCtrl(kind, name, caption, hint, data, -1, -1, eventText);
    try {
        EmitControl(rec);
    } catch (...) {
        Controls.pop_back();  // a control that cannot be written is not kept
        throw;
    }
    return rec;
}

// Calls EmitControl itself, because the 3-pixel drop must reach the text. AddCtrl returns a copy,
// so both the stored record and the copy are moved.
TCtrlSetupRec TFormGenerator::AddLabel(const std::string& name, const std::string& caption) {
    TCtrlSetupRec rec = AddCtrl(ControlKind::Label, name, caption, "", "", -1, -1, "");
    Controls.back().Top += 3;
    rec.Top += 3;
    EmitControl(rec);
    return rec;
}

TCtrlSetupRec TFormGenerator::AddIPEdit(const std::string& name, const std::string& text) {
    return addAndEmit(ControlKind::IPEdit, name, text);
}
TCtrlSetupRec TFormGenerator::AddEdit(const std::string& name, const std::string& text) {
    return addAndEmit(ControlKind::Edit, name, text);
}
TCtrlSetupRec TFormGenerator::AddMemo(const std::string& name, const std::string& text) {
    return addAndEmit(ControlKind::Memo, name, text);
}
TCtrlSetupRec TFormGenerator::AddCheckBox(const std::string& name, const std::string& caption) {
    return addAndEmit(ControlKind::CheckBox, name, caption);
}
TCtrlSetupRec TFormGenerator::AddRadioButton(const std::string& name, const std::string& caption) {
    return addAndEmit(ControlKind::RadioButton, name, caption);
}
TCtrlSetupRec TFormGenerator::AddListBox(const std::string& name) { return addAndEmit(ControlKind::ListBox, name, ""); }
TCtrlSetupRec TFormGenerator::AddImage(const std::string& name, const std::string& pictureData) {
    return addAndEmit(ControlKind::Image, name, "", "", pictureData);
}
TCtrlSetupRec TFormGenerator::AddPaintBox(const std::string& name, const std::string& handlerBase) {
    return addAndEmit(ControlKind::PaintBox, name, "", "", "", handlerBase);
}
TCtrlSetupRec TFormGenerator::AddATViewer(const std::string& name, const std::string& handlerBase) {
    return addAndEmit(ControlKind::ATViewer, name, "", "", "", handlerBase);
}
TCtrlSetupRec TFormGenerator::AddComboBox(const std::string& name, const TStrings& items) {
    return addAndEmit(ControlKind::ComboBox, name, itemsText(items));
}
TCtrlSetupRec TFormGenerator::AddRadioGroup(const std::string& name, const TStrings& items) {
    return addAndEmit(ControlKind::RadioGroup, name, itemsText(items));
}
TCtrlSetupRec TFormGenerator::AddCheckedComboBox(const std::string& name, const TStrings& items) {
    // The flag is set only after a successful emit, since addAndEmit rethrows before reaching it.
    TCtrlSetupRec rec = addAndEmit(ControlKind::CheckedComboBox, name, itemsText(items));
    HasCheckCombo = true;
    return rec;
}
TCtrlSetupRec TFormGenerator::AddButton(const std::string& name, const std::string& caption) {
    return addAndEmit(ControlKind::Button, name, caption);
}
TCtrlSetupRec TFormGenerator::AddBitBtn(const std::string& name, const std::string& caption,
                                        const std::string& glyphData) {
    return addAndEmit(ControlKind::BitBtn, name, caption, "", glyphData);
}
TCtrlSetupRec TFormGenerator::AddSpeedButton(const std::string& name, const std::string& caption,
                                             const std::string& hint, const std::string& glyphData,
                                             const std::string& extraLine) {
    return addAndEmit(ControlKind::SpeedButton, name, caption, hint, glyphData, extraLine);
}
// The mode travels as decimal text in the caption. The emitter checks it, so a bad mode raises
// FormError there.
TCtrlSetupRec TFormGenerator::AddDateTimeEditer(const std::string& name, int mode) {
    return addAndEmit(ControlKind::DateTimeEditer, name, std::to_string(mode));
}
TCtrlSetupRec TFormGenerator::AddDateTimePicker(const std::string& name, int mode) {
    return addAndEmit(ControlKind::DateTimePicker, name, std::to_string(mode));
}
TCtrlSetupRec TFormGenerator::AddDatePicker(const std::string& name, const std::string& dateText) {
    return addAndEmit(ControlKind::DatePicker, name, dateText);
}
TCtrlSetupRec TFormGenerator::AddDecimalEdit(const std::string& name, int decimals) {
    TCtrlSetupRec rec = addAndEmit(ControlKind::DecimalEdit, name, std::to_string(decimals));
    HasDecimalEdit = true;
    return rec;
}
TCtrlSetupRec TFormGenerator::AddADOConnection(const std::string& name) {
    return addAndEmit(ControlKind::ADOConnection, name, "");
}
TCtrlSetupRec TFormGenerator::AddADOQuery(const std::string& name, const std::string& extraLine) {
    return addAndEmit(ControlKind::ADOQuery, name, extraLine);
}
TCtrlSetupRec TFormGenerator::AddDataSource(const std::string& name, const std::string& dataSetName) {
    return addAndEmit(ControlKind::DataSource, name, dataSetName);
}
TCtrlSetupRec TFormGenerator::AddRzDateTimeEdit(const std::string& name, int mode) {
    TCtrlSetupRec rec = addAndEmit(ControlKind::RzDateTimeEdit, name, std::to_string(mode));
    HasDateEdit = true;
    return rec;
}
TCtrlSetupRec TFormGenerator::AddStatusBar(const std::string& name, int panelCount) {
    return addAndEmit(ControlKind::StatusBar, name, std::to_string(panelCount));
}

// Every adder is called with computed positions, so the record's own Left, Top, Width and Height
// are ignored and placement is done again.
TCtrlSetupRec TFormGenerator::AddRecord(const TCtrlSetupRec& c) {
    using K = ControlKind;
    // Splits the caption into items only for the three list kinds, which call it.
    const auto items = [&c] { return splitLines(c.Caption); };
    switch (c.Kind) {
    case K::Label: return AddLabel(c.Name, c.Caption);
    case K::IPEdit: return AddIPEdit(c.Name, c.Caption);
    case K::Edit: return AddEdit(c.Name, c.Caption);
    case K::Memo: return AddMemo(c.Name, c.Caption);
    case K::CheckBox: return AddCheckBox(c.Name, c.Caption);
    case K::RadioButton: return AddRadioButton(c.Name, c.Caption);
    case K::ListBox: return AddListBox(c.Name);
    case K::Image: return AddImage(c.Name, c.Data);
    case K::PaintBox: return AddPaintBox(c.Name, c.EventText);
    case K::ATViewer: return AddATViewer(c.Name, c.EventText);
    case K::ComboBox: return AddComboBox(c.Name, items());
    case K::RadioGroup: return AddRadioGroup(c.Name, items());
    case K::CheckedComboBox: return AddCheckedComboBox(c.Name, items());
    case K::Button: return AddButton(c.Name, c.Caption);
    case K::BitBtn: return AddBitBtn(c.Name, c.Caption, c.Data);
    case K::SpeedButton: return AddSpeedButton(c.Name, c.Caption, c.Hint, c.Data, c.EventText);
    case K::DateTimeEditer: return AddDateTimeEditer(c.Name, strictNumber(c.Caption));
    case K::DateTimePicker: return AddDateTimePicker(c.Name, strictNumber(c.Caption));
    case K::DatePicker: return AddDatePicker(c.Name, c.Caption);
    // A caption that is no number gives 0 decimals here, while modes and panel counts go through
    // strictNumber and raise on bad text.
    case K::DecimalEdit: return AddDecimalEdit(c.Name, numberOr(c.Caption, 0));
    case K::ADOConnection: return AddADOConnection(c.Name);
    case K::ADOQuery: return AddADOQuery(c.Name, c.Caption);
    case K::DataSource: return AddDataSource(c.Name, c.Caption);
    case K::RzDateTimeEdit: return AddRzDateTimeEdit(c.Name, strictNumber(c.Caption));
    case K::StatusBar: return AddStatusBar(c.Name, strictNumber(c.Caption));
    // These kinds have no adder and fall through to the error below.
    case K::SpinEdit: case K::ADODataSet: case K::ImageList: break;
    }
    // The message names the control's class from controlKindInfo, e.g. "<class> controls have no
    // adder".
    throw FormError(controlKindInfo(c.Kind).className + std::string(" controls have no adder"));
}

}  // namespace wf
