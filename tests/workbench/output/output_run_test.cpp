// The output run on the demo schema (SQLite) into a temporary folder.
#include "workbench/output/output_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "base/gb2312.h"
#include "codegen/writer/output_files.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/readers/reader_factory.h"
#include "schema/stores/property_persist.h"
#include "schema/table_property.h"
#include "tests/support/test_support.h"
#include "workbench/data_dir.h"
#include "workbench/demo_datasource.h"
#include "workbench/demo_projects.h"
#include "workbench/output/form_steps.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Input forms as a generator would write them: one unit per table, listed for the program file.
class FakeInputForms : public FormSteps {
public:
    // Writes a one-line unit per table and lists it for the program file, using the names
    // unt<Table>_Input and frm<Table>_Input.
    std::optional<OutputStats> inputForms(const std::string& dir, const std::vector<TTableProperty*>& tables,
                                          TUnitArray& units) override {
        for (const TTableProperty* t : tables) {
            const std::string unit = "unt" + t->TableName() + "_Input";
            writeGeneratedText(dir, unit + ".pas", "unit " + unit + ";\r\n", false);
            // The entry is unit name, form name, an empty third field, and file path. The
            // whole-run test expects the program file to list it with the form name in braces.
            units.push_back({unit, "frm" + t->TableName() + "_Input", "", unit + ".pas"});
        }
        // The first count equals the number of tables, one per written unit of a single line. The
        // whole-run test adds that same number to its expected line total.
        return OutputStats{static_cast<int>(tables.size()), 0};
    }
    // Returning no stats stands for a kind this build does not write. The whole-run test expects a
    // log line saying so for the browse forms.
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

// Runs on the demo data source and projects created under a temporary data folder, writing into
// dir/out.
class DemoOutputRun : public ::testing::Test {
protected:
    // Builds the data source settings, the project group, the property store, the schema context
    // and the reader, in that order, since the reader is given the context and the context is
    // given the store. Tables are appended, so callers that run SetUp again clear them first.
    void SetUp() override {
        const fs::path data = dir / "data";
        settings = std::make_unique<TDBSetting>(data / dbConfigFile(), CipherSettings{});
        addDemoDataSource(*settings, data);
        group = std::make_unique<TAppGenerateSetups>(data / projectGroupFile());
        addDemoProjects(*group, data);
        store = std::make_unique<TPropertyPersist>("DemoDB", data / kPropertyPersistFileName);
        context = SchemaContext{data, std::string("DemoDB"), TDatabaseType::SQLite, store.get()};
        TDBConnRec source;
        ASSERT_TRUE(settings->GetDBConn("DemoDB", source));
        // tables only holds pointers into the reader's tables, so they stay valid only while
        // reader lives.
        reader = TDBObjectFactory::CreateDBObject(source.DBType, source.ConnStr, nullptr, &context);
        for (TTableProperty* t : reader->Tables()) tables.push_back(t);
    }

    // Linear search by application name; an unknown name throws with the name as its message,
    // which fails the test.
    TAppGenerateSetup& project(const std::string& name) {
        for (int i = 0; i < group->Count(); ++i)
            if (group->Items(i).AppName() == name) return group->Items(i);
        throw std::runtime_error(name);
    }

    // Runs the given kinds, or every kind the project lists when none are given, and clears the
    // log so that it holds only this run's lines. forms stays null unless a test sets it.
    OutputRunResult run(TAppGenerateSetup& p, std::vector<OutputKind> kinds = {}) {
        OutputRunRequest request;
        request.project = &p;
        request.databaseKind = TDatabaseType::SQLite;
        request.tables = tables;
        request.sourceDir = out.string();
        request.kinds = kinds.empty() ? listedOutputKinds(p) : kinds;
        log.clear();
        OutputRunServices services;
        services.log = [this](const std::string& line) { log.push_back(line); };
        services.forms = forms;
        return runOutput(request, services);
    }

    // Every file of the folder with its bytes.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        // A missing folder gives an empty map, and a file in the folder's place is kept under the
        // empty key, so the test where the target is a file still sees a change. Only top-level
        // entries are read.
        if (!fs::is_directory(out)) {
            if (fs::exists(out)) files[""] = test::readBytes(out);
            return files;
        }
        for (const auto& e : fs::directory_iterator(out))
            files[e.path().filename().string()] = test::readBytes(e.path());
        return files;
    }

    test::TempDir dir;
    fs::path out = dir / "out";
    std::unique_ptr<TDBSetting> settings;
    std::unique_ptr<TAppGenerateSetups> group;
    std::unique_ptr<TPropertyPersist> store;
    SchemaContext context;
    std::unique_ptr<TDBObject> reader;
    std::vector<TTableProperty*> tables;
    std::vector<std::string> log;
    FormSteps* forms = nullptr;
};

// Runs every listed kind of the Demo project with fake input forms, then checks the step log, the
// summary lines, the written files and the line count. A second run must report every file as
// unchanged and leave the folder byte-for-byte the same.
TEST_F(DemoOutputRun, WholeRunLogsItsStepsInOrderAndASecondRunChangesNothing) {
    FakeInputForms inputForms;
    forms = &inputForms;
    TAppGenerateSetup& demo = project("Demo");
    const OutputRunResult first = run(demo);
    ASSERT_EQ(first.outcome, OutputRunResult::Outcome::Finished) << first.error;
    EXPECT_GT(first.milliseconds, 1.0);  // the whole run, not the sum of a few generators' times

    std::vector<std::string> steps;
    for (const auto& line : log)
        if (line.rfind("输出 ", 0) == 0) steps.push_back(line);
    EXPECT_EQ(steps, (std::vector<std::string>{"输出 持久层支持文件...", "输出 持久类定义文件...",
                                               "输出 持久属性类定义文件...", "输出 输入窗体文件...",
                                               "输出 查询窗体文件...", "输出 主窗体文件...",
                                               "输出 .dpr工程文件...", "输出 .cfg .dof工程配置文件...",
                                               "输出 登录窗体文件..."}));
    // Files the build does not carry and kinds it cannot write are each logged, and counted.
    EXPECT_NE(std::find(log.begin(), log.end(), "本版本尚不能生成查询窗体文件, 没有输出."), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "文件 update.exe 未随本程序提供,没有提取."), log.end());
    // The third-party files are the user's to install, said once; the rest is counted as not written.
    int notShipped = 0;
    // Files not shipped with the program are counted per step and summed here.
    for (const auto& step : first.steps) notShipped += step.notShipped;
    ASSERT_GT(notShipped, 0);
    ASSERT_GE(log.size(), 2u);
    // The second-to-last line reports the not-shipped total. The last line counts the skipped
    // items without them, so skipped includes the not-shipped files while the final figure leaves
    // them out.
    EXPECT_EQ(log[log.size() - 2], "另有 " + std::to_string(notShipped) + " 个第三方文件不随本程序提供, 请自行安装.");
    EXPECT_EQ(log.back(), "输出完成, 但有 " + std::to_string(first.skipped.size() - notShipped) + " 项没有输出.");

    auto files = snapshot();
    for (const char* name : {"DB_Classes.pas", "DB_Properties.pas", "untCustomer_Input.pas", "Demo.dpr", "Demo.res",
                             "Demo.cfg", "Demo.dof", "uDataPersistent.pas"})
        EXPECT_TRUE(files.count(name)) << name;
    // The program lists the run's units: the input forms, then the entity units.
    const std::string program = gbToUtf8(files["Demo.dpr"]);
    // The program file is stored in GB2312 with CRLF line ends. The fake form unit must appear
    // before the entity units, as the comment above says.
    const auto form = program.find("  untCustomer_Input in 'untCustomer_Input.pas' {frmCustomer_Input},\r\n");
    const auto entities = program.find("  DB_Classes in 'DB_Classes.pas',\r\n  DB_Properties in 'DB_Properties.pas'");
    ASSERT_NE(form, std::string::npos);
    EXPECT_LT(form, entities);
    // Lines of the entity units, the program file and the forms; the configuration files count none.
    int lines = static_cast<int>(tables.size());
    for (const char* name : {"DB_Classes.pas", "DB_Properties.pas", "Demo.dpr"}) {
        const std::string& text = files[name];
        lines += static_cast<int>(std::count(text.begin(), text.end(), '\r'));
    }
    EXPECT_EQ(first.lines, lines);

    // The demo keeps old files under dated names, yet a run over unchanged output leaves them all.
    ASSERT_TRUE(demo.AutoRenameOldFile());
    const OutputRunResult second = run(demo);
    EXPECT_EQ(second.outcome, OutputRunResult::Outcome::Finished);
    EXPECT_EQ(snapshot(), files);
    for (const auto& step : second.steps)
        for (const auto& f : step.files) EXPECT_TRUE(f.unchanged) << f.file;
}

// Each case sets up one problem the run finds before writing. The run must fail with the exact
// error, leave the output folder as it was, and log nothing.
TEST_F(DemoOutputRun, ProblemsFoundBeforeTheRunWriteNothing) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::string error;
    };
    const Case cases[] = {
        {"target is a file", [this] { test::writeBytes(out, "x"); }, "输出目录 " + out.string() + " 是一个文件."},
        {"no tables", [this] { tables.clear(); }, "请选择要输出代码的表(视图)."},
        {"reference without table",
         [this] {
             // Kind 1 without a reference table triggers the same data-reference message that
             // CheckDataReferences produces.
             TFieldProperty* sex = reader->Tables().FindTable("Customer")->FieldProperties.FindField("Sex");
             sex->SetEnumKind(1);
         },
         "字段 Customer.Sex 数据引用未设置引用表。"},
    };
    for (const Case& c : cases) {
        // SetUp appends to tables, so they are cleared first to avoid holding pointers into the
        // old reader's tables.
        tables.clear();
        SetUp();  // a fresh group and reader: a project or table of the last ones would be gone
        TAppGenerateSetup& demo = project("Demo");
        // Each case starts without an output folder, so the first case can put a file where the
        // folder would go.
        fs::remove_all(out);
        c.arrange();
        const auto before = snapshot();
        const OutputRunResult result = run(demo);
        EXPECT_EQ(result.outcome, OutputRunResult::Outcome::Failed) << c.what;
        EXPECT_EQ(result.error, c.error) << c.what;
        EXPECT_EQ(snapshot(), before) << c.what;
        EXPECT_TRUE(log.empty()) << c.what;
    }
}

// Runs without form steps: the frames project writes no field-class unit and its program file does
// not mention one. With GenerateCfgFile off it also writes no .cfg or .dof file.
TEST_F(DemoOutputRun, ProjectSwitchesDecideWhatIsWritten) {
    // Frame classes: no field-class unit, none in the program; no configuration files unless asked.
    TAppGenerateSetup& frames = project("DemoFrames");
    ASSERT_FALSE(frames.GenerateCfgFile());
    const OutputRunResult result = run(frames);
    ASSERT_EQ(result.outcome, OutputRunResult::Outcome::Finished) << result.error;
    const auto files = snapshot();
    EXPECT_FALSE(files.count("DB_Properties.pas"));
    EXPECT_FALSE(files.count("DemoFrames.cfg"));
    EXPECT_FALSE(files.count("DemoFrames.dof"));
    // at throws if the program file is missing, so this also checks that it was written.
    EXPECT_EQ(gbToUtf8(files.at("DemoFrames.dpr")).find("DB_Properties"), std::string::npos);
}

TEST_F(DemoOutputRun, CancelStopsBetweenSteps) {
    TAppGenerateSetup& demo = project("Demo");
    OutputRunRequest request;
    request.project = &demo;
    request.tables = tables;
    request.sourceDir = out.string();
    request.kinds = {OutputKind::PersistClass, OutputKind::ProjectFile};
    int asked = 0;
    OutputRunServices services;
    services.log = [this](const std::string& line) { log.push_back(line); };
    // The first query already asks to stop, yet the first step is logged and its file written
    // while the second is not. So the run consults cancelRequested only between steps, not before
    // the first one.
    services.cancelRequested = [&asked] { return ++asked == 1; };
    const OutputRunResult result = runOutput(request, services);
    EXPECT_EQ(result.outcome, OutputRunResult::Outcome::Cancelled);
    // A cancelled run logs only its steps and the cancel line, with no summary lines.
    EXPECT_EQ(log, (std::vector<std::string>{"输出 持久类定义文件...", "用户取消了输出."}));
    EXPECT_TRUE(fs::exists(out / "DB_Classes.pas"));
    EXPECT_FALSE(fs::exists(out / "Demo.dpr"));
}

}  // namespace
}  // namespace wf
