#pragma once
// One column of a table or view, with the generation annotations the user edits. Several values
// are derived when read (business name, class names, lookup flags, reference names) so that a
// field without a stored record follows its table and the type map.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "schema/named_list.h"

namespace wf {

class TTableProperty;
class TDataTypeMap;
struct SchemaContext;

// How a field's option value is stored.
enum class TReferenceValType : std::uint8_t {
    rvtNone = 0,       // no reference
    rvtItemValue = 1,  // the option text
    rvtItemIndex = 2,  // the option index
    rvtField = 3,      // the value of another field of the referenced table
};

// EnumKind: kind of option control. 0 none; 1, 3, 5 options from another table as drop-down
// list, radio group, check combo box; 2, 4, 6 the same from enumeration values; 99 never set.
inline constexpr std::uint8_t EnumKindNotSet = 99;

class TFieldProperty;

// Fields keyed by name (see NamedList); owning by default.
class TFieldProperties : public NamedList<TFieldProperty> {
public:
    explicit TFieldProperties(bool ownsObjects = true) : NamedList(ownsObjects) {}
    ~TFieldProperties();
    TFieldProperty* NewField();
    int AddField(TFieldProperty* field);
    int RemoveField(const TFieldProperty* field) { return Remove(field); }
    int IndexOfField(std::string_view name) const { return IndexOf(name); }
    int IndexOfField(const TFieldProperty* field) const { return IndexOf(field); }
    TFieldProperty* FindField(std::string_view name) const { return Find(name); }
};

class TFieldProperty {
public:
    // context: used for the type map when the field has no table; may be null.
    explicit TFieldProperty(const SchemaContext* context = nullptr);
    virtual ~TFieldProperty();
    TFieldProperty(const TFieldProperty&) = delete;
    TFieldProperty& operator=(const TFieldProperty&) = delete;

    // Plain stored values.
    std::uint16_t Order = 0;          // ordinal position in the table
    bool IsForeignKey = false;
    std::uint16_t PKeyOrder = 0;      // position within the primary key, 0 when not a key column
    bool IsIndex = false;
    std::string DataType;             // type name as the database reports it
    std::int32_t Size = 0;            // storage size in bytes
    std::uint16_t Length = 0;         // length or precision
    std::uint8_t Scale = 0;           // decimal places
    bool IsNullable = false;
    std::string DefaultValue;         // in SQL literal form
    std::string MinValue, MaxValue;   // limits the generated input control enforces
    std::string Description;          // column comment
    bool IsComputed = false;
    bool IsUniqueIndex = false;
    bool IsLazyLoad = false;
    std::string EnumKeys;             // enumeration whose items the control offers
    std::string EnumValues;           // option items, comma text
    bool AutoCode = true;             // generate a control / code for this field
    bool PropertyExist = false;       // the property store holds a record for this field

    // Name: every blank becomes "_"; an owning table re-keys its list. PhysicalName keeps the
    // name as the database spells it, for catalogue queries and SQL.
    const std::string& Name() const { return name_; }
    void SetName(std::string_view name);
    const std::string& PhysicalName() const { return physicalName_.empty() ? name_ : physicalName_; }

    TTableProperty* TableProperty() const { return table_; }
    virtual void SetTableProperty(TTableProperty* table);
    std::string TableName() const;

    // Derived values (see the comments in the implementation).
    std::string BizName() const;
    void SetBizName(std::string_view value) { bizName_ = value; }
    std::string FieldClassName() const;
    void SetFieldClassName(std::string_view value) { fieldClassName_ = value; }
    std::string BaseClassName() const;
    void SetBaseClassName(std::string_view value) { baseClassName_ = value; }
    bool IsLookupKey() const;
    void SetIsLookupKey(bool value) { isLookupKey_ = value; }
    bool IsLookupValue() const;
    void SetIsLookupValue(bool value) { isLookupValue_ = value; }
    bool IsReadonly() const { return isAutoIncrement_ || IsComputed || isReadonly_; }
    void SetIsReadonly(bool value) { isReadonly_ = value; }

    // Setting one of these to true switches code generation off; false never switches it on.
    bool IsAutoIncrement() const { return isAutoIncrement_; }
    void SetIsAutoIncrement(bool value);
    bool IsGuid() const { return isGuid_; }
    void SetIsGuid(bool value);
    bool IsPrimaryKey() const { return isPrimaryKey_; }
    void SetIsPrimaryKey(bool value);

    std::uint8_t EnumKind() const { return enumKind_; }
    void SetEnumKind(std::uint8_t value);

    // References: resolved fields when the referenced table is loaded, else the stored text.
    TFieldProperty* ReferenceField() const { return referenceField_; }
    TFieldProperty* ReferenceValField() const { return referenceValField_; }
    std::string ReferenceTableName() const;
    void SetReferenceTableName(std::string_view value) { refTableName_ = value; }
    std::string ReferenceFieldName() const;
    void SetReferenceFieldName(std::string_view value) { refFieldName_ = value; }
    std::string ReferenceValFieldName() const;
    void SetReferenceValFieldName(std::string_view value);
    TReferenceValType ReferenceValType() const;
    void SetReferenceValType(TReferenceValType value) { refValType_ = value; }
    void SetReferenceTable(std::string_view tableName, std::string_view fieldName, std::string_view valFieldName);

    // The stored texts behind the derived values, as the property store writes them back.
    const std::string& StoredBizName() const { return bizName_; }
    const std::string& StoredReferenceTableName() const { return refTableName_; }
    const std::string& StoredReferenceFieldName() const { return refFieldName_; }
    const std::string& StoredReferenceValFieldName() const { return refValFieldName_; }

    // Fields of other tables related to this one; created on first access, not owning.
    TFieldProperties& ChildRelations();
    TFieldProperties& ParentRelations();
    bool ChildRelationExist() const { return childRelations_ && childRelations_->Count() > 0; }
    bool ParentRelationExist() const { return parentRelations_ && parentRelations_->Count() > 0; }

    bool HasDefaultValue() const;
    // The type map of the table, or the field's own (created on first use) without a table.
    const TDataTypeMap& DataTypeMap() const;

    // Writes the field's annotations to the table's store; false without a table or store.
    virtual bool SavePropertyPersist();

private:
    friend class TTableProperty;  // renames the field together with its list key
    const SchemaContext* context_;
    TTableProperty* table_ = nullptr;
    TFieldProperty* referenceField_ = nullptr;
    TFieldProperty* referenceValField_ = nullptr;
    TReferenceValType refValType_ = TReferenceValType::rvtNone;
    std::unique_ptr<TFieldProperties> childRelations_, parentRelations_;
    std::string name_, physicalName_, bizName_, fieldClassName_, baseClassName_;
    std::string refTableName_, refFieldName_, refValFieldName_;
    bool isGuid_ = false, isAutoIncrement_ = false, isPrimaryKey_ = false;
    bool isLookupKey_ = false, isLookupValue_ = false, isReadonly_ = false;
    std::uint8_t enumKind_ = 0;
    mutable std::unique_ptr<TDataTypeMap> ownMap_;
};

// Replaces every blank with "_": how names become keys and Pascal identifiers.
std::string BlanksToUnderscores(std::string_view name);
// Default class name of a field's property class: "T<table>_<field>", the first blank as "_".
std::string DefaultFieldClassName(std::string_view table, std::string_view field);

}  // namespace wf
