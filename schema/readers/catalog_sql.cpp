/*
 * Builds catalogue statements and turns catalogue answers into model values for the readers that
 * send SQL. Statement variants are made from a base text by exact substitution, and a missing
 * fragment raises std::logic_error, so a base text and its replacements must change together.
 * Answers are normalised by trimming and parsing numbers and by rewriting defaults into literals,
 * and table-list rows are copied onto the reader's table records.
 */
#include "schema/readers/catalog_sql.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "schema/db_object.h"
#include "schema/field_property.h"
#include "schema/table_property.h"
#include "base/text_case.h"

namespace wf {

// The template is scanned once, left to right, and a "%s" uses up the next argument only while
// arguments remain: "a=%s and b=%s" with {"1"} gives "a=1 and b=%s". Argument text goes in as it
// is, so any quotes in it must already be doubled.
std::string FormatSql(std::string_view templ, const std::vector<std::string>& args) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < templ.size(); ++i) {
        if (templ[i] == '%' && i + 1 < templ.size() && templ[i + 1] == 's' && next < args.size()) {
            out += args[next++];
            ++i;
        } else {
            out += templ[i];
        }
    }
    return out;
}

std::string DoubledQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out;
}

std::string SqlLiteralText(std::string_view name) { return DoubledQuotes(name); }

std::string ReplacedOnce(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("statement text lacks: " + std::string(from));
    return text.replace(at, from.size(), to);
}

// When `after` is absent, the search for `from` is skipped and the same logic_error is raised as
// for a missing `from`.
std::string ReplacedAfter(std::string text, std::string_view after, std::string_view from, std::string_view to) {
    const size_t start = text.find(after);
    const size_t at = start == std::string::npos ? start : text.find(from, start);
    if (at == std::string::npos) throw std::logic_error("statement text lacks: " + std::string(from));
    return text.replace(at, from.size(), to);
}

bool TypeNameInList(std::string_view dataType, std::string_view commaList) {
    return commaList.find(lowerAscii(dataType) + ",") != std::string_view::npos;
}

std::string CatalogDefaultValue(std::string_view text, bool numericType) {
    if (text.empty()) return {};
    std::string value(text);
    // Only one outer pair is removed: "((0))" becomes "(0)", and "(N'ab')" becomes "N'ab'" here
    // and then "'ab'" below.
    if (value.size() >= 2 && value.front() == '(' && value.back() == ')') value = value.substr(1, value.size() - 2);
    // A national string literal N'...' is already a quoted string; its prefix is not part of the value.
    if (value.size() >= 3 && (value[0] == 'N' || value[0] == 'n') && value[1] == '\'' && value.back() == '\'')
        value.erase(0, 1);
    // For a text column, "(abc)" becomes "'abc'" and "it's" becomes "'it''s'"; a numeric column
    // keeps "0" unquoted.
    if (!numericType && (value.empty() || value.front() != '\'')) value = "'" + DoubledQuotes(value) + "'";
    return value;
}

int WholeNumber(std::string_view text) {
    const std::string t = trimmed(text);
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // "10.0" stops from_chars at the dot, so strtod reads 10.0, which is whole and gives 10.
    // "3e10" is clamped to 2147483647, and "1.5", "abc" and "" give 0.
    if (ec != std::errc() || ptr != t.data() + t.size()) {
        char* end = nullptr;
        const double number = t.empty() ? 0 : std::strtod(t.c_str(), &end);
        if (t.empty() || end != t.c_str() + t.size() || !std::isfinite(number) || number != std::floor(number)) return 0;
        value = static_cast<long long>(std::clamp(number, -2147483648.0, 2147483647.0));
    }
    // A value parsed directly into long long can still exceed int, as "9999999999" does, so it is
    // clamped here too.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Reads the current row, so the caller must have positioned the result set; the cell is returned
// through asString.
std::optional<std::string> CellText(const db::ResultSet& rs, size_t column) {
    if (column >= rs.columnCount() || rs.eof()) return std::nullopt;
    const db::Value& v = rs.value(column);
    if (v.isNull()) return std::nullopt;
    return v.asString();
}

void StoreCatalogTables(TDBObject& reader, const db::ResultSet& rs, bool views, const std::string& dbName,
                        int changedColumn, std::vector<std::string>& names) {
    const int created = rs.columnIndex("crdate"), value = rs.columnIndex("value");
    for (size_t r = 0; r < rs.rowCount(); ++r) {
        const std::string name = rs.at(r, 0).asString();
        names.push_back(name);
        TTableProperty* table = reader.Tables().FindTable(BlanksToUnderscores(name));
        if (!table) {
            table = views ? reader.Tables().NewView(name) : reader.Tables().NewTable(name);
            table->SetDBObject(&reader);
        } else if (!views) {
            table->SetDBObject(&reader);
        }
        table->DBName = dbName;
        table->SetTableName(name);
        if (created >= 0) table->CreateTime = rs.at(r, created).asString();
        if (changedColumn >= 0) table->ChangeTime = rs.at(r, changedColumn).asString();
        table->Description = value >= 0 ? rs.at(r, value).asString() : std::string();
        table->BizName = table->Description;
    }
}

}  // namespace wf
