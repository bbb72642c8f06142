#pragma once
#include <QIcon>

namespace wf::ui {

// The workbench's own icon, drawn at run time (window, tray).
QIcon appIcon();

}  // namespace wf::ui
