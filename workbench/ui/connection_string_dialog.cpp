/*
 * Edits one connection string as separate fields for a given database kind. The constructor parses
 * the incoming string into fields_ and creates edits only for the fields that kind uses.
 * connectionString() copies fields_, overwrites it with the edits that exist and rebuilds the
 * string, so parsed values without an edit pass through unchanged. The test button and the file
 * browser both work on the current input, before it is accepted.
 */
#include "workbench/ui/connection_string_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "dbaccess/connection_string.h"
#include "dbaccess/db_access.h"
#include "workbench/data_source_manager.h"
#include "workbench/ui/qt_text.h"

namespace wf::ui {

namespace {

// The object names let tests and code find each edit.
QLineEdit* field(QWidget* parent, const char* name, const std::string& text) {
    auto* edit = new QLineEdit(qs(text), parent);
    edit->setObjectName(QString::fromUtf8(name));
    return edit;
}
}  // namespace

ConnectionStringDialog::ConnectionStringDialog(TDatabaseType kind, const std::string& connStr,
                                               const DialogServices& services, QWidget* parent)
    : QDialog(parent), services_(services), fields_(parseConnectionFields(connStr, kind)) {
    setObjectName(QStringLiteral("frmConnectionString"));
    setWindowTitle(QStringLiteral("数据源连接 - ") + qs(DBTypeToStr(kind)));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // File-based kinds get a single file row with a browse button and no login fields.
    if (usesFile(kind)) {
        auto* row = new QHBoxLayout;
        file_ = field(this, "edtFile", fields_.file);
        auto* browse = new QToolButton(this);
        browse->setText(QStringLiteral("..."));
        browse->setObjectName(QStringLiteral("btnBrowseFile"));
        connect(browse, &QToolButton::clicked, this, &ConnectionStringDialog::chooseFile);
        row->addWidget(file_, 1);
        row->addWidget(browse);
        auto* label = new QLabel(QStringLiteral("数据库文件(&F):"), this);
        label->setBuddy(file_);
        form->addRow(label, row);
    } else {
        // Oracle has no server or port edits, and its database edit is labelled as the service
        // name.
        if (kind != TDatabaseType::Oracle) {
            server_ = field(this, "edtServer", fields_.server);
            port_ = field(this, "edtPort", fields_.port);
            form->addRow(QStringLiteral("服务器(&S):"), server_);
            form->addRow(QStringLiteral("端口(&P):"), port_);
        }
        database_ = field(this, "edtDatabase", fields_.database);
        form->addRow(kind == TDatabaseType::Oracle ? QStringLiteral("服务名(&D):") : QStringLiteral("数据库(&D):"), database_);
        user_ = field(this, "edtUser", fields_.user);
        password_ = field(this, "edtPassword", fields_.password);
        password_->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("用户名(&U):"), user_);
        form->addRow(QStringLiteral("密码(&W):"), password_);
    }
    layout->addLayout(form);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* test = buttons->addButton(QStringLiteral("测试连接"), QDialogButtonBox::ActionRole);
    test->setObjectName(QStringLiteral("btnTest"));
    QPushButton* ok = buttons->addButton(QStringLiteral("确定(&O)"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("取消(&C)"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    connect(test, &QPushButton::clicked, this, &ConnectionStringDialog::testConnection);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The width is fixed at 460, and the height fits the rows the chosen kind needs.
    resize(460, sizeHint().height());
}

std::string ConnectionStringDialog::connectionString() const {
    ConnectionFields f = fields_;
    // Edits not created for this kind stay null and leave the parsed value in place.
    auto take = [](QLineEdit* edit, std::string& value) {
        if (edit) value = edit->text().trimmed().toStdString();
    };
    take(file_, f.file);
    take(server_, f.server);
    take(port_, f.port);
    take(database_, f.database);
    take(user_, f.user);
    if (password_) f.password = password_->text().toStdString();  // blanks may belong to a password
    return buildConnectionString(f);
}

void ConnectionStringDialog::chooseFile() {
    // SQLite gets the SQLite filter; any other file-based kind gets the Access filter.
    const QString filter = fields_.kind == TDatabaseType::SQLite
                               ? QStringLiteral("SQLite数据库(*.db *.sqlite *.sqlite3);;所有文件(*)")
                               : QStringLiteral("Access数据库(*.mdb *.accdb);;所有文件(*)");
    const QStringList files = services_.openFiles(this, QStringLiteral("请选择数据库文件:"), filter);
    // Only the first chosen file is used. Cancelling leaves the edit as it was.
    if (!files.isEmpty()) file_->setText(files.first());
}

void ConnectionStringDialog::testConnection() {
    // Tests the string built from the current edits, not the one the dialog was opened with.
    const std::string error = db::testConnection(connectionString());
    // On failure, passwords are masked in the error text before it is shown.
    if (error.empty())
        services_.showInfo(this, QString::fromUtf8(kConnectOkText));
    else
        services_.showInfo(this, QString::fromUtf8(kConnectFailedText) + QLatin1Char('\n') + qs(db::maskPasswords(error)));
}

}  // namespace wf::ui
