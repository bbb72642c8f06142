/*
 * Reads SQL Server schema from the system tables. Each statement is held once in its SQL Server
 * 2000 form. When probeCommentStore finds no dbo.sysproperties, the comment joins and value
 * columns are rewritten by exact substitution to read sys.extended_properties. View and
 * single-column forms are derived from the table form in the same way. FillTableAndView probes the
 * server, then lists tables and views into name caches that last until a reload or an empty model.
 * AddFields sends one column statement per table and maps the answer by column position.
 */
#include "schema/readers/mssql_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "schema/readers/catalog_sql.h"
#include "base/text_case.h"

namespace wf {

namespace {

// The statements for servers that keep comments in dbo.sysproperties (SQL Server 2000).
constexpr std::string_view kAllTables =
    R"(select a.name,a.crdate,a.refdate,b.value from dbo.sysobjects a left join dbo.sysproperties b on a.id=b.id and b.type=3 where OBJECTPROPERTY(a.id,N'IsUserTable')=1 and a.name<>'dtproperties' and %s order by a.name)";
constexpr std::string_view kAllViews =
    R"(select a.name,a.crdate,a.refdate,b.value from dbo.sysobjects a left join dbo.sysproperties b on a.id=b.id and b.type=3 where OBJECTPROPERTY(a.id,N'IsView')=1 and a.status>0 and %s order by a.name)";
constexpr std::string_view kAllStoredProcs =
    R"(select a.name,a.crdate,a.refdate,b.value from dbo.sysobjects a left join dbo.sysproperties b on a.id=b.id and b.type=3 where OBJECTPROPERTY(a.id,N'IsProcedure')=1 and a.status>0 and %s order by a.name)";
constexpr std::string_view kAllTriggers =
    R"(select name,crdate,refdate from dbo.sysobjects where OBJECTPROPERTY(id,N'IsTrigger')=1 and status>0 and %s order by name)";
constexpr std::string_view kAllDatabases =
    R"(select name,crdate,refdate from Master.dbo.sysdatabases where '%s')";
constexpr std::string_view kTableFields =
    R"(SELECT a.name FieldName FROM syscolumns a inner join sysobjects d on a.id=d.id and d.xtype='U' and d.name<>'dtproperties' where d.name='%s' order by a.id,a.colorder)";
constexpr std::string_view kTablePropertys =
    R"(SELECT d.name TableName,a.colorder ColOrder,a.name FieldName,(case when COLUMNPROPERTY( a.id,a.name,'IsIdentity')=1 then '√' else '' end) IsIdentity, (case when (SELECT count(*) FROM sysobjects WHERE (name in (SELECT name FROM sysindexes WHERE (id=a.id) AND (indid in (SELECT indid FROM sysindexkeys WHERE (id=a.id) AND (colid in (SELECT colid FROM syscolumns WHERE (id=a.id) AND (name=a.name))))))) AND (xtype='PK'))>0 then '√' else '' end) IsPKey, (case when (SELECT count(*) FROM sysobjects WHERE (name in (SELECT name FROM sysindexes WHERE (id=a.id) AND (indid in (SELECT indid FROM sysindexkeys WHERE (id=a.id) AND (colid in (SELECT colid FROM syscolumns WHERE (id=a.id) AND (name=a.name))))))) AND (xtype='PK'))>0 then (select cast(k.keyno as char(3)) IndexOrder from sysindexes i join sysindexkeys k on i.id=k.id and i.indid=k.indid join sysobjects o on i.id=o.id join syscolumns c on i.id=c.id and k.colid=c.colid where o.xtype='U' and exists(select 1 from sysobjects where xtype='PK' and name=i.name) and o.name=d.name and c.name=a.name) else '' end) PKeyOrder, b.name DataType,a.length Size,COLUMNPROPERTY(a.id,a.name,'PRECISION') Length,isnull(COLUMNPROPERTY(a.id,a.name,'Scale'),0) Scale, (case when a.isnullable=1 then '√' else '' end) NullEnable,isnull(e.text,'') DefaultValue,isnull(g.[value],'') Description, (case when a.iscomputed=0 then '' else '√' end) IsCompute, (case when (SELECT count(*) FROM sysobjects WHERE (name in (SELECT name FROM sysindexes WHERE (id=a.id) AND (indid in (SELECT indid FROM sysindexkeys WHERE (id=a.id) AND (colid in (SELECT colid FROM syscolumns WHERE (id=a.id) AND (name=a.name))))))) AND (xtype='UQ'))>0 then '√' else '' end) UniqueIndex FROM syscolumns a left join systypes b on a.xtype=b.xusertype inner join sysobjects d on a.id=d.id and d.xtype='U' and d.name<>'dtproperties' left join syscomments e on a.cdefault=e.id left join sysproperties g on a.id=g.id AND a.colid=g.smallid where d.name='%s' order by a.id,a.colorder)";

// TypeNameInList searches this list, so the names stay lower-case and the list ends with ",".
constexpr std::string_view kNumericTypes =
    "bigint,decimal,float,int,money,numeric,real,smallint,smallmoney,tinyint,";

// One row: 1 when dbo.sysproperties exists in the current database.
constexpr std::string_view kProbeSysProperties =
    "select case when OBJECT_ID(N'dbo.sysproperties') is null then 0 else 1 end as HasSysProperties";

// Later servers: the same statements over sys.extended_properties, comments cast to text so that
// the driver sees a plain string where the old table had one.
constexpr std::string_view kOldObjectComment = "left join dbo.sysproperties b on a.id=b.id and b.type=3";
// Each old/new pair below must appear exactly once in its base statement, or ReplacedOnce raises
// std::logic_error.
constexpr std::string_view kNewObjectComment =
    "left join sys.extended_properties b on a.id=b.major_id and b.minor_id=0 and b.class=1 and "
    "b.name=N'MS_Description'";
constexpr std::string_view kOldObjectValue = "a.refdate,b.value from";
// The alias keeps the column name value, which StoreCatalogTables looks up by name.
constexpr std::string_view kNewObjectValue = "a.refdate,convert(nvarchar(4000),b.value) as value from";
constexpr std::string_view kOldColumnComment = "left join sysproperties g on a.id=g.id AND a.colid=g.smallid";
constexpr std::string_view kNewColumnComment =
    "left join sys.extended_properties g on a.id=g.major_id AND a.colid=g.minor_id AND g.class=1 AND "
    "g.name=N'MS_Description'";
constexpr std::string_view kOldColumnValue = "isnull(g.[value],'') Description";
constexpr std::string_view kNewColumnValue = "isnull(convert(nvarchar(4000),g.[value]),'') Description";

// Used for the table, view and procedure lists; the trigger and database statements have no
// comment join and are returned unchanged.
std::string extendedObjects(std::string_view text) {
    return ReplacedOnce(ReplacedOnce(std::string(text), kOldObjectComment, kNewObjectComment), kOldObjectValue,
                        kNewObjectValue);
}

std::string extendedColumns(std::string_view text) {
    return ReplacedOnce(ReplacedOnce(std::string(text), kOldColumnComment, kNewColumnComment), kOldColumnValue,
                        kNewColumnValue);
}

// The view form: the two tests of the object's own kind ask for views.
std::string viewPropertys(std::string_view tableText) {
    // The first test sits in the PKeyOrder subquery and the second in the join that picks the
    // object. Both must name views, or the inner join matches no rows for a view.
    std::string text = ReplacedOnce(std::string(tableText), "where o.xtype='U' and exists", "where o.xtype='V' and exists");
    return ReplacedOnce(std::move(text), "inner join sysobjects d on a.id=d.id and d.xtype='U'",
                        "inner join sysobjects d on a.id=d.id and d.xtype='V'");
}

// The one-column form: the first COLUMNPROPERTY without its blank, and a column condition.
std::string onePropertyOf(std::string_view text) {
    std::string out = ReplacedOnce(std::string(text), "COLUMNPROPERTY( a.id", "COLUMNPROPERTY(a.id");
    // The last "order by" belongs to the outer query, so the column test joins its where clause:
    // "... where d.name='%s' and a.name='%s' order by a.id,a.colorder". It is filled with the
    // table name, then the column name.
    const size_t orderBy = out.rfind("order by");
    return out.insert(orderBy, "and a.name='%s' ");
}

// The statements answer a flag with the text "√" or an empty text. A database whose code page
// cannot hold "√" answers another character in its place, so any non-empty answer is true.
bool isFlag(const std::optional<std::string>& cell) { return cell && !trimmed(*cell).empty(); }

}  // namespace

// Matching ignores case, so "Decimal" finds "decimal,"; AddFields uses the answer to decide
// whether a default is quoted.
bool TMsSqlDBObject::DataTypeIsNumeric(std::string_view dataType) const {
    return TypeNameInList(dataType, kNumericTypes);
}

std::string TMsSqlDBObject::Sql_AllDatabases() const { return std::string(kAllDatabases); }
std::string TMsSqlDBObject::Sql_AllTriggers() const { return std::string(kAllTriggers); }
std::string TMsSqlDBObject::Sql_TableFields() const { return std::string(kTableFields); }

// Reads comments_ as last probed. Before any probe it is Unknown, and the SQL Server 2000 form is
// returned.
std::string TMsSqlDBObject::Sql_AllTables() const {
    return comments_ == CommentStore::ExtendedProperties ? extendedObjects(kAllTables) : std::string(kAllTables);
}
std::string TMsSqlDBObject::Sql_AllViews() const {
    return comments_ == CommentStore::ExtendedProperties ? extendedObjects(kAllViews) : std::string(kAllViews);
}
std::string TMsSqlDBObject::Sql_AllStoredProcs() const {
    return comments_ == CommentStore::ExtendedProperties ? extendedObjects(kAllStoredProcs)
                                                         : std::string(kAllStoredProcs);
}
std::string TMsSqlDBObject::Sql_TablePropertys() const {
    return comments_ == CommentStore::ExtendedProperties ? extendedColumns(kTablePropertys)
                                                         : std::string(kTablePropertys);
}
// The forms stack. The view statement is the table statement of the current store with its object
// tests switched to views, and each single-column form adds the column test to one of the two.
std::string TMsSqlDBObject::Sql_ViewPropertys() const { return viewPropertys(Sql_TablePropertys()); }
std::string TMsSqlDBObject::Sql_TableProperty() const { return onePropertyOf(Sql_TablePropertys()); }
std::string TMsSqlDBObject::Sql_ViewProperty() const { return onePropertyOf(Sql_ViewPropertys()); }

void TMsSqlDBObject::probeCommentStore() {
    // The answer is kept until the connection string changes. A failed query raises DbError before
    // anything is assigned, so the previous state stays.
    if (comments_ != CommentStore::Unknown && probedFor_ == ConnString()) return;
    const db::ResultSet rs = Connection()->query(kProbeSysProperties);
    // An empty answer counts as the newer store.
    const bool old = rs.rowCount() > 0 && rs.at(0, 0).asInteger() == 1;
    comments_ = old ? CommentStore::SysProperties : CommentStore::ExtendedProperties;
    probedFor_ = ConnString();
}

// Compared with sameText against the table cache only, so a name that belongs only to a view gives
// false.
bool TMsSqlDBObject::isCachedTable(const std::string& name) const {
    return std::any_of(tableNames_.begin(), tableNames_.end(), [&](const std::string& n) { return sameText(n, name); });
}

void TMsSqlDBObject::readNames(bool views) {
    std::vector<std::string>& cache = views ? viewNames_ : tableNames_;
    // A filled cache means the list has already been read; FillTableAndView clears the caches when
    // a fresh listing is wanted.
    if (!cache.empty()) return;
    const db::ResultSet rs = Connection()->query(FormatSql(views ? Sql_AllViews() : Sql_AllTables(), {"1=1"}));
    const std::string dbName = DefaultDB();
    // refdate is passed as the change-time column. When the result lacks it, the index is negative
    // and no change time is stored.
    StoreCatalogTables(*this, rs, views, dbName, rs.columnIndex("refdate"), cache);
}

void TMsSqlDBObject::FillTableAndView(bool reload) {
    // Cleared first so that a message left by an earlier call does not outlive this one.
    SetLastError({});
    // The names are listed again when asked to, and whenever the records they stood for are gone.
    if (reload || Tables().Count() == 0) tableNames_.clear(), viewNames_.clear();
    if (!Connection()) return;
    try {
        // The probe comes before the listing so that the list statements use the right comment
        // store.
        probeCommentStore();
        readNames(false);
        readNames(true);
    } catch (const db::DbError& e) {
        // A failed listing leaves no half-read model behind.
        SetLastError(e.what());
        Tables().Clear();
        tableNames_.clear(), viewNames_.clear();
        return;
    }
    // A view that shares a table's name updated that table's record, so the list may be shorter
    // than the two name lists together: walk the records themselves.
    LoadAllTables();
}

void TMsSqlDBObject::AddFields(TTableProperty& table) {
    if (!Connection()) return;
    std::string sql;
    db::ResultSet rs;
    try {
        probeCommentStore();
        // Names in the table cache get the table statement and all others the view statement. The
        // name goes into a quoted literal with its quotes doubled, so a'b becomes 'a''b'.
        sql = FormatSql(isCachedTable(table.PhysicalName()) ? Sql_TablePropertys() : Sql_ViewPropertys(),
                        {SqlLiteralText(table.PhysicalName())});
        rs = Connection()->query(sql);
    } catch (const db::DbError& e) {
        // The table is left without fields and the reading goes on; the message names the statement.
        table.ClearFieldProperties();
        // If the probe failed, sql is still empty and the message ends with a bare line break.
        SetLastError(std::string(sReadTableStructureError) + e.what() + "\r\n" + sql);
        return;
    }
    // Fields from an earlier read are dropped before the rows are added, so repeated calls do not
    // duplicate them.
    table.ClearFieldProperties();
    // An answer without a FieldName column does not have the column statement's shape, and the
    // table is left with no fields.
    if (!rs.hasColumn("FieldName")) return;
    // Cells are read by their position in the select list: 1 ColOrder, 2 FieldName, 3 IsIdentity,
    // 4 IsPKey, 5 PKeyOrder, 6 DataType, 7 Size, 8 Length, 9 Scale, 10 NullEnable, 11
    // DefaultValue, 12 Description, 13 IsCompute, 14 UniqueIndex. Cell 0, the table name, is not
    // read.
    for (rs.first(); !rs.eof(); rs.next()) {
        TFieldProperty* field = table.NewField();
        field->SetTableProperty(&table);
        const auto cell = [&rs](size_t column) { return CellText(rs, column); };
        field->Order = ClampedTo<std::uint16_t>(WholeNumber(cell(1).value_or("0")));
        field->SetName(cell(2).value_or(""));
        const std::string description = cell(12).value_or("");
        field->SetBizName(description);
        field->SetIsAutoIncrement(isFlag(cell(3)));
        field->SetIsPrimaryKey(isFlag(cell(4)));
        // PKeyOrder arrives as char(3), such as "1  ", which WholeNumber trims to 1; fields
        // outside the key get 0.
        field->PKeyOrder = field->IsPrimaryKey() ? ClampedTo<std::uint16_t>(WholeNumber(cell(5).value_or("0"))) : 0;
        const std::string dataType = cell(6).value_or("");
        field->SetIsGuid(sameText(dataType, "uniqueidentifier"));
        field->DataType = dataType;
        field->Size = WholeNumber(cell(7).value_or("0"));
        // Length holds the PRECISION property and Size the stored length; of these, only Size is
        // kept as a full int.
        field->Length = ClampedTo<std::uint16_t>(WholeNumber(cell(8).value_or("0")));
        field->Scale = ClampedTo<std::uint8_t>(WholeNumber(cell(9).value_or("0")));
        field->IsNullable = isFlag(cell(10));
        // A default "('abc')" on a varchar becomes "'abc'", and "((0))" on an int becomes "(0)".
        field->DefaultValue = CatalogDefaultValue(cell(11).value_or(""), DataTypeIsNumeric(dataType));
        field->Description = description;
        // A null in these two cells leaves the value that NewField gave the field.
        if (const auto computed = cell(13)) field->IsComputed = isFlag(computed);
        if (const auto unique = cell(14)) field->IsUniqueIndex = isFlag(unique);
        field->IsIndex = field->IsPrimaryKey() || field->IsUniqueIndex;
        // The column statement carries no foreign-key facts.
        field->IsForeignKey = false;
    }
}

}  // namespace wf
