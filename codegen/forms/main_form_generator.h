#pragma once
// The main window of a generated application: an MDI frame with a "新建" entry per table that has
// a data-entry form and a "查询" entry per table that has a browse form, a tools menu with the
// project's optional entries and the skin chooser, a window menu, a hidden progress panel and a
// status bar. The whole form text is one template; the unit is built with the code model.
#include <string>
#include <vector>

#include "codegen/forms/form_generator.h"

namespace wf {

// One table as the main menu lists it.
struct MainMenuTable {
    std::string objectName;  // O: the table's class name without its "T"
    std::string bizName;     // the menu caption
    bool input = false;      // has a data-entry form
    bool browse = false;     // has a browse form
};

class TMainFormGenerator : public TFormGenerator {
public:
    TMainFormGenerator(FormContext& context, const std::string& name, const std::string& caption,
                       const std::string& ancestorClass);

    std::vector<MainMenuTable> Tables;
    bool AutoUpgrade = false;
    bool AutoLogon = false;
    bool StartMenu = false;
    std::string AppName;  // sModuleName

    // The unit's name: the project's unit file name for the form, so file and unit agree.
    std::string UnitFileName;

    int NextLeft(int index) override { return index; }
    bool Generate() override;
    void BuildUnit() override;

private:
    bool alpha() const { return Context().skin == TSkinType::stAlphaCtrl; }
    void WriteMainFormText();
    void AddWindowCloseAll(TUnitDef& unit) const;
    void AddUpgradeRoutines(TUnitDef& unit) const;
    void AddFormRoutines(TUnitDef& unit) const;
};

}  // namespace wf
