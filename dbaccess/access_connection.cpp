// Connections to Microsoft Access files. The file is read through its own catalogue (libmdb):
// opening proves it is an Access database, and the connection lists its tables and saved queries
// and names the file for the schema reader. Statements are not run on these files here.
#include "dbaccess/access_catalog_mdb.h"
#include "dbaccess/backends.h"
#include "dbaccess/connection_string.h"

namespace wf::db {

namespace {

constexpr const char* kNoStatements =
    "Statements cannot be run on Microsoft Access files here; only their tables, queries and columns are read.";

class AccessConnection : public Connection {
public:
    AccessConnection(std::string file, std::string connStr) : file_(std::move(file)), connStr_(std::move(connStr)) {
        try {
            const auto pairs = parseConnectionString(connStr_);
            provider_ = connStrValue(pairs, {"Provider"});
            if (provider_.empty()) provider_ = connStrValue(pairs, {"Driver"});
        } catch (const DbError&) {
            // The string was translated already, so it parses; a provider name is only informative.
        }
    }

    void open() override {
        if (!catalog_) catalog_ = OpenMdbCatalog(file_);
    }
    void close() override { catalog_.reset(); }
    bool isOpen() const override { return catalog_ != nullptr; }
    void setCommandTimeout(int seconds) override { timeout_ = seconds; }
    int commandTimeout() const override { return timeout_; }

    long long execute(std::string_view, const Params&) override { throw DbError(kNoStatements); }
    ResultSet query(std::string_view, const Params&) override { throw DbError(kNoStatements); }
    void beginTransaction() override { throw DbError(kNoStatements); }
    void commit() override { throw DbError(kNoStatements); }
    void rollback() override { throw DbError(kNoStatements); }
    bool inTransaction() const override { return false; }

    std::string providerName() const override { return provider_; }
    std::string defaultDatabase() override { return {}; }
    std::string property(std::string_view name) override {
        if (name == "Data Source" || name == "Data Source Name") return file_;
        return {};
    }
    std::vector<std::string> tableNames() override {
        if (!catalog_) throw DbError("The connection is not open.");
        std::vector<std::string> names;
        for (const wf::AccessObject& object : catalog_->objects()) names.push_back(object.name);
        return names;
    }
    ResultSet schema(SchemaRowset, const Restrictions&) override {
        throw DbError("Microsoft Access files answer no schema rowsets here; their catalogue is read directly.");
    }
    const std::string& connectionString() const override { return connStr_; }

private:
    std::string file_, connStr_, provider_;
    std::unique_ptr<wf::AccessCatalog> catalog_;
    int timeout_ = 5;
};

}  // namespace

std::unique_ptr<Connection> createAccessConnection(const std::string& file, const std::string& connStr) {
    return std::make_unique<AccessConnection>(file, connStr);
}

}  // namespace wf::db
