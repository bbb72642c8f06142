#pragma once
// Questions, messages and text input of the annotation dialogs. Each unset function is the
// platform's own box; tests set them to answer from a script.
#include <QInputDialog>
#include <QMessageBox>
#include <QString>
#include <functional>
#include <optional>

namespace wf::ui {

struct DialogPrompts {
    std::function<bool(const QString& question)> confirm;  // OK/Cancel
    std::function<void(const QString& message)> inform;
    // title, label, initial text; none when cancelled.
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> askText;

    bool ask(QWidget* parent, const QString& question) const {
        if (confirm) return confirm(question);
        return QMessageBox::question(parent, QStringLiteral("Wrenforge"), question,
                                     QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
    }
    void tell(QWidget* parent, const QString& message) const {
        if (inform) return inform(message);
        QMessageBox::information(parent, QStringLiteral("Wrenforge"), message);
    }
    std::optional<QString> input(QWidget* parent, const QString& title, const QString& label, const QString& text) const {
        if (askText) return askText(title, label, text);
        QInputDialog box(parent);
        box.setWindowTitle(title);
        box.setLabelText(label);
        box.setTextValue(text);
        if (auto* edit = box.findChild<QLineEdit*>()) edit->setMaxLength(255);
        if (box.exec() != QDialog::Accepted) return std::nullopt;
        return box.textValue();
    }
};

}  // namespace wf::ui
