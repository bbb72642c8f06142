/*
 * Builds a dialog that imitates a parsed form. The Builder walks the object tree and creates one
 * widget per object, chosen by its preview look, placed by Left, Top, Width and Height, and given
 * colour, font, hint, enabled state and alignment. A main menu becomes the dialog's menu bar; all
 * other controls go into a client area sized from the form. Aligned children carry their Align
 * value as a dynamic property, and one AlignLayout filter on every container repositions them on
 * each resize or show.
 */
#include "workbench/ui/form_preview_dialog.h"

#include <QBitmap>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "base/text_case.h"
#include "codegen/forms/preview_classes.h"
#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// Name of the dynamic property through which build passes a control's Align value to
// AlignLayout::arrange.
const char* const kAlignProperty = "wfAlign";


// Null when the object has no property of that name.
const DfmValue* valueOf(const DfmObject& o, const char* name) {
    const DfmProperty* p = o.property(name);
    return p ? &p->value : nullptr;
}

// Only integer values count; a leading '$' marks hexadecimal, so "$1F" gives 31 and "12" gives 12.
// A missing, non-integer or unparsable value gives the fallback.
int intOf(const DfmObject& o, const char* name, int fallback) {
    const DfmValue* v = valueOf(o, name);
    if (!v || v->kind != DfmValue::Integer) return fallback;
    bool ok = false;
    const int n = v->text.rfind('$', 0) == 0 ? QString::fromStdString(v->text.substr(1)).toInt(&ok, 16)
                                               : QString::fromStdString(v->text).toInt(&ok);
    return ok ? n : fallback;
}

// Strings and identifiers give their text; any other kind, or no property, gives an empty string.
std::string textOf(const DfmObject& o, const char* name) {
    const DfmValue* v = valueOf(o, name);
    return v && (v->kind == DfmValue::String || v->kind == DfmValue::Identifier) ? v->text : std::string();
}

// Only identifiers count: True in any case gives true, any other identifier gives false, and a
// missing or non-identifier value gives the fallback.
bool flagOf(const DfmObject& o, const char* name, bool fallback) {
    const DfmValue* v = valueOf(o, name);
    if (!v || v->kind != DfmValue::Identifier) return fallback;
    return sameText(v->text, "True");
}

// The texts of a list value's items; a missing property gives an empty list.
QStringList stringsOf(const DfmObject& o, const char* name) {
    QStringList items;
    if (const DfmValue* v = valueOf(o, name))
        for (const DfmValue& item : v->listItems) items << qs(item.text);
    return items;
}

// A caption without its accelerator marks, for widgets that do not underline.
QString plainCaption(const std::string& caption) {
    QString text = qs(caption);
    // Doubled ampersands stand for a literal one, so they are parked on a placeholder character
    // while single marks are removed: "&Save && Exit" becomes "Save & Exit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Delphi colours: the system and standard names the generators write, or $00BBGGRR numbers.
std::optional<QColor> colourOf(const DfmObject& o, const char* name) {
    const DfmValue* v = valueOf(o, name);
    if (!v) return std::nullopt;
    if (v->kind == DfmValue::Identifier) {
        static const std::pair<const char*, QColor> kNamed[] = {
            {"clBtnFace", QColor(0xF0, 0xF0, 0xF0)}, {"clWindow", Qt::white},        {"clWhite", Qt::white},
            {"clBlack", Qt::black},                  {"clWindowText", Qt::black},    {"clNavy", QColor(0, 0, 0x80)},
            {"clBlue", Qt::blue},                    {"clRed", Qt::red},             {"clGreen", QColor(0, 0x80, 0)},
            {"clMaroon", QColor(0x80, 0, 0)},        {"clTeal", QColor(0, 0x80, 0x80)}, {"clGray", Qt::gray},
            {"clSilver", QColor(0xC0, 0xC0, 0xC0)},  {"clYellow", Qt::yellow},       {"clInfoBk", QColor(0xFF, 0xFF, 0xE1)},
            {"clHighlight", QColor(0, 0x78, 0xD7)},  {"clCream", QColor(0xFF, 0xFB, 0xF0)},
            {"clSkyBlue", QColor(0xA6, 0xCA, 0xF0)}, {"clMoneyGreen", QColor(0xC0, 0xDC, 0xC0)},
            {"clPurple", QColor(0x80, 0, 0x80)},     {"clOlive", QColor(0x80, 0x80, 0)},
            {"clAqua", Qt::cyan},                    {"clFuchsia", Qt::magenta},     {"clLime", Qt::green},
        };
        // Names match case-insensitively; an unknown name gives nullopt, so the widget keeps its
        // palette.
        for (const auto& [n, c] : kNamed)
            if (sameText(v->text, n)) return c;
        return std::nullopt;
    }
    if (v->kind != DfmValue::Integer) return std::nullopt;
    bool ok = false;
    const long long bgr = v->text.rfind('$', 0) == 0 ? QString::fromStdString(v->text.substr(1)).toLongLong(&ok, 16)
                                                     : QString::fromStdString(v->text).toLongLong(&ok);
    // Values outside 0 to 0xFFFFFF, negative ones included, give nullopt. The low byte is red:
    // $000080FF gives red 0xFF, green 0x80 and blue 0.
    if (!ok || bgr < 0 || bgr > 0xFFFFFF) return std::nullopt;
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

// Chinese forms name SimSun by its Chinese name. Where it is missing, a CJK font whose Latin
// letters are half width like SimSun's keeps texts as wide as the form was designed for.
QString fontFamily(const QString& name) {
    // Only these four names are substituted: the name itself is tried first, then the alternatives
    // in order, and if none is installed the name is returned unchanged, as is any other name.
    for (const char* simSun : {"宋体", "新宋体", "SimSun", "NSimSun"}) {
        if (name.compare(QString::fromUtf8(simSun), Qt::CaseInsensitive) != 0) continue;
        for (const QString& family : {name, QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                                      QStringLiteral("WenQuanYi Micro Hei Mono")})
            if (QFontDatabase::hasFamily(family)) return family;
    }
    return name;
}

void applyFont(QWidget* w, const DfmObject& o) {
    QFont font = w->font();
    bool changed = false;
    if (std::string name = textOf(o, "Font.Name"); !name.empty()) {
        font.setFamily(fontFamily(qs(name)));
        changed = true;
    }
    // Height takes precedence over Size, and its absolute value is the pixel size, so Height -12
    // and 12 both give 12 pixels; Size counts in points and only when positive.
    if (const int height = intOf(o, "Font.Height", 0); height != 0) {
        font.setPixelSize(std::abs(height));
        changed = true;
    } else if (const int size = intOf(o, "Font.Size", 0); size > 0) {
        font.setPointSize(size);
        changed = true;
    }
    if (const DfmValue* style = valueOf(o, "Font.Style"); style && style->kind == DfmValue::Set) {
        // Styles are only added to the inherited font, never cleared; any set, even an empty one,
        // counts as a change.
        for (const std::string& s : style->setItems) {
            if (sameText(s, "fsBold")) font.setBold(true);
            if (sameText(s, "fsItalic")) font.setItalic(true);
            if (sameText(s, "fsUnderline")) font.setUnderline(true);
            if (sameText(s, "fsStrikeOut")) font.setStrikeOut(true);
        }
        changed = true;
    }
    if (changed) w->setFont(font);
    // The font colour goes to the roles that labels, editable fields and buttons use for text.
    if (std::optional<QColor> c = colourOf(o, "Font.Color")) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, *c);
        p.setColor(QPalette::Text, *c);
        p.setColor(QPalette::ButtonText, *c);
        w->setPalette(p);
    }
}

// Controls that take input paint their colour as the base of their field; containers and labels as
// their background. Only those take it on to their children: an edit on a grey panel stays white,
// as a control with ParentColor off does.
bool isInputLook(PreviewLook look) {
    switch (look) {
    case PreviewLook::Edit: case PreviewLook::Memo: case PreviewLook::ComboBox: case PreviewLook::Grid:
    case PreviewLook::ListBox: case PreviewLook::DateEdit: case PreviewLook::SpinEdit:
    case PreviewLook::TreeView: case PreviewLook::ListView:
        return true;
    default:
        return false;
    }
}

void applyColour(QWidget* w, const DfmObject& o, PreviewLook look) {
    if (std::optional<QColor> c = colourOf(o, "Color")) {
        QPalette p = w->palette();
        // Input looks take the colour as their field's base, which they paint themselves; other
        // looks need autofill to paint the window role.
        p.setColor(isInputLook(look) ? QPalette::Base : QPalette::Window, *c);
        w->setPalette(p);
        if (!isInputLook(look)) w->setAutoFillBackground(true);
    }
}

// A button's glyph: the bitmap stream of Glyph.Data (its size, then a BMP file), the first of its
// NumGlyphs images, transparent where it has the colour of its bottom-left pixel.
QIcon glyphOf(const DfmObject& o) {
    const DfmValue* data = valueOf(o, "Glyph.Data");
    if (!data || data->kind != DfmValue::Binary) return {};
    // The binary value is hex text; after decoding, the first four bytes are the size and the rest
    // is read as a BMP, and anything too short or unreadable gives an empty icon.
    const QByteArray bytes = QByteArray::fromHex(QByteArray::fromStdString(data->text));
    QImage image;
    if (bytes.size() <= 4 || !image.loadFromData(bytes.mid(4), "BMP") || image.isNull()) return {};
    const int count = std::max(1, intOf(o, "NumGlyphs", 1));
    // The strip holds NumGlyphs images side by side, at least one: a 64-pixel-wide strip with
    // NumGlyphs 4 keeps the left 16 pixels.
    image = image.copy(0, 0, image.width() / count, image.height());
    QPixmap pixmap = QPixmap::fromImage(image);
    // Every pixel of the bottom-left pixel's colour becomes transparent.
    pixmap.setMask(pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1)));
    return QIcon(pixmap);
}

// A label that sizes itself takes the width of its text; a right-justified one keeps its right edge.
void autoSizeLabel(QLabel* label, const DfmObject& o) {
    // AutoSize defaults to on; a wrapping label keeps its designed width.
    if (!flagOf(o, "AutoSize", true) || flagOf(o, "WordWrap", false)) return;
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    QRect g = label->geometry();
    // A right-justified label keeps its right edge: at left 10 and width 60 its right is 69, so a
    // 40-pixel text moves its left to 30.
    if (sameText(textOf(o, "Alignment"), "taRightJustify")) g.setLeft(g.right() + 1 - width);
    g.setWidth(width);
    label->setGeometry(g);
}

// Each axis keeps the fallback's part unless the object names one: taCenter with a fallback of
// left and top gives horizontal centre and top.
Qt::Alignment alignmentOf(const DfmObject& o, Qt::Alignment fallback) {
    Qt::Alignment horizontal = fallback & Qt::AlignHorizontal_Mask;
    Qt::Alignment vertical = fallback & Qt::AlignVertical_Mask;
    const std::string a = textOf(o, "Alignment");
    if (sameText(a, "taCenter")) horizontal = Qt::AlignHCenter;
    if (sameText(a, "taRightJustify")) horizontal = Qt::AlignRight;
    if (sameText(a, "taLeftJustify")) horizontal = Qt::AlignLeft;
    const std::string l = textOf(o, "Layout");
    if (sameText(l, "tlCenter")) vertical = Qt::AlignVCenter;
    if (sameText(l, "tlBottom")) vertical = Qt::AlignBottom;
    if (sameText(l, "tlTop")) vertical = Qt::AlignTop;
    return horizontal | vertical;
}

// Lays out the aligned children of a container the way the platform does: top, bottom, left and
// right edges first, in creation order, then the client-aligned ones in what is left.
class AlignLayout : public QObject {
public:
    using QObject::QObject;
    static void arrange(QWidget* container) {
        QRect room = container->contentsRect();
        // A group box reserves at least one font height at the top for its caption.
        if (auto* box = qobject_cast<QGroupBox*>(container)) room.setTop(std::max(room.top(), box->fontMetrics().height()));
        const QObjectList children = container->children();
        // One pass per edge in this order, each over all children in creation order, and every
        // placed control shrinks room on its side. In a 400×300 room, an alTop of height 30 and an
        // alBottom of height 20 take rows 0–29 and 280–299, and an alClient gets the 250 rows
        // between.
        for (const char* edge : {"alTop", "alBottom", "alLeft", "alRight", "alClient"}) {
            for (QObject* child : children) {
                auto* w = qobject_cast<QWidget*>(child);
                if (!w || w->property(kAlignProperty).toString() != QLatin1String(edge)) continue;
                const QRect g = w->geometry();
                if (!std::strcmp(edge, "alTop")) {
                    w->setGeometry(room.left(), room.top(), room.width(), g.height());
                    room.setTop(room.top() + g.height());
                } else if (!std::strcmp(edge, "alBottom")) {
                    w->setGeometry(room.left(), room.bottom() - g.height() + 1, room.width(), g.height());
                    room.setBottom(room.bottom() - g.height());
                } else if (!std::strcmp(edge, "alLeft")) {
                    w->setGeometry(room.left(), room.top(), g.width(), room.height());
                    room.setLeft(room.left() + g.width());
                } else if (!std::strcmp(edge, "alRight")) {
                    w->setGeometry(room.right() - g.width() + 1, room.top(), g.width(), room.height());
                    room.setRight(room.right() - g.width());
                } else {
                    // Each client-aligned child gets all of the remaining room; room does not
                    // shrink after it.
                    w->setGeometry(room);
                }
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Show is handled too, so the first layout happens once the container is visible;
        // returning false lets the widget process the event as usual.
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(watched)) arrange(w);
        return false;
    }
};

// A group box as the platform draws it: an etched frame whose top line runs through the middle of
// the caption, which stands a little in from the left.
class EtchedGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        // The frame starts half a font height down so its top line runs through the caption; a
        // light copy one pixel down and right, under the mid-coloured frame, gives the etched
        // look.
        const QRect frame = rect().adjusted(0, metrics.height() / 2, -2, -2);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.translated(1, 1));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame);
        if (title().isEmpty()) return;
        // The caption box starts 8 pixels in and is as wide as the title without ampersands plus
        // 4. Filling it with the window colour blanks the frame line behind the text, and mnemonic
        // drawing underlines the accelerator.
        const QRect caption(8, 0, metrics.horizontalAdvance(QString(title()).remove(QLatin1Char('&'))) + 4,
                            metrics.height());
        painter.fillRect(caption, palette().color(QPalette::Window));
        style()->drawItemText(&painter, caption, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                              title(), QPalette::WindowText);
    }
};

QGroupBox* newGroupBox(const std::string& caption, QWidget* parent) {
    return new EtchedGroupBox(QString::fromStdString(caption), parent);
}

// Walks the object tree into widgets for one dialog. form_ is a reference, so the form must
// outlive the builder; the one AlignLayout it creates is parented to the dialog and serves every
// container.
class Builder {
public:
    Builder(QDialog* dialog, const DfmObject& form) : dialog_(dialog), form_(form), layout_(new AlignLayout(dialog)) {}

    void buildChildren(const DfmObject& o, QWidget* container) {
        // The filter makes this container rearrange its aligned children on resize and show.
        container->installEventFilter(layout_);
        for (const DfmObject& child : o.children) build(child, container);
    }

    void buildMenu(const DfmObject& mainMenu, QMenuBar* bar) {
        bar->setObjectName(qs(mainMenu.name));
        // Each top-level menu item becomes a menu of the bar, filled by addMenuItem.
        for (const DfmObject& item : mainMenu.children) addMenuItem(item, bar->addMenu(qs(textOf(item, "Caption"))));
    }

private:
    QDialog* dialog_;
    const DfmObject& form_;
    AlignLayout* layout_;

    // A control bound to an action shows the action's caption when it has none of its own.
    std::string captionOf(const DfmObject& o) const {
        std::string caption = textOf(o, "Caption");
        const std::string actionName = textOf(o, "Action");
        // A control without a caption whose Action names an object found in the form takes that
        // object's caption; an unknown name leaves the caption empty.
        if (caption.empty() && !actionName.empty())
            if (const DfmObject* action = form_.findChild(actionName)) caption = textOf(*action, "Caption");
        return caption;
    }

    void addMenuItem(const DfmObject& item, QMenu* menu) {
        menu->setObjectName(qs(item.name));
        for (const DfmObject& sub : item.children) {
            const std::string caption = captionOf(sub);
            // A caption of "-" is a separator, an item with children is a submenu built
            // recursively, and any other item is an action with no handler.
            if (caption == "-") {
                menu->addSeparator()->setObjectName(qs(sub.name));
            } else if (!sub.children.empty()) {
                addMenuItem(sub, menu->addMenu(qs(caption)));
            } else {
                QAction* action = menu->addAction(qs(caption));
                action->setObjectName(qs(sub.name));
            }
        }
    }

    static void place(QWidget* w, const DfmObject& o, int width, int height) {
        // Left and Top default to 0; Width and Height default to the size passed for each look.
        w->setGeometry(intOf(o, "Left", 0), intOf(o, "Top", 0), intOf(o, "Width", width), intOf(o, "Height", height));
    }

    void build(const DfmObject& o, QWidget* parent) {
        // Classes without a preview look get the placeholder; menu objects are skipped because
        // buildMenu already put them on the dialog's bar.
        const PreviewLook look = previewLookOf(o.className).value_or(PreviewLook::Placeholder);
        if (look == PreviewLook::MainMenu || look == PreviewLook::MenuItem) return;  // the form shows the menu
        QWidget* w = create(o, look, parent);
        w->setObjectName(qs(o.name));
        // Non-visual icons take no colour, font, alignment, hint or enabled state.
        if (look != PreviewLook::NonVisual) {
            applyColour(w, o, look);
            applyFont(w, o);
            if (look == PreviewLook::Label) autoSizeLabel(static_cast<QLabel*>(w), o);
            std::string align = textOf(o, "Align");
            // Status and tool bars align to the bottom and top when the form names no Align;
            // alNone is not stored, so such controls stay where Left and Top put them.
            if (align.empty() && look == PreviewLook::StatusBar) align = "alBottom";
            if (align.empty() && look == PreviewLook::ToolBar) align = "alTop";
            if (!align.empty() && !sameText(align, "alNone")) w->setProperty(kAlignProperty, qs(align));
            if (std::string hint = textOf(o, "Hint"); !hint.empty()) w->setToolTip(qs(hint));
            if (!flagOf(o, "Enabled", true)) w->setEnabled(false);
        }
        // A page control's children become tabs, and a radio group's buttons were already made in
        // create, so only the other looks build their children here.
        if (look == PreviewLook::PageControl) {
            buildPages(o, static_cast<QTabWidget*>(w));
        } else if (look == PreviewLook::RadioGroup) {
            // its items are its content
        } else {
            buildChildren(o, w);
        }
        // Each widget is shown explicitly, since a child created under an already visible parent
        // would otherwise stay hidden.
        w->show();
    }

    void buildPages(const DfmObject& o, QTabWidget* tabs) {
        QWidget* active = nullptr;
        // Every child becomes a tab, whatever its class; the tab whose name matches ActivePage in
        // any case becomes current, otherwise the tab widget keeps its default.
        for (const DfmObject& sheet : o.children) {
            auto* page = new QWidget;
            page->setObjectName(qs(sheet.name));
            applyColour(page, sheet, PreviewLook::TabSheet);
            tabs->addTab(page, qs(textOf(sheet, "Caption")));
            buildChildren(sheet, page);
            if (sameText(sheet.name, textOf(o, "ActivePage"))) active = page;
        }
        if (active) tabs->setCurrentWidget(active);
    }

    QWidget* create(const DfmObject& o, PreviewLook look, QWidget* parent) {
        const std::string caption = captionOf(o);
        switch (look) {
        case PreviewLook::Panel:
        case PreviewLook::ScrollBox:
        case PreviewLook::ToolBar: {
            auto* panel = new QLabel(parent);  // a label, so that a caption shows in the middle
            // A panel gets a raised frame unless BevelOuter is bvNone, and a sunken one for
            // bvLowered, so an absent BevelOuter counts as raised; a scroll box is always sunken
            // and a tool bar has no frame.
            const std::string outer = textOf(o, "BevelOuter");
            if (look == PreviewLook::Panel && !sameText(outer, "bvNone"))
                panel->setFrameStyle(QFrame::Panel | (sameText(outer, "bvLowered") ? QFrame::Sunken : QFrame::Raised));
            if (look == PreviewLook::ScrollBox) panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            panel->setText(plainCaption(caption));
            panel->setAlignment(alignmentOf(o, Qt::AlignCenter));
            place(panel, o, 185, 41);
            return panel;
        }
        case PreviewLook::GroupBox: {
            auto* box = newGroupBox(caption, parent);
            place(box, o, 185, 105);
            return box;
        }
        case PreviewLook::RadioGroup: {
            auto* box = newGroupBox(caption, parent);
            auto* grid = new QGridLayout(box);
            const QStringList items = stringsOf(o, "Items.Strings");
            const int columns = std::max(1, intOf(o, "Columns", 1));
            // Items fill column by column: 5 items in 2 columns give 3 rows, with items 0 to 2 in
            // the first column and 3 and 4 in the second. With no items no buttons are made.
            const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
            for (int i = 0; i < items.size(); ++i) {
                auto* radio = new QRadioButton(items[i], box);
                // The default ItemIndex of -1 leaves every button unchecked.
                radio->setChecked(i == intOf(o, "ItemIndex", -1));
                grid->addWidget(radio, rows ? i % rows : 0, rows ? i / rows : 0);
            }
            place(box, o, 185, 105);
            return box;
        }
        case PreviewLook::Label: {
            auto* label = new QLabel(plainCaption(caption), parent);
            label->setAlignment(alignmentOf(o, Qt::AlignLeft | Qt::AlignTop));
            label->setWordWrap(flagOf(o, "WordWrap", false));
            // A label paints its background when Transparent is off or it has its own Color.
            if (!flagOf(o, "Transparent", true) || valueOf(o, "Color")) label->setAutoFillBackground(true);
            place(label, o, 60, 13);
            return label;
        }
        case PreviewLook::Edit: {
            auto* edit = new QLineEdit(qs(textOf(o, "Text")), parent);
            edit->setReadOnly(flagOf(o, "ReadOnly", false));
            // Any PasswordChar other than empty or "#0" switches the edit to masked input.
            if (!textOf(o, "PasswordChar").empty() && textOf(o, "PasswordChar") != "#0") edit->setEchoMode(QLineEdit::Password);
            place(edit, o, 121, 21);
            return edit;
        }
        case PreviewLook::Memo: {
            auto* memo = new QPlainTextEdit(parent);
            memo->setPlainText(stringsOf(o, "Lines.Strings").join(QLatin1Char('\n')));
            memo->setReadOnly(flagOf(o, "ReadOnly", false));
            place(memo, o, 185, 89);
            return memo;
        }
        case PreviewLook::ComboBox: {
            auto* combo = new QComboBox(parent);
            combo->addItems(stringsOf(o, "Items.Strings"));
            // Every style other than csDropDownList is editable and shows Text; a drop-down list
            // selects ItemIndex instead, and -1 selects nothing.
            if (!sameText(textOf(o, "Style"), "csDropDownList")) {
                combo->setEditable(true);
                combo->setEditText(qs(textOf(o, "Text")));
            } else {
                combo->setCurrentIndex(intOf(o, "ItemIndex", -1));
            }
            place(combo, o, 145, 21);
            return combo;
        }
        case PreviewLook::CheckBox: {
            auto* check = new QCheckBox(qs(caption), parent);
            // Either the Checked flag or a State of cbChecked checks the box.
            check->setChecked(flagOf(o, "Checked", false) || sameText(textOf(o, "State"), "cbChecked"));
            place(check, o, 97, 17);
            return check;
        }
        case PreviewLook::RadioButton: {
            auto* radio = new QRadioButton(qs(caption), parent);
            radio->setChecked(flagOf(o, "Checked", false));
            place(radio, o, 113, 17);
            return radio;
        }
        case PreviewLook::Button: {
            QAbstractButton* button;
            const QIcon glyph = glyphOf(o);
            // These three classes become tool buttons, flat when Flat is True and showing only the
            // icon when they have no caption; every other button is a push button.
            if (sameText(o.className, "TSpeedButton") || sameText(o.className, "TsSpeedButton") ||
                sameText(o.className, "TToolButton")) {
                auto* tool = new QToolButton(parent);
                tool->setText(qs(caption));
                tool->setAutoRaise(flagOf(o, "Flat", false));
                tool->setToolButtonStyle(caption.empty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
                button = tool;
            } else {
                button = new QPushButton(qs(caption), parent);
            }
            if (!glyph.isNull()) {
                button->setIcon(glyph);
                // The icon size is the glyph's first available size, or 16×16 when it lists none.
                button->setIconSize(glyph.availableSizes().value(0, QSize(16, 16)));
            }
            place(button, o, 75, 25);
            return button;
        }
        case PreviewLook::PageControl: {
            auto* tabs = new QTabWidget(parent);
            place(tabs, o, 289, 193);
            return tabs;
        }
        case PreviewLook::TabSheet: {
            auto* page = new QWidget(parent);
            place(page, o, 281, 165);
            return page;
        }
        case PreviewLook::Grid: {
            auto* grid = new QTableWidget(parent);
            // Any class whose name contains "DB" is treated as a data grid.
            const bool dataGrid = o.className.find("DB") != std::string::npos;
            const DfmValue* columns = valueOf(o, "Columns");
            // A Columns collection gives one column per item, titled by Title.Caption or else
            // FieldName, and 64 pixels wide unless Width says otherwise.
            if (columns && columns->kind == DfmValue::Collection) {
                grid->setColumnCount(static_cast<int>(columns->collection.size()));
                for (int i = 0; i < grid->columnCount(); ++i) {
                    DfmObject item;
                    item.properties = columns->collection[static_cast<std::size_t>(i)].properties;
                    std::string title = textOf(item, "Title.Caption");
                    if (title.empty()) title = textOf(item, "FieldName");
                    grid->setHorizontalHeaderItem(i, new QTableWidgetItem(qs(title)));
                    grid->setColumnWidth(i, intOf(item, "Width", 64));
                }
            } else if (dataGrid) {
                // A data grid without columns shows one empty column until its data set opens.
                grid->setColumnCount(1);
                grid->setHorizontalHeaderItem(0, new QTableWidgetItem(QString()));
                grid->setColumnWidth(0, 64);
            } else {
                // A string grid: its fixed rows and columns are the headers, without numbers.
                const int fixedRows = intOf(o, "FixedRows", 1), fixedCols = intOf(o, "FixedCols", 1);
                // Fixed rows and columns become the headers, so they are subtracted: the defaults
                // ColCount 5 and FixedCols 1 give 4 data columns, and a header is hidden when its
                // fixed count is 0.
                grid->setColumnCount(std::max(0, intOf(o, "ColCount", 5) - fixedCols));
                grid->setRowCount(std::max(0, intOf(o, "RowCount", 5) - fixedRows));
                for (int i = 0; i < grid->columnCount(); ++i)
                    grid->setHorizontalHeaderItem(i, new QTableWidgetItem(QString()));
                for (int i = 0; i < grid->rowCount(); ++i) grid->setVerticalHeaderItem(i, new QTableWidgetItem(QString()));
                grid->horizontalHeader()->setDefaultSectionSize(intOf(o, "DefaultColWidth", 64));
                grid->horizontalHeader()->setVisible(fixedRows > 0);
                grid->verticalHeader()->setVisible(fixedCols > 0);
            }
            grid->verticalHeader()->setDefaultSectionSize(intOf(o, "DefaultRowHeight", 18));
            if (dataGrid) {
                // One blank row below the titles, as a grid shows while its data set is closed.
                // Titles and the indicator column are on unless the options leave them out; the
                // indicator is narrow and blank.
                grid->setRowCount(1);
                grid->setVerticalHeaderItem(0, new QTableWidgetItem(QString()));
                const DfmValue* options = valueOf(o, "Options");
                const auto has = [options](const char* option) {
                    // An absent or non-set Options counts as having every option, so titles and
                    // indicator then both show.
                    if (!options || options->kind != DfmValue::Set) return true;
                    return std::any_of(options->setItems.begin(), options->setItems.end(),
                                       [option](const std::string& item) { return sameText(item, option); });
                };
                grid->horizontalHeader()->setVisible(has("dgTitles"));
                grid->verticalHeader()->setVisible(has("dgIndicator"));
                // The indicator column is 11 pixels wide and painted in the base colour, so it
                // looks blank.
                grid->verticalHeader()->setFixedWidth(11);
                QPalette p = grid->verticalHeader()->palette();
                p.setColor(QPalette::Window, p.color(QPalette::Base));
                grid->verticalHeader()->setPalette(p);
            }
            place(grid, o, 320, 120);
            return grid;
        }
        case PreviewLook::ListBox: {
            auto* list = new QListWidget(parent);
            list->addItems(stringsOf(o, "Items.Strings"));
            place(list, o, 121, 97);
            return list;
        }
        case PreviewLook::DateEdit: {
            auto* date = new QDateEdit(QDate::currentDate(), parent);
            date->setCalendarPopup(true);
            date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
            // Only classes whose name contains "Edit" are blanked: the date is set to the minimum,
            // which the special text shows as a single space.
            if (o.className.find("Edit") != std::string::npos) {
                // A date edit (unlike a picker) is empty until a date is typed or chosen.
                date->setSpecialValueText(QStringLiteral(" "));
                date->setDate(date->minimumDate());
            }
            place(date, o, 186, 21);
            return date;
        }
        case PreviewLook::SpinEdit: {
            auto* spin = new QSpinBox(parent);
            // The maximum is raised to the minimum when smaller: MinValue 10 with MaxValue 5 gives
            // the range 10 to 10.
            spin->setRange(intOf(o, "MinValue", 0), std::max(intOf(o, "MinValue", 0), intOf(o, "MaxValue", 1000000)));
            spin->setValue(intOf(o, "Value", 0));
            place(spin, o, 121, 22);
            return spin;
        }
        case PreviewLook::Image: {
            auto* image = new QLabel(parent);
            image->setFrameStyle(QFrame::Box | QFrame::Plain);
            image->setStyleSheet(QStringLiteral("QLabel { border: 1px dashed #a0a0a0; }"));
            place(image, o, 105, 105);
            return image;
        }
        case PreviewLook::Bevel:
        case PreviewLook::Splitter: {
            auto* line = new QFrame(parent);
            const std::string shape = textOf(o, "Shape");
            if (look == PreviewLook::Splitter)
                line->setFrameStyle(QFrame::Panel | QFrame::Raised);
            else if (sameText(shape, "bsTopLine") || sameText(shape, "bsBottomLine"))
                line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
            else if (sameText(shape, "bsLeftLine") || sameText(shape, "bsRightLine"))
                line->setFrameStyle(QFrame::VLine | QFrame::Sunken);
            else
                line->setFrameStyle(QFrame::Box | QFrame::Sunken);
            place(line, o, 50, 50);
            return line;
        }
        case PreviewLook::StatusBar: {
            auto* bar = new QStatusBar(parent);
            bar->showMessage(qs(textOf(o, "SimpleText")));
            // Its panels, sunken, at their widths.
            if (const DfmValue* panels = valueOf(o, "Panels"); panels && panels->kind == DfmValue::Collection)
                for (const DfmCollectionItem& item : panels->collection) {
                    DfmObject panel;
                    panel.properties = item.properties;
                    auto* label = new QLabel(qs(textOf(panel, "Text")), bar);
                    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                    label->setFixedWidth(intOf(panel, "Width", 50));
                    bar->addWidget(label);
                }
            place(bar, o, 200, 19);
            return bar;
        }
        case PreviewLook::ProgressBar: {
            auto* bar = new QProgressBar(parent);
            bar->setValue(intOf(o, "Position", 0));
            place(bar, o, 150, 17);
            return bar;
        }
        case PreviewLook::TrackBar: {
            auto* slider = new QSlider(sameText(textOf(o, "Orientation"), "trVertical") ? Qt::Vertical : Qt::Horizontal, parent);
            place(slider, o, 150, 45);
            return slider;
        }
        case PreviewLook::TreeView:
        case PreviewLook::ListView: {
            auto* tree = new QTreeWidget(parent);
            tree->setHeaderHidden(look == PreviewLook::TreeView);
            place(tree, o, 121, 97);
            return tree;
        }
        case PreviewLook::NonVisual: {
            // The designer's icon for a component that has no window of its own.
            auto* icon = new QLabel(parent);
            // The icon text is the three letters after the first of the class name: TTimer shows
            // Tim.
            QString letters = qs(o.className).mid(1, 3);
            icon->setText(letters);
            icon->setAlignment(Qt::AlignCenter);
            icon->setFrameStyle(QFrame::Panel | QFrame::Raised);
            icon->setToolTip(qs(o.name + ": " + o.className));
            icon->setStyleSheet(QStringLiteral("QLabel { background: #e8e8e8; font-size: 9px; }"));
            // The icon is always 28 by 28 at Left and Top, whatever Width and Height say.
            icon->setGeometry(intOf(o, "Left", 0), intOf(o, "Top", 0), 28, 28);
            return icon;
        }
        // These looks have no widget of their own here and end up as placeholders.
        case PreviewLook::Form:
        case PreviewLook::MainMenu:
        case PreviewLook::MenuItem:
        case PreviewLook::Placeholder:
            break;
        }
        // A class the preview has no look for: a labelled outline where it sits.
        auto* placeholder = new QLabel(qs(o.className + "\n" + o.name), parent);
        // The dynamic property marks the widget so placeholders can be told apart from built
        // controls.
        placeholder->setProperty("wfPlaceholder", true);
        placeholder->setAlignment(Qt::AlignCenter);
        placeholder->setStyleSheet(QStringLiteral("QLabel { border: 1px dashed #c04040; color: #c04040; }"));
        place(placeholder, o, 100, 41);
        return placeholder;
    }
};

}  // namespace

std::unique_ptr<QDialog> buildFormPreview(const DfmObject& form, QWidget* parent) {
    // The caller owns the returned dialog, and every widget built here is parented within it.
    auto dialog = std::make_unique<QDialog>(parent);
    dialog->setObjectName(qs(form.name));
    dialog->setWindowTitle(plainCaption(textOf(form, "Caption")));
    Builder builder(dialog.get(), form);

    auto* layout = new QVBoxLayout(dialog.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Only the first main menu among the form's direct children becomes the menu bar.
    for (const DfmObject& child : form.children) {
        if (previewLookOf(child.className) == PreviewLook::MainMenu) {
            auto* bar = new QMenuBar(dialog.get());
            builder.buildMenu(child, bar);
            layout->setMenuBar(bar);
            break;
        }
    }
    auto* client = new QWidget(dialog.get());
    client->setObjectName(QStringLiteral("ClientArea"));
    applyColour(client, form, PreviewLook::Form);
    // A form without Color gets the same light grey as clBtnFace in the colour table.
    if (!valueOf(form, "Color")) {
        QPalette p = client->palette();
        p.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
        client->setPalette(p);
        client->setAutoFillBackground(true);
    }
    applyFont(client, form);
    // ClientWidth and ClientHeight win over Width and Height, with 400 by 300 when neither is
    // given.
    const int width = intOf(form, "ClientWidth", intOf(form, "Width", 400));
    const int height = intOf(form, "ClientHeight", intOf(form, "Height", 300));
    // The minimum size is the designed client size, capped at 1600 by 1200.
    client->setMinimumSize(std::min(width, 1600), std::min(height, 1200));
    layout->addWidget(client);
    builder.buildChildren(form, client);
    // Resizing to the designed size and arranging at once lays out the aligned controls before any
    // show or resize event reaches the filter.
    client->resize(width, height);
    AlignLayout::arrange(client);
    return dialog;
}

}  // namespace wf::ui
