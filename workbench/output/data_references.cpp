/*
 * Checks that each field whose EnumKind is 2, 4 or 6 has enumeration values, and that each with
 * kind 1, 3 or 5 names a reference table and a reference field. The first lacking field of a table
 * gives a message naming the table and the field.
 */
#include "workbench/output/data_references.h"

#include <fmt/format.h>

#include "schema/table_property.h"

namespace wf {

std::string dataReferenceProblem(const TTableProperty& table) {
    for (const TFieldProperty* f : table.FieldProperties) {
        const int kind = f->EnumKind();
        const char* problem = nullptr;
        if (kind == 2 || kind == 4 || kind == 6) {
            if (f->EnumValues.empty()) problem = "字段 {}.{} 数据引用未设置引用枚举值。";
        } else if (kind == 1 || kind == 3 || kind == 5) {
            if (f->ReferenceTableName().empty())
                problem = "字段 {}.{} 数据引用未设置引用表。";
            else if (f->ReferenceFieldName().empty())
                problem = "字段 {}.{} 数据引用未设置引用字段。";
        }
        if (problem) return fmt::format(fmt::runtime(problem), table.TableName(), f->Name());
    }
    return {};
}

bool CheckDataReferences(const TTableProperties* tables, std::string& message, const std::string& tableName) {
    message.clear();
    if (!tables) return false;
    if (!tableName.empty()) {
        const TTableProperty* table = tables->FindTable(tableName);
        if (table) message = dataReferenceProblem(*table);
        // A tableName not found in the schema leaves the message empty, so the check passes.
        return message.empty();
    }
    bool ok = true;
    // The loop goes on after a failure, so each later failing table overwrites the message.
    for (const TTableProperty* table : *tables) {
        std::string problem = dataReferenceProblem(*table);
        if (problem.empty()) continue;
        ok = false;
        message = std::move(problem);
    }
    return ok;
}

}  // namespace wf
