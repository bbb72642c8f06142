#pragma once
// A project opened as the workbench opens it (it becomes the current project), for the commands
// that work on its schema. Everything the open reader refers to lives as long as this object.
#include <string>

#include "apps/cli_commands.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "workbench/prompt.h"
#include "workbench/workbench_controller.h"

namespace wf::cli {

// The command line answers the workbench's questions with OK and passes its messages on.
class CliPrompt : public Prompt {
public:
    bool confirm(const std::string&) override { return true; }
    void inform(const std::string& message) override { messages += (messages.empty() ? "" : "\n") + message; }
    std::string messages;
};

class OpenedProject {
public:
    // Raises CommandError when the project, its data source or the catalogue cannot be read.
    OpenedProject(CliContext& context, const std::string& projectName);
    TDBObject& reader() { return *controller_->reader(); }
    TPropertyPersist& store() { return *store_; }

private:
    std::unique_ptr<TDBSetting> settings_;
    std::unique_ptr<TPropertyPersist> store_;
    CliPrompt prompt_;
    std::unique_ptr<WorkbenchController> controller_;
};

}  // namespace wf::cli
