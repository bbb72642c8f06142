#pragma once
// Plays the user in front of the window's modal dialogs in GUI tests.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace wf::ui {

// Plays the user in front of modal dialogs: each step waits until a dialog with its object name
// is the active modal window, then acts on it. Buttons are clicked through the event queue, so a
// dialog they open runs its own loop outside the step.
class ModalScript : public QObject {
public:
    using Step = std::pair<QString, std::function<void(QWidget*)>>;

    explicit ModalScript(std::deque<Step> steps) : steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &ModalScript::poll);
        timer_.start(20);
    }
    bool finished() const { return steps_.empty(); }
    QString waitingFor() const { return steps_.empty() ? QString() : steps_.front().first; }

    static void click(QWidget* dialog, const char* name) {
        auto* button = dialog->findChild<QAbstractButton*>(QString::fromUtf8(name));
        ASSERT_TRUE(button) << name;
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    }
    static void trigger(QWidget* dialog, const char* name) {
        auto* action = dialog->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_TRUE(action) << name;
        QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
    }
    static void type(QWidget* dialog, const char* name, const QString& text) {
        auto* edit = dialog->findChild<QLineEdit*>(QString::fromUtf8(name));
        ASSERT_TRUE(edit) << name;
        edit->setText(text);
    }

private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (steps_.empty() || !modal || modal == last_ || modal->objectName() != steps_.front().first) return;
        // A dialog gets its next step only after another one was on top in between.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        last_ = modal;
        step.second(modal);
    }

    std::deque<Step> steps_;
    QTimer timer_;
    QPointer<QWidget> last_;  // a dialog gone since compares as none, whatever its address
};

}  // namespace wf::ui
