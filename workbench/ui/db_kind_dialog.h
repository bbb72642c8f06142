#pragma once
// The kind-selection dialog (TfrmSelectDbTypeDlg): the database kinds with their pictures; OK
// only after the user picked one.
#include <QDialog>

#include "schema/database_type.h"

class QListWidget;
class QPushButton;

namespace wf::ui {

class DbKindDialog : public QDialog {
    Q_OBJECT
public:
    explicit DbKindDialog(QWidget* parent = nullptr);

    // Writing selects the kind's row; after OK it holds the kind confirmed.
    TDatabaseType currentDBType() const { return current_; }
    void setCurrentDBType(TDatabaseType type);
    QListWidget* list() const { return list_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void confirm();

    TDatabaseType current_ = TDatabaseType::SQLite;
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};

// The picture of a kind, drawn (the original kept one bitmap per kind).
QIcon databaseKindIcon(TDatabaseType type);

}  // namespace wf::ui
