/*
 * Integration tests of WorkbenchController against a demo data directory. The fixture writes the
 * data-source settings, a project group with the demo projects and a property store, then builds
 * the controller over them. It passes in a Prompt that answers from a script and a view that
 * records what it is told. The tests drive OpenProject, CloseProject, FocusNode, FindNext,
 * business-name edits and RereadTable. They check the object tree, counts, captions, command
 * states, progress and the questions the controller asked. SetUp can be called again inside a test
 * to start over in a new data directory.
 */
#include "workbench/workbench_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "dbaccess/db_access.h"
#include "project/db_setting.h"
#include "schema/stores/property_persist.h"
#include "schema/readers/sqlite_reader.h"
#include "tests/support/test_support.h"
#include "workbench/data_dir.h"
#include "workbench/demo_datasource.h"
#include "workbench/demo_projects.h"
#include "workbench/prompt.h"
#include "workbench/workbench_view.h"

namespace wf {
namespace {

// Answers OK/Cancel questions from a script (OK once the script runs out) and keeps every text.
class ScriptedPrompt : public Prompt {
public:
    // Answers are taken from the front of the queue, so {false, true} cancels the first question
    // and accepts the second. Every question is recorded even after the script runs out.
    std::vector<bool> answers;
    std::vector<std::string> asked, informed;
    bool confirm(const std::string& message) override {
        asked.push_back(message);
        if (answers.empty()) return true;
        const bool answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    void inform(const std::string& message) override { informed.push_back(message); }
};

// Records every progress step and log line, and counts how often the object page was shown, so
// tests can check what the controller told the view.
class RecordingView : public WorkbenchView {
public:
    std::vector<std::pair<int, int>> progress;
    std::vector<std::string> log;
    int objectPageShown = 0;
    void showProgress(int position, int total) override { progress.emplace_back(position, total); }
    void appendLogLine(const std::string& line) override { log.push_back(line); }
    void showObjectPage() override { ++objectPageShown; }
};

// The demo data directory: the SQLite demo database, its data source and the demo projects.
class DemoWorkbench : public ::testing::Test {
public:  // the case tables of the tests arrange through it
    // The new settings, group and store assigned below destroy the old ones, so the controller has
    // to go first.
    void SetUp() override {
        controller.reset();  // it leaves the stores it subscribed to before they go
        // The counter gives each SetUp call its own subdirectory, so a second run inside one test
        // starts from files that nothing has touched.
        data = dir / ("data" + std::to_string(runs++));
        settings = std::make_unique<TDBSetting>(data / dbConfigFile(), CipherSettings{});
        addDemoDataSource(*settings, data);
        group = std::make_unique<TAppGenerateSetups>(data / projectGroupFile());
        demoNames = addDemoProjects(*group, data);
        store = std::make_unique<TPropertyPersist>("", data / kPropertyPersistFileName);
        // The controller is built last and declared last, so it is destroyed before the stores,
        // prompt and view it was given.
        controller = std::make_unique<WorkbenchController>(
            WorkbenchStores{*group, *settings, *store, data, data / iniFile()}, prompt, &view);
    }

    // Changes the schema through a connection of its own, outside the controller, to simulate the
    // database changing while a project is open.
    void execute(const std::string& sql) {
        auto conn = db::createConnection("Provider=SQLite;Data Source=" + (data / "demo.db").string());
        conn->open();
        conn->execute(sql);
        conn->close();
    }

    // Looks up a table node and then one of its fields by exact name. A missing field is recorded
    // as a failure and the table node is returned, so the test can continue.
    ObjectNode& node(const std::string& table, const std::string& field = "") {
        ObjectNode* t = controller->objects().findTable(table);
        EXPECT_NE(t, nullptr) << table;
        if (field.empty()) return *t;
        for (auto& f : t->children)
            if (f->name == field) return *f;
        ADD_FAILURE() << table << "." << field;
        return *t;
    }

    test::TempDir dir;
    int runs = 0;
    std::filesystem::path data;
    std::unique_ptr<TDBSetting> settings;
    std::unique_ptr<TAppGenerateSetups> group;
    std::vector<std::string> demoNames;
    std::unique_ptr<TPropertyPersist> store;
    ScriptedPrompt prompt;
    RecordingView view;
    std::unique_ptr<WorkbenchController> controller;
};

TEST_F(DemoWorkbench, OpeningTheDemoShowsItsSchemaAndMakesTheProjectCurrent) {
    ASSERT_GE(demoNames.size(), 2u);
    const std::string name = demoNames[1];
    // Opening the second demo project moves it to the front of the group and makes it the only
    // active item.
    ASSERT_EQ(controller->OpenProject(name), WorkbenchController::OpenResult::Opened) << controller->lastError();

    EXPECT_EQ(group->Items(0).FullAppName(), name);
    EXPECT_TRUE(group->Items(0).Active());
    EXPECT_FALSE(group->Items(1).Active());
    EXPECT_EQ(controller->caption(), "Wrenforge2.3(Build 2012.06.17) - [DemoDB，" + name + "]");
    EXPECT_EQ(controller->statusText(), "就绪");
    EXPECT_EQ(store->DBName(), "DemoDB");
    EXPECT_TRUE(prompt.informed.empty());

    std::vector<std::string> shown;
    for (const auto& t : controller->objects().tables()) shown.push_back(t->name + "/" + t->typeText);
    EXPECT_EQ(shown, (std::vector<std::string>{"Category/表", "Customer/表", "Product/表", "Orders/表",
                                               "OrderItem/表", "OrderSummary/视图"}));
    // 41 rows are the 6 tables and views plus their 35 fields.
    EXPECT_EQ(controller->objects().rowCount(), 41);
    const ObjectNode& key = node("Customer", "CustomerId");
    EXPECT_EQ(key.image, NodeImage::KeyField);
    EXPECT_EQ(key.typeText, "INTEGER");
    EXPECT_EQ(key.tableName, "Customer");
    EXPECT_EQ(node("Customer", "Photo").image, NodeImage::Field);
    EXPECT_EQ(node("Customer", "Photo").baseClass, "TBlobF");
    EXPECT_EQ(node("OrderSummary").image, NodeImage::View);
    EXPECT_EQ(node("Orders").baseClass, "TPersistentObject");
    // No table is a lookup table yet, so the reference list holds only the empty item.
    EXPECT_EQ(controller->lookupTables(), std::vector<std::string>{""});

    // The first table has the focus, so the counts line is there at once.
    EXPECT_EQ(controller->objects().focused(), &node("Category"));
    EXPECT_EQ(controller->countText(), "表(视图): 6  字段: 35  当前表(视图)字段: 3");
    // Focusing a field does not change the current-table count, which still shows Category's 3
    // fields. Only focusing the Customer table shows its 9.
    controller->FocusNode(&node("Customer", "Sex"));
    EXPECT_EQ(controller->countText(), "表(视图): 6  字段: 35  当前表(视图)字段: 3");
    controller->FocusNode(&node("Customer"));
    EXPECT_EQ(controller->countText(), "表(视图): 6  字段: 35  当前表(视图)字段: 9");

    // Progress runs 1..6 (once from the reader, once while the list is filled) and ends empty.
    ASSERT_FALSE(view.progress.empty());
    // The last progress call resets the view to (0, 0), and the controller's own progress is reset
    // too.
    EXPECT_EQ(view.progress.back(), std::make_pair(0, 0));
    EXPECT_NE(std::find(view.progress.begin(), view.progress.end(), std::make_pair(5, 6)), view.progress.end());
    EXPECT_EQ(controller->progress().total, 0);
}

TEST_F(DemoWorkbench, LogResultStampsEachLineWithTheLocalTime) {
    // An empty message is passed to the view as an empty line, without a time stamp.
    controller->LogResult("生成完毕");
    controller->LogResult("");
    ASSERT_EQ(view.log.size(), 2u);
    EXPECT_TRUE(std::regex_match(view.log[0], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d -- 生成完毕)"))) << view.log[0];
    EXPECT_EQ(view.log[1], "");
}

TEST_F(DemoWorkbench, ALookupTableIsOfferedAsReference) {
    {
        // The first open turns Category into a lookup table and saves it through the reader. The
        // project is then marked inactive, so the second OpenProject does not ask whether to
        // reopen it.
        ASSERT_EQ(controller->OpenProject(demoNames[0]), WorkbenchController::OpenResult::Opened);
        TTableProperty* category = controller->reader()->Tables().FindTable("Category");
        category->BaseClassName = "TLookupPersistentObject";
        ASSERT_TRUE(category->SavePropertyPersist());
        group->Items(0).SetActive(false);
    }
    ASSERT_EQ(controller->OpenProject(demoNames[0]), WorkbenchController::OpenResult::Opened);
    EXPECT_EQ(controller->lookupTables(), (std::vector<std::string>{"", "Category"}));
    EXPECT_EQ(node("Category").baseClass, "TLookupPersistentObject");
}

// A reader of the demo database that stops with a database error at its third table.
class FailingReader : public TSQLiteDBObject {
public:
    using TSQLiteDBObject::TSQLiteDBObject;
    // Counts the tables it reads and throws a database error on the third, after two tables have
    // been read successfully.
    void AddFields(TTableProperty& table) override {
        if (++calls == 3) throw db::DbError("disk I/O error");
        TSQLiteDBObject::AddFields(table);
    }
    int calls = 0;
};

TEST_F(DemoWorkbench, AFailedConnectionOrAReaderFailingMidwayLeavesNoProjectOpen) {
    struct Case {
        const char* what;
        std::function<void(DemoWorkbench&)> arrange;
        const char* reason;  // part of the message shown
    };
    const Case cases[] = {
        {"missing database folder",
         [](DemoWorkbench& t) {
             // The connection string points into a folder that does not exist. The reason is
             // empty, and find with an empty string matches at 0, so any message passes the reason
             // check.
             ASSERT_TRUE(t.settings->ChangeConnStr(
                 "DemoDB", "Provider=SQLite;Data Source=" + (t.dir / "gone" / "x.db").string()));
         },
         ""},
        {"reader throws at the third table",
         [](DemoWorkbench& t) {
             // The factory replaces how the controller builds its reader. It has to forward the
             // progress callback and connection string, as the real reader would need them.
             t.controller->setReaderFactory([](TDatabaseType, const std::string& connStr, TOnProcess onProcess,
                                               const SchemaContext* context) -> std::unique_ptr<TDBObject> {
                 auto reader = std::make_unique<FailingReader>(context);
                 reader->SetOnProcess(std::move(onProcess));
                 reader->SetConnString(connStr);
                 return reader;
             });
         },
         "disk I/O error"},
    };
    for (const Case& c : cases) {
        // Each case needs its own data directory and a fresh controller. The case table's lambdas
        // change the fixture through the reference they are given.
        SetUp();  // a fresh data directory for every case
        c.arrange(*this);
        EXPECT_EQ(controller->OpenProject(demoNames[0]), WorkbenchController::OpenResult::Failed) << c.what;
        EXPECT_FALSE(group->Items(0).Active()) << c.what;
        EXPECT_EQ(controller->reader(), nullptr) << c.what;
        EXPECT_EQ(controller->typeMap(), nullptr) << c.what;
        EXPECT_TRUE(controller->objects().empty()) << c.what;
        EXPECT_EQ(controller->statusText(), "无法连接当前工程数据源.") << c.what;
        ASSERT_EQ(prompt.informed.size(), 1u) << c.what;
        // rfind with position 0 checks that the message starts with the connection failure text,
        // followed by the reason.
        EXPECT_EQ(prompt.informed[0].rfind("无法连接当前工程数据源.", 0), 0u) << c.what;
        EXPECT_NE(prompt.informed[0].find(c.reason), std::string::npos) << c.what << ": " << prompt.informed[0];
        // After a failed open, the project commands are disabled, just as when no project was ever
        // opened.
        const CommandStates states = controller->commandStates();
        EXPECT_FALSE(states.isEnabled(Command::CloseProject)) << c.what;
        EXPECT_FALSE(states.isEnabled(Command::OutputPersistClass)) << c.what;
        prompt.informed.clear();
    }
}

TEST_F(DemoWorkbench, ABrokenViewIsMarkedAndTheRestOpens) {
    // Dropping OrderItem leaves the view that reads it with no readable fields.
    execute("DROP TABLE OrderItem");  // the view OrderSummary reads it
    // A view without fields does not stop the open: no message is shown, the view node is marked
    // in its type and note, and a log line names it.
    ASSERT_EQ(controller->OpenProject(demoNames[0]), WorkbenchController::OpenResult::Opened);
    EXPECT_TRUE(prompt.informed.empty());
    const ObjectNode* view = nullptr;
    for (const auto& table : controller->objects().tables()) {
        if (table->name == "OrderSummary") view = table.get();
        else EXPECT_TRUE(table->note.empty()) << table->name;
    }
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->typeText, "视图(无字段)");
    EXPECT_NE(view->note.find("OrderItem"), std::string::npos) << view->note;
    ASSERT_FALSE(this->view.log.empty());
    EXPECT_NE(this->view.log.back().find("视图(无字段) OrderSummary 没有读到字段: "), std::string::npos) << this->view.log.back();
    // 5 tables is 6 minus the dropped OrderItem. The broken view is still listed.
    EXPECT_EQ(controller->objects().tableCount(), 5);
}

TEST_F(DemoWorkbench, OpeningANameOutsideTheGroupReportsIt) {
    EXPECT_EQ(controller->OpenProject("/nowhere/Nobody"), WorkbenchController::OpenResult::Failed);
    EXPECT_EQ(prompt.informed, std::vector<std::string>{"未找到对应的工程,请检查工程属性."});
    EXPECT_EQ(controller->reader(), nullptr);
}

TEST_F(DemoWorkbench, ReopeningAsksAndCancelLeavesEverythingAsItWas) {
    const std::string name = demoNames[0];
    ASSERT_EQ(controller->OpenProject(name), WorkbenchController::OpenResult::Opened);
    controller->FocusNode(&node("Orders"));
    const TDBObject* reader = controller->reader();
    const int pagesBefore = view.objectPageShown;

    prompt.answers = {false};
    // Cancelling a reopen keeps the same reader object and the same focus, but shows the object
    // page once more.
    EXPECT_EQ(controller->OpenProject(name), WorkbenchController::OpenResult::Cancelled);
    EXPECT_EQ(prompt.asked, std::vector<std::string>{"当前工程已经打开,确实要重新打开吗?"});
    EXPECT_EQ(controller->reader(), reader);
    EXPECT_TRUE(group->Items(0).Active());
    EXPECT_EQ(controller->objects().focused(), &node("Orders"));
    EXPECT_EQ(view.objectPageShown, pagesBefore + 1);

    prompt.answers = {true};
    // Confirming reloads the schema, giving the full 41 rows again.
    EXPECT_EQ(controller->OpenProject(name), WorkbenchController::OpenResult::Opened);
    EXPECT_TRUE(group->Items(0).Active());
    EXPECT_EQ(controller->objects().rowCount(), 41);

    // Opening another project asks nothing and leaves only that one active.
    prompt.asked.clear();
    // A different project is opened without a question. It moves to the front, and the previous
    // project, now second, is no longer active.
    EXPECT_EQ(controller->OpenProject(demoNames[1]), WorkbenchController::OpenResult::Opened);
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(group->Items(0).FullAppName(), demoNames[1]);
    EXPECT_FALSE(group->Items(1).Active());
}

TEST_F(DemoWorkbench, CommandStatesFollowTheOpenSchema) {
    const Command projectCommands[] = {Command::CurPrjProp, Command::CloseProject, Command::OpenDataSource,
                                       Command::OutputPrjs, Command::OutputPersistClass, Command::OutputQueryFrm,
                                       Command::BtnOutputPersistClasses, Command::TableBatch};
    CommandStates before = controller->commandStates();
    EXPECT_FALSE(before.schemaMenusVisible);
    // Before any open, every project command is disabled, while the recent-projects list stays
    // available.
    for (Command c : projectCommands) EXPECT_FALSE(before.isEnabled(c)) << static_cast<int>(c);
    EXPECT_TRUE(before.isEnabled(Command::RecentProjects));

    ASSERT_EQ(controller->OpenProject(demoNames[0]), WorkbenchController::OpenResult::Opened);
    CommandStates open = controller->commandStates();
    EXPECT_TRUE(open.schemaMenusVisible);
    for (Command c : projectCommands) EXPECT_TRUE(open.isEnabled(c)) << static_cast<int>(c);
    EXPECT_TRUE(open.isEnabled(Command::RereadTable));

    // Closing: Cancel keeps the project, OK unloads.
    prompt.answers = {false, true};
    // CloseProject asks first. The scripted false keeps the project open and its commands enabled,
    // and the following true unloads it.
    EXPECT_FALSE(controller->CloseProject());
    EXPECT_TRUE(controller->commandStates().isEnabled(Command::CloseProject));
    EXPECT_TRUE(controller->CloseProject());
    CommandStates closed = controller->commandStates();
    for (Command c : projectCommands) EXPECT_FALSE(closed.isEnabled(c)) << static_cast<int>(c);
    EXPECT_EQ(controller->reader(), nullptr);
    EXPECT_TRUE(controller->objects().empty());
    EXPECT_EQ(controller->countText(), "");
    // The caption still names the last project after it is closed.
    EXPECT_EQ(controller->caption(), "Wrenforge2.3(Build 2012.06.17) - [DemoDB，" + demoNames[0] + "]");
}

TEST_F(DemoWorkbench, FindNextWrapsAroundOnlyWhenTheUserAgrees) {
    ASSERT_EQ(controller->OpenProject(demoNames[0]), WorkbenchController::OpenResult::Opened);
    // With nothing focused, the search starts from the first row.
    controller->FocusNode(nullptr);
    // "remark" is the name of a Category field and of an Orders field; the search ignores case.
    EXPECT_EQ(controller->FindNext("REMARK"), &node("Category", "Remark"));
    // FindNext without text repeats the last search from the match found before.
    EXPECT_EQ(controller->FindNext(), &node("Orders", "Remark"));
    EXPECT_EQ(controller->foundNode(), &node("Orders", "Remark"));
    EXPECT_TRUE(prompt.asked.empty());

    prompt.answers = {false};
    // At the last match the user is asked whether to start over. A refusal returns null and leaves
    // the focus on the last match.
    EXPECT_EQ(controller->FindNext(), nullptr);
    EXPECT_EQ(prompt.asked, std::vector<std::string>{"已经找到最后,是否从头开始查找?"});
    EXPECT_EQ(controller->objects().focused(), &node("Orders", "Remark"));

    prompt.answers = {true};
    EXPECT_EQ(controller->FindNext(), &node("Category", "Remark"));

    // The type and inheritance columns are searched too; a text found nowhere is asked about once.
    EXPECT_EQ(controller->FindNext("视图"), &node("OrderSummary"));
    prompt.asked.clear();
    EXPECT_EQ(controller->FindNext("no such text"), nullptr);
    EXPECT_EQ(prompt.asked.size(), 1u);
}

TEST_F(DemoWorkbench, BusinessNamesAreEditedStoredAndCleared) {
    ASSERT_EQ(controller->OpenProject(demoNames[0]), WorkbenchController::OpenResult::Opened);
    // Each edit is written to the store at once, as the second store instance reading the same
    // file shows, and the node is marked changed.
    controller->EditBizName(node("Customer", "Phone"), "电话");
    controller->EditBizName(node("Customer"), "客户");
    EXPECT_TRUE(node("Customer", "Phone").changed);
    EXPECT_EQ(controller->reader()->FindField("Customer", "Phone")->BizName(), "电话");

    {
        TPropertyPersist other("DemoDB", data / kPropertyPersistFileName);
        TFieldProperty field;
        ASSERT_TRUE(other.LoadFieldClassRec(field, "Customer", "Phone"));
        EXPECT_EQ(field.BizName(), "电话");
    }

    // Clearing the focused node's business name restores its own name and deletes the field's
    // record from the store.
    for (const auto& [table, field] : {std::pair<std::string, std::string>{"Customer", "Phone"}, {"Customer", ""}}) {
        controller->FocusNode(&node(table, field));
        controller->ClearBizName();
        EXPECT_EQ(node(table, field).bizName, field.empty() ? table : field);
    }
    EXPECT_EQ(controller->reader()->FindField("Customer", "Phone")->BizName(), "Phone");
    EXPECT_EQ(controller->reader()->Tables().FindTable("Customer")->BizName, "Customer");
    TPropertyPersist other("DemoDB", data / kPropertyPersistFileName);
    TFieldProperty field;
    EXPECT_FALSE(other.LoadFieldClassRec(field, "Customer", "Phone"));
}

TEST_F(DemoWorkbench, RereadingATableKeepsItsStateAnnotationsAndReferences) {
    ASSERT_EQ(controller->OpenProject(demoNames[0]), WorkbenchController::OpenResult::Opened);
    TDBObject& reader = *controller->reader();
    controller->EditBizName(node("Customer", "Phone"), "电话");
    TFieldProperty* customerRef = reader.FindField("Orders", "CustomerId");
    // A reference to Customer's fields is set up so the test can check that it is moved onto the
    // newly read field objects.
    customerRef->SetReferenceTable("Customer", "CustomerName", "CustomerId");
    ASSERT_EQ(customerRef->ReferenceField(), reader.FindField("Customer", "CustomerName"));
    controller->objects().setChecked(node("Customer"), true);
    node("Customer").expanded = true;

    execute("ALTER TABLE Customer ADD COLUMN Memo TEXT");
    // A field is focused, and RereadTable rereads the table that contains it.
    controller->FocusNode(&node("Customer", "Sex"));
    controller->RereadTable();

    ObjectNode& customer = node("Customer");
    // Memo is read as a tenth field. It takes the table's check state, and the table keeps its
    // expansion and its business names.
    ASSERT_EQ(customer.children.size(), 10u);
    EXPECT_EQ(customer.children.back()->name, "Memo");
    EXPECT_EQ(customer.check, CheckState::Checked);
    EXPECT_EQ(customer.children.back()->check, CheckState::Checked);
    EXPECT_TRUE(customer.expanded);
    EXPECT_EQ(node("Customer", "Phone").bizName, "电话");
    EXPECT_EQ(reader.FindField("Customer", "Phone")->BizName(), "电话");
    // The reference follows the fields that were read again.
    EXPECT_EQ(customerRef->ReferenceField(), reader.FindField("Customer", "CustomerName"));
    EXPECT_EQ(customerRef->ReferenceValField(), reader.FindField("Customer", "CustomerId"));
    // The counts now include Memo: 36 fields in all, 10 in Customer.
    EXPECT_EQ(controller->countText(), "表(视图): 6  字段: 36  当前表(视图)字段: 10");
}

TEST_F(DemoWorkbench, RereadingADroppedTableOrAViewThatLostItsFieldsRemovesIt) {
    ASSERT_EQ(controller->OpenProject(demoNames[0]), WorkbenchController::OpenResult::Opened);
    TDBObject& reader = *controller->reader();
    TFieldProperty* productRef = reader.FindField("OrderItem", "ProductId");
    productRef->SetReferenceTable("Product", "ProductName", "ProductId");
    TFieldProperty* itemRef = reader.FindField("Product", "ProductId");
    // A field of Product is pointed at OrderItem's fields, so the test can see what happens to a
    // reference into a table that disappears.
    itemRef->SetReferenceTable("OrderItem", "LineNo", "Quantity");
    ASSERT_NE(itemRef->ReferenceValField(), nullptr);

    // Dropping OrderItem also leaves the view over it without readable fields.
    execute("DROP TABLE OrderItem");
    controller->FocusNode(&node("OrderItem", "LineNo"));
    // Rereading a table that was dropped removes it from both the tree and the reader. The focus
    // moves to the next table node.
    controller->RereadTable();
    EXPECT_EQ(controller->objects().findTable("OrderItem"), nullptr);
    EXPECT_EQ(reader.Tables().FindTable("OrderItem"), nullptr);
    EXPECT_EQ(controller->objects().focused(), &node("OrderSummary"));  // the next sibling
    // The resolved fields of the reference are cleared, while the referenced table's name stays.
    EXPECT_EQ(itemRef->ReferenceField(), nullptr);
    EXPECT_EQ(itemRef->ReferenceValField(), nullptr);
    EXPECT_EQ(itemRef->ReferenceTableName(), "OrderItem");

    // The focus is now on OrderSummary. Rereading it finds no fields, so it is removed, and as the
    // last table the focus moves back to its previous sibling.
    controller->RereadTable();
    EXPECT_EQ(controller->objects().findTable("OrderSummary"), nullptr);
    EXPECT_EQ(reader.Tables().FindTable("OrderSummary"), nullptr);
    EXPECT_EQ(controller->objects().focused(), &node("Orders"));  // the last one: its previous sibling
    EXPECT_EQ(controller->countText(), "表(视图): 4  字段: 24  当前表(视图)字段: 7");
}

}  // namespace
}  // namespace wf
