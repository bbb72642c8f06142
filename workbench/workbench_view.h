#pragma once
// What the workbench controller asks of the window around it. Every call has a do-nothing default,
// so the command line and the tests implement only what they watch.
#include <string>

#include "workbench/command_states.h"

namespace wf {

struct ObjectNode;

class WorkbenchView {
public:
    virtual ~WorkbenchView() = default;

    virtual void setCaption(const std::string&) {}
    virtual void setStatusText(const std::string&) {}
    virtual void setCountText(const std::string&) {}
    virtual void showProgress(int /*position*/, int /*total*/) {}
    virtual void appendLogLine(const std::string&) {}
    // The hourglass while a long step runs.
    virtual void setBusy(bool) {}
    virtual void showObjectPage() {}
    virtual void clearOutputEditors() {}
    // The output editors: generated unit text, and form text (which reveals the form-text editor).
    virtual void showUnitText(const std::string&) {}
    virtual void showFormText(const std::string&) {}
    virtual void clearLog() {}

    // The object list was rebuilt or emptied: show the model afresh.
    virtual void objectListReset() {}
    // A table node's texts, checks or fields changed.
    virtual void tableNodeChanged(ObjectNode&) {}
    // A table node is about to leave the model.
    virtual void tableNodeRemoving(ObjectNode&) {}
    virtual void focusChanged(ObjectNode*) {}

    // The property sheet: its row count, committing the row it shows to the node it shows, and
    // showing the properties of a node (none: empty the sheet).
    virtual int propertySheetRows() const { return 0; }
    virtual void applyShownPropertyRow() {}
    virtual void showProperties(ObjectNode*) {}

    virtual void commandStatesChanged(const CommandStates&) {}
};

}  // namespace wf
