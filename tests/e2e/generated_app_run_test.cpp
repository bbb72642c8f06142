// The generated demo application built with the GTK 2 widget set (check DIR --run) and used as its
// user would under Xvfb: log in through its login form, open the Customer browse form from the
// main menu, query, open a row in the input form, change a field and save, add a customer, delete
// it. Every step is checked in the SQLite file. Mouse and keys go through the X server (xdotool);
// where to click is read from the control map the harness unit of the running program writes.
// With WRENFORGE_SCREENSHOT_DIR set, the screen is saved there at the main steps. A second session
// runs a sample schema (the music store of tests/fixtures/corpus, every proposal accepted): every
// browse form and every data-entry form opens, and a lookup list stores the key of what is chosen.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "tests/e2e/generated_program.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::queryRows;
using test::shellQuoted;

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

// Xvfb on a display it chooses itself; stopped with the test.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const fs::path& log) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            signal(SIGPIPE, SIG_IGN);
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x900x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // The number comes with a line break, possibly in a second write: read up to it, or the
        // server's second write would find the pipe closed and end it.
        std::string number;
        char c = 0;
        while (pid_ > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return display_; }
    // False once the server has exited (its status is collected then).
    bool running() {
        if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
        return pid_ > 0;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// The command line building and running the program, in a process group of its own so the program
// goes with it.
class RunningApp {
public:
    RunningApp(const test::TempDir& dir, const std::string& display, const fs::path& map) {
        const fs::path log = dir / "run.log";
        pid_ = fork();
        if (pid_ == 0) {
            setpgid(0, 0);
            setenv("DISPLAY", display.c_str(), 1);
            setenv("WRENFORGE_RUN_MAP", map.c_str(), 1);
            const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
            const std::string data = (dir / "data").string(), source = (dir / "src").string(),
                              run = (dir / "run").string();
            execl(WF_CLI_PATH, WF_CLI_PATH, "--data-dir", data.c_str(), "check", source.c_str(), "--run",
                  "--run-dir", run.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        setpgid(pid_, pid_);
    }
    ~RunningApp() {
        if (pid_ > 0) {
            kill(-pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }

private:
    pid_t pid_ = -1;
};

class GeneratedAppSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (display_.name().empty()) GTEST_SKIP() << "no display server could be started (Xvfb); the session needs one";
        setenv("DISPLAY", display_.name().c_str(), 1);
        ASSERT_EQ(test::cli(dir_, "demo prepare").status, 0);
        const auto generated = test::cli(dir_, "generate Demo --out " + shellQuoted((dir_ / "src").string()));
        ASSERT_EQ(generated.status, 0) << generated.out;
        db_ = dir_ / "data" / "demo.db";
    }

    std::map<std::string, Rect> readMap() const {
        std::map<std::string, Rect> controls;
        std::ifstream in(map_);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string name;
            Rect r;
            if (std::getline(fields, name, '\t') && fields >> r.x >> r.y >> r.w >> r.h) controls[name] = r;
        }
        return controls;
    }

    // Waits until the running program shows the control (a form, "Form.Control" or "Form.Grid#row").
    ::testing::AssertionResult shown(const std::string& name, std::chrono::seconds limit = 20s) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (readMap().count(name)) return ::testing::AssertionSuccess();
            std::this_thread::sleep_for(250ms);
        }
        return ::testing::AssertionFailure() << name << " not shown; program output:\n"
                                             << test::readBytes(dir_ / "run.log")
                                             << (display_.running() ? "" : "\nXvfb has exited:\n" + test::readBytes(dir_ / "xvfb.log"));
    }

    bool gone(const std::string& name) const {
        for (int i = 0; i < 40; ++i) {
            if (!readMap().count(name)) return true;
            std::this_thread::sleep_for(250ms);
        }
        return false;
    }

    static void xdotool(const std::string& args) {
        ASSERT_EQ(std::system(("xdotool " + args).c_str()), 0) << args;
        std::this_thread::sleep_for(300ms);
    }

    void click(const std::string& name) {
        ASSERT_TRUE(shown(name));
        const Rect r = readMap().at(name);
        xdotool("mousemove " + std::to_string(r.x + r.w / 2) + " " + std::to_string(r.y + r.h / 2) + " click 1");
    }

    void typeInto(const std::string& name, const std::string& text) {
        click(name);
        xdotool("key ctrl+a");
        xdotool("type --delay 20 " + shellQuoted(text));
    }

    // Answers the message box in front with its default button.
    static void answer() {
        std::this_thread::sleep_for(1500ms);
        xdotool("key Return");
    }

    void screenshot(const std::string& name) const {
        const char* dir = std::getenv("WRENFORGE_SCREENSHOT_DIR");
        if (!dir) return;
        std::this_thread::sleep_for(500ms);
        std::system(("import -window root " + shellQuoted((fs::path(dir) / (name + ".png")).string())).c_str());
    }

    // Polls the database: the program commits as it saves, the test sees it shortly after.
    std::vector<std::string> rowsEventually(const std::string& sql, const std::vector<std::string>& expected) const {
        std::vector<std::string> rows;
        for (int i = 0; i < 20; ++i) {
            rows = queryRows(db_, sql);
            if (rows == expected) break;
            std::this_thread::sleep_for(250ms);
        }
        return rows;
    }

    test::TempDir dir_;
    VirtualDisplay display_{dir_ / "xvfb.log"};
    fs::path map_ = dir_ / "controls.map";
    fs::path db_;
};

TEST_F(GeneratedAppSession, LogInBrowseEditAddAndDeleteCustomers) {
    const auto before = queryRows(db_, "SELECT CustomerId, CustomerName, Phone FROM Customer ORDER BY CustomerId");
    ASSERT_EQ(before.size(), 3u);
    RunningApp app(dir_, display_.name(), map_);

    // Building and the first window take a while: the widget set waits for a window manager.
    ASSERT_TRUE(shown("frmLogin.btnOK", 180s));
    typeInto("frmLogin.cbbOptId", "system");
    typeInto("frmLogin.edtOptPWD", "secret");
    screenshot("login");
    click("frmLogin.btnOK");
    ASSERT_TRUE(shown("frmMain"));
    screenshot("main");
    EXPECT_EQ(queryRows(db_, "SELECT CustomerId, CustomerName, Phone FROM Customer ORDER BY CustomerId"), before);

    // Query menu, its second entry: the Customer browse form.
    xdotool("key alt+q");
    xdotool("key Down Return");
    click("frmCustomer_Browse.btnRefresh");
    ASSERT_TRUE(shown("frmCustomer_Browse.dbgrd1#3"));
    EXPECT_FALSE(readMap().count("frmCustomer_Browse.dbgrd1#4")) << "the grid shows the three customers";
    screenshot("browse");

    // The third row (Wang Wu) in the input form: a new phone number, saved.
    click("frmCustomer_Browse.dbgrd1#3");
    click("frmCustomer_Browse.btnEdit");
    ASSERT_TRUE(shown("frmCustomer_Input.edtPhone"));
    screenshot("input");
    typeInto("frmCustomer_Input.edtPhone", "0755-8888 #2");
    click("frmCustomer_Input.btnSave");
    answer();  // "数据保存成功."
    // The date edit shows CreatedAt's day only; saving keeps its time of day.
    const std::vector<std::string> edited{"Wang Wu|0755-8888 #2|2024-03-01 08:00:00"};
    EXPECT_EQ(rowsEventually("SELECT CustomerName, Phone, CreatedAt FROM Customer WHERE CustomerId = 3", edited), edited);
    EXPECT_EQ(queryRows(db_, "SELECT Phone FROM Customer WHERE CustomerId IN (1, 2) ORDER BY CustomerId"),
              (std::vector<std::string>{"010-62345678", "021-55501234"}));
    ASSERT_TRUE(gone("frmCustomer_Input"));

    // A new customer, the form not starting another one after the save.
    click("frmCustomer_Browse.btnInsert");
    ASSERT_TRUE(shown("frmCustomer_Input.edtCustomerName"));
    click("frmCustomer_Input.chkNewDataAfterSave");
    typeInto("frmCustomer_Input.edtCustomerName", "Zhao O'Liu");
    click("frmCustomer_Input.btnSave");
    answer();
    EXPECT_EQ(rowsEventually("SELECT CustomerId, CustomerName FROM Customer WHERE CustomerId > 3", {"4|Zhao O'Liu"}),
              std::vector<std::string>{"4|Zhao O'Liu"});
    click("frmCustomer_Input.btnClose");
    ASSERT_TRUE(gone("frmCustomer_Input"));

    // Deleted again from the browse form, after its question.
    ASSERT_TRUE(shown("frmCustomer_Browse.dbgrd1#4"));
    click("frmCustomer_Browse.dbgrd1#4");
    click("frmCustomer_Browse.btnDelete");
    answer();
    EXPECT_EQ(rowsEventually("SELECT CustomerId FROM Customer WHERE CustomerId > 3", {}), std::vector<std::string>{});
    EXPECT_EQ(queryRows(db_, "SELECT COUNT(*) FROM Customer"), std::vector<std::string>{"3"});
}

class SampleSchemaSession : public GeneratedAppSession {
protected:
    void SetUp() override {
        if (display_.name().empty()) GTEST_SKIP() << "no display server could be started (Xvfb); the session needs one";
        setenv("DISPLAY", display_.name().c_str(), 1);
        db_ = dir_ / "music.db";
        test::execSql(db_, test::readBytes(test::fixture("corpus/music_store.sql")));
        test::addSQLiteProject(dir_, db_, "Music", "Music");
        for (const char* step : {"relations Music --accept", "projects set Music --IncludeLoginForm false"}) {
            const auto run = test::cli(dir_, step);
            ASSERT_EQ(run.status, 0) << step << "\n" << run.out;
        }
        const auto generated = test::cli(dir_, "generate Music --out " + shellQuoted((dir_ / "src").string()));
        ASSERT_EQ(generated.status, 0) << generated.out;
    }

    // The browse form of the menu's entry at index (in the order of the schema).
    void openBrowse(int index) {
        xdotool("key alt+q");
        std::string keys = "key";
        for (int i = 0; i < index; ++i) keys += " Down";
        xdotool(keys + " Return");
    }
};

TEST_F(SampleSchemaSession, EveryFormOpensAndALookupStoresTheKeyOfWhatIsChosen) {
    RunningApp app(dir_, display_.name(), map_);
    ASSERT_TRUE(shown("frmMain", 180s));
    const char* const tables[] = {"Employee", "Customer", "Album",       "Artist",   "Genre",        "MediaType",
                                  "Track",    "Invoice",  "InvoiceLine", "Playlist", "PlaylistTrack"};
    for (int i = 0; i < static_cast<int>(std::size(tables)); ++i) {
        SCOPED_TRACE(tables[i]);
        const std::string browse = std::string("frm") + tables[i] + "_Browse", input = std::string("frm") + tables[i] + "_Input";
        openBrowse(i);
        click(browse + ".btnRefresh");
        ASSERT_TRUE(shown(browse + ".dbgrd1#1"));
        click(browse + ".dbgrd1#1");
        click(browse + ".btnEdit");
        ASSERT_TRUE(shown(input + ".btnClose"));
        click(input + ".btnClose");
        ASSERT_TRUE(gone(input));
        click(browse + ".btnClose");
        ASSERT_TRUE(gone(browse));
    }

    // The first album, by AC/DC, is given to Accept (ArtistId 2) through its artist list.
    openBrowse(2);
    click("frmAlbum_Browse.btnRefresh");
    click("frmAlbum_Browse.dbgrd1#1");
    click("frmAlbum_Browse.btnEdit");
    typeInto("frmAlbum_Input.cbbArtistId", "Accept");
    click("frmAlbum_Input.btnSave");
    answer();  // "数据保存成功."
    EXPECT_EQ(rowsEventually("SELECT ArtistId FROM Album WHERE AlbumId = 1", {"2"}), std::vector<std::string>{"2"});
    EXPECT_EQ(queryRows(db_, "SELECT AlbumId, Title, ArtistId FROM Album WHERE AlbumId > 1 ORDER BY AlbumId"),
              (std::vector<std::string>{"2|Balls to the Wall|2", "3|Restless and Wild|2", "4|Big Ones|3"}));
}

}  // namespace
}  // namespace wf
