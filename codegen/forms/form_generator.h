#pragma once
// The base of every form generator (data-entry, browse, main and login forms). It keeps the placed
// controls with a layout cursor, emits each control's declaration and object text, and builds the
// two outputs: the form text (DfmText, lines without line ends) and the unit (UnitText, its text
// with CR LF line ends).
//
// A generator serves one form: construct it, set the layout fields, place controls with the adders
// (each control is emitted at once into DeclLines and DfmLines), call Generate, read the texts.
// Subclasses supply NextLeft (the base has no rule for the left edge) and replace the steps of
// GenerateDfm / GeneratePas they need; the steps in between are there for them to call.
#include <string>
#include <vector>

#include "codegen/forms/ctrl_setup.h"
#include "codegen/forms/form_context.h"
#include "codegen/forms/uses_list.h"
#include "codegen/writer/code_model.h"

namespace wf {

class TFormGenerator {
public:
    // FormName is name when it begins with "frm" (any case), else "frm" + name; FormClassName is
    // "T" + FormName. The context must outlive the generator.
    TFormGenerator(FormContext& context, const std::string& name, const std::string& ancestorClass,
                   const std::string& caption);
    virtual ~TFormGenerator() = default;
    TFormGenerator(const TFormGenerator&) = delete;
    TFormGenerator& operator=(const TFormGenerator&) = delete;

    // Layout and outputs (public, as subclasses and callers read and set them).
    TCtrlSetupRecArray Controls;
    int CurTop = 0;
    TStrings DeclLines, DfmLines;
    std::string FormName, FormClassName, AncestorClass;
    TStrings DfmText;
    std::string UnitText;
    int LeftMargin = 20, TopMargin = 10, ColSpacing = 16, RowSpacing = 5;
    int FormWidth = 553, FormHeight = 378;
    std::string Caption;
    int MaxBottom = 0, CurLeft = 0, MaxRight = 0;
    bool FixedLeft = false, FixedTop = false;
    UsesList Uses;
    int ColsPerRow = 4;
    bool HasCheckCombo = false, HasDateEdit = false, HasDecimalEdit = false;

    // Placement rules: called with the index the new control will have. NextLeft updates CurLeft
    // (and CurTop when it starts a row); the base raises, every generator supplies its own.
    virtual int NextLeft(int index);
    // index 0: CurTop := TopMargin; otherwise CurTop.
    virtual int NextTop(int index);
    virtual void WriteControls();
    virtual void WriteFormHeader();
    virtual void WriteFormBody();
    virtual void WriteFormFooter();
    virtual void BeforeBuildUnit() {}
    virtual void BuildUnit();
    virtual void AfterBuildUnit() {}
    virtual void ClearOutput();
    virtual void ClearControlText();
    virtual void GenerateDfm();
    virtual void GeneratePas();
    virtual bool Generate();

    // The adders: each places a control of its kind at the computed position and emits it.
    TCtrlSetupRec AddLabel(const std::string& name, const std::string& caption);  // Top + 3 after placing
    TCtrlSetupRec AddIPEdit(const std::string& name, const std::string& text);
    TCtrlSetupRec AddEdit(const std::string& name, const std::string& text);
    TCtrlSetupRec AddMemo(const std::string& name, const std::string& text);
    TCtrlSetupRec AddCheckBox(const std::string& name, const std::string& caption);
    TCtrlSetupRec AddRadioButton(const std::string& name, const std::string& caption);
    TCtrlSetupRec AddListBox(const std::string& name);
    TCtrlSetupRec AddImage(const std::string& name, const std::string& pictureData);
    TCtrlSetupRec AddPaintBox(const std::string& name, const std::string& handlerBase);
    TCtrlSetupRec AddATViewer(const std::string& name, const std::string& handlerBase);
    // Items: one item a line; see the list text in control_emitter (Caption#, ItemIndex#).
    TCtrlSetupRec AddComboBox(const std::string& name, const TStrings& items);
    TCtrlSetupRec AddRadioGroup(const std::string& name, const TStrings& items);
    TCtrlSetupRec AddCheckedComboBox(const std::string& name, const TStrings& items);
    TCtrlSetupRec AddButton(const std::string& name, const std::string& caption);
    TCtrlSetupRec AddBitBtn(const std::string& name, const std::string& caption, const std::string& glyphData);
    TCtrlSetupRec AddSpeedButton(const std::string& name, const std::string& caption, const std::string& hint,
                                 const std::string& glyphData, const std::string& extraLine);
    // Modes: 0 date, 1 time, 2 date and time; others raise FormError.
    TCtrlSetupRec AddDateTimeEditer(const std::string& name, int mode);
    TCtrlSetupRec AddDateTimePicker(const std::string& name, int mode);
    TCtrlSetupRec AddDatePicker(const std::string& name, const std::string& dateText);
    TCtrlSetupRec AddDecimalEdit(const std::string& name, int decimals);
    TCtrlSetupRec AddADOConnection(const std::string& name);
    TCtrlSetupRec AddADOQuery(const std::string& name, const std::string& extraLine);
    TCtrlSetupRec AddDataSource(const std::string& name, const std::string& dataSetName);
    TCtrlSetupRec AddRzDateTimeEdit(const std::string& name, int mode);
    TCtrlSetupRec AddStatusBar(const std::string& name, int panelCount);
    // The record form of the adders: the record's Kind picks the adder, its fields the arguments.
    // Modes and panel counts must be numbers (FormError otherwise); decimals default to 0.
    TCtrlSetupRec AddRecord(const TCtrlSetupRec& control);

    // Places a control: left/top -1 means computed. Returns a copy of the record.
    TCtrlSetupRec AddCtrl(ControlKind kind, const std::string& name, const std::string& caption,
                          const std::string& hint, const std::string& data, int left, int top,
                          const std::string& eventText);
    int ControlCount() const { return static_cast<int>(Controls.size()); }
    // Top / Height of a control; an index outside the list answers for the last one (0 when none).
    int ControlTop(int index) const;
    int ControlHeight(int index) const;
    // The tallest of the last four placed controls; 0 when none.
    int MaxRecentHeight() const;

    void AddUses(const std::string& name, std::uint8_t section) { Uses.AddUses(name, section); }
    bool HasUses(const std::string& name, std::uint8_t section) const { return Uses.HasUses(name, section); }
    std::string UsesText(std::uint8_t section) const { return Uses.UsesText(section); }

    // Emits one control: its declaration line to DeclLines, its object text to DfmLines.
    void EmitControl(const TCtrlSetupRec& control);
    // The unit name the default skeleton gives: "unt" + FormName from its fourth character on.
    std::string UnitName() const;

protected:
    FormContext& Context() const { return context_; }
    // The default unit skeleton into a code model (the steps of BuildUnit before writing); the
    // subclasses fill theirs the same way and add their members.
    void FillDefaultUnit(TUnitDef& unit);
    // Renders a code model into UnitText.
    void WriteUnit(const TUnitDef& unit);

private:
    FormContext& context_;
    TCtrlSetupRec addAndEmit(ControlKind kind, const std::string& name, const std::string& caption,
                             const std::string& hint = "", const std::string& data = "",
                             const std::string& eventText = "");
};

// The items text of a list adder: the lines joined by CR LF, each ended by one.
std::string itemsText(const TStrings& items);

}  // namespace wf
