#include "workbench/output/form_steps.h"

namespace wf {

namespace {

// The form generators have not joined the run yet: every form kind reports that it is not written.
class PendingFormSteps : public FormSteps {
public:
    std::optional<OutputStats> inputForms(const std::string&, const std::vector<TTableProperty*>&,
                                          TUnitArray&) override {
        return std::nullopt;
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
};

}  // namespace

std::unique_ptr<FormSteps> projectFormSteps(const TAppGenerateSetup&) {
    return std::make_unique<PendingFormSteps>();
}

}  // namespace wf
