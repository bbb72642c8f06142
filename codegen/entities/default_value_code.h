#pragma once
// A column's declared default as the Pascal expression a generated entity assigns to its member.
#include <string>

namespace wf {

enum class DefaultKind {
    None,        // no default: empty text or SQL NULL
    Literal,     // a constant of the member's type: code holds the expression
    Expression,  // computed by the database (CURRENT_TIMESTAMP, getdate(), nextval(...)): left to it
    Invalid,     // no constant of the member's type
};

struct DefaultValueCode {
    DefaultKind kind = DefaultKind::None;
    std::string code;
};

// Defaults are read as the database writes them: string literals in quotes with doubled inner
// quotes, numbers in SQL notation (.5, 5., 1e3), possibly wrapped in parentheses (SQL Server),
// dates and times as ISO text. Numbers become Pascal numbers (true/false 1/0 unless the member is
// Boolean), dates and times EncodeDate/EncodeTime calls, independent of the locale.
DefaultValueCode defaultValueCode(const std::string& metaClass, const std::string& value);

}  // namespace wf
