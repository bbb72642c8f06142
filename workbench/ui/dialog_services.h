#pragma once
// The questions, messages and file choosers the dialogs put to the user. Each unset one is the
// platform's own; tests set them to answer from a script.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "workbench/prompt.h"

class QWidget;

namespace wf::ui {

struct DialogServices {
    std::function<void(const QString& message)> inform;
    std::function<bool(const QString& question)> confirm;  // OK/Cancel
    // title, label, proposed text; nullopt when cancelled.
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> askText;
    // title, start folder; empty when cancelled.
    std::function<QString(const QString&, const QString&)> chooseFolder;
    // title, filter; several existing files.
    std::function<QStringList(const QString&, const QString&)> chooseOpenFiles;
    // title, filter, default suffix; with an overwrite prompt; empty when cancelled.
    std::function<QString(const QString&, const QString&, const QString&)> chooseSaveFile;

    void showInfo(QWidget* parent, const QString& message) const;
    bool ask(QWidget* parent, const QString& question) const;
    std::optional<QString> text(QWidget* parent, const QString& title, const QString& label, const QString& proposed) const;
    QString folder(QWidget* parent, const QString& title, const QString& start) const;
    QStringList openFiles(QWidget* parent, const QString& title, const QString& filter) const;
    QString saveFile(QWidget* parent, const QString& title, const QString& filter, const QString& suffix) const;
};

// The workbench's questions and messages through the services, over a parent window.
class ServicesPrompt : public Prompt {
public:
    ServicesPrompt(const DialogServices& services, QWidget* parent) : services_(services), parent_(parent) {}
    bool confirm(const std::string& message) override;
    void inform(const std::string& message) override;

private:
    const DialogServices& services_;
    QWidget* parent_;
};

}  // namespace wf::ui
