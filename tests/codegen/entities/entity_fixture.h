/*
 * Builds the tables and settings shared by the entity generator tests. field() fills one
 * EntityField. entityFixture() returns five tables in a fixed order, which the tests rely on when
 * they cut the list with resize. entitySettings() gives the connection name and database type.
 */
#pragma once
// A small schema for the entity generators: every meta class, an auto-increment key, a composite
// key, lookup tables (one without its key field), read-only and lazy fields, defaults of every
// kind and names that are no Pascal identifiers.
#include <vector>

#include "codegen/entities/entity_generator.h"

namespace wf::test {

// Size and Length receive the same value. An empty def is the empty default, which
// defaultValueCode reports as None.
inline EntityField field(const std::string& name, const std::string& meta, const std::string& type,
                         int size = 4, const std::string& def = "") {
    EntityField f;
    f.Name = name;
    f.BaseClassName = meta;
    f.DataType = type;
    f.Size = size;
    f.Length = size;
    f.DefaultValue = def;
    return f;
}

inline std::vector<EntityTable> entityFixture() {
    EntityTable types;
    types.TableName = "AllTypes";
    types.TableClassName = "TAllTypes";
    types.BizName = "全部类型";
    // The defaults range from plain literals and database expressions to two that cannot be read,
    // "garbage text" and "1e", which the generator test expects as warnings.
    types.Fields = {
        field("ID", "TInt32F", "int", 4),
        field("AnyValue", "TMetaField", "sql_variant", 8016, "garbage text"),
        field("Flag", "TBoolF", "bit", 1, "((1))"),
        field("Tiny", "TByteF", "tinyint", 1, "((0))"),
        field("Word16", "TWordF", "smallint", 2, "7"),
        field("Long32", "TLongWordF", "int", 4, "+42"),
        field("Int8", "TInt8F", "tinyint", 1, "-1"),
        field("Int16", "TInt16F", "smallint", 2),
        field("Int32", "TInt32F", "int", 4, "'12'"),
        field("Int64", "TInt64F", "bigint", 8, "newid()"),
        field("Float", "TFloatF", "float", 8, "1.5e3"),
        field("Single", "TSingleF", "real", 4, ".5"),
        field("Double", "TDoubleF", "float", 8, "1e"),
        field("Extended", "TExtendedF", "decimal", 17),
        field("Money", "TCurrencyF", "money", 8, "(0.00)"),
        field("Stamp", "TDateTimeF", "datetime", 8, "(getdate())"),
        field("Day", "TDateF", "date", 3, "'2012-10-14'"),
        field("Clock", "TTimeF", "time", 5, "12:00"),
        field("Raw", "TBinaryF", "binary", 16, "0x00"),
        field("Picture", "TBlobF", "image", 16),
        field("Title", "TStringF", "varchar", 50, "O'Brien"),
        field("Memo", "TTextF", "text", 16, "two\r\nlines"),
    };
    // Flags are set by index, so inserting a field above shifts them: 14 is Money, 16 is Day, 18
    // is Raw, 20 is Title and 21 is Memo.
    types.Fields[0].IsPrimaryKey = true;
    types.Fields[0].IsAutoIncrement = true;
    types.Fields[0].IsNullable = false;
    types.Fields[14].Scale = 4;
    types.Fields[20].IsUniqueIndex = true;
    types.Fields[20].IsIndex = true;
    types.Fields[21].IsLazyLoad = true;
    types.Fields[18].IsGuid = true;
    types.Fields[16].IsComputed = true;

    EntityTable lines;
    lines.TableName = "OrderLine";
    lines.TableClassName = "TOrderLine";
    lines.BizName = "订单明细";
    lines.Fields = {field("OrderID", "TInt32F", "int"), field("LineNo", "TInt16F", "smallint", 2),
                    field("Amount", "TCurrencyF", "money", 8), field("AmountTax", "TCurrencyF", "money", 8),
                    field("Region", "TStringF", "char", 2)};
    // Marking two columns as primary keys gives this table a composite key.
    lines.Fields[0].IsPrimaryKey = lines.Fields[1].IsPrimaryKey = true;
    lines.Fields[2].Description = "金额";
    lines.Fields[3].BizName = "税额";
    lines.ReadonlyFieldNames = {"AmountTax"};  // Amount stays writable

    EntityTable region;
    region.TableName = "Region";
    region.TableClassName = "TRegion";
    // This lookup is complete: it has the lookup base class, KeyFieldName and ValueFieldName both
    // set, and the matching lookup flags on its two fields.
    region.BaseClassName = "TLookupPersistentObject";
    region.KeyFieldName = "Code";
    region.ValueFieldName = "Title";
    region.Fields = {field("Code", "TStringF", "char", 2), field("Title", "TStringF", "varchar", 40)};
    region.Fields[0].IsPrimaryKey = region.Fields[0].IsLookupKey = true;
    region.Fields[1].IsLookupValue = true;

    EntityTable odd;
    odd.TableName = "Order_Details";
    // The physical name contains a space and differs from TableName. The class name, the field
    // names and the business names contain quotes, Chinese characters, a reserved word and the
    // name TableName. The generator test expects rename warnings for the class name and for it's,
    // begin, TableName, 数量 and FUnit_Price.
    odd.PhysicalName = "Order Details";
    odd.TableClassName = "T订单'明细";
    odd.BizName = "O'Neil's \"details\"";
    odd.Fields = {field("it's", "TStringF", "varchar", 10), field("begin", "TInt32F", "int"),
                  field("TableName", "TStringF", "varchar", 20), field("Unit_Price", "TCurrencyF", "money", 8),
                  field("数量", "TInt32F", "int"), field("FUnit_Price", "TInt32F", "int")};
    odd.Fields[3].PhysicalName = "Unit Price";
    // The description spans two lines, and its second line reads as a Pascal statement.
    odd.Fields[0].Description = "first line\r\nShowMessage('second');";
    odd.Fields[2].BizName = "表'名";

    // A lookup table with KeyFieldName but no ValueFieldName and no fields. The generator warns
    // about it, and the preview setting stops on it.
    EntityTable badLookup;
    badLookup.TableName = "Status";
    badLookup.TableClassName = "TStatus";
    badLookup.BaseClassName = "TLookupPersistentObject";
    badLookup.KeyFieldName = "Code";

    return {types, lines, region, odd, badLookup};
}

// The connection name contains a space. The output shows it as Demo_Conn in the class array names.
inline EntityUnitSettings entitySettings() {
    EntityUnitSettings s;
    s.ConnName = "Demo Conn";
    s.DatabaseTypeName = "SQLite";
    return s;
}

}  // namespace wf::test
