// props PROJECT TABLE[.FIELD] [--set NAME=VALUE ...]: the property sheet of a table, view or field,
// printed one row a line; --set changes rows through the same sheet the workbench shows (each value
// checked as the sheet checks a row the user leaves), then applies and saves them once.
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "apps/cli_commands.h"
#include "base/cipher_settings.h"
#include "base/gb2312.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/enum_persist.h"
#include "schema/stores/property_persist.h"
#include "workbench/data_dir.h"
#include "workbench/prompt.h"
#include "workbench/sheet/property_sheet.h"
#include "workbench/workbench_controller.h"

namespace wf::cli {

namespace {

struct PropsOptions {
    // object is the TABLE or TABLE.FIELD argument; sets holds the raw NAME=VALUE strings in
    // command-line order.
    std::string project, object;
    std::vector<std::string> sets;
};

// Answers yes to every confirmation and joins informed messages with newlines; runProps reads them
// only after a failed open.
class MessagePrompt : public Prompt {
public:
    bool confirm(const std::string&) override { return true; }
    void inform(const std::string& message) override { messages += (messages.empty() ? "" : "\n") + message; }
    std::string messages;
};

// TABLE or TABLE.FIELD; a table whose name holds a "." is found before its fields are tried.
void showObject(PropertySheet& sheet, TDBObject& reader, const std::string& object) {
    // The whole argument is tried as a table first, so a table named "a.b" wins over field b of
    // table a.
    if (TTableProperty* table = reader.Tables().FindTable(object)) return sheet.showTable(*table);
    // Each dot is tried from left to right as the split point. For example, "x.y.z" first looks
    // for field "y.z" of table "x", then for field "z" of table "x.y"; the first field found is
    // shown.
    for (size_t dot = object.find('.'); dot != std::string::npos; dot = object.find('.', dot + 1)) {
        if (TFieldProperty* field = reader.FindField(object.substr(0, dot), object.substr(dot + 1)))
            return sheet.showField(*field);
    }
    throw CommandError(object + ": no such table, view or field");
}

void printSheet(std::ostream& out, const PropertySheet& sheet) {
    int width = 0;
    // The width counts hidden rows too, and adds 2 for the indent of child rows, so the value
    // column is placed the same whatever rows are visible.
    for (const SheetRow& row : sheet.rows()) width = std::max(width, gbWidth(row.name) + (row.parent.empty() ? 0 : 2));
    for (const SheetRow& row : sheet.rows()) {
        if (!row.visible) continue;
        const std::string name = (row.parent.empty() ? "" : "  ") + row.name;
        // Pads each name to width plus 2 display columns, then writes "* " for modified rows. For
        // example, with width 10, the name "  Size" (display width 6) gets 6 spaces.
        out << name << std::string(static_cast<size_t>(width - gbWidth(name) + 2), ' ') << (row.modified ? "* " : "  ")
            << row.value << '\n';
    }
}

void runProps(CliContext& context, const PropsOptions& options) {
    const TAppGenerateSetup& project = projectNamed(context.projects(), options.project);
    const auto& dataDir = context.dataDir();
    TDBSetting settings(dataDir / "DBConfig.xml", loadCipherSettings(dataDir / CipherSettingsFileName));
    if (!settings.ConnExist(project.ConnName()))
        throw CommandError("无法连接当前工程数据源.\n" + project.ConnName() + ": no such data source");
    TPropertyPersist store(project.ConnName(), dataDir / kPropertyPersistFileName);
    // A property store that fails to load is fatal here, while a damaged enum store below is only
    // reported and marks the run failed.
    if (!store.LoadResult().message.empty()) throw CommandError(store.LoadResult().message);
    TCustomerPersist enums(dataDir / kEnumPersistFileName);
    if (!enums.LoadResult().message.empty()) {
        context.err << enums.LoadResult().message << '\n';
        context.failed = true;
    }

    MessagePrompt prompt;
    WorkbenchController controller({context.projects(), settings, store, dataDir, dataDir / iniFile()}, prompt);
    if (controller.OpenProject(project.FullAppName()) != WorkbenchController::OpenResult::Opened)
        throw CommandError(prompt.messages.empty() ? controller.lastError() : prompt.messages);

    PropertySheet sheet(&enums);
    showObject(sheet, *controller.reader(), options.object);
    // Each --set is handled in order, and the first problem throws before sheet.apply is reached.
    for (const std::string& set : options.sets) {
        // Split at the first "=", so the value may hold more: "Default=a=b" gives the name
        // "Default" and the value "a=b".
        const size_t eq = set.find('=');
        if (eq == std::string::npos) throw CommandError(set + ": expected NAME=VALUE");
        const std::string name = set.substr(0, eq), value = set.substr(eq + 1);
        const SheetRow* row = sheet.row(name);
        if (!row) throw CommandError(name + ": no such row");
        if (row->editor == SheetEditor::None) throw CommandError(name + ": read-only");
        // The sheet only shows a table's details; they are relations, kept apart from the sheet.
        if (name == sheetrow::Details)
            throw CommandError(name + ": set by relations PROJECT --accept detail:MASTER/DETAIL");
        if (!row->visible) throw CommandError(name + ": does not apply here");
        // For a list that allows only its choices, the value must match a pickList entry exactly,
        // including case.
        if (row->listOnly && row->editor == SheetEditor::List &&
            std::find(row->pickList.begin(), row->pickList.end(), value) == row->pickList.end())
            throw CommandError(name + ": " + value + " is not one of its choices");
        // Mirrors the user typing a value and then leaving the row; leaveRow runs only when
        // setValue accepted the value.
        std::string message = sheet.setValue(name, value);
        if (message.empty()) message = sheet.leaveRow(name);
        if (!message.empty()) throw CommandError(name + ": " + message);
    }
    // Applied once, after all sets have passed; it runs even when no --set was given.
    if (const std::string message = sheet.apply(); !message.empty()) throw CommandError(message);
    printSheet(context.out, sheet);
}

}  // namespace

void registerPropsCommands(CLI::App& app, CliContext& context) {
    auto options = std::make_shared<PropsOptions>();
    CLI::App* props = app.add_subcommand("props", "The property sheet of a table, view or field; --set edits it");
    props->add_option("PROJECT", options->project, "Full name, or the project name when it is unique")->required();
    props->add_option("OBJECT", options->object, "TABLE or TABLE.FIELD")->required();
    props->add_option("--set", options->sets, "NAME=VALUE: a row caption and its new value (repeatable)");
    props->callback([&context, options] { runProps(context, *options); });
}

}  // namespace wf::cli
