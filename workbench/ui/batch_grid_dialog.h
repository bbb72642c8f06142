#pragma once
// The grid dialog both batch dialogs are: one row per table or field with per-cell editors (text,
// drop-down pick list, text with an ellipsis button), sorting by a header click, the inheritance
// check toggle, copy, paste and find, and OK that checks every row before saving.
#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "workbench/dialogs/batch_grid.h"
#include "workbench/ui/dialog_prompts.h"

class QTableWidget;
class QToolButton;

namespace wf::ui {

class BatchGridDialog : public QDialog {
    Q_OBJECT
public:
    // What a batch model offers the grid.
    struct Source {
        BatchGrid* grid = nullptr;
        std::vector<std::string> headers;
        int fixedColumns = 2;
        std::function<void()> load;
        std::function<bool(int column)> editable;
        std::function<std::vector<std::string>(int row, int column)> pickList;
        // The ellipsis button of a cell: the new text, none when cancelled; unset: no button.
        std::function<bool(int column)> hasEllipsis;
        std::function<std::optional<std::string>(int row, int column)> ellipsis;
        std::function<bool(int row)> inheritanceDiffers;  // may throw std::logic_error
        std::function<std::optional<GridFailure>()> save;
    };

    BatchGridDialog(const QString& caption, Source source, DialogPrompts prompts, QWidget* parent = nullptr);

    QTableWidget* table() const { return table_; }
    QToolButton* inheritanceCheck() const { return check_; }
    // Fills the grid now (the dialog does so 100 ms after it is first shown).
    void loadRows();
    // The OK button: checks and saves; false (and the cursor on the cell) when refused.
    bool confirm();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void paintRows();
    void copyCell();
    void pasteCell();
    void findText();

    Source source_;
    DialogPrompts prompts_;
    QTableWidget* table_ = nullptr;
    QToolButton* check_ = nullptr;
    bool loaded_ = false;
    bool filling_ = false;
};

}  // namespace wf::ui
