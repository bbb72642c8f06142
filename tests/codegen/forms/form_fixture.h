/*
 * Builds the table schemas that the form generator tests feed in. Helpers for a field, a key field
 * and a table set the members the tests vary and fixed defaults for the rest, and the schema
 * builders assemble them into tables linked by parent and child relations. Each builder returns a
 * fresh schema by value, so a test may edit its copy freely. Tests reach tables by position, so
 * the order of demoSchema's five tables is part of its contract.
 */
#pragma once
// Schemas for the form generators: the demo's sales tables with their annotations (a lookup
// table, an enumeration radio group, a picture, a chain Customer -> Orders -> OrderItem with a
// composite key), a table with every control kind, a master with two child tables, and edge cases.
#include <string>
#include <vector>

#include "codegen/forms/form_schema.h"

namespace wf::test {

// The meta class goes into BaseClassName. An empty business name stays empty, and the browse form
// then builds a label caption from class and field names.
inline FormField formField(const std::string& name, const std::string& meta, const std::string& biz = "",
                           int scale = 0) {
    FormField f;
    f.Name = name;
    f.BaseClassName = meta;
    f.BizName = biz;
    f.Scale = scale;
    return f;
}

// Key fields are always TInt32F with AutoCode off. order sets the position in a composite key, as
// with OrderItem's OrderId (1) and LineNo (2).
inline FormField keyField(const std::string& name, bool autoInc, int order = 1) {
    FormField f = formField(name, "TInt32F");
    f.IsPrimaryKey = true;
    f.IsAutoIncrement = autoInc;
    f.PKeyOrder = order;
    f.AutoCode = false;
    return f;
}

// The class name is the table name with a T prefix, taken as is even when the name holds blanks or
// non-ASCII characters. Both the data-entry and the browse form are switched on.
inline FormTable formTable(const std::string& name, const std::string& biz, std::vector<FormField> fields) {
    FormTable t;
    t.TableName = name;
    t.TableClassName = "T" + name;
    t.BizName = biz;
    t.AutoInputFrm = t.AutoBrowseFrm = true;
    t.Fields = std::move(fields);
    return t;
}

inline FormSchema demoSchema() {
    FormSchema s;
    // Category's key is not auto-incrementing. As a lookup class it names its key and shown value
    // fields explicitly.
    FormTable category = formTable("Category", "商品类别",
                                   {keyField("CategoryId", false), formField("CategoryName", "TStringF", "类别名称"),
                                    formField("Remark", "TStringF", "备注")});
    category.BaseClassName = "TLookupPersistentObject";
    category.KeyFieldName = "CategoryId";
    category.ValueFieldName = "CategoryName";

    FormField sex = formField("Sex", "TStringF", "性别");
    // A kind-4 option with a plain two-item value list and no reference table.
    sex.EnumKind = 4;
    sex.EnumValues = "M,F";
    FormTable customer = formTable(
        "Customer", "客户",
        {keyField("CustomerId", true), formField("CustomerName", "TStringF", "客户名称"), sex,
         formField("Birthday", "TDateF", "生日"), formField("Phone", "TStringF", "电话"),
         formField("IsVip", "TBoolF", "VIP 客户"), formField("CreditLimit", "TCurrencyF", "信用额度", 2),
         formField("Photo", "TBlobF", "照片"), formField("CreatedAt", "TDateTimeF", "创建时间")});
    // Customer is both the master of Orders and a lookup class, since Orders' CustomerId option
    // reads customer names from it.
    customer.ChildRelations = {{"Orders", "CustomerId", "CustomerId"}};
    // Tables that option controls read from are lookup classes.
    customer.BaseClassName = "TLookupPersistentObject";
    customer.KeyFieldName = "CustomerId";
    customer.ValueFieldName = "CustomerName";

    FormField category_ref = formField("CategoryId", "TInt32F", "类别");
    // Kind 1 with rvtField: the stored value is the referenced table's field rather than the
    // item's index.
    category_ref.EnumKind = 1;
    category_ref.RefTableName = "Category";
    category_ref.RefFieldName = "CategoryName";  // shown
    category_ref.RefValFieldName = "CategoryId";  // stored
    category_ref.RefValType = TReferenceValType::rvtField;
    FormTable product = formTable("Product", "商品",
                                  {keyField("ProductId", true), formField("ProductName", "TStringF", "商品名称"),
                                   category_ref, formField("UnitPrice", "TCurrencyF", "单价", 2),
                                   formField("Discontinued", "TBoolF", "停售")});
    product.BaseClassName = "TLookupPersistentObject";
    product.KeyFieldName = "ProductId";
    product.ValueFieldName = "ProductName";

    FormField customer_ref = formField("CustomerId", "TInt32F", "客户");
    customer_ref.EnumKind = 1;
    customer_ref.RefTableName = "Customer";
    customer_ref.RefFieldName = "CustomerName";  // shown
    customer_ref.RefValFieldName = "CustomerId";  // stored
    customer_ref.RefValType = TReferenceValType::rvtField;
    FormTable orders = formTable("Orders", "订单",
                                 {keyField("OrderId", true), formField("OrderNo", "TStringF", "订单号"), customer_ref,
                                  formField("OrderDate", "TDateF", "订单日期"), formField("Shipped", "TBoolF", "已发货"),
                                  formField("ShippedAt", "TDateTimeF", "发货时间"), formField("Remark", "TTextF", "备注")});
    orders.ChildRelations = {{"OrderItem", "OrderId", "OrderId"}};
    orders.ParentRelations = {{"Customer", "CustomerId", "CustomerId"}};

    // OrderItem's OrderId is both the first key column and the link to Orders; with LineNo it
    // forms the composite key.
    FormField order_ref = keyField("OrderId", false, 1);
    FormField product_ref = formField("ProductId", "TInt32F", "商品");
    product_ref.EnumKind = 1;
    product_ref.RefTableName = "Product";
    product_ref.RefFieldName = "ProductName";  // shown
    product_ref.RefValFieldName = "ProductId";  // stored
    product_ref.RefValType = TReferenceValType::rvtField;
    FormTable items = formTable("OrderItem", "订单明细",
                                {order_ref, keyField("LineNo", false, 2), product_ref,
                                 formField("Quantity", "TInt32F", "数量"), formField("UnitPrice", "TCurrencyF", "单价", 2),
                                 formField("Discount", "TCurrencyF", "折扣", 2)});
    items.ParentRelations = {{"Orders", "OrderId", "OrderId"}};

    // This order fixes the indexes tests use, such as Customer at 1 and OrderItem at 4.
    s.Tables = {category, customer, product, orders, items};
    return s;
}

// Every control the data-entry form can choose: the six option kinds and every meta class.
inline FormTable everyKindTable() {
    // Starts with an auto-increment key, then adds one field per option kind 1 to 6, one per meta
    // class, and one with an option kind outside that range.
    std::vector<FormField> fields = {keyField("Id", true)};
    const std::pair<int, std::string> options[] = {{1, "TInt32F"}, {2, "TStringF"}, {3, "TInt32F"},
                                                   {4, "TStringF"}, {5, "TStringF"}, {6, "TStringF"}};
    for (const auto& [kind, meta] : options) {
        FormField f = formField("Option" + std::to_string(kind), meta, "选项 " + std::to_string(kind));
        f.EnumKind = static_cast<std::uint8_t>(kind);
        // Even kinds take a fixed value list whose items include a quoted one with a blank and one
        // with an apostrophe. Odd kinds reference Category, storing the item index for kind 3 and
        // CategoryId for kinds 1 and 5.
        if (kind % 2 == 0) {
            f.EnumValues = "\"Big One\",\"It's\",Small";
        } else {
            f.RefTableName = "Category";
            f.RefFieldName = "CategoryName";
            f.RefValFieldName = "CategoryId";
            f.RefValType = kind == 3 ? TReferenceValType::rvtItemIndex : TReferenceValType::rvtField;
        }
        fields.push_back(f);
    }
    for (const char* meta : {"TByteF", "TInt64F", "TDoubleF", "TCurrencyF", "TExtendedF", "TDateTimeF", "TDateF",
                             "TTimeF", "TStringF", "TBinaryF", "TTextF", "TBoolF", "TBlobF", "TMetaField"})
        fields.push_back(formField(std::string("F") + (meta + 1), meta, "", 6));
    FormField never = formField("NeverSet", "TBoolF", "未设置");
    // 99 lies outside the kinds 1 to 6 that the loop above covers.
    never.EnumKind = 99;
    fields.push_back(never);
    return formTable("EveryKind", "全部控件", fields);
}

inline FormSchema twoChildrenSchema() {
    FormSchema s = demoSchema();
    // The reference is used only before the two push_back calls below, which may reallocate the
    // vector.
    FormTable& customer = s.Tables[1];
    // The second child's table name holds a blank, and it has no data-entry form.
    FormTable notes = formTable("Customer Note", "客户备注",
                                {keyField("NoteId", true), formField("CustomerId", "TInt32F", "客户"),
                                 formField("Note", "TTextF", "备注")});
    notes.AutoInputFrm = false;
    customer.ChildRelations.push_back({"Customer Note", "CustomerId", "CustomerId"});
    s.Tables.push_back(notes);
    s.Tables.push_back(everyKindTable());
    return s;
}

}  // namespace wf::test
