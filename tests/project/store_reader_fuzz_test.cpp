// Damaged store files of every kind, made by random mutations of good ones: reading never crashes,
// and a file that does not read is kept aside byte for byte. Bounded and seeded, so it runs the same
// few thousand cases every time in a few seconds.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"
#include "schema/stores/data_type_map.h"
#include "schema/stores/enum_persist.h"
#include "schema/stores/property_persist.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

namespace fs = std::filesystem;

std::string mutate(std::string bytes, std::mt19937& random) {
    const int edits = 1 + static_cast<int>(random() % 4);
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        const size_t at = random() % bytes.size();
        switch (random() % 6) {
            case 0: bytes[at] = static_cast<char>(random() % 256); break;      // any byte
            case 1: bytes.erase(at, 1 + random() % 16); break;                  // a gap
            case 2: bytes.resize(at); break;                                    // truncated
            case 3: bytes.insert(at, bytes.substr(at, random() % 64)); break;  // repeated piece
            case 4: bytes.insert(at, std::string(1 + random() % 3, "<>&\"'/="[random() % 7])); break;
            default: bytes.insert(at, "\xEF\xBB\xBF\xFF\x80"); break;          // foreign encodings
        }
    }
    return bytes;
}

TEST(StoreReaderFuzz, MutatedFilesOfEveryStoreNeverCrashTheReaders) {
    test::TempDir dir;
    // One good file of each store, written by the stores themselves.
    {
        TDBSetting settings(dir / "DBConfig.xml");
        settings.AddDBSetting("Sales", "Provider=SQLite;Data Source=销售.db", TDatabaseType::SQLite);
        settings.AddDBSetting("a b", "Provider=SQLOLEDB;Password=x", TDatabaseType::MsSqlServer);
        TAppGenerateSetups projects(dir / "wrenforge.prjs");
        projects.NewProject().SetConnName("Sales");
        TPropertyPersist store("Sales", dir / "PropertyPersist.xml");
        store.SaveChildRelations("Order Lines", {{"Lines", "OrderId", "Id"}});
        TCustomerPersist enums(dir / "EnumPersist.xml");
        enums.SaveEnumValues({"男", "女"}, "Sex");
        TDataTypeMap map(TDatabaseType::SQLite, dir / "DataTypeMapClasses.xml");
        map.SetDataType("decimal", "TFloatF");
    }
    const char* files[] = {"DBConfig.xml", "wrenforge.prjs", "PropertyPersist.xml", "EnumPersist.xml",
                           "DataTypeMapClasses.xml"};
    std::map<std::string, std::string> seeds;
    for (const char* file : files) seeds[file] = test::readBytes(dir / file);

    std::mt19937 random(28);
    for (int round = 0; round < 600; ++round) {
        for (const char* file : files) {
            const std::string damaged = mutate(seeds[file], random);
            const fs::path path = dir / file;
            test::writeBytes(path, damaged);
            fs::remove(fs::path(path.string() + ".corrupt"));
            std::string message;
            switch (file[0]) {
                case 'D':
                    message = file[1] == 'B' ? TDBSetting(path).LoadMessage()
                                             : TDataTypeMap(TDatabaseType::SQLite, path).LoadMessage();
                    break;
                case 'w': message = TAppGenerateSetups(path).LastLoadError(); break;
                case 'P': message = TPropertyPersist("Sales", path).LoadResult().message; break;
                default: message = TCustomerPersist(path).LoadResult().message;
            }
            if (message.find("kept as") != std::string::npos) {
                ASSERT_EQ(test::readBytes(fs::path(path.string() + ".corrupt")), damaged) << file;
            }
        }
    }
}

}  // namespace
}  // namespace wf
