#pragma once
// One row of the property sheet: its caption (also its key), the editor it offers, the value shown
// and the value the object would have without annotations, and the texts of the description area.
#include <array>
#include <string>
#include <vector>

namespace wf {

enum class SheetObjectKind { Table = 0, View = 1, Field = 2 };

enum class SheetEditor {
    None = 0,       // read-only
    Text = 1,
    Integer = 2,    // no decimals
    Number = 3,     // four decimals
    DateTime = 4,   // "yyyy-MM-dd HH:mm:ss"
    Date = 5,
    Time = 6,
    Memo = 7,
    List = 8,       // drop-down list
    CheckList = 9,  // drop-down list of check boxes, values joined by ","
    Button = 10,    // text with a button
};

struct SheetRow {
    SheetObjectKind kind = SheetObjectKind::Table;
    std::string parent;  // caption of the row this one hangs under, else empty
    std::string name;
    SheetEditor editor = SheetEditor::Text;
    std::string value, defaultValue;
    bool modified = false;  // differs from the default (without case), or edited
    bool edited = false;    // the user changed it since the object was shown
    bool visible = true;
    std::string hintTitle, hintText;
    std::vector<std::string> pickList;
    bool listOnly = false;
};

// Row captions.
namespace sheetrow {
inline constexpr const char* ClassName = "类名称";
inline constexpr const char* AutoCode = "自动生成";
inline constexpr const char* Readonly = "只读属性";
inline constexpr const char* BizName = "业务名称";
inline constexpr const char* Details = "明细表";
inline constexpr const char* InputForm = "生成录入窗体";
inline constexpr const char* BrowseForm = "生成查询窗体";
inline constexpr const char* Inherit = "继承";
inline constexpr const char* KeyField = "键字段";
inline constexpr const char* ValueField = "值字段";
inline constexpr const char* Schema = "架构属性";
inline constexpr const char* TableName = "表名称";
inline constexpr const char* ViewName = "视图名称";
inline constexpr const char* MinValue = "最小值";
inline constexpr const char* MaxValue = "最大值";
inline constexpr const char* Default = "默认值";
inline constexpr const char* LazyLoad = "延迟加载";
inline constexpr const char* Reference = "数据引用";
inline constexpr const char* RefTable = "引用表";
inline constexpr const char* RefField = "引用项字段";
inline constexpr const char* EnumValues = "枚举值";
inline constexpr const char* SaveMode = "保存方式";
inline constexpr const char* FieldName = "字段名称";
inline constexpr const char* DataType = "数据类型";
inline constexpr const char* Length = "长度";
inline constexpr const char* Scale = "小数位";
inline constexpr const char* PrimaryKey = "主键";
inline constexpr const char* NotNull = "非空";
inline constexpr const char* AutoInc = "自增";
inline constexpr const char* Guid = "GUID";
}  // namespace sheetrow

// The data-reference captions; a field's EnumKind is the index of its caption.
inline constexpr std::array<const char*, 7> kDataReferenceCaptions = {
    "无",
    "下拉列表框ComboBox (单选,数据来源于其它表)",
    "下拉列表框ComboBox (单选,数据来源于预定义枚举值)",
    "无线分组框RadioGroup (单选,数据来源于其它表)",
    "无线分组框RadioGroup (单选,数据来源于预定义枚举值)",
    "下拉复选框CheckComboBox (可多选,数据来源于其它表)",
    "下拉复选框CheckComboBox (可多选,数据来源于预定义枚举值)",
};

inline constexpr const char* kPersistentBase = "TPersistentObject";
inline constexpr const char* kLookupBase = "TLookupPersistentObject";
inline constexpr const char* kSaveIndexItem = "保存选项索引";

// Messages of the row checks and of applying the sheet.
namespace sheetmsg {
inline constexpr const char* NeedInteger = "请输入整型数据.";
inline constexpr const char* NeedNumber = "请输入数值数据.";
inline constexpr const char* NeedDate = "请输入日期型数据.";
inline constexpr const char* NeedTime = "请输入时间型数据.";
inline constexpr const char* NeedDateTime = "请输入日期时间型数据.";
inline constexpr const char* NeedBool = "请输入布尔型数据:True 或 False.";
inline constexpr const char* DefaultBelowMin = "默认值 不能小于最小值.";
inline constexpr const char* DefaultAboveMax = "默认值 不能大于最大值.";
inline constexpr const char* BadClassName = "类名称 不符合语法规则.";
inline constexpr const char* SaveFailed = "数据保存失败.";
}  // namespace sheetmsg

}  // namespace wf
