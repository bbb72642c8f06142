#include "workbench/output/form_steps.h"

#include "codegen/forms/app_forms_output.h"
#include "codegen/forms/input_form_output.h"

namespace wf {

namespace {

class ProjectFormSteps : public FormSteps {
public:
    explicit ProjectFormSteps(const TAppGenerateSetup& project) : project_(project) {}
    std::optional<OutputStats> inputForms(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                          TUnitArray& units) override {
        return OutputInputFormsOf(dir, tables, project_, units);
    }
    std::optional<OutputStats> browseForms(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                           TUnitArray& units) override {
        return OutputBrowseFormsOf(dir, tables, project_, units);
    }
    std::optional<OutputStats> mainForm(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                        const TUnitArray& units) override {
        return OutputMainFormOf(dir, tables, project_, units);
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
