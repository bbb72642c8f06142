#pragma once
// The query-and-browse form of one table: a condition control per generated field inside the
// base form's condition box, and the methods that turn the filled-in conditions into a retrieve
// object of the table's class, fill the grid, open the data-entry form to add or edit a row and
// delete the selected row with its child rows in one transaction.
#include <optional>
#include <string>
#include <vector>

#include "codegen/forms/form_generator.h"
#include "codegen/forms/form_names.h"
#include "codegen/forms/form_schema.h"

namespace wf {

// One generated field and its condition control.
struct BrowseFieldControl {
    const FormField* field = nullptr;
    std::string member;       // M
    std::string labelName;    // empty for blob fields
    std::optional<ControlKind> kind;
    std::string controlName;  // C; empty without a control
};

class TBrowseInputFormGenerator : public TFormGenerator {
public:
    TBrowseInputFormGenerator(FormContext& context, const FormSchema& schema, const FormNames& names,
                              const FormTable& table, const std::string& ancestorClass, const std::string& formName);

    int NextLeft(int index) override;
    bool Generate() override;
    void BuildUnit() override;

    bool HasChildRelations() const { return !table_.ChildRelations.empty() && !table_.Fields.empty(); }
    // The number of parent relations a table of the schema has.
    int CountParentRelations(const std::string& tableName) const;
    // The key members: the auto-increment field alone, else every primary key column in key order,
    // else the first unique or GUID field; empty when the table has none.
    std::vector<std::string> KeyMembers() const;
    std::vector<const FormField*> KeyFields() const;

private:
    const FormSchema& schema_;
    const FormNames& names_;
    const FormTable& table_;
    ComponentNames components_;
    std::vector<BrowseFieldControl> fieldControls_;
    std::vector<std::string> referencedClasses_;
    bool displayHook_ = false;
    std::string o_;  // O

    void PlaceControls();
    void PlaceField(const FormField& field);
    void WriteBrowseFormText();
    bool HasGetText(const BrowseFieldControl& fc) const;
    // ClearValue's lines for a Boolean condition's check box.
    static TStrings CheckBoxClearLines(const std::string& checkBox);
    std::string ReferencedObjectField(const FormField& field) const;  // F<R> without "F"; empty without R

    TStrings SetValueListBody() const;
    TStrings FormCreateBody() const;
    TStrings FormDestroyBody() const;
    TStrings FormShowBody() const;
    TStrings ClearValueBody() const;
    TStrings GetTextBody(const BrowseFieldControl& fc) const;
    TStrings SetEditCaptionBody() const;
    TStrings EditDataBody() const;
    TStrings InsertDataBody() const;
    TStrings DeleteDataBody() const;
    TStrings RefreshDataBody() const;
    void AddConditionLines(TStrings& body, const BrowseFieldControl& fc) const;
    // The edit routine: opens the table's input form with its object made ready by giveKey (lines
    // that give it the grid row's key), then edits it.
    TStrings EditThroughInputForm(const TStrings& giveKey) const;
    // The child rows a deletion takes first: one local object per child table that has this table
    // as its only parent; firstKey is the member that stands for a relation naming no parent field.
    struct DeletedChild {
        std::string object, cls, field, parentKey;
    };
    std::vector<DeletedChild> DeletedChildren(const std::string& firstKey) const;

    // The frame-classes variant: plain typed properties, rows loaded by column names.
    TStrings FrameSetValueListBody() const;
    TStrings FrameClearValueBody() const;
    TStrings FrameSetEditCaptionBody() const;
    TStrings FrameEditDataBody() const;
    TStrings FrameDeleteDataBody() const;
    TStrings FrameRefreshDataBody() const;
    void AddFrameConditionLines(TStrings& body, const BrowseFieldControl& fc) const;
    // Lines that set the key properties of an object from the grid's row and load it.
    TStrings FrameLoadLines(const std::string& target, const std::string& indent, const std::string& test) const;
};

}  // namespace wf
