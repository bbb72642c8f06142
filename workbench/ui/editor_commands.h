#pragma once
// The searching, navigation and bookmark commands of the output editors: find, find next and
// last, replace and replace next, insert file, jump to line, set / go to / clear bookmark. They
// work on whichever editor the output panel names as active.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QsciScintilla;

namespace wf::ui {

// How the commands ask the user; each unset member falls back to the platform's dialog.
struct EditorPrompts {
    std::function<std::optional<QString>(const QString& label, const QString& initial)> text;
    std::function<std::optional<int>(const QString& label, int value, int maximum)> number;
    std::function<QString()> openFile;  // empty when cancelled
    std::function<void(const QString& message)> inform;
};

class EditorCommands : public QObject {
    Q_OBJECT
public:
    EditorCommands(std::function<QsciScintilla*()> activeEditor, QObject* parent);

    void setPrompts(EditorPrompts prompts) { prompts_ = std::move(prompts); }
    // The commands in menu order; a null entry stands for a separator.
    const QList<QAction*>& actions() const { return actions_; }

    // Prepares an editor for bookmarks (a marker and the margin that shows it).
    static void prepareEditor(QsciScintilla* editor);

    void find();
    void findNext();
    void findLast();
    void replace();
    void replaceNext();
    void insertFile();
    void jumpToLine();
    void toggleBookmark();
    void gotoNextBookmark();
    void clearBookmarks();

private:
    std::optional<QString> askText(const QString& label, const QString& initial);
    void inform(const QString& message);
    bool search(QsciScintilla* e, bool forward);
    void notFound();

    std::function<QsciScintilla*()> activeEditor_;
    EditorPrompts prompts_;
    QList<QAction*> actions_;
    QString findText_;
    QString replaceText_;
};

}  // namespace wf::ui
