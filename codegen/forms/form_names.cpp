/*
 * Maps schema tables and fields onto the names the entity unit gives them. The constructor
 * resolves every table's entity names once and indexes the tables by upper-cased name. className
 * and member look a table up through that index. When the table or field is absent, they build a
 * name from the raw text instead.
 */
#include "codegen/forms/form_names.h"

#include "base/text_case.h"
#include "codegen/writer/text_util.h"

namespace wf {

// The prefix is checked without case: "frmMain" stays as it is, and "Main" becomes "frmMain". A
// name shorter than three characters cannot match, so it always gets the prefix.
std::string formNameOf(const std::string& name) { return sameText(name.substr(0, 3), "frm") ? name : "frm" + name; }

FormNames::FormNames(const FormSchema& schema, const EntityUnitSettings& settings)
    : schema_(schema), names_(resolveEntityNames(schema.entities(), settings, {})) {
    tableIndex_.reserve(schema.Tables.size());
    for (std::size_t i = 0; i < schema.Tables.size(); ++i)
        tableIndex_.emplace(upperAscii(schema.Tables[i].TableName), static_cast<int>(i));
}

int FormNames::indexOf(const std::string& tableName) const {
    const auto it = tableIndex_.find(upperAscii(tableName));
    return it == tableIndex_.end() ? -1 : it->second;
}

std::string FormNames::className(const std::string& tableName) const {
    const int i = indexOf(tableName);
    if (i < 0) return "T" + identifierCharacters(tableName);
    return names_.classNames[static_cast<std::size_t>(i)];
}

std::string FormNames::member(const std::string& tableName, const std::string& fieldName) const {
    const int i = indexOf(tableName);
    if (i >= 0) {
        const FormTable& t = schema_.Tables[static_cast<std::size_t>(i)];
        for (std::size_t f = 0; f < t.Fields.size(); ++f)
            if (sameText(t.Fields[f].Name, fieldName)) return names_.memberNames[static_cast<std::size_t>(i)][f];
    }
    // Field unknown, or table outside the schema: blanks become underscores, then the text is
    // reduced to identifier characters.
    return identifierCharacters(BlanksToUnderscores(fieldName));
}

}  // namespace wf
