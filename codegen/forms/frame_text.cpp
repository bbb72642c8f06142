#include "codegen/forms/frame_text.h"

#include "base/delphi_format.h"
#include "codegen/writer/pascal_text.h"
#include "codegen/writer/text_util.h"

namespace wf {

std::string frameColumn(const FormField& f) { return pascalQuoted(f.RealName()); }

std::string frameFillStrings(const FormSchema& schema, const FormField& f, const std::string& lookup,
                             const std::string& control) {
    const auto column = [&](const std::string& name) {
        if (const FormTable* t = schema.find(f.RefTableName))
            for (const auto& r : t->Fields)
                if (sameText(r.Name, name)) return r.RealName();
        return name;
    };
    const std::string key = column(f.RefFieldName);
    const std::string shown =
        f.RefValType == TReferenceValType::rvtField && !f.RefValFieldName.empty() ? column(f.RefValFieldName) : key;
    const std::string where = "(" + shown + " is not null) and (" + shown + "<>'')";
    return delphiFormat("  %s.FillStrings(%s.Items,'%s','%s','%s');",
                        {lookup, control, pascalStringBody(key), pascalStringBody(shown), pascalStringBody(where)});
}

}  // namespace wf
