/*
 * Checks three connection-string helpers: parsing into ordered key/value pairs, masking of
 * password values, and translating a provider-style string into a backend plus a target such as a
 * file path, an ODBC driver string or an error text. Translation gets fakeDriver as its driver
 * lookup, so every driver name in an expected target comes from that function. The tables report a
 * failing row with its input through SCOPED_TRACE or a streamed message.
 */
#include <gtest/gtest.h>

#include "dbaccess/connection_string.h"

namespace wf::db {
namespace {

// Maps four exact hints to driver names and returns an empty string for any other hint.
// Translation uses what it returns in the Driver entry, and an empty result leads to a "No ...
// driver" error. The Oracle row in the table fails this way.
std::string fakeDriver(std::string_view hint) {
    if (hint == "FreeTDS") return "FreeTDS";
    if (hint == "MariaDB") return "MariaDB Unicode";
    if (hint == "PostgreSQL Unicode") return "PostgreSQL Unicode";
    if (hint == "Oracle 19") return "Oracle 19 ODBC driver";
    return {};
}

// The input shows each parsing rule. Blanks around keys and values are trimmed. A doubled double
// quote stands for one quote, and a semicolon inside quotes or braces stays in the value. A
// doubled single quote stands for one. A key without '=' still forms a pair, and the trailing ';'
// adds none, so five pairs result.
TEST(ConnectionString, ParsesQuotesBracesAndBlanks) {
    auto pairs = parseConnectionString(
        " Provider = SQLOLEDB.1 ;Password=\"a;b\"\"c\";Driver={My Driver; v2};User ID='o''neil';Flag;");
    ASSERT_EQ(pairs.size(), 5u);
    EXPECT_EQ(pairs[0].key, "Provider");
    EXPECT_EQ(pairs[0].value, "SQLOLEDB.1");
    EXPECT_EQ(pairs[1].value, "a;b\"c");
    EXPECT_EQ(pairs[2].value, "My Driver; v2");
    EXPECT_EQ(pairs[3].value, "o'neil");
    EXPECT_EQ(pairs[4].key, "Flag");
    // connStrValue takes alternative keys. It finds "User ID" through the lower-case "user id", so
    // the key match ignores case.
    EXPECT_EQ(connStrValue(pairs, {"uid", "user id"}), "o'neil");
    // An unclosed quote throws DbError instead of returning the pairs read so far.
    EXPECT_THROW(parseConnectionString("Password=\"open"), DbError);
}

// Only a password value changes, and it changes whole, quotes or braces included. Everything else
// keeps its spelling and spacing, as the "PWD = {a b} " row shows. A string that cannot be parsed
// is still masked. A connection string nested in a quoted value keeps its quotes and has only its
// own password masked.
TEST(ConnectionString, MasksEveryPasswordForm) {
    const std::pair<const char*, const char*> cases[] = {
        {"Provider=SQLOLEDB;Password=s3cret;User ID=sa", "Provider=SQLOLEDB;Password=***;User ID=sa"},
        {"Driver={MariaDB};PWD=\"x;y\";UID=root", "Driver={MariaDB};PWD=***;UID=root"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=p", "Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=***"},
        {"Provider=SQLite;Data Source=a.db", "Provider=SQLite;Data Source=a.db"},
        {"Flag;PWD = {a b} ;Server=x", "Flag;PWD = *** ;Server=x"},
        {"pwd=abc;Password=\"unclosed", "pwd=***;Password=***"},  // unparsable: masked crudely
        {"Driver={X};UID=a;PASSWD=s3cret", "Driver={X};UID=a;PASSWD=***"},
        // A connection string inside a value keeps its form, only its password is masked.
        {"Provider=MSDASQL;Extended Properties=\"DSN=shop;UID=a;PWD=s3cret\";Mode=1",
         "Provider=MSDASQL;Extended Properties=\"DSN=shop;UID=a;PWD=***\";Mode=1"},
        {"Provider=MSDASQL;Extended Properties='PASSWORD=x'", "Provider=MSDASQL;Extended Properties='PASSWORD=***'"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(maskPasswords(in), out) << in;
}

TEST(ConnectionString, TranslationTable) {
    struct Case {
        const char* in;
        Backend backend;
        const char* target;  // or the start of the error text
    };
    const Case cases[] = {
        {"Provider=SQLite;Data Source=/data/demo.db", Backend::Sqlite, "/data/demo.db"},
        {"Provider=Replay;Data Source=x.replay", Backend::Replay, "x.replay"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=c:\\a.mdb", Backend::Access, "c:\\a.mdb"},
        {"Provider=SQLOLEDB.1;Password=p w;User ID=sa;Initial Catalog=Sales;Data Source=127.0.0.1,1533",
         Backend::Odbc,
         "Driver=FreeTDS;Server=127.0.0.1;Port=1533;Database=Sales;UID=sa;PWD={p w};TDS_Version=7.4;ClientCharset=UTF-8"},
        {"Provider=SQLNCLI10;Server=db1;Database=Sales;Integrated Security=SSPI", Backend::Odbc,
         "Driver=FreeTDS;Server=db1;Database=Sales;TDS_Version=7.4;ClientCharset=UTF-8"},
        {"Provider=MySQLProv;Location=h;Data Source=shop;User Id=u;Password=p", Backend::Odbc,
         "Driver={MariaDB Unicode};Server=h;Database=shop;UID=u;PWD=p;CHARSET=utf8mb4"},
        {"Driver={MySQL ODBC 3.51 Driver};Server=h;Database=shop", Backend::Odbc,
         "Driver={MariaDB Unicode};Server=h;Database=shop"},
        {"Provider=MSDASQL;Driver={PostgreSQL Unicode};Server=h", Backend::Odbc,
         "Driver={PostgreSQL Unicode};Server=h"},
        {"Provider=MSDAORA.1;Data Source=orcl;User ID=scott;Password=tiger", Backend::None,
         "No Oracle ODBC driver named \"Oracle\""},
        {"Provider=Nonsense;Data Source=x", Backend::None, "No database driver here serves"},
        {"Provider=SQLite", Backend::None, "The connection string names no database file"},
        {"", Backend::None, "The connection string is empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        auto t = translateConnectionString(c.in, ConnectOptions{}, &fakeDriver);
        EXPECT_EQ(t.backend, c.backend);
        // rfind(target, 0) == 0 is a prefix test, so an error row only fixes how the message
        // begins.
        if (c.backend == Backend::None) EXPECT_EQ(t.error.rfind(c.target, 0), 0u) << t.error;
        else EXPECT_EQ(t.target, c.target);
    }
    // Naming a driver in the options lets fakeDriver resolve it. The Data Source then goes into
    // DBQ instead of the error seen with the default options.
    ConnectOptions oracle;
    oracle.oracleOdbcDriver = "Oracle 19";
    EXPECT_EQ(translateConnectionString("Provider=OraOLEDB.Oracle;Data Source=orcl;User ID=scott", oracle, &fakeDriver).target,
              "Driver={Oracle 19 ODBC driver};DBQ=orcl;UID=scott");
}

}  // namespace
}  // namespace wf::db
