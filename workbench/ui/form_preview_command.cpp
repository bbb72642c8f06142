/*
 * Reads both editors' texts and picks the form's class from them. It then either shows the built
 * form in a dialog centred on the owner, or writes the reader's error lines to the data directory
 * and reports the error. When the error names a line, the form editor's caret moves there. Both
 * texts blank means no preview at all, and messages and showing go through the hooks when set.
 */
#include "workbench/ui/form_preview_command.h"

#include <QMessageBox>
#include <Qsci/qsciscintilla.h>
#include <exception>
#include <system_error>

#include "base/file_io.h"
#include "codegen/forms/form_preview.h"
#include "workbench/ui/form_preview_dialog.h"

namespace wf::ui {

namespace {

// Splits a text into lines for the class selection.
std::vector<std::string> linesOf(const QString& text) {
    return splitTextLines(text.toStdString());
}

// adjustSize comes first so width and height are final before the dialog is centred; with no owner
// it is only sized.
void centreOn(QDialog& dialog, QWidget* owner) {
    dialog.adjustSize();
    if (!owner) return;
    const QPoint centre = owner->mapToGlobal(owner->rect().center());
    dialog.move(centre - QPoint(dialog.width() / 2, dialog.height() / 2));
}

}  // namespace

void previewFormText(QWidget* owner, QsciScintilla* formEditor, QsciScintilla* unitEditor,
                     const std::filesystem::path& dataDir, const FormPreviewHooks& hooks) {
    const QString formText = formEditor->text();
    const QString unitText = unitEditor->text();
    if (formText.trimmed().isEmpty() && unitText.trimmed().isEmpty()) return;
    auto inform = [&](const QString& message) {
        if (hooks.inform) return hooks.inform(message);
        QMessageBox::warning(owner, QStringLiteral("Wrenforge"), message);
    };
    auto show = [&](QDialog& dialog) {
        centreOn(dialog, owner);
        if (hooks.show) return hooks.show(dialog);
        dialog.exec();
    };

    // A stale error file from an earlier preview would point the caret at a line of another text.
    const std::filesystem::path errorFile = dataDir / kPreviewErrorFile;
    std::error_code ignored;
    // The error_code overload keeps a missing file from throwing.
    std::filesystem::remove(errorFile, ignored);

    PreviewClassRegistry registry;
    const std::string formClass = SelectPreviewClass(linesOf(formText), linesOf(unitText), registry);
    PreviewOutcome outcome = CreateFormFromText(formText.toStdString(), formClass, registry, embeddedBaseForm);
    if (outcome.form) {
        std::unique_ptr<QDialog> dialog = buildFormPreview(*outcome.form, owner);
        show(*dialog);
        return;
    }
    if (outcome.errorFile.empty()) {
        // Nothing to read (no heading): a plain form of the class, as the designer would open it.
        DfmObject plain;
        plain.name = "AForm";
        plain.className = formClass;
        // The class's embedded base form, when there is one, replaces the plain object.
        if (std::optional<DfmObject> base = embeddedBaseForm(formClass)) plain = *base;
        std::unique_ptr<QDialog> dialog = buildFormPreview(plain, owner);
        show(*dialog);
        return;
    }
    try {
        std::string text;
        // Each error line ends with a newline in the written file.
        for (const std::string& l : outcome.errorFile) text += l + "\n";
        writeGbText(errorFile, text);
    } catch (const std::exception& e) {
        inform(QStringLiteral("无法预览窗体文件.%1").arg(QString::fromStdString(e.what())));
        return;
    }
    const int line = previewErrorLine(outcome.errorFile.front());
    // A positive line number is 1-based and becomes the 0-based editor line; any other value makes
    // the first error line itself the message.
    if (line > 0) {
        formEditor->setCursorPosition(line - 1, 0);
        formEditor->ensureLineVisible(line - 1);
        inform(QStringLiteral("读取窗体文件时发生错误,错误行号: %1").arg(line));
    } else {
        inform(QStringLiteral("无法预览窗体文件.%1").arg(QString::fromStdString(outcome.errorFile.front())));
    }
}

}  // namespace wf::ui
