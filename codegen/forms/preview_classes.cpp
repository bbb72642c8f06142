/*
 * Answers whether a form preview can show a component class or property, and in what look. One
 * fixed table maps each component class name to a PreviewLook, and another lists the property
 * names those components publish; previewLookOf and previewKnowsProperty scan them in order,
 * ignoring case. PreviewClassRegistry extends the known classes beyond the table: registerClass
 * stores extra names lower-cased in extra_, and knows accepts a name found in either place. A
 * registered name makes knows true but carries no look, so previewLookOf still returns nothing for
 * it.
 */
#include "codegen/forms/preview_classes.h"

#include <algorithm>

#include "base/text_case.h"

namespace wf {

namespace {

using L = PreviewLook;

// Pairs a class name with the look the preview draws for it; the name is a string_view over a
// literal, which lets the whole table below be constexpr and built with no allocation at run time.
struct ClassLook {
    std::string_view name;
    PreviewLook look;
};

// Every component class generated forms may name, in registration order, with its look.
constexpr ClassLook kClasses[] = {
    {"TAAFadeText", L::Placeholder}, {"TAAFontDialog", L::NonVisual}, {"TAALabel", L::Label},
    {"TAALinkLabel", L::Label}, {"TAAScrollText", L::Placeholder}, {"TAAText", L::Label},
    {"TAATimer", L::NonVisual}, {"TAATimerList", L::NonVisual}, {"TAction", L::NonVisual},
    {"TActionList", L::NonVisual}, {"TADOCommand", L::NonVisual}, {"TADOConnection", L::NonVisual},
    {"TADODataSet", L::NonVisual}, {"TADOQuery", L::NonVisual}, {"TADOStoredProc", L::NonVisual},
    {"TADOTable", L::NonVisual}, {"TAnimate", L::Image}, {"TApplicationEvents", L::NonVisual},
    {"TBevel", L::Bevel}, {"TBitBtn", L::Button}, {"TButton", L::Button}, {"TCalendar", L::DateEdit},
    {"TChart", L::Image}, {"TCheckBox", L::CheckBox}, {"TCheckedComboBox", L::ComboBox},
    {"TCheckListBox", L::ListBox}, {"TClientDataSet", L::NonVisual}, {"TClientSocket", L::NonVisual},
    {"TColorBox", L::ComboBox}, {"TColorDialog", L::NonVisual}, {"TComboBox", L::ComboBox},
    {"TComboBoxEx", L::ComboBox}, {"TControlBar", L::Panel}, {"TCoolBar", L::Panel},
    {"TCoolTrayIcon", L::NonVisual}, {"TDataSetProvider", L::NonVisual}, {"TDataSource", L::NonVisual},
    {"TDateTimePicker", L::DateEdit}, {"TDBChart", L::Image}, {"TDBCheckBox", L::CheckBox},
    {"TDBComboBox", L::ComboBox}, {"TDBCtrlGrid", L::Grid}, {"TDBEdit", L::Edit}, {"TDBGrid", L::Grid},
    {"TDBGridEh", L::Grid}, {"TDBImage", L::Image}, {"TDBListBox", L::ListBox},
    {"TDBLookupCombo", L::ComboBox}, {"TDBLookupComboBox", L::ComboBox}, {"TDBLookupList", L::ListBox},
    {"TDBLookupListBox", L::ListBox}, {"TDBMemo", L::Memo}, {"TDBNavigator", L::Placeholder},
    {"TDBRadioGroup", L::RadioGroup}, {"TDBRichEdit", L::Memo}, {"TDBText", L::Label},
    {"TDecimalEdit", L::Edit}, {"TDirectoryListBox", L::ListBox}, {"TDrawGrid", L::Grid},
    {"TDriveComboBox", L::ComboBox}, {"TDropListGrid", L::Grid}, {"TEdit", L::Edit},
    {"TFindDialog", L::NonVisual}, {"TFontDialog", L::NonVisual}, {"TGroupBox", L::GroupBox},
    {"THotKey", L::Edit}, {"TIdHTTP", L::NonVisual}, {"TImage", L::Image},
    {"TImageList", L::NonVisual}, {"TIPEdit", L::Edit}, {"TLabel", L::Label},
    {"TLabeledEdit", L::Edit}, {"TListBox", L::ListBox}, {"TListView", L::ListView},
    {"TMainMenu", L::MainMenu}, {"TMaskEdit", L::Edit}, {"TMemo", L::Memo}, {"TMenuItem", L::MenuItem},
    {"TMonthCalendar", L::DateEdit}, {"TNotebook", L::Panel}, {"TOpenDialog", L::NonVisual},
    {"TOpenPictureDialog", L::NonVisual}, {"TPage", L::Panel}, {"TPageControl", L::PageControl},
    {"TPageScroller", L::Panel}, {"TPaintBox", L::Image}, {"TPanel", L::Panel},
    {"TPopupMenu", L::NonVisual}, {"TPrintDialog", L::NonVisual},
    {"TPrinterSetupDialog", L::NonVisual}, {"TProgressBar", L::ProgressBar},
    {"TRadioButton", L::RadioButton}, {"TRadioGroup", L::RadioGroup}, {"TRichEdit", L::Memo},
    {"TRzAnimator", L::Image}, {"TRzBitBtn", L::Button}, {"TRzBmpButton", L::Button},
    {"TRzBorder", L::Bevel}, {"TRzButton", L::Button}, {"TRzButtonEdit", L::Edit},
    {"TRzCalendar", L::DateEdit}, {"TRzCheckBox", L::CheckBox}, {"TRzCheckGroup", L::RadioGroup},
    {"TRzCheckList", L::ListBox}, {"TRzCheckTree", L::TreeView}, {"TRzClockStatus", L::Placeholder},
    {"TRzColorComboBox", L::ComboBox}, {"TRzColorEdit", L::Edit}, {"TRzColorPicker", L::Placeholder},
    {"TRzComboBox", L::ComboBox}, {"TRzCustomColors", L::NonVisual}, {"TRzDateTimeEdit", L::DateEdit},
    {"TRzDateTimePicker", L::DateEdit}, {"TRzDialogButtons", L::Button},
    {"TRzDirectoryListBox", L::ListBox}, {"TRzDirectoryTree", L::TreeView},
    {"TRzDriveComboBox", L::ComboBox}, {"TRzEdit", L::Edit}, {"TRzEditListBox", L::ListBox},
    {"TRzExpandEdit", L::Edit}, {"TRzFieldStatus", L::Label}, {"TRzFileListBox", L::ListBox},
    {"TRzFontComboBox", L::ComboBox}, {"TRzFontListBox", L::ListBox},
    {"TRzFrameController", L::NonVisual}, {"TRzGlyphStatus", L::Placeholder},
    {"TRzGroupBar", L::Panel}, {"TRzGroupBox", L::GroupBox}, {"TRzGroupController", L::NonVisual},
    {"TRzGroupTemplate", L::NonVisual}, {"TRzHotKeyEdit", L::Edit}, {"TRzImageComboBox", L::ComboBox},
    {"TRzKeyStatus", L::Placeholder}, {"TRzLabel", L::Label}, {"TRzLEDDisplay", L::Placeholder},
    {"TRzLine", L::Bevel}, {"TRzListBox", L::ListBox}, {"TRzListView", L::ListView},
    {"TRzLookupDialog", L::NonVisual}, {"TRzMarqueeStatus", L::Placeholder}, {"TRzMaskEdit", L::Edit},
    {"TRzMemo", L::Memo}, {"TRzMenuButton", L::Button}, {"TRzMenuController", L::NonVisual},
    {"TRzMenuToolbarButton", L::Button}, {"TRzMeter", L::ProgressBar}, {"TRzMRUComboBox", L::ComboBox},
    {"TRzNumericEdit", L::Edit}, {"TRzPageControl", L::PageControl}, {"TRzPanel", L::Panel},
    {"TRzPathBar", L::Placeholder}, {"TRzProgressBar", L::ProgressBar},
    {"TRzProgressStatus", L::Placeholder}, {"TRzRadioButton", L::RadioButton},
    {"TRzRadioGroup", L::RadioGroup}, {"TRzRankListBox", L::ListBox},
    {"TRzRapidFireButton", L::Button}, {"TRzResourceStatus", L::Placeholder}, {"TRzRichEdit", L::Memo},
    {"TRzSeparator", L::Bevel}, {"TRzShapeButton", L::Button}, {"TRzSizePanel", L::Panel},
    {"TRzSpacer", L::Bevel}, {"TRzSpinButtons", L::SpinEdit}, {"TRzSpinEdit", L::SpinEdit},
    {"TRzSpinner", L::SpinEdit}, {"TRzSplitter", L::Splitter}, {"TRzStatusPane", L::Label},
    {"TRzStringGrid", L::Grid}, {"TRzTabbedListBox", L::ListBox}, {"TRzTabControl", L::PageControl},
    {"TRzTimePicker", L::DateEdit}, {"TRzToolbar", L::ToolBar}, {"TRzToolbarButton", L::Button},
    {"TRzToolButton", L::Button}, {"TRzTrackBar", L::TrackBar}, {"TRzTrayIcon", L::NonVisual},
    {"TRzTreeView", L::TreeView}, {"TRzURLLabel", L::Label}, {"TSaveDialog", L::NonVisual},
    {"TScrollBar", L::TrackBar}, {"TScrollBox", L::ScrollBox}, {"TServerSocket", L::NonVisual},
    {"TShape", L::Bevel}, {"TSkinData", L::NonVisual}, {"TSkinStore", L::NonVisual},
    {"TSortListView", L::ListView}, {"TSpeedButton", L::Button}, {"TSpinButton", L::SpinEdit},
    {"TSpinEdit", L::SpinEdit}, {"TSplitter", L::Splitter}, {"TStaticText", L::Label},
    {"TStatusBar", L::StatusBar}, {"TStringGrid", L::Grid}, {"TTabControl", L::PageControl},
    {"TTabSheet", L::TabSheet}, {"TTcpClient", L::NonVisual}, {"TTcpServer", L::NonVisual},
    {"TTimer", L::NonVisual}, {"TToolBar", L::ToolBar}, {"TToolButton", L::Button},
    {"TTrackBar", L::TrackBar}, {"TTreeView", L::TreeView}, {"TUpDown", L::SpinEdit},
    {"TValueListEditor", L::Grid}, {"TVCLUnZip", L::NonVisual}, {"TVCLZip", L::NonVisual},
    {"TWebBrowser", L::Image}, {"TWindowArrange", L::NonVisual}, {"TWindowCascade", L::NonVisual},
    {"TWindowClose", L::NonVisual}, {"TWindowCloseAll", L::NonVisual},
    {"TWindowMinimizeAll", L::NonVisual}, {"TWindowTileHorizontal", L::NonVisual},
    {"TWindowTileVertical", L::NonVisual}, {"TXMLDocument", L::NonVisual},
    {"TsSkinManager", L::NonVisual}, {"TsAlphaImageList", L::NonVisual}, {"TsLabel", L::Label},
    {"TsEdit", L::Edit}, {"TsMemo", L::Memo}, {"TsButton", L::Button}, {"TsCheckBox", L::CheckBox},
    {"TsRadioButton", L::RadioButton}, {"TsListBox", L::ListBox}, {"TsComboBox", L::ComboBox},
    {"TsGroupBox", L::GroupBox}, {"TsRadioGroup", L::RadioGroup}, {"TsPanel", L::Panel},
    {"TsBitBtn", L::Button}, {"TsSpeedButton", L::Button}, {"TsMaskEdit", L::Edit},
    {"TsBevel", L::Bevel}, {"TsScrollBox", L::ScrollBox}, {"TsCheckListBox", L::ListBox},
    {"TsSplitter", L::Splitter}, {"TsTabControl", L::PageControl}, {"TsPageControl", L::PageControl},
    {"TsTabSheet", L::TabSheet}, {"TsRichEdit", L::Memo}, {"TsTrackBar", L::TrackBar},
    {"TsProgressBar", L::ProgressBar}, {"TsUpDown", L::SpinEdit}, {"TsTreeView", L::TreeView},
    {"TsListView", L::ListView}, {"TsStatusBar", L::StatusBar}, {"TsGauge", L::ProgressBar},
    {"TsSpinEdit", L::SpinEdit}, {"TsCoolBar", L::Panel}, {"TsDecimalSpinEdit", L::Edit},
    {"TsColorSelect", L::Button}, {"TsDragBar", L::Panel}, {"TsComboBoxEx", L::ComboBox},
    {"TsColorBox", L::ComboBox}, {"TsMonthCalendar", L::DateEdit}, {"TsComboEdit", L::Edit},
    {"TsCurrencyEdit", L::Edit}, {"TsDateEdit", L::DateEdit}, {"TsCalcEdit", L::Edit},
    {"TsDirectoryEdit", L::Edit}, {"TsFilenameEdit", L::Edit}, {"TsFilterComboBox", L::ComboBox},
    {"TsFontComboBox", L::ComboBox}, {"TsFontListBox", L::ListBox}, {"TsLabelFX", L::Label},
    {"TsFrameBar", L::Panel}, {"TsTimePicker", L::DateEdit},
    {"TATViewer", L::Image}, {"TDatePicker", L::DateEdit}, {"TDateTimeEditer", L::DateEdit},
    {"TsDatePicker", L::DateEdit}, {"TsDateTimePicker", L::DateEdit}, {"TsToolBar", L::ToolBar},
    {"TAlphaImageList", L::NonVisual},
    {"TForm", L::Form}, {"TFrame", L::Panel},
};

// Property names (the part before the first dot) that components of those classes publish.
constexpr std::string_view kProperties[] = {
    "Action", "ActionList", "Active", "ActivePage", "AfterClose", "AfterOpen", "AfterScroll", "Align",
    "Alignment", "AlignWithMargins", "AllowAllUp", "AllowGrayed", "Anchors", "AutoComplete",
    "AutoDropDown", "AutoEdit", "AutoHotkeys", "AutoLineReduction", "AutoScroll", "AutoSelect",
    "AutoSize", "Beveled", "BevelEdges", "BevelInner", "BevelKind", "BevelOuter", "BevelWidth",
    "BiDiMode", "Bitmap", "BorderIcons", "BorderStyle", "BorderWidth", "BoundLabel", "Brush",
    "ButtonHeight", "ButtonWidth", "Cancel", "Caption", "CaptionAM", "CaptionClearBtn", "CaptionPM",
    "CaptionSet", "CaptionTodayBtn", "Category", "Center", "CharCase", "Checked", "ClientHeight",
    "ClientWidth", "ColCount", "Color", "Columns", "CommandText", "CommandTimeout", "Connection",
    "ConnectionString", "Constraints", "Ctl3D", "Cursor", "CursorLocation", "CursorType", "DataField",
    "DataSet", "DataSource", "Date", "DateFormat", "DateMode", "Decimal", "DecimalPlaces", "Default",
    "DefaultColWidth", "DefaultExt", "DefaultRowHeight", "Delay", "DesignInfo", "DesignSize",
    "DisableTag", "DisplayFormat", "DisplayLabel", "DoubleBuffered", "Down", "DragCursor", "DragKind",
    "DragMode", "DropDownCount", "EdgeBorders", "EditMask", "EditType", "Enabled", "ExplicitHeight",
    "ExplicitLeft", "ExplicitTop", "ExplicitWidth", "FieldName", "Fields", "FileName", "Filter",
    "FixedColor", "FixedCols", "FixedRows", "Flat", "FocusControl", "Font", "FooterRowCount", "Format",
    "FormStyle", "Frequency", "FullRepaint", "Glyph", "GridLines", "Grouped", "GroupIndex", "Height",
    "HelpContext", "HelpKeyword", "HelpType", "HideSelection", "Hint", "HorzScrollBar", "HotKey",
    "HotTrack", "HowToUseMsg", "Icon", "ImageColor", "ImageIndex", "ImageList", "Images", "ImeMode",
    "ImeName", "Increment", "Indent", "InitialDir", "Interval", "ItemHeight", "ItemIndex", "Items",
    "KeyField", "KeyPreview", "Kind", "Layout", "Left", "Lines", "List", "ListField", "ListSource",
    "Locked", "LockType", "LoginPrompt", "Margin", "Margins", "Max", "MaxLength", "MaxRecords",
    "MaxValue", "MediaLoop", "MediaShowControls", "MediaShowTracker", "Menu", "Min", "MinSize",
    "MinValue", "ModalResult", "Mode", "MultiLine", "MultiSelect", "Name", "NumGlyphs",
    "OldCreateOrder", "Options", "Orientation", "Padding", "Page", "Panels", "Parameters",
    "ParentBackground", "ParentBiDiMode", "ParentColor", "ParentCtl3D", "ParentDoubleBuffered",
    "ParentFont", "ParentShowHint", "PartsComplete", "PasswordChar", "Pen", "Percent", "Picture",
    "PixelsPerInch", "PopupMenu", "Position", "Precision", "Prepared", "Proportional", "Provider",
    "RadioItem", "RaggedRight", "ReadOnly", "ReadOnlyColor", "ReadOnlyColorOnFocus", "ResizeStyle",
    "RowCount", "RowSelect", "Scaled", "ScrollBars", "SelectedIndex", "Shape", "ShortCut",
    "ShowAccelChar", "ShowButtons", "ShowCaptions", "ShowCheckbox", "ShowHint", "ShowLines",
    "ShowRoot", "SimplePanel", "SimpleText", "SizeGrip", "SkinData", "SkinSection", "Smooth", "Sorted",
    "SortType", "Spacing", "SQL", "State", "Stretch", "Style", "TabHeight", "TabIndex", "TableName",
    "TabOrder", "TabPosition", "Tabs", "TabStop", "TabWidth", "Tag", "Text", "TextFont",
    "TextFontFooter", "TextFontGutter", "TextFontOEM", "TextHeight", "Time", "Title", "TitleFont",
    "Top", "TotalParts", "Transparent", "Units", "UseDockManager", "Value", "Values", "VertScrollBar",
    "ViewStyle", "Visible", "WantReturns", "WantTabs", "Width", "WindowMenu", "WindowState",
    "WordWrap", "Wrapable",
};

}  // namespace

// Checks only the property's root, so any dotted path below a listed name passes: "Font.Style"
// yields the root "Font", which is listed, so the answer is true, while "Foo.Bar" yields "Foo" and
// gives false.
bool previewKnowsProperty(std::string_view path) {
    // When there is no dot, find returns npos and substr(0, npos) keeps the whole path, so
    // "Caption" is checked as it stands; an empty path gives an empty root, which no entry equals,
    // so the answer is false.
    const std::string_view root = path.substr(0, path.find('.'));
    // A linear scan over the whole list with sameText, so case is ignored: "font.size" is accepted
    // through the entry "Font". Nothing depends on the list's order, since any match is enough.
    for (std::string_view p : kProperties)
        if (sameText(p, root)) return true;
    return false;
}

// Looks a class up in the fixed table only; names added through PreviewClassRegistry are not seen
// here, so a caller that needs them must ask the registry's knows as well.
std::optional<PreviewLook> previewLookOf(std::string_view className) {
    // The first entry in table order whose name matches without regard to case decides the look,
    // so "tedit" gives L::Edit from "TEdit" and "TFORM" gives L::Form.
    for (const ClassLook& c : kClasses)
        if (sameText(c.name, className)) return c.look;
    // Unknown names, and an empty name, give no look at all rather than a default one, so the
    // caller decides how to treat a class the table lacks.
    return std::nullopt;
}

// extra_ starts empty, so until registerClass is called, knows reflects only the fixed table.
PreviewClassRegistry::PreviewClassRegistry() = default;

// True for a class in the fixed table or for a name stored earlier by registerClass, in any mix of
// upper and lower case.
bool PreviewClassRegistry::knows(std::string_view className) const {
    // The fixed table is tried first, so a table class needs no entry in extra_ and its name is
    // never folded or copied.
    if (previewLookOf(className)) return true;
    // extra_ holds lower-cased names, so folding the query the same way makes this second check
    // case-insensitive too: after registerClass("TMyGrid") stores "tmygrid", knows("TMYGRID")
    // folds to "tmygrid" and finds it.
    const std::string folded = lowerAscii(className);
    // A linear search over extra_, so the cost of each call grows with the number of names
    // registered so far.
    return std::find(extra_.begin(), extra_.end(), folded) != extra_.end();
}

// Adds a class the fixed table lacks, so that knows accepts it from then on; it gives the class no
// look and does not change previewLookOf.
void PreviewClassRegistry::registerClass(std::string_view className) {
    // Checking knows first keeps extra_ free of duplicates whatever the case of repeated calls,
    // and keeps table classes out of it: registering "TEdit" or "tedit" adds nothing, and
    // "TMyGrid" followed by "tmygrid" adds the single entry "tmygrid".
    if (!knows(className)) extra_.push_back(lowerAscii(className));
}

}  // namespace wf
