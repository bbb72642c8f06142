#pragma once
// The two units through which a generated application reaches its database: the entity unit (one
// persistent class per table or view) and the field-class unit (one field class per column).
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wf {

class TTextStream;

// One column as the generators see it.
struct EntityField {
    std::string Name;          // schema name (blanks already "_")
    std::string PhysicalName;  // as the database spells it; Name when empty
    std::string BizName;       // as stored; may be empty
    std::string Description;
    std::string FieldClassName;
    std::string BaseClassName;  // meta class of the runtime: TStringF, TInt32F, ...
    std::string DataType;
    int Size = 0;
    int Length = 0;
    int Scale = 0;
    std::string DefaultValue;
    bool IsPrimaryKey = false, IsIndex = false, IsGuid = false, IsAutoIncrement = false;
    bool IsNullable = true, IsComputed = false, IsUniqueIndex = false, IsLazyLoad = false;
    bool IsLookupKey = false, IsLookupValue = false;

    const std::string& RealName() const { return PhysicalName.empty() ? Name : PhysicalName; }
};

// One table or view.
struct EntityTable {
    std::string TableName;
    std::string PhysicalName;  // as the database spells it; TableName when empty
    std::string TableClassName;
    std::string BaseClassName = "TPersistentObject";
    std::string BizName;
    std::string KeyFieldName, ValueFieldName;
    std::vector<std::string> ReadonlyFieldNames;
    std::vector<EntityField> Fields;

    const std::string& RealName() const { return PhysicalName.empty() ? TableName : PhysicalName; }
};

struct EntityUnitSettings {
    std::string PersistUnitName = "DB_Classes";
    std::string PersistPropertyUnitName = "DB_Properties";
    std::string ConnName;
    std::string DatabaseTypeName = "MsSqlServer";  // a TDatabaseType name
    // Frame classes: entities derive from uDBObject's TDBObject and show their columns as plain
    // typed properties; there is no field-class unit.
    bool FrameClasses = false;
    // The preview: a lookup class without its key or value field stops the unit (GenerationError)
    // instead of being reported and written.
    bool StopAtIncompleteLookup = false;
};

// Raised when there is nothing to generate, or a preview stops; the message is for the user.
class GenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using GenerationWarn = std::function<void(const std::string&)>;

// The identifiers the two units use, resolved once for a set of tables so that both agree.
struct EntityNames {
    std::string connIdent;                              // ConnName as part of identifiers
    std::vector<std::string> classNames;                // per table
    std::vector<std::vector<std::string>> memberNames;  // per table, per field (property name)
    std::vector<std::vector<std::string>> fieldClassNames;
};
// withMembers false leaves memberNames empty (the field-class unit names no members).
EntityNames resolveEntityNames(const std::vector<EntityTable>& tables, const EntityUnitSettings& settings,
                               const GenerationWarn& warn, bool withMembers = true);

// The texts (UTF-8, CR LF; the class array declaration holds bare CRs). Both raise GenerationError
// "请选择要输出代码的表(视图)." when there are no tables; warnings go to warn (may be empty).
// Tables and fields whose names GB2312 cannot hold are left out (writable_tables.h).
std::string entityUnitText(const std::vector<EntityTable>& tables, const EntityUnitSettings& settings,
                           const GenerationWarn& warn);
std::string fieldClassUnitText(const std::vector<EntityTable>& tables,
                               const EntityUnitSettings& settings, const GenerationWarn& warn);
// The same texts written into a stream as they are produced, one class at a time.
void writeEntityUnit(const std::vector<EntityTable>& tables, const EntityUnitSettings& settings,
                     const GenerationWarn& warn, TTextStream& out);
void writeFieldClassUnit(const std::vector<EntityTable>& tables, const EntityUnitSettings& settings,
                         const GenerationWarn& warn, TTextStream& out);

}  // namespace wf
