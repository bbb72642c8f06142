#pragma once
// A live picture of a form: the component tree of its form text as Qt widgets at their form
// positions, with captions, fonts, colours, alignment, tab pages, panels, group boxes, grids and
// menus. Nothing data-aware is made live: connections, queries and timers are designer icons.
#include <QDialog>
#include <memory>

#include "codegen/forms/dfm_tree.h"

namespace wf::ui {

// The dialog is named after the form; every component becomes a widget named after it.
std::unique_ptr<QDialog> buildFormPreview(const DfmObject& form, QWidget* parent);

}  // namespace wf::ui
