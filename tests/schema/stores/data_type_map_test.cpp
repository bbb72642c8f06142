/*
 * Tests how database column types map to meta-field classes and then to control classes. Built-in
 * tables are checked per database kind, including fallbacks for unknown names and SQLite's
 * affinity rules. TDataTypeMap layers per-kind user overrides from one XML file on top of those
 * tables. The tests cover how that file is shared between maps, rewritten when an override returns
 * to the built-in value, reloaded after an outside edit and set aside when it cannot be parsed.
 */
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "schema/stores/control_map.h"
#include "schema/stores/data_type_map.h"
#include "schema/stores/data_type_tables.h"
#include "schema/stores/shared_xml_file.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

struct TypeCase {
    TDatabaseType kind;
    const char* dataType;
    const char* metaClass;
};

class BuiltinTypeTable : public ::testing::TestWithParam<TypeCase> {};

TEST_P(BuiltinTypeTable, MapsDataTypeToMetaClass) {
    const TypeCase& c = GetParam();
    // The kind name and type go into the failure message, so a broken row can be found among the
    // many spot checks.
    EXPECT_EQ(BuiltinDataTypeToMetaField(c.kind, c.dataType), c.metaClass)
        << DBTypeToStr(c.kind) << " " << c.dataType;
}

using K = TDatabaseType;
// Lookups ignore case. An unknown name falls back to TStringF for SQL Server and Access, and for
// SQLite to the affinity rules. A name the SQLite table holds wins over affinity, so int is
// TInt32F while POINTINT, matched by INT, is TInt64F. Length suffixes and doubled blanks are
// ignored, an empty type is TMetaField and a name that matches no rule, such as STRANGE, is
// TDoubleF.
INSTANTIATE_TEST_SUITE_P(
    SpotChecks, BuiltinTypeTable,
    ::testing::Values(
        TypeCase{K::MsSqlServer, "NVARCHAR", "TStringF"}, TypeCase{K::MsSqlServer, "nvarchar", "TStringF"},
        TypeCase{K::MsSqlServer, "no_such_type", "TStringF"}, TypeCase{K::MsSqlServer, "image", "TBlobF"},
        TypeCase{K::MsSqlServer, "sql_variant", "TMetaField"}, TypeCase{K::MsSqlServer, "bigint", "TInt64F"},
        // decimals keep their precision, a timestamp is a row version
        TypeCase{K::MsSqlServer, "decimal", "TDoubleF"}, TypeCase{K::MsSqlServer, "numeric", "TDoubleF"},
        TypeCase{K::MsSqlServer, "timestamp", "TBinaryF"}, TypeCase{K::MsSqlServer, "real", "TSingleF"},
        TypeCase{K::MsAccess, "LongBinary", "TBlobF"}, TypeCase{K::MsAccess, "unknown", "TStringF"},
        TypeCase{K::MsAccess, "date", "TDateF"}, TypeCase{K::MsAccess, "currency", "TCurrencyF"},
        TypeCase{K::Oracle, "number", "TDoubleF"}, TypeCase{K::Oracle, "blob", "TBlobF"},
        TypeCase{K::Oracle, "binary", "TBinaryF"}, TypeCase{K::Oracle, "DATE", "TDateTimeF"},
        TypeCase{K::Oracle, "long", "TTextF"}, TypeCase{K::Oracle, "nvarchar2", "TStringF"},
        TypeCase{K::MySql, "logngblob", "TBlobF"}, TypeCase{K::MySql, "longblob", "TBlobF"},
        TypeCase{K::MySql, "mediumint", "TInt32F"}, TypeCase{K::MySql, "enum", "TStringF"},
        TypeCase{K::MySql, "decimal", "TDoubleF"}, TypeCase{K::MySql, "geometry", "TStringF"},
        TypeCase{K::SQLite, "INTEGER", "TInt64F"}, TypeCase{K::SQLite, "int", "TInt32F"},
        TypeCase{K::SQLite, "VARCHAR(40)", "TStringF"}, TypeCase{K::SQLite, "decimal(10, 2)", "TDoubleF"},
        TypeCase{K::SQLite, "unsigned  big int", "TInt64F"}, TypeCase{K::SQLite, "BOOLEAN", "TBoolF"},
        TypeCase{K::SQLite, "DATETIME", "TDateTimeF"}, TypeCase{K::SQLite, "date", "TDateF"},
        TypeCase{K::SQLite, "CLOB", "TTextF"}, TypeCase{K::SQLite, "BLOB", "TBlobF"},
        // SQLite's affinity rules for names the table does not hold
        TypeCase{K::SQLite, "POINTINT", "TInt64F"}, TypeCase{K::SQLite, "LONGVARCHAR", "TStringF"},
        TypeCase{K::SQLite, "MYBLOB", "TBlobF"}, TypeCase{K::SQLite, "FLOATING", "TDoubleF"},
        TypeCase{K::SQLite, "", "TMetaField"}, TypeCase{K::SQLite, "STRANGE", "TDoubleF"}));

TEST(DataTypeTables, IndexesAndHelpers) {
    EXPECT_EQ(StrToMsSqlDataType("varbinary"), TMsSqlDataType::MsSql_varbinary);
    // Each kind's name parser falls back to its varchar type for text it does not know.
    EXPECT_EQ(StrToMsSqlDataType("??"), TMsSqlDataType::MsSql_varchar);
    EXPECT_EQ(StrToOracleDataType("??"), TOracleDataType::Oracle_varchar2);
    EXPECT_EQ(StrToMySqlDataType("??"), TMySqlDataType::MySql_varchar);
    EXPECT_EQ(StrToMsAccessDataType("oleobject"), TMsAccessDataType::MsAccess_OLEObject);
    EXPECT_EQ(MsAccessDataTypeToMetaField(ADOXDataTypeToAccess(205)), "TBlobF");
    EXPECT_EQ(ADOXDataTypeToAccess(131), TMsAccessDataType::MsAccess_decimal);
    // An ADOX code the table does not hold also falls back to varchar.
    EXPECT_EQ(ADOXDataTypeToAccess(999), TMsAccessDataType::MsAccess_varchar);

    std::vector<std::string> classes{"stale"};
    // The call replaces the vector's contents rather than adding to them, so the stale entry is
    // gone.
    GetMetaFieldClassStrings(classes);
    ASSERT_EQ(classes.size(), 21u);
    EXPECT_EQ(classes.front(), "TMetaField");
    EXPECT_EQ(classes.back(), "TTextF");
    // Class names are matched without regard to case, and an unknown one gives no value.
    EXPECT_EQ(StrToMetaFieldClass("tblobf"), 18);
    EXPECT_FALSE(StrToMetaFieldClass("TNothing").has_value());

    // The parser trims and upper-cases the base name and reads precision and scale while ignoring
    // blanks around them.
    const SQLiteDeclaredType t = ParseSQLiteDeclaredType(" numeric ( 12 , 3 ) ");
    EXPECT_EQ(t.baseName, "NUMERIC");
    EXPECT_EQ(t.length, 12);
    EXPECT_EQ(t.scale, 3);
    // A size that is not a number gives length 0.
    EXPECT_EQ(ParseSQLiteDeclaredType("varchar(max)").length, 0);
}

TEST(ControlMap, ControlsOfMetaClasses) {
    const std::pair<const char*, const char*> cases[] = {
        {"TMetaField", "TEdit"},          {"TBoolF", "TCheckBox"},    {"TCurrencyF", "TDecimalEdit"},
        {"tint64f", "TDecimalEdit"},      {"TTimeF", "TRzDateTimeEdit"}, {"TBinaryF", "TEdit"},
        {"TBlobF", "TATViewer"},          {"TTextF", "TMemo"},        {"TUnknownF", "TEdit"}};
    // Names are matched without regard to case, and an unknown class gets TEdit.
    for (const auto& [meta, control] : cases) EXPECT_EQ(MetaFieldToControlClass(meta), control) << meta;
}

TEST(DataTypeMap, OverridesWinAndAreDroppedWhenBackToDefault) {
    test::TempDir dir;
    const auto file = dir / "DataTypeMapClasses.xml";
    TDataTypeMap sql(TDatabaseType::MsSqlServer, file);
    TDataTypeMap oracle(TDatabaseType::Oracle, file);
    EXPECT_EQ(sql.DataTypeToMetaField("int"), "TInt32F");

    sql.SetDataType("int", "TInt64F");
    oracle.SetDataType("UNSIGNED BIG", "TInt64F");  // a type name that is no XML name round-trips
    EXPECT_EQ(sql.DataTypeToMetaField("INT"), "TInt64F");
    // Both kinds share one file, but each lookup sees only its own kind's overrides.
    EXPECT_EQ(oracle.DataTypeToMetaField("int"), "TInt32F");  // overrides are per kind
    EXPECT_EQ(oracle.DataTypeToMetaField("unsigned big"), "TInt64F");

    // A map created later, and a map of another path to the same file, see the override.
    TDataTypeMap later(TDatabaseType::MsSqlServer, dir.path() / "." / "DataTypeMapClasses.xml");
    EXPECT_EQ(later.DataTypeToMetaField("int"), "TInt64F");
    // The file bytes are compared with a stored golden copy, so both its layout and its encoding
    // are checked.
    EXPECT_TRUE(test::matchesGolden(test::readBytes(file), "schema/DataTypeMapClasses.xml"));

    // SaveRows replaces the whole set. The int row equals the built-in, so it is dropped and only
    // money stays; a map on the same file sees the change at once.
    sql.SaveRows({{"int", "TInt32F"}, {"money", "TDoubleF"}});
    EXPECT_EQ(later.DataTypeToMetaField("int"), "TInt32F");
    const auto overrides = sql.Overrides();
    ASSERT_EQ(overrides.size(), 1u);
    EXPECT_EQ(overrides[0], (std::pair<std::string, std::string>{"money", "TDoubleF"}));
    // Files are read as GB text, the same encoding the map writes.
    EXPECT_EQ(readGbText(file).find("\"int\""), std::string::npos);
}

// Money columns are exact: a decimal that a Currency holds is TCurrencyF in every kind, anything
// wider or finer stays TDoubleF, and the user's override of the type still wins.
TEST(DataTypeMap, ExactDecimalsAreCurrency) {
    test::TempDir dir;
    struct Case { TDatabaseType kind; const char* type; int precision, scale; const char* meta; };
    const Case cases[] = {
        {TDatabaseType::MsSqlServer, "decimal", 18, 4, "TCurrencyF"},
        {TDatabaseType::MsSqlServer, "numeric", 10, 2, "TCurrencyF"},
        {TDatabaseType::MySql, "DECIMAL", 14, 0, "TCurrencyF"},
        {TDatabaseType::Oracle, "numeric", 12, 4, "TCurrencyF"},
        {TDatabaseType::MsAccess, "decimal", 9, 3, "TCurrencyF"},
        {TDatabaseType::SQLite, "NUMERIC", 10, 2, "TCurrencyF"},
        {TDatabaseType::MsSqlServer, "decimal", 18, 5, "TDoubleF"},   // five places
        {TDatabaseType::MsSqlServer, "decimal", 18, 0, "TDoubleF"},   // 18 digits before the point
        {TDatabaseType::MySql, "decimal", 20, 2, "TDoubleF"},
        {TDatabaseType::SQLite, "NUMERIC", 0, 0, "TDoubleF"},        // no precision: any number
        {TDatabaseType::Oracle, "number", 10, 2, "TDoubleF"},
        {TDatabaseType::MsSqlServer, "int", 10, 0, "TInt32F"},
    };
    // Every case opens a fresh map on a file that holds no overrides yet, so only the built-in
    // rules apply. By these rows a decimal is TCurrencyF when it has at most 4 places and at most
    // 14 digits before the point: 18,4 gives 14 and passes, 18,0 gives 18 and fails.
    for (const Case& c : cases) {
        TDataTypeMap map(c.kind, dir / "DataTypeMapClasses.xml");
        EXPECT_EQ(map.DataTypeToMetaField(c.type, c.precision, c.scale), c.meta) << c.type << c.precision << c.scale;
    }
    TDataTypeMap sql(TDatabaseType::MsSqlServer, dir / "DataTypeMapClasses.xml");
    // Once an override is set it applies even where the precision rule would pick TCurrencyF.
    sql.SetDataType("decimal", "TExtendedF");
    EXPECT_EQ(sql.DataTypeToMetaField("decimal", 10, 2), "TExtendedF");
}

TEST(DataTypeMap, FollowsAnEditOfTheFileOnDisk) {
    test::TempDir dir;
    const auto file = dir / "DataTypeMapClasses.xml";
    TDataTypeMap map(TDatabaseType::MySql, file);
    {
        // A pass over many fields looks at the disk once; the edit made during it counts afterwards.
        const DiskCheckPass pass;
        EXPECT_EQ(map.DataTypeToMetaField("year"), "TDateF");
        // The edit is written as GB text with a GB2312 header, matching what the map reads back.
        writeGbText(file,
                    "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<DBTypes>\n  <MySql>\n"
                    "    <MySql year=\"TInt16F\"/>\n  </MySql>\n</DBTypes>\n");
    }
    // Once the pass has ended, the next lookup reloads the file, and the match ignores case.
    EXPECT_EQ(map.DataTypeToMetaField("YEAR"), "TInt16F");
}

TEST(DataTypeMap, CorruptFileIsKeptAsideAndBuiltinsStayInForce) {
    test::TempDir dir;
    const auto file = dir / "DataTypeMapClasses.xml";
    // The content is cut off, so it cannot parse.
    test::writeBytes(file, "<DBTypes><MsSqlServer>");
    TDataTypeMap map(TDatabaseType::MsSqlServer, file);
    EXPECT_EQ(map.DataTypeToMetaField("bit"), "TBoolF");
    // The unreadable file is moved aside with a .corrupt suffix and its bytes unchanged, while
    // lookups keep using the built-ins.
    EXPECT_EQ(test::readBytes(dir / "DataTypeMapClasses.xml.corrupt"), "<DBTypes><MsSqlServer>");
}

}  // namespace
}  // namespace wf
