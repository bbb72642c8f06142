/*
 * Builds the shared dialog frame: a client widget that takes all spare height, a sunken horizontal
 * line, and a row of buttons at the bottom. Subclasses fill clientArea() and add buttons through
 * addButton().
 */
#include "workbench/ui/base_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace wf::ui {

BaseDialog::BaseDialog(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    client_ = new QWidget(this);
    layout->addWidget(client_, 1);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    strip_ = new QHBoxLayout;
    // The leading stretch pushes every button added later to the right end of the row.
    strip_->addStretch(1);
    layout->addLayout(strip_);
}

QPushButton* BaseDialog::addButton(const QString& caption, const char* objectName) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromUtf8(objectName));
    strip_->addWidget(button);
    return button;
}

}  // namespace wf::ui
