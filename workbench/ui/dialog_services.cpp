/*
 * Each method calls its injected function when one is set and otherwise opens the matching Qt
 * standard dialog, so tests can answer from a script without windows. `ServicesPrompt` adapts the
 * workbench's std::string prompts to these services, converting from UTF-8 and using the stored
 * parent window.
 */
#include "workbench/ui/dialog_services.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace wf::ui {

namespace {
const QString kTitle = QStringLiteral("Wrenforge");
}

void DialogServices::showInfo(QWidget* parent, const QString& message) const {
    if (inform) return inform(message);
    QMessageBox::information(parent, kTitle, message);
}

bool DialogServices::ask(QWidget* parent, const QString& question) const {
    if (confirm) return confirm(question);
    return QMessageBox::question(parent, kTitle, question, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

std::optional<QString> DialogServices::text(QWidget* parent, const QString& title, const QString& label,
                                            const QString& proposed) const {
    if (askText) return askText(title, label, proposed);
    bool ok = false;
    // `ok` separates cancelling from accepting an empty text. An accepted empty string still
    // returns a value, while a cancel returns nullopt.
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, proposed, &ok);
    if (!ok) return std::nullopt;
    return answer;
}

QString DialogServices::folder(QWidget* parent, const QString& title, const QString& start) const {
    if (chooseFolder) return chooseFolder(title, start);
    // Qt returns an empty string when this is cancelled.
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

QStringList DialogServices::openFiles(QWidget* parent, const QString& title, const QString& filter) const {
    if (chooseOpenFiles) return chooseOpenFiles(title, filter);
    // An empty start directory leaves the first folder to the platform dialog.
    return QFileDialog::getOpenFileNames(parent, title, QString(), filter);
}

QString DialogServices::saveFile(QWidget* parent, const QString& title, const QString& filter,
                                 const QString& suffix) const {
    if (chooseSaveFile) return chooseSaveFile(title, filter, suffix);
    QFileDialog dialog(parent, title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    // A cancel, or an accept with no file, yields an empty string. `setDefaultSuffix` appends the
    // suffix when the typed name has none.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}

bool ServicesPrompt::confirm(const std::string& message) {
    return services_.ask(parent_, QString::fromStdString(message));
}

void ServicesPrompt::inform(const std::string& message) {
    services_.showInfo(parent_, QString::fromStdString(message));
}

}  // namespace wf::ui
