#pragma once
// A schema whose names need quoting and renaming everywhere: quotes, blanks, reserved words (a table
// Order, columns begin, end, type), Chinese names, a double quote inside a name, names that clash
// with members of forms and entities (Caption, Name, Close, Self, Result, Text), and names that
// become the same identifier once made Pascal ("Boss's" and Boss_s, "a b" and a_b).
namespace wf::test {

// The two tables the entity round trip works on.
inline constexpr const char* kHostileRoundTripTables =
    "CREATE TABLE \"Boss's\" (\"ID\" INT PRIMARY KEY, \"begin\" VARCHAR(20), \"it's\" VARCHAR(20) NOT NULL,"
    " \"Unit Price\" DECIMAL(10,2) DEFAULT 0.5, \"TableName\" VARCHAR(20) DEFAULT 'x''y');"
    "CREATE TABLE \"Order\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"begin\" VARCHAR(20), \"Group\" INT);";

// The rest of the schema a whole generated project is made from.
inline constexpr const char* kHostileProjectTables =
    "CREATE TABLE \"客户\" (\"编号\" INTEGER PRIMARY KEY, \"名称\" VARCHAR(30) NOT NULL, \"say \"\"hi\"\"\" VARCHAR(10),"
    " \"Order Date\" DATETIME, \"end\" DATE, \"type\" INT, \"金额\" DECIMAL(12,2), \"备注\" TEXT);"
    "CREATE TABLE \"Boss_s\" (\"ID\" INTEGER PRIMARY KEY, \"Caption\" VARCHAR(20), \"Name\" VARCHAR(20),"
    " \"Close\" INT, \"Self\" INT, \"Result\" BIT, \"a b\" INT, \"a_b\" INT, \"Text\" VARCHAR(5));"
    "CREATE VIEW \"Order View\" AS SELECT \"ID\", \"begin\" FROM \"Order\";";

}  // namespace wf::test
