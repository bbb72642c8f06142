#pragma once
// Text helpers shared by the readers that send catalogue SQL (SQL Server, Oracle).
#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dbaccess/db_access.h"

namespace wf {

class TDBObject;

// Shown before the driver's message when a table's columns cannot be read.
inline constexpr std::string_view sReadTableStructureError = "读取表结构出错：";

// Fills each "%s" of the template with the next argument, left to right; a "%s" without an
// argument stays as written.
std::string FormatSql(std::string_view templ, const std::vector<std::string>& args);

// A name placed inside a quoted SQL literal: every "'" doubled, so a name cannot end the literal.
std::string SqlLiteralText(std::string_view name);

// Every "'" doubled: how descriptions are held in the model.
std::string DoubledQuotes(std::string_view text);

// Replaces one occurrence of `from` (which must be present) with `to`; how statement variants are
// derived from their base text.
std::string ReplacedOnce(std::string text, std::string_view from, std::string_view to);
// Replaces the first occurrence of `from` at or after the first occurrence of `after`.
std::string ReplacedAfter(std::string text, std::string_view after, std::string_view from, std::string_view to);

// The lower-cased type name followed by "," searched as a substring of a comma list that ends
// with ","; an empty type name is found too.
bool TypeNameInList(std::string_view dataType, std::string_view commaList);

// A column default as the catalogue reports it, made into the literal form the model holds: one
// outer pair of parentheses dropped, the N of a national string literal (N'...') dropped, then a
// non-numeric value that is not quoted already enclosed in single quotes (quotes inside doubled).
// Empty stays empty.
std::string CatalogDefaultValue(std::string_view text, bool numericType);

// A whole number as a catalogue answers it ("10", " 2 " padded, "10.0" from a driver that reads
// numbers as decimals); 0 for anything else.
int WholeNumber(std::string_view text);

// A number held in a narrower unsigned member: negative values become 0, large ones the maximum.
template <typename T>
T ClampedTo(int value) {
    return static_cast<T>(std::clamp<int>(value, 0, std::numeric_limits<T>::max()));
}

// The cell at a position of the current row, or nothing when the result has no such column or the
// value is null.
std::optional<std::string> CellText(const db::ResultSet& rs, size_t column);

// Records each row of a table or view list on the reader: the name (first column) is appended to
// `names` and gets a table record, new ones owned by the reader; the creation time (crdate), the
// change time (column `changedColumn`, -1 when absent) and the description (value) are filled in.
void StoreCatalogTables(TDBObject& reader, const db::ResultSet& rs, bool views, const std::string& dbName,
                        int changedColumn, std::vector<std::string>& names);

}  // namespace wf
