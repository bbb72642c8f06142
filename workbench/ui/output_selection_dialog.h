#pragma once
// The "输出选项" dialog of the project output run: a check list of the kinds of files the project
// lists, with check-all and invert as buttons and popup items.
#include <QDialog>

#include "workbench/output/output_kinds.h"

class QListWidget;

namespace wf::ui {

class OutputSelectionDialog : public QDialog {
    Q_OBJECT
public:
    OutputSelectionDialog(const OutputSelection& selection, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    // The kinds with the checks as the user left them.
    OutputSelection selection() const;

    void checkAll();
    void invertChecks();

private:
    OutputSelection selection_;
    QListWidget* list_ = nullptr;
};

}  // namespace wf::ui
