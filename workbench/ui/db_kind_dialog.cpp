/*
 * Offers the database kinds as a list of drawn icons and names, and returns the kind the user
 * confirms. Rows are added in enum order, so a row index equals the kind's integer value;
 * `setCurrentDBType` and `showEvent` rely on that. `showEvent` marks the proposed kind but clears
 * the selection and disables OK. Only a click or double-click makes a selection that `confirm` can
 * turn back into a kind through `TryStrToDBType`.
 */
#include "workbench/ui/db_kind_dialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <iterator>

namespace wf::ui {

QIcon databaseKindIcon(TDatabaseType type) {
    // One colour per kind, indexed by the enum's integer value, so `type` must lie in
    // 0..DatabaseTypeCount-1.
    static const QColor colours[] = {QColor(0xA4, 0x37, 0x3A), QColor(0xCC, 0x29, 0x27), QColor(0xE0, 0x6C, 0x00),
                                     QColor(0x00, 0x75, 0x8F), QColor(0x0F, 0x80, 0xCC), QColor(0x33, 0x67, 0x91)};
    // Adding a kind without a colour fails to compile instead of reading past the array.
    static_assert(std::size(colours) == DatabaseTypeCount);
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = colours[static_cast<int>(type)];
    // A database cylinder in the kind's colour with its initial.
    p.setPen(QPen(c.darker(130), 1.5));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(5, 6, 22, 22), 4, 4);
    p.setBrush(c.lighter(140));
    p.drawEllipse(QRectF(5, 3, 22, 7));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(12);
    p.setFont(f);
    // Short fixed labels for three kinds. MsAccess takes the third character of its name, and
    // every other kind takes the first.
    const std::string_view name = DatabaseTypeArray[static_cast<size_t>(type)];
    const QString initial = type == TDatabaseType::MsSqlServer ? QStringLiteral("SQL")
                            : type == TDatabaseType::SQLite  ? QStringLiteral("Lite")
                            : type == TDatabaseType::PostgreSQL ? QStringLiteral("Pg")
                                                             : QString(QChar(name[type == TDatabaseType::MsAccess ? 2 : 0]));
    // Labels longer than one character drop from 12 to 9 pixels so they fit the 22-pixel body. For
    // example, "Lite" has four characters, so it is drawn at 9 px.
    if (initial.size() > 1) f.setPixelSize(9), p.setFont(f);
    p.drawText(QRectF(5, 10, 22, 18), Qt::AlignCenter, initial);
    return QIcon(pm);
}

DbKindDialog::DbKindDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelectDbTypeDlg"));
    setWindowTitle(QStringLiteral("请选择数据库类型:"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("数据库类型(&T)："), this);
    auto* inner = new QVBoxLayout(group);
    list_ = new QListWidget(group);
    list_->setObjectName(QStringLiteral("lstDbType"));
    list_->setIconSize(QSize(32, 32));
    for (int i = 0; i < DatabaseTypeCount; ++i) {
        auto* item = new QListWidgetItem(databaseKindIcon(static_cast<TDatabaseType>(i)),
                                         QString::fromUtf8(DatabaseTypeArray[static_cast<size_t>(i)].data(),
                                                           static_cast<int>(DatabaseTypeArray[static_cast<size_t>(i)].size())));
        item->setSizeHint(QSize(0, 36));
        list_->addItem(item);
    }
    inner->addWidget(list_);
    layout->addWidget(group);
    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("确定(&O)"), QDialogButtonBox::AcceptRole);
    ok_->setObjectName(QStringLiteral("btnOK"));
    ok_->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("取消(&C)"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(buttons);
    connect(ok_, &QPushButton::clicked, this, &DbKindDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemClicked, this, [this] { ok_->setEnabled(true); });
    // Row changes made while the dialog is hidden, as by `setCurrentDBType`, leave OK as it is.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { ok_->setEnabled(row >= 0 && isVisible()); });
    connect(list_, &QListWidget::itemDoubleClicked, this, &DbKindDialog::confirm);
    resize(300, 320);
}

void DbKindDialog::setCurrentDBType(TDatabaseType type) {
    current_ = type;
    list_->setCurrentRow(static_cast<int>(type));
}

void DbKindDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The proposal is shown marked, but the user still confirms a kind: OK waits for a pick.
    list_->setCurrentRow(static_cast<int>(current_), QItemSelectionModel::NoUpdate);
    list_->clearSelection();
    ok_->setEnabled(false);
    list_->setFocus();
}

void DbKindDialog::confirm() {
    const QList<QListWidgetItem*> picked = list_->selectedItems();
    // Nothing selected, as right after showing, keeps the dialog open.
    if (picked.isEmpty()) return;
    TDatabaseType type{};
    // A row text that does not parse as a kind also keeps the dialog open. `current_` changes only
    // on success, so a cancel leaves the proposed kind in place.
    if (!TryStrToDBType(picked.first()->text().toStdString(), type)) return;
    current_ = type;
    accept();
}

}  // namespace wf::ui
