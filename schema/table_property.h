#pragma once
// A table or view of the schema with its generation annotations, and the name-keyed table list.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "schema/field_property.h"
#include "schema/named_list.h"

namespace wf {

class TDBObject;
class TPropertyPersist;

// A foreign key as the catalogue reports it: the columns of this table, in key order, and the
// table and columns they refer to (names as the database spells them). A reader that cannot tell
// the referenced columns leaves RefColumns empty: they are then the referenced table's key.
struct TForeignKey {
    std::string Name;
    std::vector<std::string> Columns;
    std::string RefTable;
    std::vector<std::string> RefColumns;
    bool operator==(const TForeignKey&) const = default;
};
class TDataTypeMap;
struct SchemaContext;

class TTableProperty {
public:
    // Raises SchemaError "gAppGenerateSetups 未实例化" without a context and
    // "gAppGenerateSetups.CurrentAppGenerateSetup 未初始化" when no project is current.
    explicit TTableProperty(const SchemaContext* context);
    virtual ~TTableProperty();
    TTableProperty(const TTableProperty&) = delete;
    TTableProperty& operator=(const TTableProperty&) = delete;

    virtual bool IsView() const { return false; }

    TFieldProperties FieldProperties{true};   // the table's fields in column order
    TFieldProperties ReadonlyFields{false};   // fields the user marked read-only

    std::string DBName;                       // database (catalog) name
    std::string CreateTime, ChangeTime;       // as the database reports them
    std::string Description;                  // table comment
    std::string BizName;
    std::string TableClassName;
    std::string BaseClassName;                // TPersistentObject or TLookupPersistentObject
    bool AutoCode = false, AutoInputFrm = false, AutoBrowseFrm = false;
    std::string InputFrmBaseClassName = "TfrmInputBase";
    std::string BrowseFrmBaseClassName = "TfrmBrowseInputBase";
    std::string KeyFieldName, ValueFieldName;  // of a lookup class
    std::vector<TForeignKey> ForeignKeys;      // as read from the catalogue; never stored
    bool PropertyExist = false;

    // TableName: every blank becomes "_" (the key in stores and the reader's list);
    // PhysicalName keeps the name as the database spells it.
    const std::string& TableName() const { return tableName_; }
    void SetTableName(std::string_view name);
    const std::string& PhysicalName() const { return physicalName_.empty() ? tableName_ : physicalName_; }

    TDBObject* DBObject() const { return dbObject_; }
    // Moves the table to another reader's table list.
    virtual void SetDBObject(TDBObject* reader);
    const SchemaContext* Context() const { return context_; }

    void ClearFieldProperties() { FieldProperties.Clear(); }
    TFieldProperty* NewField();
    int AddField(TFieldProperty* field) { return FieldProperties.AddField(field); }
    int RemoveField(const TFieldProperty* field) { return FieldProperties.RemoveField(field); }
    // Renames a field of this table and its list key; false when the field is not in the list.
    bool ChangeFieldName(std::string_view newName, TFieldProperty* field);
    // How many of the fields belong to the primary key.
    int PrimaryKeyCount() const;

    // Comma text of field names (blank- or comma-separated, quotes allowed); the delimiter
    // argument does not change the parsing. Names of fields the table lacks are skipped.
    void SetReadonlyFieldNames(std::string_view names, char delimiter = ',');
    std::string GetReadonlyFieldNames(char delimiter = ',') const;

    // Merges the stored annotations, or computes the defaults where no record exists.
    virtual void LoadPropertyPersist();
    virtual bool SavePropertyPersist();

    // The type map of the current project's kind, created on first use.
    const TDataTypeMap& DataTypeMap() const;

protected:
    TPropertyPersist* Store() const;

private:
    friend class TDBObject;  // renames the table together with its list key
    const SchemaContext* context_;
    std::string tableName_, physicalName_;
    TDBObject* dbObject_ = nullptr;
    mutable std::unique_ptr<TDataTypeMap> map_;
};

class TViewProperty : public TTableProperty {
public:
    using TTableProperty::TTableProperty;
    bool IsView() const override { return true; }
    std::string Definition;  // the view's text
    const std::string& ViewName() const { return TableName(); }
    void SetViewName(std::string_view name) { SetTableName(name); }
    const std::string& ViewClassName() const { return TableClassName; }
    void SetViewClassName(std::string_view name) { TableClassName = name; }
    bool SavePropertyPersist() override;
};

// Tables and views mixed, keyed by table name; owning by default.
class TTableProperties : public NamedList<TTableProperty> {
public:
    explicit TTableProperties(const SchemaContext* context, bool ownsObjects = true)
        : NamedList(ownsObjects), context_(context) {}
    TTableProperty* NewTable(std::string_view tableName);
    TViewProperty* NewView(std::string_view viewName);
    int AddTable(TTableProperty* table);
    int RemoveTable(const TTableProperty* table) { return Remove(table); }
    int IndexOfTable(std::string_view name) const { return IndexOf(name); }
    int IndexOfTable(const TTableProperty* table) const { return IndexOf(table); }
    TTableProperty* FindTable(std::string_view name) const { return Find(name); }
    TTableProperty* First() const { return Count() ? Items(0) : nullptr; }
    TTableProperty* Last() const { return Count() ? Items(Count() - 1) : nullptr; }

private:
    const SchemaContext* context_;
};

}  // namespace wf
