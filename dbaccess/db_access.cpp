/*
 * Converts stored cell values to the type a caller asks for, keeps fully read results in memory,
 * and wraps connection creation with open and test helpers. Each Value holds one alternative of a
 * variant whose index is its Kind, and every failed conversion goes through conversionError, so
 * callers only ever catch DbError. ResultSet copies share one immutable Data block through a
 * shared pointer and differ only in their row cursor, which keeps copies and clone() cheap. Text
 * conversions lean on each other: asInteger falls back to asFloat, asBoolean ends in asFloat, and
 * asDateTime parses the result of asString.
 */
#include "dbaccess/db_access.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace wf::db {
namespace {

// Casting to unsigned char keeps bytes above 127 from reaching isspace as negative values;
// all-blank input gives an empty string.
std::string trimmed(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
    return std::string(text.substr(b, e - b));
}

// Compares byte by byte, so only single-byte letters fold case; strings of different length never
// match.
bool equalsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

[[noreturn]] void conversionError(const std::string& text, const char* type) {
    throw DbError("\"" + text + "\" is not a valid " + type + " value.");
}

// Reads exactly `digits` decimal digits at text[pos]; advances pos.
bool readNumber(std::string_view text, size_t& pos, size_t digits, int& out) {
    // Fails without moving pos when fewer than `digits` characters remain; from_chars must consume
    // every one of them, so "2a" in a two-digit field is rejected.
    if (pos + digits > text.size()) return false;
    auto [end, ec] = std::from_chars(text.data() + pos, text.data() + pos + digits, out);
    if (ec != std::errc() || end != text.data() + pos + digits) return false;
    pos += digits;
    return true;
}

}  // namespace

std::string Value::asString() const {
    switch (kind()) {
        case Kind::Null: return {};
        case Kind::Integer: return std::to_string(std::get<std::int64_t>(data_));
        case Kind::Float: {
            char buffer[32];
            // %.15g gives at most 15 significant digits without trailing zeros, so 0.1 prints
            // "0.1" and 1e20 prints "1e+20".
            std::snprintf(buffer, sizeof buffer, "%.15g", std::get<double>(data_));
            return buffer;
        }
        case Kind::Text: return std::get<std::string>(data_);
        case Kind::Binary: return std::get<Blob>(data_).bytes;
    }
    return {};
}

long long Value::asInteger() const {
    switch (kind()) {
        case Kind::Null: return 0;
        case Kind::Integer: return std::get<std::int64_t>(data_);
        // llround rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        case Kind::Float: return std::llround(std::get<double>(data_));
        case Kind::Text: {
            std::string text = trimmed(std::get<std::string>(data_));
            long long v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The text is trimmed and must be consumed whole, so " 42 " gives 42, while "42abc"
            // and "" go on to the float path.
            if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return v;
            // "12.0" from a driver that reports decimals as text.
            double d = asFloat();
            // "12.0" passes here as 12 and "12.5" raises an integer error; text that is no number
            // at all has already raised inside asFloat with its "number" wording.
            if (d == std::floor(d)) return static_cast<long long>(d);
            conversionError(text, "integer");
        }
        case Kind::Binary: conversionError("(binary)", "integer");
    }
    return 0;
}

double Value::asFloat() const {
    switch (kind()) {
        case Kind::Null: return 0;
        case Kind::Integer: return static_cast<double>(std::get<std::int64_t>(data_));
        case Kind::Float: return std::get<double>(data_);
        case Kind::Text: {
            std::string text = trimmed(std::get<std::string>(data_));
            double v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return v;
            conversionError(text, "number");
        }
        case Kind::Binary: conversionError("(binary)", "number");
    }
    return 0;
}

bool Value::asBoolean() const {
    if (kind() == Kind::Text) {
        std::string text = trimmed(std::get<std::string>(data_));
        if (equalsNoCase(text, "true")) return true;
        if (equalsNoCase(text, "false")) return false;
    }
    // Null and 0 give false, any other number or numeric text such as "2" gives true, and other
    // text such as "yes" raises from asFloat.
    return asFloat() != 0;
}

DateTime Value::asDateTime() const {
    // Null yields an all-zero DateTime instead of raising.
    if (isNull()) return {};
    std::string text = trimmed(asString());
    DateTime t;
    size_t pos = 0;
    auto expect = [&](char c) { return pos < text.size() && text[pos++] == c; };
    // The date part is required in exact widths YYYY-MM-DD; text that stops there leaves every
    // time field 0.
    bool ok = readNumber(text, pos, 4, t.year) && expect('-') && readNumber(text, pos, 2, t.month) &&
              expect('-') && readNumber(text, pos, 2, t.day);
    if (ok && pos < text.size()) {
        // Only a space or 'T' may follow the date, then hh:mm is required and :ss optional; ++pos
        // is never 0 here because pos is already 10.
        ok = (text[pos] == ' ' || text[pos] == 'T') && ++pos && readNumber(text, pos, 2, t.hour) &&
             expect(':') && readNumber(text, pos, 2, t.minute);
        if (ok && pos < text.size()) ok = expect(':') && readNumber(text, pos, 2, t.second);
        if (ok && pos < text.size() && text[pos] == '.') {
            ++pos;
            std::string fraction = text.substr(pos);
            ok = !fraction.empty() && std::all_of(fraction.begin(), fraction.end(), ::isdigit);
            // The fraction is padded and cut to three digits: ".5" becomes 500 ms and ".123456"
            // becomes 123.
            if (ok) t.millisecond = std::stoi((fraction + "00").substr(0, 3));
            pos = text.size();
        }
        ok = ok && pos == text.size();
    }
    // Only ranges are checked, not the length of each month; seconds up to 61 allow a leap second,
    // and the year is not limited.
    ok = ok && t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31 && t.hour < 24 &&
         t.minute < 60 && t.second < 62;
    if (!ok) conversionError(text, "date-time");
    return t;
}

std::string Value::asBytes() const {
    if (kind() == Kind::Binary) return std::get<Blob>(data_).bytes;
    return asString();
}

struct ResultSet::Data {
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<Value>> rows;
};

ResultSet::ResultSet() : data_(std::make_shared<Data>()) {}

ResultSet::ResultSet(std::vector<ColumnInfo> columns, std::vector<std::vector<Value>> rows)
    : data_(std::make_shared<Data>(Data{std::move(columns), std::move(rows)})) {
    // Each row is padded with nulls or cut to the column count, so at() can index any column below
    // columnCount() without checking the row's own length.
    for (auto& row : const_cast<Data&>(*data_).rows) row.resize(data_->columns.size());
}

const std::vector<ColumnInfo>& ResultSet::columns() const { return data_->columns; }
size_t ResultSet::columnCount() const { return data_->columns.size(); }
size_t ResultSet::rowCount() const { return data_->rows.size(); }

int ResultSet::columnIndex(std::string_view name) const {
    for (size_t i = 0; i < data_->columns.size(); ++i) {
        if (equalsNoCase(data_->columns[i].name, name)) return static_cast<int>(i);
    }
    return -1;
}

void ResultSet::first() { row_ = 0; }
void ResultSet::next() {
    // The cursor stops at rowCount(), so next() at eof changes nothing.
    if (row_ < data_->rows.size()) ++row_;
}
bool ResultSet::eof() const { return row_ >= data_->rows.size(); }
size_t ResultSet::position() const { return row_; }
// A row beyond the end clamps to rowCount(), the eof position.
void ResultSet::moveTo(size_t row) { row_ = std::min(row, data_->rows.size()); }

const Value& ResultSet::at(size_t row, size_t column) const {
    // value() passes the cursor's row, so reading at eof ends here.
    if (row >= data_->rows.size()) throw DbError("No current record.");
    if (column >= data_->columns.size()) {
        throw DbError("Column " + std::to_string(column) + " does not exist; the result has " +
                      std::to_string(data_->columns.size()) + " columns.");
    }
    return data_->rows[row][column];
}

const Value& ResultSet::value(size_t column) const { return at(row_, column); }

const Value& ResultSet::value(std::string_view column) const {
    int index = columnIndex(column);
    if (index < 0) throw DbError("Column \"" + std::string(column) + "\" not found.");
    return at(row_, static_cast<size_t>(index));
}

ResultSet ResultSet::clone() const {
    // The copy shares data_ with this set; only its cursor goes back to the first row.
    ResultSet copy = *this;
    copy.row_ = 0;
    return copy;
}

std::string testConnection(const std::string& connStr, const ConnectOptions& options) {
    try {
        auto connection = openConnection(connStr, options);
        connection->close();
        return {};
    } catch (const DbError& e) {
        std::string text = e.what();
        // An error with empty text still reports a failure, so an empty return means the open and
        // close both succeeded; exceptions other than DbError propagate.
        return text.empty() ? std::string("The connection failed.") : text;
    }
}

std::unique_ptr<Connection> openConnection(const std::string& connStr, const ConnectOptions& options) {
    auto connection = createConnection(connStr, options);
    // If open() raises, the unique_ptr destroys the unopened connection as the exception leaves.
    connection->open();
    return connection;
}

}  // namespace wf::db
