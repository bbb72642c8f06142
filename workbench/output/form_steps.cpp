#include "workbench/output/form_steps.h"

#include "codegen/forms/input_form_output.h"

namespace wf {

namespace {

// The form generators that have not joined the run yet report that their kind is not written.
class PendingFormSteps : public FormSteps {
public:
    explicit PendingFormSteps(const TAppGenerateSetup& project) : project_(project) {}
    std::optional<OutputStats> inputForms(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                          TUnitArray& units) override {
        return OutputInputFormsOf(dir, tables, project_, units);
    }
    std::optional<OutputStats> browseForms(const std::string&, const std::vector<TTableProperty*>&,
                                           TUnitArray&) override {
        return std::nullopt;
    }
    std::optional<OutputStats> mainForm(const std::string&, const std::vector<TTableProperty*>&,
                                        const TUnitArray&) override {
        return std::nullopt;
    }
    std::optional<OutputStats> loginForm(const std::string&) override { return std::nullopt; }

private:
    const TAppGenerateSetup& project_;
};

}  // namespace

std::unique_ptr<FormSteps> projectFormSteps(const TAppGenerateSetup& project) {
    return std::make_unique<PendingFormSteps>(project);
}

}  // namespace wf
