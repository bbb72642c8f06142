#pragma once
// The three dock panels of the object page: properties, generated output, result log.
#include <QDockWidget>

class QLabel;
class QSplitter;
class QToolBar;
class QTreeWidget;
class QsciScintilla;

namespace wf::ui {

class EditorCommands;

// "属性": the property sheet and, below it, the focused row's name in bold and its hint.
class PropertyPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit PropertyPanel(QWidget* parent);
    QTreeWidget* sheet() const { return sheet_; }
    // Below the sheet: the database's proposals for the object shown (hidden while there are none).
    QWidget* proposals() const { return proposals_; }
    void setDescription(const QString& name, const QString& hint);

private:
    QTreeWidget* sheet_ = nullptr;
    QWidget* proposals_ = nullptr;
    QLabel* name_ = nullptr;
    QLabel* hint_ = nullptr;
};

// "输出": the unit editor on top and, below a splitter, the form-text editor, which shows only
// together with form text (as do the preview button and its separator).
class OutputPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit OutputPanel(QWidget* parent);
    QToolBar* editorToolBar() const { return toolBar_; }
    QsciScintilla* unitEditor() const { return unitEditor_; }
    QsciScintilla* formEditor() const { return formEditor_; }

    void showUnitText(const QString& text);
    void showFormText(const QString& text);  // also reveals the form-text editor and preview
    void hideFormText();
    // Adds the editing commands to the toolbar and to both editors' popup menus.
    void addEditActions();
    // Adds the preview action behind its own separator; both hidden until form text shows.
    void addPreviewAction(QAction* preview);
    // The editor that has, or last had, the keyboard focus.
    QsciScintilla* activeEditor() const;
    EditorCommands* editorCommands() const { return commands_; }

private:
    void setFormTextVisible(bool visible);

    QToolBar* toolBar_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QsciScintilla* unitEditor_ = nullptr;
    QsciScintilla* formEditor_ = nullptr;
    QAction* previewSeparator_ = nullptr;
    QAction* preview_ = nullptr;
    QsciScintilla* lastEditor_ = nullptr;
    EditorCommands* commands_ = nullptr;
};

// "输出结果": the read-only result log, docked at the bottom, never floating. With auto-hide on
// it shrinks to its title bar.
class ResultPanel : public QDockWidget {
    Q_OBJECT
public:
    explicit ResultPanel(QWidget* parent);
    QsciScintilla* log() const { return log_; }
    void appendLine(const QString& line);

    bool autoHide() const { return autoHide_; }
    void setAutoHide(bool on);

private:
    QsciScintilla* log_ = nullptr;
    bool autoHide_ = true;
};

}  // namespace wf::ui
