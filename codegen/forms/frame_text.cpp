/*
 * Produces Pascal fragments that frame-class units use for columns and for filling lookup
 * controls, resolving a reference's columns against the referenced table in the schema.
 */
#include "codegen/forms/frame_text.h"

#include "base/delphi_format.h"
#include "codegen/writer/pascal_text.h"
#include "codegen/forms/meta_classes.h"
#include "codegen/writer/text_util.h"

namespace wf {

std::string frameColumn(const FormField& f) { return pascalQuoted(f.RealName()); }

std::string frameFillStrings(const FormSchema& schema, const FormField& f, const std::string& lookup,
                             const std::string& control) {
    const FormTable* referenced = schema.find(f.RefTableName);
    // Looks a column up by case-insensitive name in the referenced table. An unknown table or
    // column yields null, and column then keeps the name as given rather than a real name.
    const auto fieldOf = [&](const std::string& name) -> const FormField* {
        if (referenced)
            for (const auto& r : referenced->Fields)
                if (sameText(r.Name, name)) return &r;
        return nullptr;
    };
    const auto column = [&](const std::string& name) {
        const FormField* r = fieldOf(name);
        return r ? r->RealName() : name;
    };
    // The reference shows RefFieldName and stores RefValFieldName (the key).
    const std::string shown = column(f.RefFieldName);
    const std::string key =
        f.RefValType == TReferenceValType::rvtField && !f.RefValFieldName.empty() ? column(f.RefValFieldName) : shown;
    const FormField* shownField = fieldOf(f.RefFieldName);
    // An unknown shown column counts as text, so a shown column NAME gives the filter (NAME is not
    // null) and (NAME<>'').
    const bool text = !shownField || isMetaClassOf(shownField->BaseClassName, "TStringF") ||
                      isMetaClassOf(shownField->BaseClassName, "TTextF");
    const std::string where = "(" + shown + " is not null)" + (text ? " and (" + shown + "<>'')" : "");
    return delphiFormat("  %s.FillStrings(%s.Items,'%s','%s','%s');",
                        {lookup, control, pascalStringBody(key), pascalStringBody(shown), pascalStringBody(where)});
}

}  // namespace wf
