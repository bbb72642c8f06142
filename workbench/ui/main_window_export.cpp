// Writing the project group and the data sources to files of the user's choice.
#include <QFileDialog>
#include <QMessageBox>
#include <exception>

#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "workbench/ui/main_window.h"

namespace wf::ui {

// Uses the chooser injected through Options when one was given, and otherwise a modal save dialog.
// Clearing DontConfirmOverwrite keeps Qt's prompt before an existing file is replaced. The default
// suffix turns a typed "group" into "group.prjs". An empty result means the user cancelled.
QString MainWindow::askSaveFileName(const QString& title, const QString& filter, const QString& suffix) {
    if (askSaveFileName_) return askSaveFileName_(title, filter, suffix);
    QFileDialog dialog(this, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

void MainWindow::showError(const QString& message) {
    if (showError_)
        showError_(message);
    else
        QMessageBox::critical(this, windowTitle(), message);
}

void MainWindow::exportProjectGroup() {
    const QString file = askSaveFileName(QStringLiteral("工程组文件另存为: "),
                                         QStringLiteral("工程组文件(*.prjs);;所有文件(*.*)"), QStringLiteral("prjs"));
    if (file.isEmpty()) return;
    // The project group reports failure by throwing, while the data sources report it through a
    // false return and LastError, so the two exports check for errors differently.
    try {
        projects_->SaveToFile(file.toStdString());
    } catch (const std::exception& e) {
        showError(QString::fromStdString(e.what()));
    }
}

void MainWindow::exportDataSources() {
    const QString file = askSaveFileName(QStringLiteral("数据源配置文件另存为: "),
                                         QStringLiteral("数据源配置文件(*.dsgp);;所有文件(*.*)"), QStringLiteral("dsgp"));
    if (file.isEmpty()) return;
    if (!dataSources_->SaveToFile(file.toStdString())) showError(QString::fromStdString(dataSources_->LastError()));
}

}  // namespace wf::ui
