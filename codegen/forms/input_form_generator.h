#pragma once
// The data-entry form of one table: a label and an input control per generated field in rows of
// two, file buttons beside each file viewer, and with child relations the fields on a first tab
// page and one page per child table with its grid, tool bar and status bar.
#include <optional>
#include <string>
#include <vector>

#include "codegen/forms/form_generator.h"
#include "codegen/forms/form_names.h"
#include "codegen/forms/form_schema.h"

namespace wf {

// One generated field and the components the form shows it with.
struct InputFieldControl {
    const FormField* field = nullptr;
    std::string member;       // M
    std::string labelName;    // lbl + M
    std::optional<ControlKind> kind;  // none: the label alone
    std::string controlName;  // empty without a control
    // File fields: the names of the Add, Clear, SaveAs and Load buttons.
    std::vector<std::string> fileButtons;
};

// The components of one child relation's page, with distinct names even when two relations lead
// to one child table or a table is its own child.
struct InputRelationNames {
    TChildRelation relation;
    std::string page, grid, dataSource, statusBar, toolBar, query;
    std::vector<std::string> toolButtons;  // Refresh, Add, Edit, Del, ExportToXls, Copy
};

class TInputFormGenerator : public TFormGenerator {
public:
    // The table must belong to the schema; both must outlive the generator.
    TInputFormGenerator(FormContext& context, const FormSchema& schema, const FormNames& names,
                        const FormTable& table, const std::string& ancestorClass, const std::string& formName);

    int NextLeft(int index) override;
    // Places the controls and writes the form text; then the unit (BuildUnit).
    bool Generate() override;
    // The unit of the form: its class with the data binding, validation, saving, file and child
    // page methods over the table's persistent class.
    void BuildUnit() override;

    bool HasChildRelations() const { return !table_.ChildRelations.empty() && !table_.Fields.empty(); }
    bool HasParentRelations() const { return !table_.ParentRelations.empty() && !table_.Fields.empty(); }
    // The BizName of a table of the schema, else its name.
    std::string GetTableCaption(const std::string& tableName) const;
    // The first auto-increment field of a table, else its first key field; empty when unknown.
    std::string GetKeyFieldName(const std::string& tableName) const;
    // Every key field of a table in key order (the auto-increment field alone when it has one).
    std::vector<std::string> GetKeyFieldNames(const std::string& tableName) const;

    const FormTable& Table() const { return table_; }
    const FormNames& Names() const { return names_; }
    const std::vector<InputFieldControl>& FieldControls() const { return fieldControls_; }
    const std::vector<InputRelationNames>& RelationNames() const { return relationNames_; }
    // The page that holds the table's own fields when it has child relations.
    const std::string& FirstPageName() const { return firstPage_; }
    // The distinct classes of the tables that generated fields reference.
    const std::vector<std::string>& ReferencedClasses() const { return referencedClasses_; }
    int BlobCount() const { return blobCount_; }
    int BinaryCount() const { return binaryCount_; }
    bool HasForm(const std::string& tableName) const;  // the table has a data-entry form

    const FormSchema& Schema() const { return schema_; }
    bool FrameClasses() const { return Context().frameClasses; }

private:
    const FormSchema& schema_;
    const FormNames& names_;
    const FormTable& table_;
    ComponentNames components_;
    std::vector<InputFieldControl> fieldControls_;
    std::vector<InputRelationNames> relationNames_;
    std::string firstPage_;
    std::vector<std::string> referencedClasses_;
    int blobCount_ = 0, binaryCount_ = 0;
    bool isFormAncestor_ = false;

    void PlaceControls();
    void PlaceField(const FormField& field);
    void PlaceFileButtons();
    void WriteRelationPages();
    void WriteRelationComponents();
    std::string InputFormHeader() const;
};

}  // namespace wf
