// Generated form units compile: the entity units, the data-entry and browse forms of the demo tables,
// a table with every control kind and a master with two child tables, and the login form with and
// without its flags, are compiled by Free Pascal against LCL, the runtime, the support library (its
// "A_" variants under the AlphaControls skin), the Delphi-compatibility layer and the assumed
// component APIs.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/entities/entity_generator.h"
#include "codegen/forms/app_forms_output.h"
#include "codegen/support/support_catalogue.h"
#include "codegen/support/support_extraction.h"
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

// Compiles check_forms.lpr naming every unit in uses; the compiler's errors when it fails.
std::string compileFailure(const test::TempDir& dir, const std::string& uses, const std::vector<fs::path>& unitDirs) {
    const fs::path src = dir / "src";
    test::writeBytes(src / "check_forms.lpr", "program check_forms;\r\n\r\n{$mode delphi}\r\n\r\nuses\r\n  " + uses +
                                                  ";\r\n\r\nbegin\r\nend.\r\n");
    fs::create_directories(dir / "units");
    // Without linking fpc leaves its link script in the current directory: run it in the scratch one.
    const std::string command = "cd " + quoted(dir.path()) + " && fpc -Mdelphi -l- -ve -Cn -FU" + quoted(dir / "units") +
                                test::fpcUnitDirArgs(unitDirs) + " -Fu" + quoted(src) + " " +
                                quoted(src / "check_forms.lpr") + " >" + quoted(dir / "fpc.txt") + " 2>&1";
    const int raw = std::system(command.c_str());
    if (WIFEXITED(raw) && WEXITSTATUS(raw) == 0) return "";
    std::string errors = "fpc failed:\n";
    for (const std::string& line : splitLines(test::readBytes(dir / "fpc.txt")))
        if (line.find("Error") != std::string::npos || line.find("Fatal") != std::string::npos) errors += line + "\n";
    return errors;
}

// Writes the entity units, the login units and every data-entry and browse unit of the schema into
// dir/src; the units a program names to compile them all.
std::string writeUnits(const test::TempDir& dir, const FormSchema& schema, TSkinType skin) {
    const fs::path src = dir / "src";
    fs::create_directories(src);
    EntityUnitSettings settings;
    settings.ConnName = "DemoDB";
    const auto entities = schema.entities();
    test::writeBytes(src / "DB_Classes.pas", utf8ToGb(entityUnitText(entities, settings, {})));
    test::writeBytes(src / "DB_Properties.pas", utf8ToGb(fieldClassUnitText(entities, settings, {})));
    FormOptions options;
    options.entity = settings;
    options.skin = skin;
    std::string uses = "Interfaces, Forms, DB_Classes";
    // The login form once without flags and once with all of them, under another name; first, so
    // that its "jpeg" is found on a file system that tells case apart.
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
        project.SetSkinType(skin);
        writeForm(src, generateLoginForm(project, options), uses);
    }
    for (const auto& table : schema.Tables) {
        if (table.AutoInputFrm) writeForm(src, generateInputForm(schema, table.TableName, options), uses);
        if (table.AutoBrowseFrm) writeForm(src, generateBrowseForm(schema, table.TableName, options), uses);
    }
    return uses;
}

TEST(InputFormsCompile, GeneratedUnitsCompileWithFreePascal) {
    test::TempDir dir;
    const std::string uses = writeUnits(dir, test::twoChildrenSchema(), TSkinType::stNone);
    EXPECT_EQ(compileFailure(dir, uses, test::generatedCodeUnitDirs()), "");
}

// Under the AlphaControls skin the units compile against the support files as a project gets them:
// the "A_" variants under the plain names.
TEST(InputFormsCompile, AlphaSkinUnitsCompileAgainstTheSkinnedSupportFiles) {
    test::TempDir dir;
    const std::string uses = writeUnits(dir, test::twoChildrenSchema(), TSkinType::stAlphaCtrl);
    SupportExtractOptions extract;
    extract.alphaSkin = true;
    const SupportExtractResult support =
        extractSupportFiles(defaultSupportFiles(nullptr), (dir / "support").string(), extract, nullptr);
    ASSERT_TRUE(support.failed.empty());
    std::vector<fs::path> unitDirs = {dir / "support"};
    for (const fs::path& d : test::generatedCodeUnitDirs())
        if (d.filename() != "appsupport" && d.filename() != "persistence") unitDirs.push_back(d);
    EXPECT_EQ(compileFailure(dir, uses, unitDirs), "");
}

}  // namespace
}  // namespace wf
