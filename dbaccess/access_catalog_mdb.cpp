/*
 * Implements AccessCatalog on an Access file read with mdbtools. MdbCatalog opens the file and
 * reads its catalogue once. Each call then finds an entry by name, reads its definition through
 * read into a TableDef that frees it, and maps mdbtools columns, properties and indexes to the
 * structs of access_catalog.h. The system tables MSysObjects, MSysRelationships and MSysQueries
 * are read row by row through RowReader. They give object dates, relationships and the design of
 * saved select queries, from which query columns are typed.
 */
#include "dbaccess/access_catalog_mdb.h"

#include <mdbtools.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>

#include "base/text_case.h"

namespace wf {

namespace {

// A strftime pattern giving the "YYYY-MM-DD hh:mm:ss" text that AccessObject.created and modified
// hold; it is set on the handle so that date columns bound as text come out in this form.
constexpr const char* kDateFormat = "%Y-%m-%d %H:%M:%S";

// ADO type codes of the file's column types, as an OLE DB provider reports them.
int adoTypeOf(const MdbColumn& col) {
    // Any type not listed here is reported as text (202).
    switch (col.col_type) {
        case MDB_BOOL: return 11;      // adBoolean
        case MDB_BYTE: return 17;      // adUnsignedTinyInt
        case MDB_INT: return 2;        // adSmallInt
        case MDB_LONGINT: return 3;    // adInteger
        case MDB_MONEY: return 6;      // adCurrency
        case MDB_FLOAT: return 4;      // adSingle
        case MDB_DOUBLE: return 5;     // adDouble
        case MDB_DATETIME: return 7;   // adDate
        case MDB_BINARY: return 128;   // adBinary
        case MDB_TEXT: return 202;     // adVarWChar
        case MDB_OLE: return 205;      // adLongVarBinary
        case MDB_MEMO: return 203;     // adLongVarWChar
        case MDB_REPID: return 72;     // adGUID
        case MDB_NUMERIC: return 131;  // adNumeric
        case MDB_COMPLEX: return 3;    // attachments and multi-valued fields are stored as a long key
        default: return 202;
    }
}

// Text columns store two bytes a character from Jet 4 on; long data has no defined size.
int definedSizeOf(const MdbHandle& mdb, const MdbColumn& col) {
    switch (col.col_type) {
        // Example: a Jet 4 text column with col_size 100 holds 50 characters, while a Jet 3 one
        // holds 100. A complex column gets 4, the size of the long key it is typed as.
        case MDB_TEXT: return mdb.f->jet_version == MDB_VER_JET3 ? col.col_size : col.col_size / 2;
        case MDB_MEMO:
        case MDB_OLE: return 0;
        case MDB_COMPLEX: return 4;
        default: return col.col_size;
    }
}

std::string propText(const char* value) { return value ? std::string(value) : std::string(); }

// Only "yes" or "true", compared without case, count as set; a missing property is false.
bool propYes(const char* value) { return value && (sameText(value, "yes") || sameText(value, "true")); }

// The object's own properties (the entry without a name) of a catalogue entry.
const MdbProperties* ownProperties(const MdbCatalogEntry& entry) {
    // Property sets that carry a name are skipped, and the first one without a name is returned;
    // null when there is none.
    if (!entry.props) return nullptr;
    for (guint i = 0; i < entry.props->len; ++i) {
        auto* props = static_cast<const MdbProperties*>(g_ptr_array_index(entry.props, i));
        if (props && !props->name) return props;
    }
    return nullptr;
}

const char* lookupProp(const MdbProperties* props, const char* key) {
    // A null set, or one without a hash table, finds nothing, and propText turns that into empty
    // text.
    if (!props || !props->hash) return nullptr;
    return static_cast<const char*>(g_hash_table_lookup(props->hash, key));
}

// A table definition read from the file, freed with its columns and indexes.
class TableDef {
public:
    explicit TableDef(MdbTableDef* table) : table_(table) {}
    // Owns the definition returned by read(). Copying is deleted so it is freed only once.
    // column(i) does no bounds check, so callers keep i below num_cols.
    ~TableDef() {
        if (table_) mdb_free_tabledef(table_);
    }
    TableDef(const TableDef&) = delete;
    TableDef& operator=(const TableDef&) = delete;
    MdbTableDef* get() const { return table_; }
    MdbColumn* column(guint i) const { return static_cast<MdbColumn*>(g_ptr_array_index(table_->columns, i)); }

private:
    MdbTableDef* table_;
};

// Rows of a system table with some of its columns bound as text.
class RowReader {
public:
    RowReader(MdbTableDef* table, const std::vector<std::string>& columns) : table_(table) {
        // All buffers are sized before any column is bound and are never resized afterwards,
        // because mdbtools keeps the bound addresses and writes each fetched row into them.
        buffers_.resize(columns.size());
        lengths_.resize(columns.size());
        bound_.resize(columns.size());
        mdb_rewind_table(table_);
        for (size_t i = 0; i < columns.size(); ++i) {
            buffers_[i].assign(MDB_BIND_SIZE, '\0');
            std::string name = columns[i];
            // A column the table lacks is marked unbound and always reads as empty text; a
            // negative length also reads as empty.
            bound_[i] = mdb_bind_column_by_name(table_, name.data(), buffers_[i].data(), &lengths_[i]) != -1;
        }
    }
    bool next() { return mdb_fetch_row(table_) != 0; }
    std::string text(size_t i) const {
        if (!bound_[i]) return {};
        return std::string(buffers_[i].data(), static_cast<size_t>(std::max(lengths_[i], 0)));
    }

private:
    MdbTableDef* table_;
    std::vector<std::vector<char>> buffers_;
    std::vector<int> lengths_;
    std::vector<bool> bound_;
};

class MdbCatalog : public AccessCatalog {
public:
    explicit MdbCatalog(const std::filesystem::path& file) : file_(file) {
        // Checked first, so that a missing file gets its own message rather than the failure of
        // mdb_open.
        if (!std::filesystem::is_regular_file(file))
            throw db::DbError("The Access database file \"" + file.string() + "\" does not exist.");
        mdb_ = mdb_open(file.c_str(), MDB_NOFLAGS);
        if (!mdb_) throw db::DbError("\"" + file.string() + "\" is not an Access database file that can be read.");
        mdb_set_date_fmt(mdb_, kDateFormat);
        if (!mdb_read_catalog(mdb_, MDB_ANY)) {
            // The handle is closed here because the destructor does not run when the constructor
            // throws.
            mdb_close(mdb_);
            throw db::DbError("The catalogue of the Access database \"" + file.string() + "\" cannot be read.");
        }
    }
    ~MdbCatalog() override { mdb_close(mdb_); }

    std::vector<AccessObject> objects() override {
        // Dates are read once per call and looked up by name and object type: 1 for tables, 5 for
        // queries.
        const auto dates = objectDates();
        std::vector<AccessObject> out;
        for (guint i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            const bool table = entry->object_type == MDB_TABLE && mdb_is_user_table(entry);
            // Queries whose names start with "~" belong to forms and reports, not to the user.
            const bool query = entry->object_type == MDB_QUERY && entry->object_name[0] != '~';
            if (!table && !query) continue;
            AccessObject object;
            object.name = entry->object_name;
            object.isView = query;
            object.description = propText(lookupProp(ownProperties(*entry), "Description"));
            auto it = dates.find({entry->object_name, query ? 5 : 1});
            if (it != dates.end()) object.created = it->second.first, object.modified = it->second.second;
            out.push_back(std::move(object));
        }
        return out;
    }

    std::vector<AccessColumn> columns(const std::string& name) override {
        MdbCatalogEntry* entry = find(name);
        // Passes the catalogue's spelling, because objectId compares names exactly while find may
        // have matched without case.
        if (entry && entry->object_type == MDB_QUERY) return queryColumns(entry->object_name);
        if (!entry || entry->object_type != MDB_TABLE) return {};
        TableDef table(read(entry));
        std::vector<AccessColumn> out;
        for (guint i = 0; i < table.get()->num_cols; ++i) {
            const MdbColumn& col = *table.column(i);
            AccessColumn column;
            column.name = col.name;
            column.adoType = adoTypeOf(col);
            column.definedSize = definedSizeOf(*mdb_, col);
            // No separate engine size is read, so size repeats definedSize.
            column.size = column.definedSize;
            if (col.col_type == MDB_NUMERIC) column.precision = col.col_prec, column.scale = col.col_scale;
            column.autoNumber = col.is_long_auto != 0;
            column.guid = col.col_type == MDB_REPID;
            column.required = propYes(mdb_col_get_prop(&col, "Required"));
            // Set only when the property exists, so a column without a default keeps an empty
            // optional.
            if (const char* value = mdb_col_get_prop(&col, "DefaultValue")) column.defaultValue = value;
            out.push_back(std::move(column));
        }
        return out;
    }

    std::vector<std::pair<std::string, AccessFieldTexts>> fieldTexts(const std::string& name) override {
        MdbCatalogEntry* entry = find(name);
        if (!entry || entry->object_type != MDB_TABLE) return {};
        TableDef table(read(entry));
        std::vector<std::pair<std::string, AccessFieldTexts>> out;
        for (guint i = 0; i < table.get()->num_cols; ++i) {
            const MdbColumn& col = *table.column(i);
            // One pair per column in physical order, the same order columns() uses.
            out.push_back({col.name, {propText(mdb_col_get_prop(&col, "Caption")),
                                      propText(mdb_col_get_prop(&col, "Description"))}});
        }
        return out;
    }

    std::vector<AccessIndex> indexes(const std::string& name) override {
        MdbCatalogEntry* entry = find(name);
        if (!entry || entry->object_type != MDB_TABLE) return {};
        TableDef table(read(entry));
        mdb_read_indices(table.get());  // its result does not tell success; the list does
        std::vector<AccessIndex> out;
        if (!table.get()->indices) return out;
        for (guint i = 0; i < table.get()->indices->len; ++i) {
            auto* idx = static_cast<MdbIndex*>(g_ptr_array_index(table.get()->indices, i));
            // Type 2 marks the hidden index a relationship keeps on the referencing side.
            if (idx->index_type == 2) continue;
            AccessIndex index;
            index.name = idx->name;
            // Type 1 is the primary key, which also counts as unique.
            index.primary = idx->index_type == 1;
            index.unique = index.primary || (idx->flags & MDB_IDX_UNIQUE) != 0;
            for (unsigned k = 0; k < idx->num_keys; ++k) {
                // Key column numbers start at 1, so number 3 names column(2), the third column. A
                // number outside 1 to num_cols is dropped.
                const int colNum = idx->key_col_num[k];
                if (colNum >= 1 && static_cast<guint>(colNum) <= table.get()->num_cols)
                    index.columns.push_back(table.column(static_cast<guint>(colNum - 1))->name);
            }
            out.push_back(std::move(index));
        }
        return out;
    }

    std::vector<AccessRelationColumn> relations() override {
        MdbCatalogEntry* entry = findSystem("MSysRelationships");
        // A file without the relationship table yields no relationships.
        if (!entry) return {};
        TableDef table(read(entry));
        RowReader rows(table.get(), {"szRelationship", "szObject", "szColumn", "szReferencedObject",
                                     "szReferencedColumn", "icolumn"});
        std::vector<AccessRelationColumn> out;
        // Fields go in struct order: relation, referencing table and column, referenced table and
        // column, then the ordinal. atoi turns a non-numeric ordinal into 0.
        while (rows.next())
            out.push_back({rows.text(0), rows.text(1), rows.text(2), rows.text(3), rows.text(4),
                           std::atoi(rows.text(5).c_str())});
        return out;
    }

private:
    // The output columns of a saved select query, from its design rows in MSysQueries: each column
    // is named by its alias, else by the column it shows, and typed as that column; an aggregate
    // takes the type of what it sums (a count is a long integer, an average a double), any other
    // expression is a double when it calculates and text otherwise. Other kinds of query (action,
    // crosstab, union) give no columns.
    std::vector<AccessColumn> queryColumns(const std::string& queryName) {
        // The query's Id as text. Its design rows are those whose ObjectId text equals it; an
        // empty Id yields no columns.
        const std::string id = objectId(queryName, 5);
        MdbCatalogEntry* entry = findSystem("MSysQueries");
        if (id.empty() || !entry) return {};
        TableDef table(read(entry));
        RowReader rows(table.get(), {"ObjectId", "Attribute", "Name1", "Name2", "Expression", "Flag"});
        QueryDesign design;
        while (rows.next()) {
            if (rows.text(0) != id) continue;
            const int attribute = std::atoi(rows.text(1).c_str());
            const int flag = std::atoi(rows.text(5).c_str());
            // Attribute 0 gives the kind of query, where flag 0 or 1 counts as select. Attribute 3
            // carries the every-column flag in the lowest bit of its flag. Attribute 5 lists a
            // source as table and alias, and 6 lists an output as expression and alias.
            if (attribute == 0) design.select = flag == 0 || flag == 1;
            if (attribute == 3) design.everyColumn = (flag & 1) != 0;
            if (attribute == 5) design.sources.push_back({rows.text(2), rows.text(3)});
            if (attribute == 6) design.outputs.push_back({rows.text(4), rows.text(2)});
        }
        if (!design.select) return {};
        std::vector<AccessColumn> out;
        // Every column of each table source, in source order, comes before the listed outputs.
        if (design.everyColumn)
            for (const auto& source : design.sources)
                for (AccessColumn column : sourceColumns(source.table)) out.push_back(plainColumn(std::move(column)));
        for (const auto& [expression, alias] : design.outputs) {
            AccessColumn column = expressionColumn(design, expression);
            if (!alias.empty()) column.name = alias;
            // An output with neither an alias nor any name from its expression is dropped.
            if (!column.name.empty()) out.push_back(std::move(column));
        }
        return out;
    }

    struct QueryDesign {
        struct Source { std::string table, alias; };
        bool select = false, everyColumn = false;
        std::vector<Source> sources;
        std::vector<std::pair<std::string, std::string>> outputs;  // expression, alias
    };

    std::vector<AccessColumn> sourceColumns(const std::string& table) {
        MdbCatalogEntry* entry = find(table);
        // A source that is not a table, such as another query, contributes no columns.
        return entry && entry->object_type == MDB_TABLE ? columns(table) : std::vector<AccessColumn>{};
    }

    // A column as a query shows it: no key numbering, no required value, no default.
    static AccessColumn plainColumn(AccessColumn column) {
        column.autoNumber = false;
        column.required = false;
        column.defaultValue.reset();
        return column;
    }

    // "[Asset Items].[Cost]", "Orders.Total", "[Cost]": the column of a source; name empty when none.
    AccessColumn sourceColumn(const QueryDesign& design, const std::string& expression) {
        // Matches an optional qualifier and a dot, then a name; each part is either bracketed or a
        // plain identifier, with blanks allowed only around the whole. "Sum([Cost])" does not
        // match.
        static const std::regex reference(R"(^\s*(?:(\[[^\]]+\]|[A-Za-z_][\w]*)\.)?(\[[^\]]+\]|[A-Za-z_]\w*)\s*$)");
        std::smatch m;
        if (!std::regex_match(expression, m, reference)) return {};
        const auto unbracket = [](std::string part) {
            return part.size() >= 2 && part.front() == '[' ? part.substr(1, part.size() - 2) : part;
        };
        // Example: "[Asset Items].[Cost]" gives qualifier "Asset Items" and name "Cost", while
        // "[Cost]" gives an empty qualifier.
        const std::string qualifier = unbracket(m[1].str()), name = unbracket(m[2].str());
        for (const auto& source : design.sources) {
            // With a qualifier, only a source whose table or alias matches it without case is
            // searched. Without one, the first source holding the name wins.
            if (!qualifier.empty() && !sameText(qualifier, source.table) && !sameText(qualifier, source.alias)) continue;
            for (AccessColumn column : sourceColumns(source.table))
                if (sameText(column.name, name)) return plainColumn(std::move(column));
        }
        return {};
    }

    AccessColumn expressionColumn(const QueryDesign& design, const std::string& expression) {
        AccessColumn column = sourceColumn(design, expression);
        // A plain column reference keeps its column's own name and type; the caller applies any
        // alias.
        if (!column.name.empty()) return column;
        AccessColumn calculated;
        calculated.name = trimmed(expression);
        const size_t open = expression.find('(');
        // The lower-cased, trimmed text before the first "(" names the function. Example:
        // "Count(*)" gives "count", which becomes a long integer of 4 bytes.
        const std::string function = open == std::string::npos ? std::string() : lowerAscii(trimmed(expression.substr(0, open)));
        if (function == "count") {
            calculated.adoType = 3, calculated.definedSize = 4;
        } else if (function == "avg" || function == "stdev" || function == "var") {
            calculated.adoType = 5, calculated.definedSize = 8;
        } else if (function == "sum" || function == "min" || function == "max" || function == "first" || function == "last") {
            const size_t close = expression.rfind(')');
            // The text between the first "(" and the last ")" is resolved as a column.
            // "Sum([Cost])" takes the type and sizes of Cost under the name "Sum([Cost])"; a sum
            // of anything else becomes a double.
            AccessColumn inner = sourceColumn(design, expression.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
            if (!inner.name.empty()) inner.name = calculated.name;
            else inner = calculated, inner.adoType = 5, inner.definedSize = 8;
            return inner;
        } else if (expression.find_first_of("+-*/\\^") != std::string::npos && expression.find('&') == std::string::npos &&
                   expression.find('"') == std::string::npos) {
            // Arithmetic without "&" or a double quote counts as a calculation. "[Price]*[Qty]" is
            // a double, while "[First] & [Last]" falls through to text of 255.
            calculated.adoType = 5, calculated.definedSize = 8;
        } else {
            calculated.adoType = 202, calculated.definedSize = 255;
        }
        calculated.size = calculated.definedSize;
        return calculated;
    }

    // The Id of a catalogue object of the given type (1 table, 5 query) as MSysObjects spells it.
    std::string objectId(const std::string& name, int type) {
        // Scans MSysObjects for an exact match of both name and type and returns the Id column as
        // text; empty when the table or the row is missing.
        MdbCatalogEntry* entry = findSystem("MSysObjects");
        if (!entry) return {};
        TableDef table(read(entry));
        RowReader rows(table.get(), {"Id", "Name", "Type"});
        while (rows.next())
            if (rows.text(1) == name && std::atoi(rows.text(2).c_str()) == type) return rows.text(0);
        return {};
    }

    MdbTableDef* read(MdbCatalogEntry* entry) {
        MdbTableDef* table = mdb_read_table(entry);
        if (!table) throw db::DbError("The table \"" + std::string(entry->object_name) + "\" of \"" + file_.string() +
                                      "\" cannot be read.");
        // On failure the definition is freed here, since no TableDef owns it yet; callers wrap the
        // result at once.
        if (!mdb_read_columns(table)) {
            mdb_free_tabledef(table);
            throw db::DbError("The columns of \"" + std::string(entry->object_name) + "\" in \"" + file_.string() +
                              "\" cannot be read.");
        }
        return table;
    }

    // A user table or query by name, exact spelling first, then without regard to case.
    MdbCatalogEntry* find(const std::string& name) {
        // An exact spelling wins anywhere in the catalogue. Otherwise the first caseless match in
        // catalogue order is used, so asking for "orders" finds "Orders".
        MdbCatalogEntry* folded = nullptr;
        for (guint i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            // User tables and every query qualify; system tables do not.
            const bool user = (entry->object_type == MDB_TABLE && mdb_is_user_table(entry)) ||
                              entry->object_type == MDB_QUERY;
            if (!user) continue;
            if (name == entry->object_name) return entry;
            if (!folded && sameText(name, entry->object_name)) folded = entry;
        }
        return folded;
    }

    MdbCatalogEntry* findSystem(const char* name) {
        for (guint i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            // Matches any table, system tables included, without regard to case.
            if (entry->object_type == MDB_TABLE && sameText(entry->object_name, name)) return entry;
        }
        return nullptr;
    }

    // Creation and change times by (name, object type) from the system object table.
    std::map<std::pair<std::string, int>, std::pair<std::string, std::string>> objectDates() {
        std::map<std::pair<std::string, int>, std::pair<std::string, std::string>> out;
        MdbCatalogEntry* entry = findSystem("MSysObjects");
        if (!entry) return out;
        TableDef table(read(entry));
        // A later row with the same name and type replaces an earlier one.
        RowReader rows(table.get(), {"Name", "Type", "DateCreate", "DateUpdate"});
        while (rows.next()) out[{rows.text(0), std::atoi(rows.text(1).c_str())}] = {rows.text(2), rows.text(3)};
        return out;
    }

    std::filesystem::path file_;
    MdbHandle* mdb_ = nullptr;
};

}  // namespace

std::unique_ptr<AccessCatalog> OpenMdbCatalog(const std::filesystem::path& file) {
    // Fits AccessCatalogMaker; any db::DbError from the constructor reaches the caller.
    return std::make_unique<MdbCatalog>(file);
}

}  // namespace wf
