/*
 * Builds the object page's three docks. The property panel holds a two-column sheet, a hidden
 * proposals area and a name and hint label pair. The output panel holds two Pascal editors in a
 * vertical splitter, and the form-text one shows only together with form text. The result panel
 * holds a read-only log that can collapse to its title bar. The editing commands and
 * `EditorCommands` reach the editors through `activeEditor`, which uses the focus history kept by
 * `addEditActions`.
 */
#include "workbench/ui/dock_panels.h"

#include "workbench/ui/editor_commands.h"

#include <Qsci/qscilexerpascal.h>
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <functional>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace wf::ui {

namespace {

QsciScintilla* pascalEditor(QWidget* parent, const char* objectName) {
    auto* e = new QsciScintilla(parent);
    e->setObjectName(QString::fromUtf8(objectName));
    e->setUtf8(true);
    auto* lexer = new QsciLexerPascal(e);
    lexer->setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    e->setLexer(lexer);
    e->setMarginType(0, QsciScintilla::NumberMargin);
    // The width of "00000" leaves room for five-digit line numbers.
    e->setMarginWidth(0, QStringLiteral("00000"));
    e->setFolding(QsciScintilla::BoxedTreeFoldStyle);
    e->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    e->setTabWidth(2);
    e->setIndentationsUseTabs(false);
    return e;
}

}  // namespace

PropertyPanel::PropertyPanel(QWidget* parent) : QDockWidget(QStringLiteral("属性"), parent) {
    setObjectName(QStringLiteral("dpProperty"));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    auto* body = new QWidget(this);
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(2);
    sheet_ = new QTreeWidget(body);
    sheet_->setObjectName(QStringLiteral("tvProperties"));
    sheet_->setColumnCount(2);
    sheet_->setHeaderHidden(true);
    sheet_->setRootIsDecorated(false);
    sheet_->setColumnWidth(0, 120);
    // Stretch 1 gives the sheet all spare height, keeping the labels and proposals at their
    // natural size.
    col->addWidget(sheet_, 1);
    proposals_ = new QWidget(body);
    proposals_->setObjectName(QStringLiteral("pnlProposals"));
    new QVBoxLayout(proposals_);
    proposals_->hide();
    col->addWidget(proposals_);
    name_ = new QLabel(body);
    QFont bold = name_->font();
    bold.setBold(true);
    name_->setFont(bold);
    hint_ = new QLabel(body);
    hint_->setWordWrap(true);
    // Reserves two lines so that short and long hints do not resize the sheet.
    hint_->setMinimumHeight(hint_->fontMetrics().lineSpacing() * 2);
    hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {name_, hint_}) l->setContentsMargins(4, 0, 4, 0);
    col->addWidget(name_);
    col->addWidget(hint_);
    setWidget(body);
}

void PropertyPanel::setDescription(const QString& name, const QString& hint) {
    name_->setText(name);
    hint_->setText(hint);
}

OutputPanel::OutputPanel(QWidget* parent) : QDockWidget(QStringLiteral("输出"), parent) {
    setObjectName(QStringLiteral("dpOutput"));
    setFeatures(DockWidgetClosable | DockWidgetMovable | DockWidgetFloatable);
    auto* body = new QWidget(this);
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    toolBar_ = new QToolBar(body);
    toolBar_->setObjectName(QStringLiteral("tbEditor"));
    toolBar_->setIconSize(QSize(16, 16));
    col->addWidget(toolBar_);
    splitter_ = new QSplitter(Qt::Vertical, body);
    unitEditor_ = pascalEditor(splitter_, "edtUnit");
    formEditor_ = pascalEditor(splitter_, "edtForm");
    splitter_->addWidget(unitEditor_);
    splitter_->addWidget(formEditor_);
    for (QsciScintilla* e : {unitEditor_, formEditor_}) EditorCommands::prepareEditor(e);
    // The callback is evaluated at each use, so the shared commands act on whichever editor is
    // active at that moment.
    commands_ = new EditorCommands([this] { return activeEditor(); }, this);
    col->addWidget(splitter_, 1);
    setWidget(body);
    // The form-text editor starts hidden until `showFormText` is called.
    setFormTextVisible(false);
}

void OutputPanel::addPreviewAction(QAction* preview) {
    previewSeparator_ = toolBar_->addSeparator();
    preview_ = preview;
    toolBar_->addAction(preview_);
    // `isVisibleTo(splitter_)` reads the editor's own visibility flag even while the dock itself
    // is hidden, so the new preview action and separator match it.
    setFormTextVisible(formEditor_->isVisibleTo(splitter_));
}

void OutputPanel::setFormTextVisible(bool visible) {
    formEditor_->setVisible(visible);
    // With one widget left the splitter shows no handle, so hiding the editor hides it too.
    if (previewSeparator_) previewSeparator_->setVisible(visible);
    if (preview_) preview_->setVisible(visible);
}

void OutputPanel::showUnitText(const QString& text) { unitEditor_->setText(text); }

void OutputPanel::showFormText(const QString& text) {
    formEditor_->setText(text);
    setFormTextVisible(true);
}

void OutputPanel::hideFormText() { setFormTextVisible(false); }

QsciScintilla* OutputPanel::activeEditor() const {
    if (formEditor_->hasFocus()) return formEditor_;
    if (unitEditor_->hasFocus()) return unitEditor_;
    // Focus wins first, then the last-focused editor if it is still visible, and otherwise the
    // unit editor. For example, if the form editor last had focus and form text was then hidden,
    // the unit editor is returned.
    return lastEditor_ && lastEditor_->isVisible() ? lastEditor_ : unitEditor_;
}

void OutputPanel::addEditActions() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Remembers the last editor to hold focus, so toolbar clicks, which take focus away, still
        // target it.
        if (now == unitEditor_ || now == formEditor_) lastEditor_ = static_cast<QsciScintilla*>(now);
    });
    struct EditCommand {
        const char* caption;
        bool onToolBar;
        std::function<void(QsciScintilla*)> run;
    };
    // A null caption marks a separator; `onToolBar` decides whether the separator, or the action,
    // also goes on the toolbar as well as in the popup.
    const EditCommand commands[] = {
        {"撤销(&U)", true, [](QsciScintilla* e) { e->undo(); }},
        {"重做(&R)", true, [](QsciScintilla* e) { e->redo(); }},
        {nullptr, true, {}},
        {"剪切(&T)", true, [](QsciScintilla* e) { e->cut(); }},
        {"复制(&C)", true, [](QsciScintilla* e) { e->copy(); }},
        {"粘贴(&P)", true, [](QsciScintilla* e) { e->paste(); }},
        {"删除(&D)", false, [](QsciScintilla* e) { e->removeSelectedText(); }},
        {nullptr, false, {}},
        {"全选(&A)", false, [](QsciScintilla* e) { e->selectAll(); }},
        {"选择当前行(&L)", false,
         [](QsciScintilla* e) {
             int line = 0, index = 0;
             e->getCursorPosition(&line, &index);
             // Selects from column 0 of the line to column 0 of the next, so the line end is
             // included.
             e->setSelection(line, 0, line + 1, 0);
         }},
        {"删除当前行(&E)", false, [](QsciScintilla* e) { e->SendScintilla(QsciScintilla::SCI_LINEDELETE); }},
        {"清空(&Q)", false, [](QsciScintilla* e) { e->clear(); }},
    };
    auto* popup = new QMenu(this);
    popup->setObjectName(QStringLiteral("pmEditor"));
    toolBar_->addSeparator();
    for (const EditCommand& c : commands) {
        if (!c.caption) {
            popup->addSeparator();
            if (c.onToolBar) toolBar_->addSeparator();
            continue;
        }
        auto* a = new QAction(QString::fromUtf8(c.caption), this);
        // The lambda takes a copy of `run` because `commands` is a local array that ends with this
        // function.
        auto run = c.run;
        connect(a, &QAction::triggered, this, [this, run] { run(activeEditor()); });
        popup->addAction(a);
        if (c.onToolBar) toolBar_->addAction(a);
    }
    popup->addSeparator();
    for (QAction* a : commands_->actions()) {
        // Null entries in the shared command list stand for separators.
        if (a)
            popup->addAction(a);
        else
            popup->addSeparator();
    }
    popup->addSeparator();
    auto* readOnly = popup->addAction(QStringLiteral("只读(&O)"));
    readOnly->setCheckable(true);
    connect(readOnly, &QAction::triggered, this, [this](bool on) { activeEditor()->setReadOnly(on); });
    // The check mark is refreshed on each opening because it mirrors whichever editor is active
    // then.
    connect(popup, &QMenu::aboutToShow, this, [this, readOnly] { readOnly->setChecked(activeEditor()->isReadOnly()); });
    for (QsciScintilla* e : {unitEditor_, formEditor_}) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(e, &QWidget::customContextMenuRequested, this, [this, e, popup](const QPoint& pos) {
            // Right-clicking makes that editor the target of the shared popup's commands even
            // without focus.
            lastEditor_ = e;
            popup->popup(e->mapToGlobal(pos));
        });
    }
}

ResultPanel::ResultPanel(QWidget* parent) : QDockWidget(QStringLiteral("输出结果"), parent) {
    setObjectName(QStringLiteral("dpResult"));
    setFeatures(DockWidgetClosable | DockWidgetMovable);
    log_ = new QsciScintilla(this);
    log_->setObjectName(QStringLiteral("edtResult"));
    log_->setUtf8(true);
    log_->setReadOnly(true);
    // Zero width for margins 0 to 4 leaves the log without line numbers or fold markers.
    for (int m = 0; m < 5; ++m) log_->setMarginWidth(m, 0);
    log_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setWidget(log_);
    setAutoHide(true);
}

void ResultPanel::appendLine(const QString& line) {
    log_->append(line + QLatin1Char('\n'));
    // After the appended newline, the last line is empty; moving the cursor there and scrolling
    // keeps the newest text in view.
    log_->setCursorPosition(log_->lines() - 1, 0);
    log_->ensureCursorVisible();
    // Paints at once rather than waiting for the event loop, so lines appear during long-running
    // work.
    log_->repaint();
}

void ResultPanel::setAutoHide(bool on) {
    autoHide_ = on;
    // Collapsed rather than hidden, so the panel keeps the width of its dock site.
    log_->setMaximumHeight(on ? 0 : QWIDGETSIZE_MAX);
}

}  // namespace wf::ui
