#pragma once
// The logon dialog of a generated application: operator and password, the server time, a logon
// button and, by project option, check boxes for automatic logon and for starting automatically.
// The logon button asks uCommon's verification hook, which the application's programmer fills in;
// a wrong entry is refused, and after the allowed number of tries the dialog gives up.
#include <string>

#include "codegen/forms/form_generator.h"

namespace wf {

class TLoginFormGenerator : public TFormGenerator {
public:
    TLoginFormGenerator(FormContext& context, const std::string& name, const std::string& caption);

    bool AutoLogon = false;
    bool AutoRun = false;
    // How many wrong entries the dialog accepts before it closes without logging on.
    int MaxInputTimes = 3;

    // The unit's name: the project's unit file name for the form, so file and unit agree.
    std::string UnitFileName;

    int NextLeft(int index) override { return index; }
    bool Generate() override;
    void BuildUnit() override;

private:
    bool alpha() const;
    void WriteLoginFormText();
};

}  // namespace wf
