#pragma once
// The form parts of the output run (input and browse forms, main form, login form) behind one
// interface, so that the run does not depend on how each form generator is set up.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "codegen/project/project_output.h"

namespace wf {

class TAppGenerateSetup;
class TTableProperty;

class FormSteps {
public:
    virtual ~FormSteps() = default;
    // Each writes its files into dir and returns its statistics; the input and browse forms append
    // one unit entry per form. Nothing (nullopt) when this build cannot generate that kind yet.
    virtual std::optional<OutputStats> inputForms(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                                  TUnitArray& units) = 0;
    virtual std::optional<OutputStats> browseForms(const std::string& dir,
                                                   const std::vector<TTableProperty*>& tables,
                                                   TUnitArray& units) = 0;
    virtual std::optional<OutputStats> mainForm(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                                const TUnitArray& units) = 0;
    virtual std::optional<OutputStats> loginForm(const std::string& dir) = 0;
};

// The form generators of this build for a project.
std::unique_ptr<FormSteps> projectFormSteps(const TAppGenerateSetup& project);

}  // namespace wf
