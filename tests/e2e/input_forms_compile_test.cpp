// Generated data-entry units compile: the entity units and the data-entry forms of the demo tables,
// a table with every control kind and a master with two child tables are compiled by Free Pascal
// against LCL, the runtime, the Delphi-compatibility layer and the assumed component APIs.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/entities/entity_generator.h"
#include "codegen/forms/input_form_output.h"
#include "tests/codegen/forms/form_fixture.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

const char* const kLcl = "/usr/lib/lazarus/2.2.6";

std::string quoted(const fs::path& path) {
    std::string result = "'";
    for (char c : path.string()) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

TEST(InputFormsCompile, GeneratedUnitsCompileWithFreePascal) {
    const FormSchema schema = test::twoChildrenSchema();
    test::TempDir dir;
    const fs::path src = dir / "src";
    fs::create_directories(src);
    fs::create_directories(dir / "units");
    EntityUnitSettings settings;
    settings.ConnName = "DemoDB";
    const auto entities = schema.entities();
    test::writeBytes(src / "DB_Classes.pas", utf8ToGb(entityUnitText(entities, settings, {})));
    test::writeBytes(src / "DB_Properties.pas", utf8ToGb(fieldClassUnitText(entities, settings, {})));
    FormOptions options;
    options.entity = settings;
    std::string uses = "Interfaces, Forms, DB_Classes";
    for (const auto& table : schema.Tables) {
        if (!table.AutoInputFrm) continue;
        const GeneratedForm form = generateInputForm(schema, table.TableName, options);
        test::writeBytes(src / (form.unitName + ".pas"), utf8ToGb(form.unitText));
        test::writeBytes(src / (form.unitName + ".dfm"), utf8ToGb(form.formText));
        uses += ", " + form.unitName;
    }
    test::writeBytes(src / "check_forms.lpr", "program check_forms;\r\n\r\n{$mode delphi}\r\n\r\nuses\r\n  " + uses +
                                                  ";\r\n\r\nbegin\r\nend.\r\n");
    const fs::path root = test::sourceDir();
    // The entity unit's connection dialogs, as the entity round trip stands them in.
    for (const char* unit : {"untAdoConEd.pas", "untSelectDbTypeDlg.pas"})
        fs::copy_file(root / "tests/e2e/pascal" / unit, src / unit);
    // Without linking fpc leaves its link script in the current directory: run it in the scratch one.
    std::string command = "cd " + quoted(dir.path()) + " && fpc -Mdelphi -l- -ve -Cn -FU" + quoted(dir / "units");
    for (const fs::path& unitDir :
         {fs::path(kLcl) / "lcl/units/x86_64-linux", fs::path(kLcl) / "lcl/units/x86_64-linux/nogui",
          fs::path(kLcl) / "components/lazutils/lib/x86_64-linux", root / "persistence", root / "persistence/fpc",
          root / "tests/delphi_compat", root / "tests/assumed_api", root / "tests/fixtures/appsupport_standins"})
        command += " -Fu" + quoted(unitDir);
    command += " -Fu" + quoted(src) + " " + quoted(src / "check_forms.lpr") + " >" + quoted(dir / "fpc.txt") + " 2>&1";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << test::readBytes(dir / "fpc.txt");
}

}  // namespace
}  // namespace wf
