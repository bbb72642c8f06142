#pragma once
// The "提取支持文件" dialog: the support files in four groups as a check tree, extracted into a
// chosen folder with the overwrite rules of the catalogue and a progress bar.
#include <QDialog>
#include <functional>

#include "codegen/support/support_extraction.h"

class QCheckBox;
class QLabel;
class QMenu;
class QProgressBar;
class QTreeWidget;

namespace wf {
class TAppGenerateSetup;
}

namespace wf::ui {

class SupportExtractDialog : public QDialog {
    Q_OBJECT
public:
    struct Hooks {
        // The folder dialog (title, start folder); empty: cancelled. Unset: the platform's.
        std::function<QString(const QString& title, const QString& folder)> selectFolder;
        // The five-way question about an existing file. Unset: a message box.
        std::function<OverwritePrompt::Answer(const QString& message)> askOverwrite;
    };

    // project: the current project, or null.
    SupportExtractDialog(const TAppGenerateSetup* project, Hooks hooks = {}, QWidget* parent = nullptr);

    QTreeWidget* tree() const { return tree_; }
    QCheckBox* overwriteBox() const { return overwrite_; }
    QProgressBar* progressBar() const { return progress_; }
    QLabel* doneLabel() const { return done_; }
    QMenu* popup() const { return popup_; }

    // The checked file rows, in list order.
    std::vector<std::string> checkedFiles() const;
    // "提取": asks for the folder and extracts the checked files into it.
    void extract();
    // Extracts the checked files into folder.
    SupportExtractResult extractInto(const QString& folder);

    void setUncheckedHidden(bool hidden);

private:
    void buildPopup();

    const TAppGenerateSetup* project_;
    Hooks hooks_;
    QTreeWidget* tree_ = nullptr;
    QCheckBox* overwrite_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* done_ = nullptr;
    QMenu* popup_ = nullptr;
};

}  // namespace wf::ui
