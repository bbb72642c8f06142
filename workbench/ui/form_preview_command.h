#pragma once
// The "预览窗体" command: the form-text editor's text shown as a live form of the class its unit
// declares. A text that cannot be read even after the repairs leaves the error file in the data
// directory and moves the form-text editor's caret to the line the error names.
#include <QString>
#include <filesystem>
#include <functional>

class QDialog;
class QWidget;
class QsciScintilla;

namespace wf::ui {

struct FormPreviewHooks {
    std::function<void(QDialog& preview)> show;       // unset: shown modally
    std::function<void(const QString& message)> inform;  // unset: a message box
};

void previewFormText(QWidget* owner, QsciScintilla* formEditor, QsciScintilla* unitEditor,
                     const std::filesystem::path& dataDir, const FormPreviewHooks& hooks = {});

}  // namespace wf::ui
