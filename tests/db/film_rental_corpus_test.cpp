// The film rental shop of the sample-schema corpus on the private MariaDB and PostgreSQL servers:
// read from the server, generated with every relation its foreign keys propose accepted, and
// checked (compiled, every form loaded).
#include <gtest/gtest.h>

#include <sstream>

#include "tests/db/mariadb_server.h"
#include "tests/db/postgres_server.h"
#include "tests/db/roundtrip_program.h"

namespace wf {
namespace {

using namespace test;

// The corpus script as statements, its AUTO_KEY written as the server's generated key.
std::vector<std::string> filmRentalStatements(const std::string& autoKey) {
    std::istringstream lines(readBytes(fixture("corpus/film_rental.sql")));
    std::string text;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("--", 0) != 0) text += line + "\n";
    for (size_t at; (at = text.find("AUTO_KEY")) != std::string::npos;) text.replace(at, 8, autoKey);
    std::vector<std::string> statements;
    for (size_t start = 0, end; (end = text.find(";\n", start)) != std::string::npos; start = end + 2)
        statements.push_back(text.substr(start, end - start));
    return statements;
}

void generateWithEveryProposalAndCheck(const std::string& kind, const std::string& connStr) {
    TempDir dir;
    ASSERT_EQ(cli(dir, "datasources add --name Rental_DB --kind " + kind + " --connstr " + shellQuoted(connStr)).status, 0);
    ASSERT_EQ(cli(dir, "projects add --path " + shellQuoted((dir / "apps").string()) + " --name Rental --datasource Rental_DB")
                  .status,
              0);
    const ShellRun accepted = cli(dir, "relations Rental --accept");
    ASSERT_EQ(accepted.status, 0) << accepted.out;
    // Two keys from film to language, a tree of stores and staff referring to each other.
    for (const char* id : {"accepted lookup:film.language_id", "accepted lookup:film.original_language_id",
                           "accepted lookup:staff.store_id", "accepted lookup:store.manager_staff_id",
                           "accepted detail:film/film_actor"})
        EXPECT_NE(accepted.out.find(id), std::string::npos) << id << "\n" << accepted.out;
    const ShellRun generated = cli(dir, "generate Rental --out " + shellQuoted((dir / "src").string()));
    ASSERT_EQ(generated.status, 0) << generated.out;
    const ShellRun checked = cli(dir, "check " + shellQuoted((dir / "src").string()));
    EXPECT_EQ(checked.status, 0) << checked.out;
    EXPECT_NE(checked.out.find("Rental.dpr: 编译通过."), std::string::npos) << checked.out;
}

TEST(FilmRentalCorpus, EveryProposalAcceptedCompilesAndLoadsOnMariaDb) {
    MariaDbServer server;
    db::openConnection(server.connectionString())->execute("CREATE DATABASE rental CHARACTER SET utf8mb4");
    auto rental = db::openConnection(server.connectionString("rental"));
    for (const std::string& sql : filmRentalStatements("INT AUTO_INCREMENT PRIMARY KEY")) rental->execute(sql);
    generateWithEveryProposalAndCheck(
        "MySql", "Provider=MySQLProv;Location=127.0.0.1;Port=" + std::to_string(server.port()) + ";Data Source=rental;User ID=root");
}

TEST(FilmRentalCorpus, EveryProposalAcceptedCompilesAndLoadsOnPostgreSQL) {
    PostgresServer server;
    db::openConnection(server.connectionString())->execute("CREATE DATABASE rental ENCODING 'UTF8'");
    auto rental = db::openConnection(server.connectionString("rental"));
    for (const std::string& sql : filmRentalStatements("SERIAL PRIMARY KEY")) rental->execute(sql);
    generateWithEveryProposalAndCheck("PostgreSQL", "Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" +
                                                        std::to_string(server.port()) + ";Database=rental;Uid=postgres;Pwd=");
}

}  // namespace
}  // namespace wf
