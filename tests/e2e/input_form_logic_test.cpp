// The record logic of generated data-entry forms on a real database: the statements of the
// generated NewData and of a generated child delete run on the demo's SQLite file. A new record
// after a save is inserted as a second row; deleting one line of an order removes that line only.
// A lookup list's blank first item stands for Null and every other item for its own key.
#include <sys/wait.h>

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/forms/input_form_output.h"
#include "tests/codegen/forms/form_fixture.h"
#include "tests/e2e/method_cut.h"
#include "tests/support/fpc_compile.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

// Single-quotes the text for the shell, each embedded quote becoming '\''.
std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

// Changes into the scratch directory first, so that files fpc writes into the current directory
// land there; status receives the exit code, or -1 when the command did not exit normally.
std::string run(const test::TempDir& dir, const std::string& command, int& status) {
    const std::string out = (dir / "out.txt").string();
    const int raw = std::system(("cd " + quoted(dir.path().string()) + " && " + command + " >" + quoted(out) + " 2>&1").c_str());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return test::readBytes(out);
}

// Each row is its columns joined by "|"; a query that does not prepare gives no rows.
std::vector<std::string> rows(const fs::path& db, const std::string& sql) {
    std::vector<std::string> result;
    sqlite3* handle = nullptr;
    if (sqlite3_open(db.c_str(), &handle) != SQLITE_OK) return result;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                row += (i ? "|" : "") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)));
            result.push_back(row);
        }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return result;
}

TEST(InputFormLogic, NewAfterSaveInsertsAndAChildDeleteRemovesOneLine) {
    test::TempDir dir;
    int status = 0;
    const std::string cli = quoted(WF_CLI_PATH) + " --data-dir " + quoted((dir / "data").string());
    // The comma operator runs the command first and then compares the status it set.
    ASSERT_EQ((run(dir, cli + " demo prepare", status), status), 0);
    const std::string gen = run(dir, cli + " generate Demo --what entities --out " + quoted((dir / "src").string()), status);
    ASSERT_EQ(status, 0) << gen;

    // The demo's annotations: Orders is the master of OrderItem, whose key has two columns.
    const FormSchema schema = test::demoSchema();
    const std::string customer = generateInputForm(schema, "Customer", {}).unitText;
    const std::string orders = generateInputForm(schema, "Orders", {}).unitText;
    // Builds an include of two plain procedures whose bodies are cut from the generated methods,
    // under headings that take the entity or query as a parameter instead of a form field.
    std::string include = "procedure NewData(Customer: TCustomer);\r\n";
    // The lines dropped from NewData are the carried-data check and the calls that move data
    // between the screen and the entity.
    const auto newData = test::methodBody(customer, "procedure TfrmCustomer_Input.NewData;", {"if DataCarryOpened then", "GetData;", "SetData;"});
    for (const auto& line : newData) include += line + "\r\n";
    include += "end;\r\n\r\nprocedure DelOrderItem(qryOrderItem: TDataSet);\r\n";
    // The confirmation dialog and its Exit are dropped so that the delete runs without a prompt.
    const auto del = test::methodBody(orders, "procedure TfrmOrders_Input.DelOrderItem;",
                                {"if MessageDlg(sConfirmDelete,mtConfirmation,mbOKCancel,0)=mrCancel then", "Exit;"});
    // An empty body means the heading was not found in the generated unit.
    ASSERT_FALSE(newData.empty());
    ASSERT_FALSE(del.empty());
    for (const auto& line : del) include += line + "\r\n";
    include += "end;\r\n";
    // The include is written in GB2312, like the generated units it is compiled with.
    test::writeBytes(dir / "src" / "input_logic.inc", utf8ToGb(include));

    const fs::path root = test::sourceDir();
    fs::create_directories(dir / "units");
    // -Fi lets the compiler find input_logic.inc in dir/src; -FU keeps the compiled units in
    // dir/units.
    const std::string fpc = run(dir, "fpc -Mdelphi -l- -ve" + test::fpcUnitDirArgs(test::generatedCodeUnitDirs()) +
                                         " -Fu" + quoted((dir / "src").string()) +
                                         " -Fi" + quoted((dir / "src").string()) + " -FU" + quoted((dir / "units").string()) +
                                         " -o" + quoted((dir / "input_logic").string()) + " " +
                                         quoted((root / "tests/e2e/pascal/input_logic.lpr").string()),
                                status);
    ASSERT_EQ(status, 0) << fpc << "\n" << include;
    const fs::path db = dir / "data" / "demo.db";
    // The driver receives the demo database path as its only argument and works on that file.
    const std::string out = run(dir, quoted((dir / "input_logic").string()) + " " + quoted(db.string()), status);
    EXPECT_EQ(status, 0) << out << "\n" << include;
    // Rows with keys above 3 are the ones the driver added: two separate inserts give keys 4 and
    // 5, where a second save updating the first record would leave one row.
    EXPECT_EQ(rows(db, "select CustomerId, CustomerName, Sex from Customer where CustomerId > 3"),
              (std::vector<std::string>{"4|first after|F", "5|second after|M"}))
        << out;
    // One order line is gone and every other line, including the other lines of its order, is
    // still there.
    EXPECT_EQ(rows(db, "select OrderId, LineNo from OrderItem order by OrderId, LineNo"),
              (std::vector<std::string>{"1|1", "2|1", "2|2"}))
        << out;
}

TEST(InputFormLogic, ALookupListStoresTheKeyOfThePickedItem) {
    test::TempDir dir;
    int status = 0;
    const fs::path db = dir / "music.db";
    // The two artists inserted get the keys 1 and 2, in that order.
    const std::string schema =
        "CREATE TABLE Album (AlbumId INTEGER PRIMARY KEY AUTOINCREMENT, Title TEXT, ArtistId INTEGER REFERENCES Artist(ArtistId));"
        "CREATE TABLE Artist (ArtistId INTEGER PRIMARY KEY AUTOINCREMENT, Name VARCHAR(40));"
        "INSERT INTO Artist (Name) VALUES ('AC/DC'), ('Accept');";
    ASSERT_EQ((run(dir, "sqlite3 " + quoted(db.string()) + " " + quoted(schema), status), status), 0);
    const std::string cli = quoted(WF_CLI_PATH) + " --data-dir " + quoted((dir / "data").string());
    // The steps run in order and each needs the one before: data source, project on it, accepted
    // lookup on Album.ArtistId, then generation of entities and forms.
    for (const std::string& step :
         {" datasources add --name Music --kind SQLite --connstr " + quoted("Provider=SQLite;Data Source=" + db.string()),
          " projects add --path " + quoted((dir / "apps").string()) + " --name Music --datasource Music",
          std::string(" relations Music --accept lookup:Album.ArtistId"),
          " generate Music --what entities,forms --out " + quoted((dir / "src").string())}) {
        const std::string out = run(dir, cli + step, status);
        ASSERT_EQ(status, 0) << step << "\n" << out;
    }
    const std::string unit = test::readBytes(dir / "src" / "untAlbum_Input.pas");
    std::string include;
    for (const char* method : {"SetValueList", "SetData", "GetData"}) {
        const bool function = std::string(method) == "GetData";
        const std::string heading = std::string(function ? "function" : "procedure") + " TfrmAlbum_Input." + method;
        // The heading loses its class: "procedure TfrmAlbum_Input.SetData" becomes "procedure
        // SetData;", and GetData becomes "function GetData: Boolean;".
        const std::string text = test::methodAs(unit, heading, std::string(function ? "function " : "procedure ") + method +
                                                                    (function ? ": Boolean;" : ";"));
        ASSERT_FALSE(text.empty()) << method << "\n" << unit;
        include += text;
    }
    // The methods are written back unchanged, in the encoding the generated unit was read in.
    test::writeBytes(dir / "src" / "lookup_logic.inc", include);

    const fs::path root = test::sourceDir();
    fs::create_directories(dir / "units");
    const std::string fpc = run(dir, "fpc -Mdelphi -l- -ve" + test::fpcUnitDirArgs(test::generatedCodeUnitDirs()) +
                                         " -Fu" + quoted((dir / "src").string()) + " -Fi" + quoted((dir / "src").string()) +
                                         " -FU" + quoted((dir / "units").string()) + " -o" +
                                         quoted((dir / "lookup_logic").string()) + " " +
                                         quoted((root / "tests/e2e/pascal/lookup_logic.lpr").string()),
                                status);
    ASSERT_EQ(status, 0) << fpc << "\n" << include;
    const std::string out = run(dir, quoted((dir / "lookup_logic").string()) + " " + quoted(db.string()), status);
    EXPECT_EQ(status, 0) << out;
    // The list is a blank item, then AC/DC and Accept; item 2 is shown for key 2, item 1 stores
    // key 1, and the blank item 0 stores null.
    EXPECT_EQ(out, "items ,AC/DC,Accept\nshown item=2 key=2\npicked first item=1 key=1\npicked blank item=0 key=null\n")
        << include;
}

}  // namespace
}  // namespace wf
