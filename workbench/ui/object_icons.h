#pragma once
// The four images of the object list: table, view, field and primary-key field.
#include <QIcon>

#include "workbench/object_list.h"

namespace wf::ui {

QIcon objectNodeIcon(NodeImage image);

}  // namespace wf::ui
