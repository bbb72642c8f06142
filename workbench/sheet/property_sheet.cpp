/*
 * Builds the rows of the property sheet for one table, view or field, tracks the user's edits,
 * checks values as rows are left, and writes changes back to the model. showTable and showField
 * build rows into building_ through add, move them into rows_, and then run follow-up setters that
 * fix editors, pick lists and visibility from other rows' values; those setters therefore need the
 * built rows. setValue marks a row edited; the data-reference rows of a field are written and
 * saved at once, while everything else waits for apply. apply validates first, copies only
 * differing values into the model, saves, and clears the edited flags on success.
 */
#include "workbench/sheet/property_sheet.h"

#include <algorithm>
#include <exception>

#include "base/comma_text.h"
#include "base/text_case.h"
#include "schema/db_object.h"
#include "schema/field_property.h"
#include "schema/stores/data_type_map.h"
#include "schema/stores/enum_persist.h"
#include "schema/stores/property_persist.h"
#include "schema/table_property.h"
#include "workbench/sheet/meta_values.h"

namespace wf {

namespace r = sheetrow;

namespace {

// How a row takes the model's value over its default.
enum class Load { Always, WhenDifferent, WhenNotEmpty };

// WhenDifferent keeps the default when the model's text equals it ignoring case, and WhenNotEmpty
// keeps the default when the model's text is empty; otherwise the model's text replaces the value.
void load(SheetRow& row, const std::string& modelValue, Load rule) {
    if (rule == Load::WhenDifferent && sameText(row.value, modelValue)) return;
    if (rule == Load::WhenNotEmpty && modelValue.empty()) return;
    row.value = modelValue;
}

// A row stays modified once edited, even if typed back to its default. Otherwise it is modified
// only when its value differs from the default, ignoring case.
void settle(SheetRow& row) { row.modified = row.edited || !sameText(row.value, row.defaultValue); }

// The value starts equal to the default, and the hint text falls back to the title when none is
// given.
SheetRow makeRow(SheetObjectKind kind, const char* name, SheetEditor editor, std::string defaultValue,
                 std::string hintTitle, std::string hintText = {}) {
    SheetRow row;
    row.kind = kind;
    row.name = name;
    row.editor = editor;
    row.defaultValue = std::move(defaultValue);
    row.value = row.defaultValue;
    row.hintTitle = hintTitle;
    row.hintText = hintText.empty() ? std::move(hintTitle) : std::move(hintText);
    return row;
}

// A list-only row whose only choices are "False" and "True", as boolText writes them.
SheetRow boolRow(SheetObjectKind kind, const char* name, bool defaultValue, std::string title, std::string text = {}) {
    SheetRow row = makeRow(kind, name, SheetEditor::List, boolText(defaultValue), std::move(title), std::move(text));
    row.pickList = {"False", "True"};
    row.listOnly = true;
    return row;
}

// TBoolF's reading, where an empty text means the given default.
bool boolOr(const std::string& text, bool empty) { return trimmed(text).empty() ? empty : boolOf(text); }

// Sorting ignores ASCII case; being stable, it keeps the model's order among names that differ
// only in case.
std::vector<std::string> sortedFieldNames(const TTableProperty& table) {
    std::vector<std::string> names;
    for (const TFieldProperty* field : table.FieldProperties) names.push_back(field->Name());
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lowerAscii(a) < lowerAscii(b); });
    return names;
}

// The leading empty entry lets the user choose no key. The names stay in the model's field order.
std::vector<std::string> keyChoices(const TTableProperty& table) {
    std::vector<std::string> names{""};
    for (const TFieldProperty* field : table.FieldProperties) names.push_back(field->Name());
    return names;
}

// The kind is the caption's index in kDataReferenceCaptions, matched exactly; an unknown caption
// gives 0.
int referenceKindOf(const std::string& caption) {
    for (size_t i = 0; i < kDataReferenceCaptions.size(); ++i)
        if (caption == kDataReferenceCaptions[i]) return static_cast<int>(i);
    return 0;
}

// Any kind outside the captions' range shows the first caption.
std::string referenceCaptionOf(int kind) {
    return kind >= 0 && kind < static_cast<int>(kDataReferenceCaptions.size()) ? kDataReferenceCaptions[kind]
                                                                                : kDataReferenceCaptions[0];
}

// Bool and Other get a plain text editor here; setFieldClassRows replaces it with a list for the
// Bool default.
SheetEditor rangeEditorOf(MetaFamily family) {
    switch (family) {
        case MetaFamily::Integer: return SheetEditor::Integer;
        case MetaFamily::Number: return SheetEditor::Number;
        case MetaFamily::Date: return SheetEditor::Date;
        case MetaFamily::Time: return SheetEditor::Time;
        case MetaFamily::DateTime: return SheetEditor::DateTime;
        default: return SheetEditor::Text;
    }
}

// The sortable value of a range text in its family; what cannot be read counts as 0 for numbers
// and as 1949-10-01 00:00:00 for dates and times.
double rangeValueOf(MetaFamily family, const std::string& text) {
    // Dates come as yyyymmdd and date-times as yyyymmdd*100000 plus seconds, so the fallbacks use
    // those same scales. Values are only meaningful when compared within one family.
    switch (family) {
        case MetaFamily::Date: return static_cast<double>(dateOf(text).value_or(19491001));
        case MetaFamily::Time: return static_cast<double>(timeOf(text).value_or(0));
        case MetaFamily::DateTime: return static_cast<double>(dateTimeOf(text).value_or(19491001LL * 100000));
        default: return numberOf(text).value_or(0.0);
    }
}

// An empty message means success throughout the sheet, so callers test for emptiness.
std::string saveResult(bool saved) { return saved ? std::string() : std::string(sheetmsg::SaveFailed); }

}  // namespace

// Lookup tables are those whose base class equals kLookupBase ignoring case. They are sorted
// ignoring case, with an empty first entry so that a reference can be cleared.
std::vector<std::string> lookupTablesOf(const TDBObject& reader) {
    std::vector<std::string> names;
    for (const TTableProperty* table : reader.Tables())
        if (sameText(table->BaseClassName, kLookupBase)) names.push_back(table->TableName());
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lowerAscii(a) < lowerAscii(b); });
    names.insert(names.begin(), "");
    return names;
}

// ---- rows ----------------------------------------------------------------------------------------

const SheetRow* PropertySheet::row(std::string_view name) const {
    // Returns the first row whose name matches exactly, or null. The setters below dereference the
    // result without a check, so they rely on the build having added that row.
    for (const SheetRow& r : rows_)
        if (r.name == name) return &r;
    return nullptr;
}

SheetRow* PropertySheet::find(std::string_view name) {
    for (SheetRow& r : rows_)
        if (r.name == name) return &r;
    return nullptr;
}

// Settling before storing makes modified compare the loaded value with the default. Rows go to
// building_ and only reach rows_ when a show method moves them.
void PropertySheet::add(SheetRow row) {
    settle(row);
    building_.push_back(std::move(row));
}

// kind_ is kept, but the emptied rows_ makes the next show report a rebuild.
void PropertySheet::clear() {
    rows_.clear();
    table_ = nullptr;
    field_ = nullptr;
}

// Reads the business name from the field when one is shown, else from the table, so table_ must be
// set when no field is. Clearing edited leaves the row modified only if it differs from its
// default.
void PropertySheet::reloadBizName() {
    SheetRow* biz = find(r::BizName);
    if (!biz) return;
    biz->value = field_ ? field_->BizName() : table_->BizName;
    biz->edited = false;
    settle(*biz);
}

// Counts rows the user edited, not rows that are merely modified: a row loaded with a non-default
// model value does not make apply write anything.
bool PropertySheet::hasEdits() const {
    return std::any_of(rows_.begin(), rows_.end(), [](const SheetRow& r) { return r.edited; });
}

void PropertySheet::showTable(TTableProperty& table) {
    // rebuilt_ is false only when the previous rows were of the same kind, such as one table after
    // another. setTableKeyRows must run after the move because it looks rows up in rows_.
    const SheetObjectKind kind = table.IsView() ? SheetObjectKind::View : SheetObjectKind::Table;
    rebuilt_ = rows_.empty() || kind != kind_;
    kind_ = kind;
    table_ = &table;
    field_ = nullptr;
    building_.clear();
    buildTableRows(table);
    rows_ = std::move(building_);
    setTableKeyRows();
}

void PropertySheet::showField(TFieldProperty& field) {
    // table_ comes from the field so that setReferenceRows can reach the reader. setFieldClassRows
    // needs the "继承" row, and showFieldRows reads the reference kind that setReferenceRows has
    // just reloaded, hence this order.
    rebuilt_ = rows_.empty() || kind_ != SheetObjectKind::Field;
    kind_ = SheetObjectKind::Field;
    field_ = &field;
    table_ = field.TableProperty();
    building_.clear();
    buildFieldRows(field);
    rows_ = std::move(building_);
    setFieldClassRows();
    setReferenceRows();
    showFieldRows();
}

// Rows appear in the order they are added here. kind_ has already been set by showTable, so each
// row gets the table or view kind.
void PropertySheet::buildTableRows(TTableProperty& t) {
    const bool view = t.IsView();
    const SheetObjectKind k = kind_;
    const std::string object = view ? "视图" : "表";

    // The default class name is "T" plus the table name with blanks turned into underscores. A
    // stored name that differs from it only in case is not loaded.
    SheetRow cls = makeRow(k, r::ClassName, SheetEditor::Text, "T" + BlanksToUnderscores(t.TableName()),
                           "生成代码时所用的类名称，须符合语法规则。默认为T+" + std::string(view ? "视图名" : "表名") +
                               "，为避免重复，建议不要修改。");
    load(cls, t.TableClassName, Load::WhenDifferent);
    add(std::move(cls));

    SheetRow autoCode = boolRow(k, r::AutoCode, true, "是否自动生成类代码",
                                view ? "" : "是否自动生成类代码。如果不生成，则在生成输入窗体时，不生成对应的输入控件。");
    autoCode.value = boolText(t.AutoCode);
    add(std::move(autoCode));

    // The default read-only list is the GUID, auto-increment and primary-key fields in sorted
    // order, comma-joined. The value shown is the model's list, so the row is modified whenever
    // the two differ.
    std::vector<std::string> keyed;
    for (const std::string& name : sortedFieldNames(t)) {
        const TFieldProperty* f = t.FieldProperties.FindField(name);
        if (f && (f->IsGuid() || f->IsAutoIncrement() || f->IsPrimaryKey())) keyed.push_back(name);
    }
    std::string keyedText;
    for (const std::string& name : keyed) keyedText += (keyedText.empty() ? "" : ",") + name;
    SheetRow readonly = makeRow(k, r::Readonly, SheetEditor::CheckList, keyedText,
                                view ? "哪些字段生成只读属性，默认包含: 主键字段、自增字段、GUID字段。"
                                     : "哪些字段生成只读属性，默认包含: 主键字段、自增字段、GUID字段。生成输入窗体时，对应的输入控件也被置为只读。");
    readonly.pickList = sortedFieldNames(t);
    readonly.listOnly = true;
    readonly.value = t.GetReadonlyFieldNames(',');
    add(std::move(readonly));

    SheetRow biz = makeRow(k, r::BizName, SheetEditor::Text, t.BizName,
                           view ? "视图的说明信息，用于生成窗体的标签或类代码中的提示信息。"
                                : "表的业务名称，用于生成窗体的标签或类代码中的提示信息。");
    load(biz, t.BizName, Load::Always);
    add(std::move(biz));

    // Views have no detail row. For a table, the detail names come from the child relations in the
    // property store; without a context or store the row is empty.
    if (!view) {
        std::string details;
        if (t.Context() && t.Context()->propertyStore) {
            TChildRelations relations;
            t.Context()->propertyStore->LoadChildRelations(relations, t.TableName());
            for (const TChildRelation& rel : relations)
                details += (details.empty() ? "" : ",") + rel.ChildTableName;
        }
        add(makeRow(k, r::Details, SheetEditor::Button, details,
                    "当前表作为主表，关联了哪些明细表。生成输入窗体时，同时生成明细数据的录入、修改、删除代码。"));
    }

    SheetRow input = boolRow(k, r::InputForm, false, "是否生成录入窗体");
    input.value = boolText(t.AutoInputFrm);
    add(std::move(input));
    SheetRow browse = boolRow(k, r::BrowseForm, false, "是否生成查询窗体");
    browse.value = boolText(t.AutoBrowseFrm);
    add(std::move(browse));

    SheetRow inherit = makeRow(k, r::Inherit, SheetEditor::List, kPersistentBase, "继承自哪个持久基类",
                               std::string("继承自哪个持久基类。如果是继承自 ") + kLookupBase + " ，请设置 键字段与值字段。");
    inherit.pickList = {kPersistentBase, kLookupBase};
    // For a view the base class is not restricted to the two listed choices.
    inherit.listOnly = !view;
    inherit.value = t.BaseClassName;
    add(std::move(inherit));

    // The key and value rows hang under "继承"; setTableKeyRows shows them only for the lookup base.
    for (const char* name : {r::KeyField, r::ValueField}) {
        const bool isKey = std::string_view(name) == r::KeyField;
        std::string hint = view ? (isKey ? "指定查询对象的键字段" : "指定查询对象的值字段")
                                : std::string(isKey ? "指定查询对象的键字段(必须继承自 " : "指定查询对象的值字段(必须继承自 ") +
                                      kLookupBase + " 类)。";
        SheetRow key = makeRow(k, name, SheetEditor::List, "", hint);
        key.parent = r::Inherit;
        key.pickList = keyChoices(t);
        key.listOnly = true;
        key.value = isKey ? t.KeyFieldName : t.ValueFieldName;
        add(std::move(key));
    }

    const std::string category = object + "在数据库中的属性";
    // The category row and the name row use SheetEditor::None, so setValue ignores any change to
    // them.
    add(makeRow(k, r::Schema, SheetEditor::None, category, category,
                category + (view ? "，如视图名称。" : "，如表名。")));
    SheetRow name = makeRow(k, view ? r::ViewName : r::TableName, SheetEditor::None, t.TableName(),
                            view ? "视图名称" : "表名称", view ? "映射到数据库的视图名称" : "映射到数据库的表名称");
    name.parent = r::Schema;
    add(std::move(name));
}

// "键字段" and "值字段" follow "继承": shown only for the lookup class.
void PropertySheet::setTableKeyRows() {
    const SheetRow* inherit = row(r::Inherit);
    const bool lookup = inherit && sameText(inherit->value, kLookupBase);
    for (const char* name : {r::KeyField, r::ValueField})
        if (SheetRow* key = find(name)) key->visible = lookup;
}

void PropertySheet::buildFieldRows(TFieldProperty& f) {
    const SheetObjectKind k = SheetObjectKind::Field;
    // Generated keys and primary or foreign keys default to no control code below, and
    // showFieldRows hides most rows for them.
    const bool generatedKey = f.IsAutoIncrement() || f.IsGuid();
    const bool key = f.IsPrimaryKey() || f.IsForeignKey;

    SheetRow cls = makeRow(k, r::ClassName, SheetEditor::Text, "T" + BlanksToUnderscores(f.TableName() + "_" + f.Name()),
                           "生成类代码时所用的名称，须符合语法规则。默认为：T+表名+_字段名，为避免重复，建议不要修改。");
    load(cls, f.FieldClassName(), Load::WhenDifferent);
    add(std::move(cls));

    SheetRow autoCode = boolRow(k, r::AutoCode, !(generatedKey || key), "生成窗体时，是否自动生成对应的控件代码。");
    autoCode.value = boolText(f.AutoCode);
    add(std::move(autoCode));

    // The class mapped from the column's data type is the row's default.
    const std::string mapped = f.DataTypeMap().DataTypeToMetaField(f.DataType);
    SheetRow inherit = makeRow(k, r::Inherit, SheetEditor::List, mapped,
                               "继承自哪个元类型基类。如果是字符型字段且长度>100，则默认为继承自 TTextF 基类。");
    inherit.pickList = sortedMetaClassNames();
    inherit.listOnly = true;
    // A string column longer than 100 that has no stored properties yet defaults to TTextF. For
    // example, Length 200 with mapped TStringF shows TTextF, and the row counts as modified
    // because TTextF differs from the default TStringF.
    if (!f.PropertyExist && f.Length > 100 && mapped == "TStringF")
        inherit.value = "TTextF";
    else
        load(inherit, f.BaseClassName(), Load::WhenNotEmpty);
    add(std::move(inherit));

    const std::string formNote = "。生成输入窗体时，对应的输入控件也被设置此属性。";
    SheetRow minRow = makeRow(k, r::MinValue, SheetEditor::Text, "", "字段最小值", "字段最小值" + formNote);
    load(minRow, f.MinValue, Load::WhenDifferent);
    add(std::move(minRow));
    SheetRow maxRow = makeRow(k, r::MaxValue, SheetEditor::Text, "", "字段最大值", "字段最大值" + formNote);
    load(maxRow, f.MaxValue, Load::WhenDifferent);
    add(std::move(maxRow));

    // The default of "默认值" depends on the class; setFieldClassRows fills it in.
    SheetRow def = makeRow(k, r::Default, SheetEditor::Text, "", "字段默认值",
                           "字段默认值。生成输入窗体时，对应的输入控件初始值也被置为此值。如果是空字符串，请输入一对单引号('')。");
    // Loaded raw here against an empty default; setFieldClassRows sets the real default and
    // reloads the value.
    def.value = f.DefaultValue;
    add(std::move(def));

    SheetRow biz = makeRow(k, r::BizName, SheetEditor::Text, f.BizName(),
                           "字段的业务名称，用于生成窗体中对应的标签或类代码中的提示信息。");
    load(biz, f.BizName(), Load::WhenNotEmpty);
    add(std::move(biz));

    // Lazy loading defaults to true only when the field's stored base class is TBlobF.
    SheetRow lazy = boolRow(k, r::LazyLoad, sameText(f.BaseClassName(), "TBlobF"),
                            "是否设置为延迟加载。如果设置此属性，则生成的输入窗体在显示时不加载此属性数据，可通过代码实现加载。");
    lazy.value = boolText(f.IsLazyLoad);
    add(std::move(lazy));

    SheetRow reference = makeRow(k, r::Reference, SheetEditor::List, kDataReferenceCaptions[0],
                                 "生成输入窗体时，控件数据引用方式。如果数据项较多或不固定，建议将数据放入表中，并引用此表，否则请添加枚举值。");
    reference.pickList.assign(kDataReferenceCaptions.begin(), kDataReferenceCaptions.end());
    reference.listOnly = true;
    reference.value = referenceCaptionOf(f.EnumKind());
    add(std::move(reference));

    // The reference-table, reference-field and save-mode lists stay empty here; setReferenceRows
    // fills them from the model.
    SheetRow refTable = makeRow(k, r::RefTable, SheetEditor::List, "", "选项内容引用自哪个表",
                                std::string("生成窗体控件时，选项内容引用自哪个表。此表对应的类必须继承自 ") + kLookupBase);
    refTable.listOnly = true;
    add(std::move(refTable));
    SheetRow refField = makeRow(k, r::RefField, SheetEditor::List, "", "选项内容引用",
                                "生成的数据录入窗体中，对应控件的选项内容引用自哪个字段。");
    refField.listOnly = true;
    add(std::move(refField));
    add(makeRow(k, r::EnumValues, SheetEditor::Button, "",
                "请输入数据引用的枚举值，以小写逗号分隔。或者通过菜单 工具->枚举编辑器 添加枚举值，然后再引用枚举值。"));
    SheetRow saveMode = makeRow(k, r::SaveMode, SheetEditor::List, "", "字段内容保存方式");
    saveMode.listOnly = true;
    add(std::move(saveMode));

    const std::string category = "字段在数据库中的属性";
    add(makeRow(k, r::Schema, SheetEditor::None, category, category,
                category + "，如字段名称、数据类型、长度、是否主键等。"));
    // A List child becomes a False/True row whose default and value are both the model's value, so
    // only a user's change makes it modified. Any other editor stays read-only.
    const auto child = [&](const char* name, SheetEditor editor, std::string value, const char* title,
                           const char* text = "") {
        SheetRow row = editor == SheetEditor::List ? boolRow(k, name, false, title, text)
                                                   : makeRow(k, name, editor, std::move(value), title, text);
        if (editor == SheetEditor::List) row.defaultValue = row.value = std::move(value);
        row.parent = r::Schema;
        add(std::move(row));
    };
    child(r::FieldName, SheetEditor::None, f.Name(), "字段名称", "映射到数据库的字段名称");
    child(r::DataType, SheetEditor::None, f.DataType, "字段数据类型");
    child(r::Length, SheetEditor::None, std::to_string(f.Length), "字段长度");
    child(r::Scale, SheetEditor::None, std::to_string(f.Scale), "字段小数位数");
    child(r::PrimaryKey, SheetEditor::None, boolText(f.IsPrimaryKey()), "是否为主键字段");
    // Nullability is the database's: nothing stores it, so it is shown, not edited.
    child(r::NotNull, SheetEditor::None, boolText(!f.IsNullable), "是否为非空字段");
    // Auto-increment is editable only when the reader says the column's data type is numeric;
    // without a reader it is shown read-only.
    const TDBObject* reader = f.TableProperty() ? f.TableProperty()->DBObject() : nullptr;
    const bool numericType = reader && reader->DataTypeIsNumeric(f.DataType);
    child(r::AutoInc, numericType ? SheetEditor::List : SheetEditor::None, boolText(f.IsAutoIncrement()), "是否为自增字段");
    child(r::Guid, SheetEditor::List, boolText(f.IsGuid()), "是否为GUID字段");
}

// The editors of "最小值", "最大值" and "默认值" follow the class in "继承"; so does the default of
// "默认值" (anew when "继承" changes).
void PropertySheet::setFieldClassRows() {
    // The editors, list and default all depend on the family of the class currently in "继承", not
    // on the stored class.
    const std::string meta = row(r::Inherit)->value;
    const MetaFamily family = metaFamilyOf(meta);
    for (const char* name : {r::MinValue, r::MaxValue}) find(name)->editor = rangeEditorOf(family);
    SheetRow& def = *find(r::Default);
    def.pickList.clear();
    def.listOnly = false;
    def.editor = rangeEditorOf(family);
    // For Booleans, the default is True only when the field's stored base class is TBoolF, not the
    // class chosen in the row.
    if (family == MetaFamily::Bool) {
        def.editor = SheetEditor::List;
        def.pickList = {"False", "True"};
        def.listOnly = true;
        def.defaultValue = sameText(field_->BaseClassName(), "TBoolF") ? "True" : "False";
    } else if (isNumericFamily(family)) {
        def.defaultValue.clear();
    } else {
        def.defaultValue = field_->DefaultValue;
    }
    // The value is reset to the new default, and then the model's value is laid over it when it
    // differs. For an Integer class with a model default of "5", the row's default is "" and its
    // value becomes "5", so it counts as modified.
    if (!def.edited) {
        // Built anew: the model's value is loaded over the new default.
        const std::string model = field_->DefaultValue;
        def.value = def.defaultValue;
        load(def, model, Load::WhenDifferent);
    }
    settle(def);
}

// The reference rows of the data-reference kind shown: lists rebuilt from the model, values reloaded
// from the field.
void PropertySheet::setReferenceRows() {
    // Without a reader, the table list holds only the empty choice.
    const TDBObject* reader = table_ ? table_->DBObject() : nullptr;
    SheetRow& refTable = *find(r::RefTable);
    refTable.pickList = reader ? lookupTablesOf(*reader) : std::vector<std::string>{""};
    refTable.value = refTable.defaultValue;
    // The value returns to its empty default unless the field names a reference table.
    load(refTable, field_->ReferenceTableName(), Load::WhenNotEmpty);
    settle(refTable);

    // refFieldsTable_ records which table the field names came from. The names are those of the
    // table named in the row, in model order, after an empty first entry.
    refFieldNames_.assign(1, "");
    refFieldsTable_ = refTable.value;
    if (const TTableProperty* target = reader ? reader->Tables().FindTable(refTable.value) : nullptr)
        for (const TFieldProperty* f : target->FieldProperties) refFieldNames_.push_back(f->Name());

    SheetRow& refField = *find(r::RefField);
    refField.pickList = refFieldNames_;
    refField.value = refField.defaultValue;
    load(refField, field_->ReferenceFieldName(), Load::WhenNotEmpty);
    settle(refField);

    SheetRow& values = *find(r::EnumValues);
    values.value = values.defaultValue;
    load(values, field_->EnumValues, Load::WhenDifferent);
    settle(values);

    // An odd kind takes its choices from a table and an even non-zero kind from enumeration
    // values; showFieldRows uses the same test.
    const int kind = referenceKindOf(row(r::Reference)->value);
    SheetRow& saveMode = *find(r::SaveMode);
    const bool fromTable = kind % 2 == 1;
    saveMode.hintText = fromTable ? "生成的数据录入窗体中，字段内容的保存方式：其它字段、选项索引，如果不选择任何选项，则保存选项内容。"
                                  : "生成的数据录入窗体中，字段内容的保存方式：选项索引，如果不选择任何选项，则保存选项内容。";
    saveMode.pickList = {"", kSaveIndexItem};
    // When the choices come from a table that has fields, the save mode may also name one of them.
    // For example, {"", "Id", "Name"} becomes {"", kSaveIndexItem, "Id", "Name"}.
    if (fromTable && refFieldNames_.size() > 1) {
        saveMode.pickList = refFieldNames_;
        saveMode.pickList.insert(saveMode.pickList.begin() + 1, kSaveIndexItem);
    }
    saveMode.value = saveMode.defaultValue;
    load(saveMode, field_->ReferenceValFieldName(), Load::WhenNotEmpty);
    settle(saveMode);
}

void PropertySheet::showFieldRows() {
    TFieldProperty& f = *field_;
    const std::string meta = row(r::Inherit)->value;
    const MetaFamily family = metaFamilyOf(meta);
    const bool generatedKey = f.IsAutoIncrement() || f.IsGuid();
    // Range rows are hidden for generated keys, blob and binary classes, and classes that are
    // neither numeric nor date. Reference rows are also hidden for primary and foreign keys.
    const bool large = sameText(meta, "TBlobF") || sameText(meta, "TBinaryF");
    const bool key = f.IsPrimaryKey() || f.IsForeignKey;
    const bool ranged = !generatedKey && !large && (isNumericFamily(family) || isDateFamily(family));
    const bool referable = !generatedKey && !large && !key;
    const int kind = referenceKindOf(row(r::Reference)->value);

    find(r::MinValue)->visible = ranged;
    find(r::MaxValue)->visible = ranged;
    // The default row stays visible for TBinaryF; only generated keys and TBlobF hide it.
    find(r::Default)->visible = !generatedKey && !sameText(meta, "TBlobF");
    find(r::Reference)->visible = referable;
    find(r::RefTable)->visible = referable && kind % 2 == 1;
    find(r::RefField)->visible = referable && kind % 2 == 1;
    find(r::EnumValues)->visible = referable && kind > 0 && kind % 2 == 0;
    find(r::SaveMode)->visible = referable && kind > 0;
}

// ---- editing -------------------------------------------------------------------------------------

std::string PropertySheet::setValue(std::string_view name, const std::string& value) {
    // An unknown row or one with no editor is ignored: nothing changes, the callback is not
    // called, and an empty message returns.
    SheetRow* changed = find(name);
    if (!changed || changed->editor == SheetEditor::None) return {};
    changed->value = value;
    changed->edited = true;
    settle(*changed);
    std::string message;
    // The data-reference rows are written into the field and saved at once, not at apply.
    // setReferenceRows then rebuilds the dependent lists and values from the field, so a new table
    // gets its own field list.
    if (kind_ == SheetObjectKind::Field) {
        if (name == r::Reference) {
            field_->SetEnumKind(static_cast<std::uint8_t>(referenceKindOf(value)));
            message = saveField();
            setReferenceRows();
            showFieldRows();
        } else if (name == r::RefTable) {
            field_->SetReferenceTableName(value);
            message = saveField();
            setReferenceRows();
        } else if (name == r::RefField) {
            field_->SetReferenceFieldName(value);
            message = saveField();
        } else if (name == r::SaveMode) {
            field_->SetReferenceValFieldName(value);
            message = saveField();
        } else if (name == r::Inherit) {
            // Changing the class discards a typed default, so setFieldClassRows rebuilds it for
            // the new family.
            SheetRow& def = *find(r::Default);
            def.edited = false;
            setFieldClassRows();
            showFieldRows();
        }
    } else if (name == r::Inherit) {
        // For a table, a new base class reloads the key and value rows from the model and drops
        // their edits; setTableKeyRows then shows them only for the lookup base.
        for (const char* keyName : {r::KeyField, r::ValueField}) {
            SheetRow& key = *find(keyName);
            key.pickList = keyChoices(*table_);
            key.value = keyName == std::string_view(r::KeyField) ? table_->KeyFieldName : table_->ValueFieldName;
            key.edited = false;
            settle(key);
        }
        setTableKeyRows();
    }
    // The callback sees the row after every follow-up change above.
    if (onRowChanged) onRowChanged(*find(name));
    return message;
}

std::string PropertySheet::saveField() {
    try {
        // Save errors and exceptions both become message text; an empty text means the field was
        // saved.
        return saveResult(field_->SavePropertyPersist());
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string PropertySheet::leaveRow(std::string_view name) {
    SheetRow* left = find(name);
    if (!left) return {};
    // A class name is checked only when it differs exactly from the model's, so a stored name is
    // accepted as it stands. Apart from the class name, only a field's range and default rows are
    // checked.
    if (name == r::ClassName) {
        const std::string model = kind_ == SheetObjectKind::Field ? field_->FieldClassName() : table_->TableClassName;
        if (left->value != model && !isClassIdentifier(left->value)) return sheetmsg::BadClassName;
        return {};
    }
    if (kind_ != SheetObjectKind::Field) return {};
    if (name != r::Default && name != r::MinValue && name != r::MaxValue) return {};
    return checkRow(*left);
}

std::string PropertySheet::checkRow(SheetRow& row) {
    const std::string text = trimmed(row.value);
    // An empty text always passes. cut replaces the value with what can be salvaged and marks the
    // row edited. For example, "12a" in an Integer class becomes "12" with NeedInteger, while a
    // bad date, time or Boolean is cleared entirely.
    if (text.empty()) return {};
    const MetaFamily family = metaFamilyOf(this->row(r::Inherit)->value);
    const auto cut = [&row](std::string value, const char* message) {
        row.value = std::move(value);
        row.edited = true;
        settle(row);
        return std::string(message);
    };
    switch (family) {
        case MetaFamily::Integer:
            if (!isIntegerText(text)) return cut(integerPartOf(text), sheetmsg::NeedInteger);
            break;
        case MetaFamily::Number:
            if (!numberOf(text)) return cut(numberPartOf(text), sheetmsg::NeedNumber);
            break;
        case MetaFamily::Date:
            return dateOf(text) ? std::string() : cut("", sheetmsg::NeedDate);
        case MetaFamily::Time:
            return timeOf(text) ? std::string() : cut("", sheetmsg::NeedTime);
        case MetaFamily::DateTime:
            return dateTimeOf(text) ? std::string() : cut("", sheetmsg::NeedDateTime);
        case MetaFamily::Bool:
            return isBoolText(text) ? std::string() : cut("", sheetmsg::NeedBool);
        default:
            return {};
    }
    // A positive default outside a set range is pulled back to the range.
    if (row.name != r::Default) return {};
    // Only an Integer or Number default reaches this point, and only a positive one is pulled in.
    // With a minimum of "10" and a default of "5", the default becomes "10" with DefaultBelowMin.
    // An unreadable bound counts as 0.
    const double value = numberOf(text).value_or(0);
    const std::string minText = trimmed(this->row(r::MinValue)->value), maxText = trimmed(this->row(r::MaxValue)->value);
    if (!minText.empty() && value > 0 && value < numberOf(minText).value_or(0)) return cut(minText, sheetmsg::DefaultBelowMin);
    if (!maxText.empty() && value > 0 && value > numberOf(maxText).value_or(0)) return cut(maxText, sheetmsg::DefaultAboveMax);
    return {};
}

// ---- applying ------------------------------------------------------------------------------------

std::string PropertySheet::checkClassNames() {
    // Uses the same rule as leaving the row, so apply catches a name typed without the row being
    // left.
    const SheetRow* cls = row(r::ClassName);
    if (!cls) return {};
    const std::string model = kind_ == SheetObjectKind::Field ? field_->FieldClassName() : table_->TableClassName;
    return cls->value != model && !isClassIdentifier(cls->value) ? sheetmsg::BadClassName : std::string();
}

// A changed default must lie within the range being applied with it. An empty default sets none.
std::string PropertySheet::checkDefaultAgainstRange() {
    // Unlike checkRow, this covers dates and times and negative values, through rangeValueOf. A
    // default equal to the model's is not checked. With a minimum of "-5", a default of "-10"
    // gives DefaultBelowMin.
    const std::string value = row(r::Default)->value;
    if (value == field_->DefaultValue || trimmed(value).empty()) return {};
    const MetaFamily family = metaFamilyOf(row(r::Inherit)->value);
    if (!isNumericFamily(family) && !isDateFamily(family)) return {};
    const std::string minText = row(r::MinValue)->value, maxText = row(r::MaxValue)->value;
    const double v = rangeValueOf(family, value);
    if (!trimmed(minText).empty() && v < rangeValueOf(family, minText)) return sheetmsg::DefaultBelowMin;
    if (!trimmed(maxText).empty() && v > rangeValueOf(family, maxText)) return sheetmsg::DefaultAboveMax;
    return {};
}

std::string PropertySheet::apply() {
    // Nothing is written when no row was edited, and a failed check returns before any value
    // reaches the model.
    if (rows_.empty() || !hasEdits()) return {};
    std::string message = checkClassNames();
    if (message.empty() && kind_ == SheetObjectKind::Field) message = checkDefaultAgainstRange();
    if (!message.empty()) return message;
    try {
        if (kind_ == SheetObjectKind::Field) {
            // A field is saved only when applyField changed something. A saved table is marked as
            // having stored properties.
            if (applyField()) message = saveResult(field_->SavePropertyPersist());
        } else if (applyTable()) {
            message = saveResult(table_->SavePropertyPersist());
            if (message.empty()) table_->PropertyExist = true;
        }
    } catch (const std::exception& e) {
        message = e.what();
    }
    // Edited flags are cleared only on success, so after a failed save the same edits can be
    // applied again.
    if (message.empty())
        for (SheetRow& r : rows_) r.edited = false;
    return message;
}

// Only values that differ exactly are copied, so a change of case alone counts. An empty Boolean
// text takes the given default: true for "自动生成", false for the form flags.
bool PropertySheet::applyTable() {
    TTableProperty& t = *table_;
    bool written = false;
    const auto text = [&](const char* name, std::string& target) {
        const SheetRow* r = row(name);
        if (r && r->value != target) {
            target = r->value;
            written = true;
        }
    };
    const auto flag = [&](const char* name, bool& target, bool empty) {
        const SheetRow* r = row(name);
        if (r && boolOr(r->value, empty) != target) {
            target = boolOr(r->value, empty);
            written = true;
        }
    };
    text(r::ClassName, t.TableClassName);
    flag(r::AutoCode, t.AutoCode, true);
    // The read-only list is compared as comma text in the model's own form.
    if (const SheetRow* r = row(r::Readonly); r && r->value != t.GetReadonlyFieldNames(',')) {
        t.SetReadonlyFieldNames(r->value, ',');
        written = true;
    }
    flag(r::InputForm, t.AutoInputFrm, false);
    flag(r::BrowseForm, t.AutoBrowseFrm, false);
    text(r::Inherit, t.BaseClassName);
    text(r::KeyField, t.KeyFieldName);
    text(r::ValueField, t.ValueFieldName);
    text(r::BizName, t.BizName);
    return written;
}

// Boolean rows with no editor are skipped, so a read-only auto-increment row never writes its
// displayed value back.
bool PropertySheet::applyField() {
    TFieldProperty& f = *field_;
    bool written = false;
    const auto text = [&](const char* name, const std::string& current, auto set) {
        const SheetRow* r = row(name);
        if (r && r->value != current) {
            set(r->value);
            written = true;
        }
    };
    const auto flag = [&](const char* name, bool current, bool empty, auto set) {
        const SheetRow* r = row(name);
        if (r && r->editor != SheetEditor::None && boolOr(r->value, empty) != current) {
            set(boolOr(r->value, empty));
            written = true;
        }
    };
    text(r::ClassName, f.FieldClassName(), [&](const std::string& v) { f.SetFieldClassName(v); });
    text(r::RefTable, f.ReferenceTableName(), [&](const std::string& v) { f.SetReferenceTableName(v); });
    text(r::RefField, f.ReferenceFieldName(), [&](const std::string& v) { f.SetReferenceFieldName(v); });
    text(r::SaveMode, f.ReferenceValFieldName(), [&](const std::string& v) { f.SetReferenceValFieldName(v); });
    flag(r::AutoCode, f.AutoCode, true, [&](bool v) { f.AutoCode = v; });
    text(r::Inherit, f.BaseClassName(), [&](const std::string& v) { f.SetBaseClassName(v); });
    flag(r::LazyLoad, f.IsLazyLoad, false, [&](bool v) { f.IsLazyLoad = v; });
    text(r::BizName, f.BizName(), [&](const std::string& v) { f.SetBizName(v); });
    text(r::Default, f.DefaultValue, [&](const std::string& v) { f.DefaultValue = v; });
    text(r::EnumValues, f.EnumValues, [&](const std::string& v) { f.EnumValues = v; });
    // A field whose kind was never set shows "无"; that alone is no change.
    const int kind = referenceKindOf(row(r::Reference)->value);
    // A reference kind of 0 against an unset kind counts as no change.
    if (kind != f.EnumKind() && !(kind == 0 && f.EnumKind() == EnumKindNotSet)) {
        f.SetEnumKind(static_cast<std::uint8_t>(kind));
        written = true;
    }
    flag(r::AutoInc, f.IsAutoIncrement(), false, [&](bool v) { f.SetIsAutoIncrement(v); });
    flag(r::Guid, f.IsGuid(), false, [&](bool v) { f.SetIsGuid(v); });
    text(r::MinValue, f.MinValue, [&](const std::string& v) { f.MinValue = v; });
    text(r::MaxValue, f.MaxValue, [&](const std::string& v) { f.MaxValue = v; });
    return written;
}

// ---- choosers ------------------------------------------------------------------------------------

std::vector<std::string> PropertySheet::enumerationNames() const {
    // Without an enumeration store the list is empty; the names are sorted ignoring ASCII case.
    std::vector<std::string> names;
    if (enums_) enums_->ListEnumKeys(names);
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return lowerAscii(a) < lowerAscii(b); });
    return names;
}

// Empty when there is no store or the enumeration cannot be loaded; otherwise the values are
// joined by listToCommaText.
std::string PropertySheet::enumerationText(std::string_view name) const {
    std::vector<std::string> values;
    if (!enums_ || !enums_->LoadEnumValues(values, name)) return {};
    return listToCommaText(values);
}

}  // namespace wf
