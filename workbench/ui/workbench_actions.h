#pragma once
// Every command of the main window as a QAction, with its caption, hint, shortcut and object name.
// Menus, toolbars and the tray share these actions.
#include <QAction>
#include <QObject>
#include <array>

#include "workbench/command_states.h"

namespace wf::ui {

class WorkbenchActions : public QObject {
    Q_OBJECT
public:
    explicit WorkbenchActions(QObject* parent);

    QAction* get(Command c) const { return actions_[static_cast<std::size_t>(c)]; }

private:
    std::array<QAction*, kCommandCount> actions_{};
};

}  // namespace wf::ui
