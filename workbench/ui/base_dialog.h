#pragma once
// The frame the workbench's dialogs share: a client area above a strip of buttons at the bottom,
// whose top edge is a separator line.
#include <QDialog>

class QHBoxLayout;
class QPushButton;

namespace wf::ui {

class BaseDialog : public QDialog {
    Q_OBJECT
public:
    explicit BaseDialog(QWidget* parent = nullptr);

    QWidget* clientArea() const { return client_; }
    // A button at the right end of the strip, named for tests and shortcuts.
    QPushButton* addButton(const QString& caption, const char* objectName);

private:
    QWidget* client_ = nullptr;
    QHBoxLayout* strip_ = nullptr;
};

}  // namespace wf::ui
