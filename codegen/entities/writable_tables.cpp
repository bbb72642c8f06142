/*
 * Produces a GB2312-writable copy of the entity tables. A cheap first pass (allWritable) encodes
 * every name and text of every table and field. Only when one fails does writableTables copy the
 * tables. A table or column whose identifying names hold an unwritable character is dropped.
 * Descriptive texts have such characters replaced. A Checker reports each case to the optional
 * warn callback.
 */
#include "codegen/entities/writable_tables.h"

#include <fmt/format.h>

#include "base/gb2312.h"

namespace wf {

namespace {

// Holds the callback by reference, so a Checker must not outlive the warn that writableTables
// receives.
class Checker {
public:
    explicit Checker(const GenerationWarn& warn) : warn_(warn) {}

    // The first unwritable character of any of the names; empty when all can be written.
    std::string badName(std::initializer_list<const std::string*> names) const {
        // Names are tried in the order given, so the warning quotes a character of the first
        // offending name.
        for (const std::string* n : names) {
            std::string bad = firstUnwritable(*n);
            if (!bad.empty()) return bad;
        }
        return {};
    }
    void skip(const std::string& what, const std::string& bad) const {
        // With an empty warn nothing is reported, but the caller still leaves the object out.
        if (warn_) warn_(fmt::format("{} 的名称含有 GB2312 无法表示的字符 \"{}\", 没有生成.", what, bad));
    }
    void text(const std::string& what, std::string& value) const {
        const std::string bad = firstUnwritable(value);
        if (bad.empty()) return;
        // gbWritable rewrites the whole value, not only the first bad character that the warning
        // quotes.
        value = gbWritable(value);
        if (warn_) warn_(fmt::format("{} 含有 GB2312 无法表示的字符 \"{}\", 已写作 \"?\".", what, bad));
    }

private:
    const GenerationWarn& warn_;
};

// Stops at the first text that fails. It covers FieldClassName and DataType as well, so any of
// them sends writableTables to the copying path.
bool allWritable(const std::vector<EntityTable>& tables) {
    for (const EntityTable& t : tables) {
        for (const std::string* s : {&t.TableName, &t.PhysicalName, &t.TableClassName, &t.BizName})
            if (!isGbEncodable(*s)) return false;
        for (const EntityField& f : t.Fields)
            for (const std::string* s : {&f.Name, &f.PhysicalName, &f.FieldClassName, &f.BizName, &f.Description,
                                         &f.DefaultValue, &f.DataType})
                if (!isGbEncodable(*s)) return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<EntityTable>> writableTables(const std::vector<EntityTable>& tables,
                                                       const GenerationWarn& warn) {
    // nullopt tells the caller to use its own vector unchanged; copies are made only when
    // something fails.
    if (allWritable(tables)) return std::nullopt;
    const Checker check(warn);
    std::vector<EntityTable> out;
    for (const EntityTable& t : tables) {
        // BizName is not among these, so a bad business name only gets "?" below and never drops
        // the table.
        const std::string bad = check.badName({&t.TableName, &t.PhysicalName, &t.TableClassName});
        if (!bad.empty()) {
            check.skip("表 " + t.TableName, bad);
            continue;
        }
        EntityTable copy = t;
        // The fields are rebuilt one by one so that skipped columns simply do not appear in the
        // copy.
        copy.Fields.clear();
        check.text("表 " + t.TableName + " 的业务名称", copy.BizName);
        for (const EntityField& f : t.Fields) {
            const std::string where = t.TableName + "." + f.Name;
            const std::string badField = check.badName({&f.Name, &f.PhysicalName, &f.FieldClassName});
            if (!badField.empty()) {
                check.skip("字段 " + where, badField);
                continue;
            }
            // Each kept field is copied and then patched in place. Its identifying names are
            // already known to be writable.
            EntityField field = f;
            check.text("字段 " + where + " 的业务名称", field.BizName);
            check.text("字段 " + where + " 的说明", field.Description);
            check.text("字段 " + where + " 的默认值", field.DefaultValue);
            check.text("字段 " + where + " 的类型", field.DataType);
            copy.Fields.push_back(std::move(field));
        }
        out.push_back(std::move(copy));
    }
    return out;
}

}  // namespace wf
