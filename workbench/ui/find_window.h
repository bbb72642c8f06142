#pragma once
// The modeless find window of the object list: it keeps the text to find, and "查找下一个" finds
// the next node holding it while the user goes on working in the window.
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace wf::ui {

class FindWindow : public QDialog {
    Q_OBJECT
public:
    // findNext receives the text; the window stays open.
    FindWindow(std::function<void(const QString&)> findNext, QWidget* parent);

    QLineEdit* textEdit() const { return text_; }
    // Shows the window (raising it when open already) with the text selected.
    void present(const QString& text);

private:
    std::function<void(const QString&)> findNext_;
    QLineEdit* text_ = nullptr;
    QPushButton* next_ = nullptr;
};

}  // namespace wf::ui
