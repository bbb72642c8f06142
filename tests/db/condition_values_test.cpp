// The runtime's conditions on MariaDB and PostgreSQL: the program tests/e2e/pascal/condition_values,
// compiled with the runtime by Free Pascal, matches a quote-backslash value with SQL after it (also
// behind a GBK character whose second byte is a backslash) and the wildcards % and _ as text, by
// equality, between and like, literal and with parameters, on a private server.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dbaccess/db_access.h"
#include "tests/db/mariadb_server.h"
#include "tests/db/postgres_server.h"
#include "tests/support/fpc_compile.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

std::string quoted(const std::string& text) {
    std::string result = "'";
    for (char c : text) result += (c == '\'') ? std::string("'\\''") : std::string(1, c);
    return result + "'";
}

struct ShellRun {
    int status;
    std::string out;
};

ShellRun shell(const test::TempDir& dir, const std::string& command) {
    const std::string out = (dir / "out.txt").string();
    const int raw = std::system((command + " >" + quoted(out) + " 2>&1").c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, test::readBytes(out)};
}

// Compiles the program once per test; runs it on the connection string; every row is still there.
void runConditionValues(const std::string& connStr, db::Connection& conn, const std::string& table) {
    test::TempDir dir;
    const fs::path root = test::sourceDir();
    fs::create_directories(dir / "units");
    const fs::path exe = dir / "condition_values";
    const ShellRun fpc = shell(dir, "fpc -Mdelphi -l- -vew" + test::fpcUnitDirArgs(test::generatedCodeUnitDirs()) +
                                        " -Fu" + quoted((root / "persistence" / "tests").string()) + " -FU" +
                                        quoted((dir / "units").string()) + " -o" + quoted(exe.string()) + " " +
                                        quoted((root / "tests" / "e2e" / "pascal" / "condition_values.lpr").string()));
    ASSERT_EQ(fpc.status, 0) << fpc.out;
    const ShellRun run = shell(dir, quoted(exe.string()) + " " + quoted(connStr));
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("done\n"), std::string::npos) << run.out;
    // Nothing the values carried ran: the seven rows are all there.
    EXPECT_EQ(conn.query("select count(*) from " + table).at(0, 0).asString(), "7");
}

TEST(MySqlConditionValues, ValuesAreMatchedAsTextOnMariaDb) {
    test::MariaDbServer server;
    auto admin = db::openConnection(server.connectionString());
    admin->execute("CREATE DATABASE cases CHARACTER SET utf8mb4");
    auto cases = db::openConnection(server.connectionString("cases"));
    cases->execute(
        "CREATE TABLE Item (ID integer primary key auto_increment, Code varchar(10), Name varchar(40) not null, "
        "Price double, Qty integer, Active boolean, Made datetime(3), `Order Date` datetime, Raw blob, Photo blob)");
    runConditionValues("Provider=MySQLProv;Location=127.0.0.1;Port=" + std::to_string(server.port()) +
                           ";Data Source=cases;User ID=root",
                       *cases, "Item");
}

TEST(PostgresConditionValues, ValuesAreMatchedAsTextOnPostgreSQL) {
    test::PostgresServer server;
    db::openConnection(server.connectionString())->execute("CREATE DATABASE cases ENCODING 'UTF8'");
    auto cases = db::openConnection(server.connectionString("cases"));
    cases->execute(
        "CREATE TABLE \"Item\" (\"ID\" serial primary key, \"Code\" varchar(10), \"Name\" varchar(40) not null, "
        "\"Price\" double precision, \"Qty\" integer, \"Active\" boolean, \"Made\" timestamp(3), \"Order Date\" timestamp, "
        "\"Raw\" bytea, \"Photo\" bytea)");
    runConditionValues("Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" + std::to_string(server.port()) +
                           ";Database=cases;Uid=postgres;Pwd=",
                       *cases, "\"Item\"");
}

}  // namespace
}  // namespace wf
