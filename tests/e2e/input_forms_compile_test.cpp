// Generated form units compile: the entity units, the data-entry and browse forms of the demo tables,
// a table with every control kind and a master with two child tables, and the login form with and
// without its flags, are compiled by Free Pascal against LCL, the runtime, the support
// library, the Delphi-compatibility layer and the assumed component APIs.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/entities/entity_generator.h"
#include "codegen/forms/app_forms_output.h"
#include "codegen/writer/text_util.h"
#include "project/app_generate_setup.h"
#include "tests/codegen/forms/form_fixture.h"
#include "tests/support/fpc_compile.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) {
    std::string result = "'";
    for (char c : path.string()) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

void writeForm(const fs::path& src, const GeneratedForm& form, std::string& uses) {
    test::writeBytes(src / (form.unitName + ".pas"), utf8ToGb(form.unitText));
    test::writeBytes(src / (form.unitName + ".dfm"), utf8ToGb(form.formText));
    uses += ", " + form.unitName;
}

// Compiles check_forms.lpr naming every unit in uses; the compiler's output when it fails.
std::string compileFailure(const test::TempDir& dir, const std::string& uses) {
    const fs::path src = dir / "src";
    test::writeBytes(src / "check_forms.lpr", "program check_forms;\r\n\r\n{$mode delphi}\r\n\r\nuses\r\n  " + uses +
                                                  ";\r\n\r\nbegin\r\nend.\r\n");
    fs::create_directories(dir / "units");
    // Without linking fpc leaves its link script in the current directory: run it in the scratch one.
    const std::string command = "cd " + quoted(dir.path()) + " && fpc -Mdelphi -l- -ve -Cn -FU" + quoted(dir / "units") +
                                test::fpcUnitDirArgs(test::generatedCodeUnitDirs()) + " -Fu" + quoted(src) + " " +
                                quoted(src / "check_forms.lpr") + " >" + quoted(dir / "fpc.txt") + " 2>&1";
    const int raw = std::system(command.c_str());
    if (WIFEXITED(raw) && WEXITSTATUS(raw) == 0) return "";
    std::string errors = "fpc failed:\n";
    for (const std::string& line : splitLines(test::readBytes(dir / "fpc.txt")))
        if (line.find("Error") != std::string::npos || line.find("Fatal") != std::string::npos) errors += line + "\n";
    return errors;
}

TEST(InputFormsCompile, GeneratedUnitsCompileWithFreePascal) {
    const FormSchema schema = test::twoChildrenSchema();
    test::TempDir dir;
    const fs::path src = dir / "src";
    fs::create_directories(src);
    EntityUnitSettings settings;
    settings.ConnName = "DemoDB";
    const auto entities = schema.entities();
    test::writeBytes(src / "DB_Classes.pas", utf8ToGb(entityUnitText(entities, settings, {})));
    test::writeBytes(src / "DB_Properties.pas", utf8ToGb(fieldClassUnitText(entities, settings, {})));
    FormOptions options;
    options.entity = settings;
    std::string uses = "Interfaces, Forms, DB_Classes";
    for (const auto& table : schema.Tables) {
        if (table.AutoInputFrm) writeForm(src, generateInputForm(schema, table.TableName, options), uses);
        if (table.AutoBrowseFrm) writeForm(src, generateBrowseForm(schema, table.TableName, options), uses);
    }
    // The login form once without flags and once with all of them, under another name.
    // (The main form names window actions the compatibility layer does not provide yet.)
    for (const bool flags : {false, true}) {
        TAppGenerateSetup project;
        project.SetAppName("Demo");
        project.SetIncludeLoginForm(true);
        project.SetLoginFormName(flags ? "frmLogonAll" : "frmLogin");
        project.SetLoginFormUnit(flags ? "untLogonAll" : "untLogin");
        project.SetAutoLogon(flags);
        project.SetPutintoStartupMenu(flags);
        project.SetAutoUpgrade(flags);
        writeForm(src, generateLoginForm(project, options), uses);
    }
    EXPECT_EQ(compileFailure(dir, uses), "");
}

}  // namespace
}  // namespace wf
