/*
 * Runs the command line and the shell for the end-to-end tests and works on SQLite files directly.
 * shell is the base: it captures the exit status and the combined output. cli adds the data
 * directory dir/data, addSQLiteProject writes a data source setting and then calls cli, and
 * buildDriver generates entities through cli and compiles a driver with fpc through shell. Every
 * shell run writes to the same dir/out.txt, so runs in one directory must not overlap. execSql and
 * queryRows open the database anew on each call and close it again.
 */
#include "tests/e2e/generated_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sqlite3.h>

#include <cstdlib>

#include "base/cipher_settings.h"
#include "project/db_setting.h"
#include "tests/support/fpc_compile.h"

extern char** environ;

namespace wf::test {

namespace fs = std::filesystem;

// Wraps the text in single quotes for the shell and turns each embedded quote into '\'' (close,
// escaped quote, reopen), so it's becomes 'it'\''s'.
std::string shellQuoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

Run shell(const TempDir& dir, const std::string& command) {
    const std::string out = (dir / "out.txt").string();
    // Standard output and errors go to the same file, so Run::out holds them interleaved in the
    // order the command wrote them.
    const int raw = std::system((command + " >" + shellQuoted(out) + " 2>&1").c_str());
    // A command ended by a signal, or a failure of std::system itself, gives status -1 instead of
    // an exit code.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(out)};
}

// args is taken by value so that the program path can be put in front and argv can point into its
// strings until posix_spawn returns.
pid_t startCliQuietly(std::vector<std::string> args) {
    args.insert(args.begin(), WF_CLI_PATH);
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 of the child are reopened on /dev/null, so the process prints nothing
    // into the test's output.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // EXPECT does not return, so a failed spawn is recorded and the pid is still handed back to
    // the caller.
    EXPECT_EQ(posix_spawn(&pid, WF_CLI_PATH, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

Run cli(const TempDir& dir, const std::string& args) {
    // Every call names the same dir/data, so data sources and projects added by one call are seen
    // by the later calls in that TempDir.
    return shell(dir, shellQuoted(WF_CLI_PATH) + " --data-dir " + shellQuoted((dir / "data").string()) + " " + args);
}

void addSQLiteProject(const TempDir& dir, const fs::path& db, const std::string& source,
                      const std::string& project) {
    {
        // The inner block ends the lifetime of settings before the command line is started below.
        TDBSetting settings(dir / "data" / "DBConfig.xml", loadCipherSettings(dir / "data" / CipherSettingsFileName));
        ASSERT_GE(settings.AddDBSetting(source, "Provider=SQLite;Data Source=" + db.string(), TDatabaseType::SQLite), 0);
    }
    const Run add = cli(dir, "projects add --path " + shellQuoted((dir / "apps").string()) + " --name " + project +
                                 " --datasource " + source);
    // A failed ASSERT here returns only from this helper, and the calling test goes on.
    ASSERT_EQ(add.status, 0) << add.out;
}

fs::path buildDriver(const TempDir& dir, const std::string& project, const std::string& driver,
                     std::string* generated) {
    // Only the entity units are generated, into dir/src, which the -Fu below searches.
    const Run gen = cli(dir, "generate " + project + " --out " + shellQuoted((dir / "src").string()) + " --what entities");
    EXPECT_EQ(gen.status, 0) << gen.out;
    if (generated) *generated = gen.out;
    const fs::path root = sourceDir();
    fs::create_directories(dir / "units");
    // The executable is named after the driver's stem: driver round_trip.lpr gives dir/round_trip.
    const fs::path exe = dir / fs::path(driver).stem();
    const Run fpc = shell(dir, "fpc -Mdelphi -l- -vew" + fpcUnitDirArgs(generatedCodeUnitDirs()) +
                                   " -Fu" + shellQuoted((dir / "src").string()) +
                                   " -FU" + shellQuoted((dir / "units").string()) + " -o" + shellQuoted(exe.string()) +
                                   " " + shellQuoted((root / "tests" / "e2e" / "pascal" / driver).string()));
    // The path is returned even when compilation failed, with the failure already recorded.
    EXPECT_EQ(fpc.status, 0) << fpc.out;
    return exe;
}

void execSql(const fs::path& db, const std::string& sql) {
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
    char* error = nullptr;
    // The SQLite error text is streamed into the failure message; sqlite3_free accepts the null it
    // holds on success.
    EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(handle);
}

std::vector<std::string> queryRows(const fs::path& db, const std::string& sql) {
    std::vector<std::string> result;
    sqlite3* handle = nullptr;
    // A database that cannot be opened gives no rows at all, with no error row.
    if (sqlite3_open(db.c_str(), &handle) != SQLITE_OK) return result;
    sqlite3_stmt* stmt = nullptr;
    // Only the first statement of sql is prepared and stepped.
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK) {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
                if (i) row += "|";
                const auto* text = sqlite3_column_text(stmt, i);
                // A row holding 1, NULL and x becomes "1|null|x".
                row += text ? reinterpret_cast<const char*>(text) : "null";
            }
            result.push_back(row);
        }
    } else {
        // A query that fails to prepare yields the single row "error: " plus SQLite's message, so
        // a comparison of rows shows why it failed.
        result.push_back(std::string("error: ") + sqlite3_errmsg(handle));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return result;
}

}  // namespace wf::test
