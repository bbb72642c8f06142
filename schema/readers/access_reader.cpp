/*
 * Reads the schema of an Access database file into the table model. The catalogue is opened lazily
 * from the connection's Data Source. It is discarded, together with the sorted relationship list,
 * at the start and end of each fill, so every fill sees the file afresh. FillTableAndView creates
 * or updates the records of objects named by both the connection and the catalogue, then calls
 * LoadAllTables. AddFields rebuilds one table's fields with key, index, foreign key and caption
 * data.
 */
#include "schema/readers/access_reader.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "dbaccess/access_catalog_mdb.h"
#include "schema/readers/catalog_sql.h"
#include "schema/stores/data_type_tables.h"
#include "base/text_case.h"

namespace wf {

namespace {

constexpr std::string_view kNumericTypes =
    "bigint,decimal,float,int,money,numeric,real,smallint,smallmoney,tinyint,";

}  // namespace

TMsAccessDBObject::TMsAccessDBObject(const SchemaContext* context)
    : TDBObject(context), makeCatalog_([](const std::filesystem::path& file) { return OpenMdbCatalog(file); }) {}

TMsAccessDBObject::~TMsAccessDBObject() = default;

bool TMsAccessDBObject::DataTypeIsNumeric(std::string_view dataType) const {
    return TypeNameInList(dataType, kNumericTypes);
}

AccessCatalog& TMsAccessDBObject::catalog() {
    if (!catalog_) {
        const std::string file = Connection()->property("Data Source");
        // A blank Data Source fails before any open is tried; the callers in this file catch
        // db::DbError.
        if (trimmed(file).empty()) throw db::DbError("The connection names no Access database file.");
        catalog_ = makeCatalog_(file);
    }
    return *catalog_;
}

const std::vector<AccessRelationColumn>& TMsAccessDBObject::relations() {
    if (!relations_) {
        // Copied once per catalogue and sorted by relation, then by ordinal. The columns of one
        // relation are therefore adjacent and in key order, which AddFields needs to group them
        // into keys.
        relations_ = std::make_unique<std::vector<AccessRelationColumn>>(catalog().relations());
        std::stable_sort(relations_->begin(), relations_->end(), [](const auto& a, const auto& b) {
            return a.relation != b.relation ? a.relation < b.relation : a.ordinal < b.ordinal;
        });
    }
    return *relations_;
}

void TMsAccessDBObject::addTableOrView(const AccessObject& object, const std::string& dbName) {
    // An existing record is found by its key form (blanks as underscores) and updated in place, so
    // a refill keeps the table objects.
    TTableProperty* table = Tables().FindTable(BlanksToUnderscores(object.name));
    if (!table) {
        table = object.isView ? Tables().NewView(object.name) : Tables().NewTable(object.name);
        table->SetDBObject(this);
    }
    table->DBName = dbName;
    table->SetTableName(object.name);
    table->Description = object.description;
    table->CreateTime = object.created;
    table->ChangeTime = object.modified;
    table->BizName = table->Description;
    std::vector<std::string>& cache = object.isView ? viewNames_ : tableNames_;
    bool cached = false;
    // A case-insensitive scan, so each name is cached at most once per list.
    for (const std::string& name : cache) cached = cached || sameText(name, object.name);
    if (!cached) cache.push_back(object.name);
}

void TMsAccessDBObject::FillTableAndView(bool reload) {
    SetLastError({});
    // The names are read again when asked to, and whenever the records they stood for are gone.
    if (reload || Tables().Count() == 0) tableNames_.clear(), viewNames_.clear();
    // Each fill sees the file as it is now.
    catalog_.reset();
    relations_.reset();
    if (!Connection()) return;
    try {
        // Non-empty caches mean the records are still current, so listing is skipped and only
        // LoadAllTables runs.
        if (tableNames_.empty()) {
            const std::vector<std::string> names = Connection()->tableNames();
            std::unordered_map<std::string, AccessObject> objects;
            // Objects are keyed in lowercase so the connection's names match whatever their case;
            // emplace keeps the first of two same-named objects.
            for (AccessObject& object : catalog().objects()) objects.emplace(lowerAscii(object.name), std::move(object));
            const std::string dbName = DefaultDB();
            // A listed name the catalogue does not know is neither added nor counted.
            for (const std::string& name : names) {
                auto it = objects.find(lowerAscii(name));
                if (it != objects.end()) addTableOrView(it->second, dbName);
            }
        }
    } catch (const db::DbError& e) {
        // A catalogue that cannot be read leaves no half-read model behind.
        SetLastError(e.what());
        Tables().Clear();
        tableNames_.clear(), viewNames_.clear();
        catalog_.reset();
        return;
    }
    LoadAllTables();
    // Reset again afterwards so no open catalogue outlives the fill.
    catalog_.reset();
    relations_.reset();
}

void TMsAccessDBObject::AddFields(TTableProperty& table) {
    if (!Connection()) return;
    const std::string& name = table.PhysicalName();
    std::vector<AccessColumn> columns;
    std::vector<AccessIndex> indexes;
    const std::vector<AccessRelationColumn>* relationColumns = nullptr;
    try {
        AccessCatalog& cat = catalog();
        columns = cat.columns(name);
        indexes = cat.indexes(name);
        // The sorted relationship list is built once per fill and shared by every table read in
        // it.
        relationColumns = &relations();
    } catch (const db::DbError& e) {
        // The table keeps the fields it had; the reading goes on with the next table.
        SetLastError(e.what());
        return;
    }
    // Captions and descriptions are extras: when they cannot be read the fields go without them.
    std::unordered_map<std::string, AccessFieldTexts> texts;
    try {
        for (auto& [column, text] : catalog().fieldTexts(name)) texts.emplace(lowerAscii(column), std::move(text));
    } catch (const db::DbError&) {
        texts.clear();
    }

    std::unordered_map<std::string, int> keyOrder;  // column -> position in the primary key, from 1
    std::unordered_set<std::string> uniqueColumns;  // columns of any unique index (the key's included)
    for (const AccessIndex& index : indexes) {
        for (size_t k = 0; k < index.columns.size(); ++k) {
            const std::string column = lowerAscii(index.columns[k]);
            // Position k is zero-based and stored one-based: the second column of a two-column key
            // gets 2. emplace keeps the first position if a column repeats.
            if (index.primary) keyOrder.emplace(column, static_cast<int>(k) + 1);
            if (index.unique) uniqueColumns.insert(column);
        }
    }

    // The relationships this table refers through, one key each (the file's relationships are its
    // foreign keys).
    std::unordered_set<std::string> foreignKeyColumns;
    table.ForeignKeys.clear();
    for (const AccessRelationColumn& pair : *relationColumns) {
        // Only rows whose referencing table is this one count, names compared with sameText.
        if (!sameText(pair.table, name)) continue;
        foreignKeyColumns.insert(lowerAscii(pair.column));
        // After the sort in relations(), rows of one relation are adjacent, so a new key starts
        // whenever the relation name differs from the last key's.
        if (table.ForeignKeys.empty() || table.ForeignKeys.back().Name != pair.relation)
            table.ForeignKeys.push_back({pair.relation, {}, pair.referencedTable, {}});
        table.ForeignKeys.back().Columns.push_back(pair.column);
        table.ForeignKeys.back().RefColumns.push_back(pair.referencedColumn);
    }

    // Old fields are dropped only now, after every read that can fail has succeeded.
    table.ClearFieldProperties();
    for (size_t i = 0; i < columns.size(); ++i) {
        const AccessColumn& column = columns[i];
        const std::string key = lowerAscii(column.name);
        TFieldProperty* field = table.NewField();
        field->SetTableProperty(&table);
        // Order is the zero-based column position, clamped to the 16-bit range.
        field->Order = ClampedTo<std::uint16_t>(static_cast<int>(i));
        field->SetName(column.name);

        auto text = texts.find(key);
        field->SetBizName(text == texts.end() ? std::string() : text->second.caption);
        field->Description = text == texts.end() ? std::string() : text->second.description;
        field->Size = column.size;
        field->DefaultValue = column.defaultValue.value_or("");

        auto order = keyOrder.find(key);
        // This is set before the auto-number and GUID flags; any of the three being true clears
        // AutoCode, and none of them sets it back.
        field->SetIsPrimaryKey(order != keyOrder.end());
        field->PKeyOrder = order == keyOrder.end() ? 0 : ClampedTo<std::uint16_t>(order->second);
        field->IsForeignKey = foreignKeyColumns.count(key) > 0;
        // Only key columns are marked indexed; other indexes feed only IsUniqueIndex.
        field->IsIndex = field->IsPrimaryKey();

        field->SetIsAutoIncrement(column.autoNumber);
        field->SetIsGuid(column.guid);
        field->Scale = ClampedTo<std::uint8_t>(column.scale);
        // The ADOX type code is converted to an Access type, whose value indexes the name table.
        field->DataType = std::string(MsAccessDataTypeArray[static_cast<size_t>(ADOXDataTypeToAccess(column.adoType))]);
        field->Length = ClampedTo<std::uint16_t>(column.definedSize);
        // A required column in the file is not nullable.
        field->IsNullable = !column.required;
        field->IsComputed = false;
        field->IsUniqueIndex = uniqueColumns.count(key) > 0;
    }
}

}  // namespace wf
