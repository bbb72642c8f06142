/*
 * A tool-style modeless dialog: the find button is enabled only while the box is non-empty, and
 * each click passes the current text to findNext_ while the window stays open. Close only hides
 * it, so the text survives until present shows it again.
 */
#include "workbench/ui/find_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wf::ui {

FindWindow::FindWindow(std::function<void(const QString&)> findNext, QWidget* parent)
    : QDialog(parent, Qt::Tool), findNext_(std::move(findNext)) {
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(QStringLiteral("查找"));
    setModal(false);
    auto* layout = new QHBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("查找内容(&N):"), this);
    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("edtFindText"));
    label->setBuddy(text_);
    auto* buttons = new QVBoxLayout;
    next_ = new QPushButton(QStringLiteral("查找下一个(&F)"), this);
    next_->setObjectName(QStringLiteral("btnFindNext"));
    next_->setDefault(true);
    auto* close = new QPushButton(QStringLiteral("关闭"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(next_);
    buttons->addWidget(close);
    buttons->addStretch(1);
    layout->addWidget(label);
    layout->addWidget(text_, 1);
    layout->addLayout(buttons);
    next_->setEnabled(false);
    // Starts disabled and follows every edit, so findNext_ never receives an empty text.
    connect(text_, &QLineEdit::textChanged, this, [this](const QString& t) { next_->setEnabled(!t.isEmpty()); });
    connect(next_, &QPushButton::clicked, this, [this] { findNext_(text_->text()); });
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    resize(380, 90);
}

void FindWindow::present(const QString& text) {
    // An empty text keeps what the box already holds; the text is selected so typing replaces it.
    if (!text.isEmpty()) text_->setText(text);
    show();
    raise();
    activateWindow();
    text_->selectAll();
    text_->setFocus();
}

}  // namespace wf::ui
