#pragma once
// The connection-string editor for one database kind: a file for SQLite and Access, server,
// port, database and login for the server kinds, with "测试连接".
#include <QDialog>
#include <string>

#include "workbench/connection_fields.h"
#include "workbench/ui/dialog_services.h"

class QLineEdit;

namespace wf::ui {

class ConnectionStringDialog : public QDialog {
    Q_OBJECT
public:
    ConnectionStringDialog(TDatabaseType kind, const std::string& connStr, const DialogServices& services,
                           QWidget* parent = nullptr);

    std::string connectionString() const;

private:
    void chooseFile();
    void testConnection();

    const DialogServices& services_;
    ConnectionFields fields_;
    QLineEdit* file_ = nullptr;
    QLineEdit* server_ = nullptr;
    QLineEdit* port_ = nullptr;
    QLineEdit* database_ = nullptr;
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
};

}  // namespace wf::ui
