// schema PROJECT: opens the project as the workbench does (it becomes the current project) and
// prints its tables and views, each with its fields: name, business name, database type, meta
// class, key and read-only marks.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "apps/cli_commands.h"
#include "apps/cli_open_project.h"
#include "base/gb2312.h"
#include "base/text_case.h"

namespace wf::cli {

namespace {

std::string marksOf(const TFieldProperty& field) {
    std::string marks;
    const auto add = [&marks](const char* mark) { marks += (marks.empty() ? "" : ",") + std::string(mark); };
    if (field.IsPrimaryKey()) add("key");
    if (field.IsAutoIncrement()) add("auto");
    if (field.IsReadonly()) add("read-only");
    return marks;
}

// Columns padded by their GB2312 width, so Chinese names line up in a console.
void printRows(std::ostream& out, const std::vector<std::vector<std::string>>& rows) {
    std::vector<int> widths;
    for (const auto& row : rows)
        for (size_t c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) widths.push_back(0);
            widths[c] = std::max(widths[c], gbWidth(row[c]));
        }
    for (const auto& row : rows) {
        std::string line = "  ";
        for (size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) line += std::string(static_cast<size_t>(widths[c] - gbWidth(row[c]) + 2), ' ');
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out << line << '\n';
    }
}

void printSchema(std::ostream& out, const TDBObject& reader) {
    for (const TTableProperty* table : reader.Tables()) {
        out << (table->IsView() ? "view " : "table ") << table->TableName();
        if (table->BizName != table->TableName()) out << "  " << table->BizName;
        out << '\n';
        std::vector<std::vector<std::string>> rows;
        for (const TFieldProperty* field : table->FieldProperties)
            rows.push_back({field->Name(), field->BizName(), field->DataType.empty() ? "-" : field->DataType,
                            field->BaseClassName(), marksOf(*field)});
        printRows(out, rows);
    }
}

void showSchema(CliContext& context, const std::string& projectName) {
    OpenedProject project(context, projectName);
    printSchema(context.out, project.reader());
}

}  // namespace

void registerSchemaCommands(CLI::App& app, CliContext& context) {
    auto name = std::make_shared<std::string>();
    CLI::App* schema = app.add_subcommand("schema", "Tables and views of a project's data source, with annotations");
    schema->add_option("PROJECT", *name, "Full name, or the project name when it is unique")->required();
    schema->callback([&context, name] {
        context.readOnly = true;
        showSchema(context, *name);
    });
}

}  // namespace wf::cli
