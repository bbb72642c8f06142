#pragma once
// Schema reader for Oracle: the tables and views of the connected user (the USER_ catalogue
// views). Oracle schemas are often large, so the user chooses which tables and views to read
// unless the switches AllTable / AllView (kept in the program's settings file, section
// "ReadDBStruct_Oracle") say to read them all.
#include <string>
#include <vector>

#include "schema/db_object.h"

namespace wf {

inline constexpr std::string_view OracleSettingsSection = "ReadDBStruct_Oracle";
inline constexpr std::string_view sChooseOracleTables = "请选择要读取结构的表";
inline constexpr std::string_view sChooseOracleViews = "请选择要读取结构的视图";

class TOracleDBObject : public TDBObject {
public:
    // Reads the two switches from the context's settings file.
    explicit TOracleDBObject(const SchemaContext* context);
    // Writes the two switches back.
    ~TOracleDBObject() override;

    void FillTableAndView(bool reload) override;
    bool DataTypeIsNumeric(std::string_view dataType) const override;
    void AddFields(TTableProperty& table) override;

    bool AllTable = false;  // read every table without asking
    bool AllView = false;   // read every view without asking

    // Statement texts; "%s" places are filled by the caller.
    static std::string Sql_AllTables();       // argument: a condition
    static std::string Sql_AllViews();        // argument: a condition
    static std::string Sql_AllStoredProcs();
    static std::string Sql_AllTriggers();
    static std::string Sql_TablePropertys();  // argument: table name
    static std::string Sql_TableProperty();   // arguments: table name, column name
    static std::string Sql_TableFields();     // argument: table name
    static std::string Sql_ViewPropertys();   // argument: view name
    static std::string Sql_ViewProperty();    // arguments: view name, column name

    const std::vector<std::string>& TableNames() const { return tableNames_; }
    const std::vector<std::string>& ViewNames() const { return viewNames_; }

private:
    // Lists the tables or views and lets the user choose; raises DbError.
    std::vector<std::string> chooseNames(bool views);
    // Reads the records of the chosen names; raises DbError.
    void readRecords(bool views, const std::vector<std::string>& names);
    bool isCachedTable(const std::string& name) const;

    std::vector<std::string> tableNames_, viewNames_;
};

}  // namespace wf
