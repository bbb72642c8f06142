#pragma once
// "设置数据类型与元类型的映射关系": one row per data type of a database kind with its field class,
// filled from the current map or from the built-in defaults; saving keeps an override only where it
// differs from the built-in class, in one write.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "schema/database_type.h"

namespace wf {

class TDataTypeMap;

class TypeMapModel {
public:
    using Row = std::pair<std::string, std::string>;  // data type, meta class

    explicit TypeMapModel(std::filesystem::path mapFile);
    ~TypeMapModel();

    // The kind by its name (MsAccess when the name is unknown or empty), filled with current values.
    void setKindByName(const std::string& name);
    TDatabaseType kind() const { return kind_; }
    // Refills the rows with the current values or the built-in defaults.
    void fill(bool defaults);
    std::vector<Row>& rows() { return rows_; }
    std::string countText() const;  // "数据类型:%d"

    // Whether a row's class is one of the field classes ("非法的基类名称." otherwise).
    bool validRow(int row) const;
    // Saves every row; false when the write failed.
    bool save();

private:
    std::filesystem::path file_;
    TDatabaseType kind_ = TDatabaseType::MsAccess;
    std::unique_ptr<TDataTypeMap> map_;
    std::vector<Row> rows_;
};

// The control map dialog's rows: each field class with its control class.
std::vector<std::pair<std::string, std::string>> controlMapRows();

namespace mapmsg {
inline constexpr const char* BadClass = "非法的基类名称.";
inline constexpr const char* SavedQuestion = "数据保存成功,是否退出?";
inline constexpr const char* SaveFailed = "数据保存失败.";
inline constexpr const char* Loading = "正在加载数据...";
inline constexpr const char* Saving = "正在保存数据...";
}  // namespace mapmsg

}  // namespace wf
