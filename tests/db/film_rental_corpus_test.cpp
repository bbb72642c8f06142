// The film rental shop of the sample-schema corpus on the private MariaDB and PostgreSQL servers
// (on PostgreSQL also a second schema keyed into the first): read from the server, generated with
// every relation its foreign keys propose accepted, and checked (compiled, every form loaded).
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

// schemaOption: the command line's --schema, empty for the connection's own schema; accepted: ids
// that --accept must report.
// Two keys from film to language, a tree of stores and staff referring to each other.
const std::vector<std::string> kRentalProposals = {"lookup:film.language_id", "lookup:film.original_language_id",
                                                   "lookup:staff.store_id", "lookup:store.manager_staff_id",
                                                   "detail:film/film_actor"};

void generateWithEveryProposalAndCheck(const std::string& kind, const std::string& connStr,
                                       const std::string& schemaOption = {},
                                       const std::vector<std::string>& accepted = kRentalProposals) {
    TempDir dir;
    const std::string schema = schemaOption.empty() ? "" : " --schema " + schemaOption;
    ASSERT_EQ(cli(dir, "datasources add --name Rental_DB --kind " + kind + " --connstr " + shellQuoted(connStr)).status, 0);
    ASSERT_EQ(cli(dir, "projects add --path " + shellQuoted((dir / "apps").string()) + " --name Rental --datasource Rental_DB")
                  .status,
              0);
    const ShellRun run = cli(dir, "relations Rental --accept" + schema);
    ASSERT_EQ(run.status, 0) << run.out;
    for (const std::string& id : accepted)
        EXPECT_NE(run.out.find("accepted " + id), std::string::npos) << id << "\n" << run.out;
    const ShellRun generated = cli(dir, "generate Rental --out " + shellQuoted((dir / "src").string()) + schema);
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
    // The shop's reports in a second schema, keyed into the first.
    for (const char* sql : {"CREATE SCHEMA reporting",
                            "CREATE TABLE reporting.report (report_id SERIAL PRIMARY KEY, title VARCHAR(60) NOT NULL)",
                            "CREATE TABLE reporting.report_line (line_id SERIAL PRIMARY KEY, report_id INTEGER NOT NULL "
                            "REFERENCES reporting.report, store_id INTEGER REFERENCES public.store, amount NUMERIC(9,2))"})
        rental->execute(sql);
    const std::string connStr = "Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=" +
                                std::to_string(server.port()) + ";Database=rental;Uid=postgres;Pwd=";
    generateWithEveryProposalAndCheck("PostgreSQL", connStr);
    generateWithEveryProposalAndCheck("PostgreSQL", connStr, "reporting",
                                      {"lookup:report_line.report_id", "detail:report/report_line"});
}

}  // namespace
}  // namespace wf
