/*
 * Builds the object text and the class declaration line for one placed control. objectText picks a
 * template by control kind and fills it through delphiFormat. The values come from the record's
 * position and size, its escaped caption and hint, and kind-specific values read from Caption,
 * Data and EventText. controlObjectLines then cuts that text at carriage returns into indented
 * lines. DateTimePicker, DateTimeEditer and RzDateTimeEdit read a mode from Caption and throw
 * FormError when it is invalid, while other numeric readings fall back quietly through numberOr.
 * Binary blocks are wrapped into 64-digit lines, or removed along with their property when the
 * record has no data.
 */
#include "codegen/forms/control_emitter.h"

#include <charconv>

#include "base/comma_text.h"
#include "base/delphi_format.h"
#include "codegen/writer/pascal_text.h"
#include "codegen/writer/text_util.h"

namespace wf {

namespace {

using K = ControlKind;

// The templates cut lines at "\r" (a carriage return); text after the last one is dropped.
std::vector<std::string> cutLines(const std::string& text, const std::string& indent) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each CR found ends one line; the CR itself is not copied and start moves just past it.
    // Example: "a\rb\r" with indent "  " gives "  a" and "  b", while "a\rb" gives only "  a".
    for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
        std::string& line = lines.emplace_back();
        line.reserve(indent.size() + cr - start);
        line.append(indent).append(text, start, cr - start);
        start = cr + 1;
    }
    return lines;
}

// Binary data in lines of 64 digits, as Delphi writes it; the template indents the first line.
std::string wrapHex(const std::string& data, int indent) {
    std::string out;
    // The reserve covers the digits plus, for each 64-digit line, one CR and the indent blanks.
    out.reserve(data.size() + (data.size() / 64 + 1) * (static_cast<std::size_t>(indent) + 1));
    for (std::size_t i = 0; i < data.size(); i += 64) {
        // A break goes before every line but the first, so the first line takes the template's own
        // indent. Example: 130 digits with indent 6 give 64 digits, then CR, six blanks and 64
        // digits, then CR, six blanks and 2 digits.
        if (i) out.append("\r").append(static_cast<std::size_t>(indent), ' ');
        out.append(data, i, 64);
    }
    return out;
}

// ShowHint follows whether a hint exists: any non-empty hint turns it on.
const char* showHint(const TCtrlSetupRec& c) { return c.Hint.empty() ? "False" : "True"; }

// Each template is a delphiFormat pattern whose %s and %d are filled in order from the argument
// list at its call. Every line, including the closing "end", ends in CR, so cutLines keeps all of
// them.
const char* const kPlain =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r    Hint = '%s'\r"
    "    ShowHint = %s\r  end\r";
const char* const kLabel =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r    Caption = '%s'\r"
    "    Alignment = taCenter\r    Hint = '%s'\r    ShowHint = %s\r    TransParent = True\r  end\r";
const char* const kCaptioned =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r    Caption = '%s'\r"
    "    Hint = '%s'\r    ShowHint = %s\r  end\r";
const char* const kBitButton =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r    Caption = '%s'\r"
    "    Hint = '%s'\r    ShowHint = %s\r    Glyph.Data = {\r      %s}\r  end\r";
const char* const kSpeedButton =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r    Caption = '%s'\r"
    "    Hint = '%s'\r    ShowHint = %s\r    Glyph.Data = {\r      %s}\r    %s\r  end\r";
const char* const kDateTimePicker =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r    Date = 18172\r"
    "    Time = 18172\r    Format = '%s'\r    Kind = %s\r    DateFormat = dfShort\r"
    "    DateMode = dmUpDown\r    Hint = '%s'\r    ShowHint = %s\r  end\r";
const char* const kDatePicker =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r    Date = %d\r"
    "    Hint = '%s'\r    ShowHint = %s\r  end\r";
const char* const kDateTimeEditer =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r"
    "    DisplayFormat = '%s'\r    DateTimeKind = %s\r    DateMode = dmUpDown\r    Hint = '%s'\r"
    "    ShowHint = %s\r  end\r";
const char* const kDateEdit =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r"
    "    CaptionTodayBtn = '今天'\r    CaptionClearBtn = '清除'\r    CaptionAM = '上午'\r"
    "    CaptionPM = '下午'\r    CaptionSet = '确定'\r    ReadOnlyColor = clBtnFace\r"
    "    ReadOnlyColorOnFocus = True\r"
    "    HowToUseMsg = '单击鼠标左键设置小时，'#13'单击鼠标右键设置分钟，'#13'同时按住 Ctrl 键可将分钟限制在5分钟内。'\r"
    "    Format = '%s'\r    EditType = %s\r    Hint = '%s'\r    ShowHint = %s\r  end\r";
const char* const kDecimalEdit =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r    ImeMode = imClose\r"
    "    Text = '%s'\r    %s\r    Hint = '%s'\r    ShowHint = %s\r  end\r";
// The image sits inside a scroll box whose name is "scrlbx" plus the control name. The first %s is
// that bare name; the later "%s: %s" is the image itself, whose size at the call is 4 less than
// the box.
const char* const kImage =
    "  object scrlbx%s: TScrollBox\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r"
    "    Hint = '%s'\r    ShowHint = %s\r    object %s: %s\r      Left = 0\r      Top = 0\r"
    "      Width = %d\r      Height = %d\r      AutoSize = True\r      Picture.Data = {\r        %s}\r"
    "    end\r  end\r";
// The paint box is wrapped in a lowered panel and fills it. Its double-click handler is EventText
// plus "Click", and its paint handler name ends in the context's paint handler number.
const char* const kPaintBox =
    "  object pnl%s: TPanel\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r"
    "    BevelOuter = bvLowered\r    Hint = '%s'\r    ShowHint = %s\r    object %s: %s\r      Left = 1\r"
    "      Top = 1\r      Width = %d\r      Height = %d\r      Align = alClient\r"
    "      OnDblClick = %sClick\r      OnPaint = pbImgPaint%d\r    end\r  end\r";
// Only position, size, hint and the double-click handler vary; all font and media settings are
// fixed.
const char* const kFileViewer =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r"
    "    BevelOuter = bvLowered\r    Hint = '%s'\r    ShowHint = %s\r    OnDblClick = %sClick\r"
    "    TextFont.Charset = DEFAULT_CHARSET\r    TextFont.Color = clWindowText\r"
    "    TextFont.Height = -13\r    TextFont.Name = 'Tahoma'\r    TextFont.Style = []\r"
    "    TextFontOEM.Charset = DEFAULT_CHARSET\r    TextFontOEM.Color = clWindowText\r"
    "    TextFontOEM.Height = -12\r    TextFontOEM.Name = 'Tahoma'\r    TextFontOEM.Style = []\r"
    "    TextFontFooter.Charset = DEFAULT_CHARSET\r    TextFontFooter.Color = clBlack\r"
    "    TextFontFooter.Height = -12\r    TextFontFooter.Name = 'Tahoma'\r"
    "    TextFontFooter.Style = []\r    TextFontGutter.Charset = DEFAULT_CHARSET\r"
    "    TextFontGutter.Color = clBlack\r    TextFontGutter.Height = -12\r"
    "    TextFontGutter.Name = 'Tahoma'\r    TextFontGutter.Style = []\r    MediaLoop = False\r"
    "    MediaShowControls = True\r    MediaShowTracker = True\r    ImageColor = clBtnFace\r  end\r";
// Non-visual components carry only a position, with no size or hint. A DataSource without a data
// set also uses this template.
const char* const kConnection = "  object %s: %s\r    Left = %d\r    Top = %d\r  end\r";
// The middle %s is Caption written verbatim as one whole extra property line before Parameters.
const char* const kQueryWithLine =
    "  object %s: %s\r    %s\r    Parameters = <>\r    Left = %d\r    Top = %d\r  end\r";
const char* const kQuery = "  object %s: %s\r    Parameters = <>\r    Left = %d\r    Top = %d\r  end\r";
const char* const kDataSourceWithSet =
    "  object %s: %s\r    DataSet = %s\r    Left = %d\r    Top = %d\r  end\r";
// The status bar ignores the placed position and size, and the template puts "stat_" before the
// component name.
const char* const kStatusBarHead =
    "  object stat_%s: %s\r    Left = 0\r    Top = 324\r    Width = 493\r    Height = 19\r";
// Left open after ShowHint, with no line end, so listText can append further properties and then
// the closing end.
const char* const kListHead =
    "  object %s: %s\r    Left = %d\r    Top = %d\r    Width = %d\r    Height = %d\r    Hint = '%s'\r"
    "    ShowHint = %s";

// Format and kind of the three date kinds, by mode 0 (date), 1 (time), 2 (date and time).
struct DateMode {
    // The picker fields serve DateTimePicker, the editer fields DateTimeEditer, and the edit
    // fields RzDateTimeEdit.
    const char* pickerFormat;
    const char* pickerKind;
    const char* editerFormat;
    const char* editerKind;
    const char* editFormat;
    const char* editType;
};
// The table is indexed directly by the mode number, so the row order must stay 0 date, 1 time, 2
// date and time.
const DateMode kDateModes[3] = {
    {"yyyy年MM月dd日", "dtkDate", "yyyy-mm-dd", "dtkDate", "yyyy-mm-dd", "etDate"},
    {"HH:mm:ss", "dtkTime", "hh:nn:ss", "dtkTime", "hh:nn:ss", "etTime"},
    {"yyyy-MM-dd HH:mm:ss", "dtkTime", "yyyy-mm-dd hh:nn:ss", "dtkDateTime", "yyyy-mm-dd", "etDate"},
};

const DateMode& dateMode(const TCtrlSetupRec& c) {
    // strictNumber already throws for text that is not a number, such as an empty Caption. A
    // number outside 0..2 throws here with the component name and the mode in the message.
    const int mode = strictNumber(c.Caption);
    if (mode < 0 || mode > 2)
        throw FormError(delphiFormat("日期控件 %s 的模式 %d 无效: 只能是 0 (日期)、1 (时间) 或 2 (日期和时间)。",
                                     {c.Name, mode}));
    return kDateModes[mode];
}

// Binary data written into a template; an empty block would not load, so the property is left out.
std::string withoutEmptyData(std::string text, const std::string& data, const char* property) {
    // When data is present, the text is returned unchanged.
    if (!data.empty()) return text;
    const std::size_t at = text.find(property);
    // The cut runs from the start of the property's line through the "}\r" that closes its block,
    // removing both the property line and the empty data line. Example: in kBitButton with empty
    // data, "    Glyph.Data = {\r      }\r" is cut, so the end line follows ShowHint.
    const std::size_t lineStart = text.rfind('\r', at) + 1;
    const std::size_t close = text.find("}\r", at);
    return text.erase(lineStart, close + 2 - lineStart);
}

// The list kinds' items text: [caption "Caption#"] [index "ItemIndex#"] comma text.
std::string listText(const TCtrlSetupRec& c, const std::string& cls) {
    std::string entry = c.Caption;
    std::string groupCaption;
    // Text before "Caption#" becomes the radio group caption. Example: "Pay
    // Caption#1ItemIndex#Cash,Card" gives the caption "Pay ", index 1, and items from the comma
    // text "Cash,Card".
    if (auto at = entry.find("Caption#"); at != std::string::npos) {
        groupCaption = entry.substr(0, at);
        entry.erase(0, at + 8);
    }
    int index = -1;
    if (auto at = entry.find("ItemIndex#"); at != std::string::npos) {
        // An index that is not a number becomes -1, meaning no selection.
        index = numberOr(entry.substr(0, at), -1);
        entry.erase(0, at + 10);
    }
    const std::vector<std::string> items = commaTextToList(entry);
    // An index at or past the item count is reset to -1, e.g. index 2 with two items.
    if (index >= static_cast<int>(items.size())) index = -1;
    const std::string hint = formString(c.Hint);
    std::string text;
    // Items.Strings and ParentShowHint are written only when there are items, and ParentShowHint
    // is always the opposite of ShowHint.
    if (!items.empty()) {
        // One item a line, each with the indentation of the first.
        std::string itemLines;
        // Each item is quoted through pascalQuoted. Later items start on a new line indented like
        // the first, which the template places after "(\r      ".
        for (std::size_t i = 0; i < items.size(); ++i)
            itemLines += (i ? "\r      " : "") + pascalQuoted(items[i]);
        text = delphiFormat(std::string(kListHead) + "\r    ParentShowHint = %s\r    Items.Strings = (\r      %s\r      )",
                            {c.Name, cls, c.Left, c.Top, c.Width, c.Height, hint, showHint(c),
                             c.Hint.empty() ? "True" : "False", itemLines});
    } else {
        text = delphiFormat(kListHead, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, hint, showHint(c)});
    }
    // These are kind-specific tail properties; the default branch serves CheckedComboBox, the only
    // other kind objectText sends here.
    switch (c.Kind) {
    case K::ListBox: text += "\r    Columns = 1"; break;
    case K::RadioGroup:
        text += delphiFormat("\r    Caption = '%s'\r    ItemIndex = %d\r    Columns = 2", {formString(groupCaption), index});
        break;
    case K::ComboBox: text += delphiFormat("\r    ItemIndex = %d", {index}); break;
    default:  // checked combo box
        // Text shows the selected item, or is empty when no index is selected.
        text += delphiFormat("\r    Text = '%s'\r    Columns = 2",
                             {formString(index < 0 ? std::string() : items[static_cast<std::size_t>(index)])});
        break;
    }
    return text + "\r  end\r";
}

// Returns the whole object text with CR line ends. Kinds without a template return an empty
// string, which cutLines turns into no lines.
std::string objectText(const TCtrlSetupRec& c, const FormContext& context) {
    const std::string cls = controlClassName(c.Kind, context.skin);
    const std::string hint = formString(c.Hint);
    const std::string caption = formString(c.Caption);
    // Under the alpha skin, RzDateTimeEdit uses the plain template, and DecimalEdit writes
    // DecimalPlaces instead of a Decimal value.
    const bool alpha = context.skin == TSkinType::stAlphaCtrl;
    switch (c.Kind) {
    case K::Edit: case K::Memo: case K::IPEdit:
        return delphiFormat(kPlain, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, hint, showHint(c)});
    case K::Label:
        return delphiFormat(kLabel, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, caption, hint, showHint(c)});
    case K::CheckBox: case K::RadioButton: case K::Button:
        return delphiFormat(kCaptioned, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, caption, hint, showHint(c)});
    case K::BitBtn:
        // Glyph data is wrapped at indent 6, matching the six blanks the template puts before the
        // first data line.
        return withoutEmptyData(delphiFormat(kBitButton, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, caption,
                                                          hint, showHint(c), wrapHex(c.Data, 6)}),
                                c.Data, "Glyph.Data");
    case K::SpeedButton:
        return withoutEmptyData(delphiFormat(kSpeedButton, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, caption,
                                                            hint, showHint(c), wrapHex(c.Data, 6), c.EventText}),
                                c.Data, "Glyph.Data");
    case K::DateTimePicker: {
        const DateMode& m = dateMode(c);
        return delphiFormat(kDateTimePicker, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, m.pickerFormat,
                                              m.pickerKind, hint, showHint(c)});
    }
    case K::DatePicker:
        // DatePicker writes Caption as the Date number, or -1 when it is not a number; its mode is
        // not checked.
        return delphiFormat(kDatePicker, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, numberOr(c.Caption, -1),
                                          hint, showHint(c)});
    case K::DateTimeEditer: {
        const DateMode& m = dateMode(c);
        return delphiFormat(kDateTimeEditer, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, m.editerFormat,
                                              m.editerKind, hint, showHint(c)});
    }
    case K::RzDateTimeEdit: {
        // The mode is checked even under the alpha skin, where the plain template does not use it,
        // so a bad mode still throws.
        const DateMode& m = dateMode(c);
        if (alpha)
            return delphiFormat(kPlain, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, hint, showHint(c)});
        return delphiFormat(kDateEdit, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, m.editFormat, m.editType,
                                        hint, showHint(c)});
    }
    case K::DecimalEdit: {
        // Caption gives the decimal count, and a non-number reads as 0. Example: 2 gives a zero
        // with two decimals as Text and "Decimal = Decimal2", or "DecimalPlaces = 2" under the
        // alpha skin; 0 or less gives Text '0'.
        const int n = numberOr(c.Caption, 0);
        const std::string zero = n <= 0 ? "0" : delphiFormat("%." + std::to_string(n) + "f", {0.0});
        const std::string extra = alpha ? delphiFormat("DecimalPlaces = %d", {n})
                                        : delphiFormat("Decimal = Decimal%d", {n});
        return delphiFormat(kDecimalEdit, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, zero, extra, hint,
                                           showHint(c)});
    }
    case K::Image:
        // Picture data is wrapped at indent 8, matching the nested image object, and the image is
        // 4 smaller than its scroll box each way.
        return withoutEmptyData(delphiFormat(kImage, {c.Name, c.Left, c.Top, c.Width, c.Height, hint, showHint(c),
                                                      c.Name, cls, c.Width - 4, c.Height - 4, wrapHex(c.Data, 8)}),
                                c.Data, "Picture.Data");
    case K::PaintBox:
        return delphiFormat(kPaintBox, {c.Name, c.Left, c.Top, c.Width, c.Height, hint, showHint(c), c.Name, cls,
                                        c.Width - 4, c.Height - 4, c.EventText, context.paintHandlerNo});
    case K::ATViewer:
        return delphiFormat(kFileViewer, {c.Name, cls, c.Left, c.Top, c.Width, c.Height, hint, showHint(c),
                                          c.EventText});
    case K::ADOConnection:
        return delphiFormat(kConnection, {c.Name, cls, c.Left, c.Top});
    case K::ADOQuery:
        // A Caption of only blanks counts as empty; any other Caption is written untrimmed as the
        // extra line.
        if (!trimmed(c.Caption).empty())
            return delphiFormat(kQueryWithLine, {c.Name, cls, c.Caption, c.Left, c.Top});
        return delphiFormat(kQuery, {c.Name, cls, c.Left, c.Top});
    case K::DataSource:
        // Caption names the data set; without one, the bare connection template is used.
        if (!trimmed(c.Caption).empty())
            return delphiFormat(kDataSourceWithSet, {c.Name, cls, c.Caption, c.Left, c.Top});
        return delphiFormat(kConnection, {c.Name, cls, c.Left, c.Top});
    case K::StatusBar: {
        std::string text = delphiFormat(kStatusBarHead, {c.Name, cls});
        // A blank Caption gives an empty panel list. Otherwise Caption is the panel count, each
        // panel 200 wide, and a non-number gives no panels between the brackets.
        if (trimmed(c.Caption).empty()) return text + "    Panels = <>\r  end\r";
        text += "    Panels = <\r";
        for (int i = numberOr(c.Caption, 0); i > 0; --i) text += "      item\r        Width = 200\r      end\r";
        return text + "  >end\r";
    }
    case K::ListBox: case K::RadioGroup: case K::ComboBox: case K::CheckedComboBox:
        return listText(c, cls);
    case K::SpinEdit: case K::ADODataSet: case K::ImageList:
        break;  // nothing places these kinds
    }
    // Reached only for the kinds that break out of the switch.
    return {};
}

}  // namespace

// Escaping is delegated to pascalStringBody, so the templates can put the result between their own
// quotes.
std::string formString(const std::string& text) { return pascalStringBody(text); }

int strictNumber(const std::string& text) {
    int value = 0;
    const std::string t = trimmed(text);
    // from_chars takes an optional minus but no plus, and the trimmed text must be used up
    // completely. Example: " 12 " reads 12, while "12a", "+3", "" and values beyond int throw.
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (t.empty() || error != std::errc() || end != t.data() + t.size())
        throw FormError("'" + text + "' is not a valid integer value");
    return value;
}

int numberOr(const std::string& text, int fallback) {
    // Any FormError from strictNumber, overflow included, gives the fallback.
    try {
        return strictNumber(text);
    } catch (const FormError&) {
        return fallback;
    }
}

std::vector<std::string> controlObjectLines(const TCtrlSetupRec& control, const FormContext& context) {
    // The context's control indent goes before every line, so the caller decides how deep the
    // object text sits.
    return cutLines(objectText(control, context), context.controlIndent);
}

std::string controlDeclLine(const TCtrlSetupRec& control, const FormContext& context) {
    // Uses the same class choice as the object text, so the declaration and the object agree for
    // any skin.
    return "    " + control.Name + ": " + controlClassName(control.Kind, context.skin) + ";";
}

}  // namespace wf
