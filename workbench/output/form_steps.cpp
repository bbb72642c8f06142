#include "workbench/output/form_steps.h"

#include "base/gb2312.h"
#include "codegen/forms/app_forms_output.h"
#include "codegen/forms/input_form_output.h"
#include "schema/table_property.h"

namespace wf {

namespace {

// Forms are written in GB2312: a table whose name, class or column names GB2312 cannot hold gets
// no forms (the entity step leaves it out with a warning), so one such name never stops the run
// halfway and no form names a class or member the entity unit lacks.
std::vector<TTableProperty*> writable(const std::vector<TTableProperty*>& tables) {
    std::vector<TTableProperty*> out;
    for (TTableProperty* t : tables) {
        bool ok = isGbEncodable(t->TableName()) && isGbEncodable(t->PhysicalName()) && isGbEncodable(t->TableClassName);
        for (const TFieldProperty* f : t->FieldProperties) ok = ok && isGbEncodable(f->Name());
        if (ok) out.push_back(t);
    }
    return out;
}

class ProjectFormSteps : public FormSteps {
public:
    explicit ProjectFormSteps(const TAppGenerateSetup& project) : project_(project) {}
    std::optional<OutputStats> inputForms(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                          TUnitArray& units) override {
        return OutputInputFormsOf(dir, writable(tables), project_, units);
    }
    std::optional<OutputStats> browseForms(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                           TUnitArray& units) override {
        return OutputBrowseFormsOf(dir, writable(tables), project_, units);
    }
    std::optional<OutputStats> mainForm(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                        const TUnitArray& units) override {
        return OutputMainFormOf(dir, writable(tables), project_, units);
    }
    std::optional<OutputStats> loginForm(const std::string& dir) override {
        return OutputLoginFormOf(dir, project_);
    }

private:
    const TAppGenerateSetup& project_;
};

}  // namespace

std::unique_ptr<FormSteps> projectFormSteps(const TAppGenerateSetup& project) {
    return std::make_unique<ProjectFormSteps>(project);
}

}  // namespace wf
