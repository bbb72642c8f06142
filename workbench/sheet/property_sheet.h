#pragma once
// The property sheet without its widget: the rows of the table, view or field shown, the editors
// they offer, the actions a changed row runs at once, the checks of a row the user leaves, and
// applying the edited rows to the schema model and the property store.
//
// Showing an object never writes anything. Applying checks every edited row first, then writes the
// model, then saves the object's record once; a refused value leaves model and file untouched.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/sheet/sheet_row.h"

namespace wf {

class TCustomerPersist;
class TDBObject;
class TFieldProperty;
class TTableProperty;

class PropertySheet {
public:
    // enums: the enumeration store the "枚举值" chooser lists; may be null (no enumerations).
    explicit PropertySheet(TCustomerPersist* enums = nullptr) : enums_(enums) {}

    // Shows a table or view, or a field. Another kind than the one shown rebuilds the rows; the same
    // kind refreshes them in place.
    void showTable(TTableProperty& table);
    void showField(TFieldProperty& field);
    // Empties the sheet.
    void clear();

    bool empty() const { return rows_.empty(); }
    SheetObjectKind kind() const { return kind_; }
    TTableProperty* table() const { return table_; }
    TFieldProperty* field() const { return field_; }
    const std::vector<SheetRow>& rows() const { return rows_; }
    const SheetRow* row(std::string_view name) const;
    // Whether the last show built the rows anew (a change of kind) rather than refreshing them.
    bool rebuiltOnLastShow() const { return rebuilt_; }

    // The user changed a row's value: the row takes it and runs its immediate action (the
    // data-reference rows save the field at once). Returns an error message, empty when fine.
    std::string setValue(std::string_view name, const std::string& value);

    // The user leaves a row: "默认值", "最小值" and "最大值" are checked against the meta class and
    // "类名称" against the identifier rules. A failed check may cut the value back; its message is
    // returned and the focus should stay on the row.
    std::string leaveRow(std::string_view name);

    // The object's business name was changed elsewhere (in the object list) and saved: the row
    // shows it and is no longer an edit.
    void reloadBizName();

    // Whether a row was edited since the object was shown.
    bool hasEdits() const;
    // Writes the edited sheet to the object and saves it once. Returns an error message (nothing was
    // written), or empty.
    std::string apply();

    // The "枚举值" chooser: enumeration names in the store, sorted, and one enumeration's values as
    // comma text.
    std::vector<std::string> enumerationNames() const;
    std::string enumerationText(std::string_view name) const;

    // Called after a row's value changed through setValue (the object list shows "业务名称" and
    // "继承" of the focused node).
    std::function<void(const SheetRow&)> onRowChanged;

private:
    SheetRow* find(std::string_view name);
    void add(SheetRow row);
    void buildTableRows(TTableProperty& table);
    void buildFieldRows(TFieldProperty& field);
    void setTableKeyRows();
    void setFieldClassRows();
    void setReferenceRows();
    void showFieldRows();
    std::string checkRow(SheetRow& row);
    std::string checkClassNames();
    std::string checkDefaultAgainstRange();
    bool applyTable();
    bool applyField();
    std::string saveField();

    TCustomerPersist* enums_;
    std::vector<SheetRow> rows_;
    std::vector<SheetRow> building_;  // rows of the object being shown, before they replace rows_
    SheetObjectKind kind_ = SheetObjectKind::Table;
    TTableProperty* table_ = nullptr;
    TFieldProperty* field_ = nullptr;
    std::vector<std::string> refFieldNames_{""};  // fields of the table named by "引用表"
    std::string refFieldsTable_;                  // the table those names belong to
    bool rebuilt_ = false;
};

// Lookup tables the reference rows offer: an empty entry, then every table of the reader whose
// base class is the lookup class, in schema order.
std::vector<std::string> lookupTablesOf(const TDBObject& reader);

}  // namespace wf
