/*
 * Turns a fixed table of captions and member functions into the editor menu's actions. Each
 * command acts on whatever editor the activeEditor callback returns at the moment it runs. The
 * find commands share findText_ and replaceText_, so text entered in find or replace is what find
 * next, find last and replace next use later; with no text yet, they open find or replace instead.
 * Bookmarks are one marker shown in one symbol margin, which prepareEditor must set up on each
 * editor. Every prompt goes through prompts_ when its member is set, otherwise through a standard
 * dialog.
 */
#include "workbench/ui/editor_commands.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <exception>

#include "base/file_io.h"

namespace wf::ui {

namespace {

// Marker and margin numbers are both 1; the marker's bit in a line's marker set is 1 << 1, that is
// 2.
constexpr int kBookmarkMarker = 1;
constexpr int kBookmarkMargin = 1;

}  // namespace

EditorCommands::EditorCommands(std::function<QsciScintilla*()> activeEditor, QObject* parent)
    : QObject(parent), activeEditor_(std::move(activeEditor)) {
    struct Item {
        const char* caption;
        void (EditorCommands::*run)();
    };
    // A null caption adds a null entry to actions_, so actions() keeps menu order with the
    // separators in place.
    const Item items[] = {
        {"查找(&F)...", &EditorCommands::find},
        {"查找下一个(&N)", &EditorCommands::findNext},
        {"查找上一个(&L)", &EditorCommands::findLast},
        {"替换(&R)...", &EditorCommands::replace},
        {"替换下一个(&X)", &EditorCommands::replaceNext},
        {nullptr, nullptr},
        {"插入文件(&I)...", &EditorCommands::insertFile},
        {"跳转到行(&G)...", &EditorCommands::jumpToLine},
        {nullptr, nullptr},
        {"设置/取消书签(&B)", &EditorCommands::toggleBookmark},
        {"转到下一个书签(&M)", &EditorCommands::gotoNextBookmark},
        {"清除所有书签(&K)", &EditorCommands::clearBookmarks},
    };
    for (const Item& it : items) {
        if (!it.caption) {
            actions_ << nullptr;
            continue;
        }
        auto* a = new QAction(QString::fromUtf8(it.caption), this);
        // The slot is a pointer to member, so each action calls its own command on this object.
        connect(a, &QAction::triggered, this, it.run);
        actions_ << a;
    }
}

void EditorCommands::prepareEditor(QsciScintilla* e) {
    // Defines the marker's look and makes margin 1 a symbol margin; the mask lets that margin show
    // only the bookmark marker, not other markers on the same line.
    e->markerDefine(QsciScintilla::RightTriangle, kBookmarkMarker);
    e->setMarginType(kBookmarkMargin, QsciScintilla::SymbolMargin);
    e->setMarginWidth(kBookmarkMargin, 12);
    e->setMarginMarkerMask(kBookmarkMargin, 1 << kBookmarkMarker);
}

std::optional<QString> EditorCommands::askText(const QString& label, const QString& initial) {
    // A set text prompt replaces the dialog entirely; the ok flag lets a cancelled dialog return
    // nullopt, which differs from an accepted empty answer.
    if (prompts_.text) return prompts_.text(label, initial);
    bool ok = false;
    const QString answer =
        QInputDialog::getText(QApplication::activeWindow(), QStringLiteral("Wrenforge"), label, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return answer;
}

void EditorCommands::inform(const QString& message) {
    if (prompts_.inform)
        prompts_.inform(message);
    else
        QMessageBox::information(QApplication::activeWindow(), QStringLiteral("Wrenforge"), message);
}

void EditorCommands::notFound() { inform(QStringLiteral("找不到 \"%1\".").arg(findText_)); }

bool EditorCommands::search(QsciScintilla* e, bool forward) {
    // Left at -1, both let the search start at the caret, which after a forward hit sits at the
    // end of the selected match, so repeated calls move on.
    int line = -1, index = -1;
    if (!forward && e->hasSelectedText()) {
        // Backwards from the start of the current hit, or the same hit is found again.
        int lineTo = 0, indexTo = 0;
        e->getSelection(&line, &index, &lineTo, &indexTo);
    }
    // Plain text, case-insensitive, not whole-word and without wrapping: a search that reaches
    // either end fails and the caller reports it.
    return e->findFirst(findText_, /*re=*/false, /*cs=*/false, /*wo=*/false, /*wrap=*/false, forward, line, index);
}

void EditorCommands::find() {
    const auto text = askText(QStringLiteral("查找内容:"), findText_);
    // Cancelling or entering nothing keeps the earlier find text.
    if (!text || text->isEmpty()) return;
    findText_ = *text;
    if (!search(activeEditor_(), true)) notFound();
}

void EditorCommands::findNext() {
    // With no remembered text the command asks for one first, like find.
    if (findText_.isEmpty()) return find();
    if (!search(activeEditor_(), true)) notFound();
}

void EditorCommands::findLast() {
    if (findText_.isEmpty()) return find();
    if (!search(activeEditor_(), false)) notFound();
}

void EditorCommands::replace() {
    const auto what = askText(QStringLiteral("查找内容:"), findText_);
    if (!what || what->isEmpty()) return;
    const auto with = askText(QStringLiteral("替换为:"), replaceText_);
    // An empty replacement is accepted; only cancelling stops here, and both texts are stored only
    // after both answers.
    if (!with) return;
    findText_ = *what;
    replaceText_ = *with;
    QsciScintilla* e = activeEditor_();
    int count = 0;
    // All replacements form one undo step, and the search restarts at the top, so every match to
    // the end is replaced; three matches give three passes and a count of 3.
    e->beginUndoAction();
    e->setCursorPosition(0, 0);
    while (search(e, true)) {
        e->replace(replaceText_);
        ++count;
    }
    e->endUndoAction();
    inform(QStringLiteral("共替换 %1 处.").arg(count));
}

void EditorCommands::replaceNext() {
    if (findText_.isEmpty()) return replace();
    QsciScintilla* e = activeEditor_();
    // The current hit is replaced first; without one the next hit is found and replaced.
    if (!(e->hasSelectedText() && e->selectedText().compare(findText_, Qt::CaseInsensitive) == 0) && !search(e, true))
        return notFound();
    // The case-insensitive compare matches the case-insensitive search, so a hit selected by find
    // counts as current whatever its case; the replacement does not move on to the next hit.
    e->replace(replaceText_);
}

void EditorCommands::insertFile() {
    const QString file = prompts_.openFile
                             ? prompts_.openFile()
                             : QFileDialog::getOpenFileName(QApplication::activeWindow(), QStringLiteral("插入文件"));
    // An empty name means the file dialog or the openFile prompt was cancelled.
    if (file.isEmpty()) return;
    try {
        // The file's text goes in at the caret; a read failure is reported with the exception's
        // message and nothing is inserted.
        activeEditor_()->insert(QString::fromStdString(readGbText(file.toStdString())));
    } catch (const std::exception& e) {
        inform(QString::fromStdString(e.what()));
    }
}

void EditorCommands::jumpToLine() {
    QsciScintilla* e = activeEditor_();
    int line = 0, index = 0;
    e->getCursorPosition(&line, &index);
    std::optional<int> target;
    if (prompts_.number) {
        target = prompts_.number(QStringLiteral("行号:"), line + 1, e->lines());
    } else {
        bool ok = false;
        const int n = QInputDialog::getInt(QApplication::activeWindow(), QStringLiteral("跳转到行"),
                                           QStringLiteral("行号:"), line + 1, 1, std::max(1, e->lines()), 1, &ok);
        if (ok) target = n;
    }
    if (!target) return;
    // Clamped to the document and made 0-based: in a 50-line text an answer of 80 gives 50 and so
    // index 49, and an answer of 0 gives index 0.
    const int to = std::clamp(*target, 1, std::max(1, e->lines())) - 1;
    e->setCursorPosition(to, 0);
    e->ensureLineVisible(to);
}

void EditorCommands::toggleBookmark() {
    QsciScintilla* e = activeEditor_();
    int line = 0, index = 0;
    e->getCursorPosition(&line, &index);
    // The line's marker set is tested for the bookmark bit, so the command toggles: a bookmarked
    // line loses its mark and any other line gets one.
    if (e->markersAtLine(line) & (1u << kBookmarkMarker))
        e->markerDelete(line, kBookmarkMarker);
    else
        e->markerAdd(line, kBookmarkMarker);
}

void EditorCommands::gotoNextBookmark() {
    QsciScintilla* e = activeEditor_();
    int line = 0, index = 0;
    e->getCursorPosition(&line, &index);
    const unsigned mask = 1u << kBookmarkMarker;
    // The search starts below the caret line, so the bookmark the caret is on is skipped; with a
    // single bookmark on the caret line, the wrap finds that same line again.
    int next = e->markerFindNext(line + 1, mask);
    if (next < 0) next = e->markerFindNext(0, mask);  // wrap around to the first
    if (next < 0) return;
    e->setCursorPosition(next, 0);
    e->ensureLineVisible(next);
}

// Removes every bookmark marker in the active editor; other marker numbers stay.
void EditorCommands::clearBookmarks() { activeEditor_()->markerDeleteAll(kBookmarkMarker); }

}  // namespace wf::ui
