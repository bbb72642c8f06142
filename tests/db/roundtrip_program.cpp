/*
 * Runs the command line and compiled programs through the shell for the database tests. shell
 * sends combined output to dir/out.txt and reads it back, cli prefixes the workbench binary with
 * its own data folder, buildRoundTrip generates entity units and compiles a Pascal program against
 * them, and runRoundTrip runs that program and compares the table's rows. Each command overwrites
 * out.txt, so a result must be read before the next call.
 */
#include "tests/db/roundtrip_program.h"

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/fpc_compile.h"

namespace wf::test {

namespace fs = std::filesystem;

std::string shellQuoted(const std::string& text) {
    std::string result = "'";
    // Each single quote becomes '\'' (close, escaped quote, reopen): it's gives 'it'\''s'.
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

ShellRun shell(const TempDir& dir, const std::string& command) {
    const std::string out = (dir / "out.txt").string();
    // std::system returns a wait status; WEXITSTATUS is used only after a normal exit, and -1
    // stands for death by a signal.
    const int raw = std::system((command + " >" + shellQuoted(out) + " 2>&1").c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readBytes(out)};
}

ShellRun cli(const TempDir& dir, const std::string& args) {
    return shell(dir, shellQuoted(WF_CLI_PATH) + " --data-dir " + shellQuoted((dir / "data").string()) + " " + args);
}

fs::path buildRoundTrip(const TempDir& dir, const std::string& project, const std::string& program,
                        std::string* generated) {
    // Failures are recorded with EXPECT, not ASSERT, so fpc still runs and both outputs appear in
    // the report.
    const ShellRun gen = cli(dir, "generate " + project + " --out " + shellQuoted((dir / "src").string()) +
                                      " --what entities");
    EXPECT_EQ(gen.status, 0) << gen.out;
    if (generated) *generated = gen.out;
    const fs::path root = sourceDir();
    const fs::path pascal = root / "tests" / "e2e" / "pascal";
    fs::create_directories(dir / "units");
    // The executable is named after the program's stem, inside dir: entity_roundtrip.lpr gives
    // dir/entity_roundtrip.
    const fs::path exe = dir / fs::path(program).stem();
    // Delphi mode; -Fu adds the runtime unit folders and dir/src to the search path, -FU writes
    // compiled units to dir/units created above, and -o names the executable.
    const ShellRun fpc = shell(dir, "fpc -Mdelphi -l- -vew" + fpcUnitDirArgs(generatedCodeUnitDirs()) + " -Fu" +
                                        shellQuoted((dir / "src").string()) + " -FU" +
                                        shellQuoted((dir / "units").string()) + " -o" + shellQuoted(exe.string()) +
                                        " " + shellQuoted((pascal / program).string()));
    EXPECT_EQ(fpc.status, 0) << fpc.out;
    return gen.status == 0 && fpc.status == 0 ? exe : fs::path();
}

std::vector<std::string> rows(db::Connection& conn, const std::string& sql) {
    std::vector<std::string> result;
    const db::ResultSet rs = conn.query(sql);
    // Columns are joined with "|" and NULL is written as "null", e.g. "1|changed|M|null".
    for (size_t r = 0; r < rs.rowCount(); ++r) {
        std::string row;
        for (size_t c = 0; c < rs.columnCount(); ++c)
            row += (c ? "|" : "") + (rs.at(r, c).isNull() ? std::string("null") : rs.at(r, c).asString());
        result.push_back(row);
    }
    return result;
}

// The program receives the connection string, table and column as arguments. Its output must hold
// the line "keys <keys>" and "loaded first", and the check query must then return exactly the
// expected rows, in order.
void runRoundTrip(const TempDir& dir, const fs::path& exe, const std::string& connStr, db::Connection& conn,
                  const RoundTripCase& c) {
    SCOPED_TRACE(c.table);
    const ShellRun run = shell(dir, shellQuoted(exe.string()) + " " + shellQuoted(connStr) + " " +
                                        shellQuoted(c.table) + " " + shellQuoted(c.column));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("keys " + c.keys + "\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("loaded first\n"), std::string::npos) << run.out;
    EXPECT_EQ(rows(conn, c.check), c.remaining);
}

}  // namespace wf::test
