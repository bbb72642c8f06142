/*
 * Tests the enum store, which keeps lists of strings under case-insensitive keys in one XML file.
 * Each test builds a TCustomerPersist on a file in its own temp directory and saves through it. It
 * then checks the file bytes against a golden, or reads them back through a second instance.
 * Failed loads leave the caller's list as it was. A foreign or corrupt file is set aside when the
 * store is built, and a batch holds writes back until it is destroyed.
 */
#include <gtest/gtest.h>

#include "base/file_io.h"
#include "schema/stores/enum_persist.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

using List = std::vector<std::string>;

// Members are built in declaration order: the temp directory exists before the file path is formed
// from it, and the path exists before the store opens it.
class EnumStore : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path file = dir / "EnumPersist.xml";
    TCustomerPersist store{file};
};

TEST_F(EnumStore, WritesTheFileLayoutAndReadsItBack) {
    // The golden records several cases in one file: values with spaces, non-ASCII keys and values,
    // a list holding one empty string, and a key that is not an XML name.
    ASSERT_TRUE(store.SaveEnumValues({"a b", "c"}, "Sizes"));
    ASSERT_TRUE(store.SaveEnumValues({"男", "女"}, "性别"));
    ASSERT_TRUE(store.SaveEnumValues({""}, "Empty"));
    ASSERT_TRUE(store.SaveEnumValues({"x"}, "Two Words"));  // not an XML name: encoded reversibly
    EXPECT_TRUE(test::matchesGolden(test::readBytes(file), "schema/EnumPersist.xml"));

    // A second instance, reached through a differently spelled path, reads what the first one
    // wrote to disk.
    TCustomerPersist fresh(dir / "sub" / ".." / "EnumPersist.xml");
    // Seeded with "stale", so the check below shows that loading replaces the list rather than
    // appending to it.
    List values{"stale"};
    // "SIZES" finds the key saved as "Sizes", because lookup ignores case.
    ASSERT_TRUE(fresh.LoadEnumValues(values, "SIZES"));
    EXPECT_EQ(values, (List{"a b", "c"}));
    ASSERT_TRUE(fresh.LoadEnumValues(values, "Empty"));
    EXPECT_EQ(values, (List{""}));
    ASSERT_TRUE(fresh.LoadEnumValues(values, "Two Words"));
    EXPECT_EQ(values, (List{"x"}));
    // ListEnumKeys appends. "first" stays in front, and the stored keys follow in the order they
    // were saved.
    List keys{"first"};
    EXPECT_TRUE(fresh.ListEnumKeys(keys));
    EXPECT_EQ(keys, (List{"first", "Sizes", "性别", "Empty", "Two Words"}));
}

// The second save overwrites the values, but the key keeps its first spelling, so the store lists
// one "Colour" and loads "2".
TEST_F(EnumStore, CaseOnlyDifferenceUpdatesTheStoredKey) {
    store.SaveEnumValues({"1"}, "Colour");
    store.SaveEnumValues({"2"}, "COLOUR");
    List keys;
    store.ListEnumKeys(keys);
    EXPECT_EQ(keys, (List{"Colour"}));
    List values;
    store.LoadEnumValues(values, "colour");
    EXPECT_EQ(values, (List{"2"}));
}

TEST_F(EnumStore, MissingThingsAndDeletes) {
    List keys{"kept"};
    EXPECT_TRUE(store.ListEnumKeys(keys));  // appends to what the list held
    List values{"untouched"};
    // An unknown key reports false and leaves the list untouched.
    EXPECT_FALSE(store.LoadEnumValues(values, "Nope"));
    EXPECT_EQ(values, (List{"untouched"}));
    EXPECT_FALSE(store.DeleteEnumKey("Nope"));

    store.SaveEnumValues({"a"}, "K");
    // The delete matches "k" to "K" and empties the store, so listing into an empty list then
    // reports false.
    EXPECT_TRUE(store.DeleteEnumKey("k"));
    List after;
    EXPECT_FALSE(store.ListEnumKeys(after));
    EXPECT_FALSE(store.LoadEnumValues(values, "K"));
}

// "other" collides with "Other" regardless of case, so renaming onto it fails. Renaming a missing
// key fails as well.
TEST_F(EnumStore, RenameKeepsTheTextsAndRefusesBadTargets) {
    store.SaveEnumValues({"a", "b"}, "Old");
    store.SaveEnumValues({"z"}, "Other");
    EXPECT_FALSE(store.RenameEnumKey("New", "Missing"));
    EXPECT_FALSE(store.RenameEnumKey("other", "Old"));
    // The source key is matched without regard to case, and its values move to the new key.
    EXPECT_TRUE(store.RenameEnumKey("New", "old"));

    List values;
    EXPECT_TRUE(store.LoadEnumValues(values, "New"));
    EXPECT_EQ(values, (List{"a", "b"}));
    EXPECT_FALSE(store.LoadEnumValues(values, "Old"));
    EXPECT_TRUE(store.LoadEnumValues(values, "Other"));
    EXPECT_EQ(values, (List{"z"}));
    // "Old" appears nowhere in the file, so the rename replaced the element rather than copying
    // it.
    EXPECT_EQ(readGbText(file).find("Old"), std::string::npos);
}

// A file that is not ours is kept aside whole and said so; the store starts afresh.
TEST_F(EnumStore, AForeignRootIsKeptAsideWithAMessage) {
    test::TempDir other;
    writeGbText(other / "EnumPersist.xml", "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Something/>\n");
    const std::string foreign = test::readBytes(other / "EnumPersist.xml");
    TCustomerPersist s(other / "EnumPersist.xml");
    // Construction has already judged the file: the status is Corrupt, and the message names the
    // unexpected root.
    EXPECT_EQ(s.LoadResult().status, xml::Document::LoadStatus::Corrupt);
    EXPECT_NE(s.LoadResult().message.find("EnumPersist.xml could not be read (it holds <Something>"), std::string::npos)
        << s.LoadResult().message;
    // The backup holds the foreign file byte for byte.
    EXPECT_EQ(test::readBytes(s.LoadResult().backup), foreign);
    EXPECT_TRUE(s.SaveEnumValues({"a"}, "K"));
    List values;
    EXPECT_TRUE(s.LoadEnumValues(values, "K"));
    EXPECT_EQ(values, List{"a"});
}

TEST_F(EnumStore, CorruptFileIsKeptAsideAndABatchWritesOnce) {
    test::TempDir other;
    // The XML is truncated, so it cannot be parsed.
    test::writeBytes(other / "EnumPersist.xml", "<AllUserEnumKeys><");
    TCustomerPersist s(other / "EnumPersist.xml");
    EXPECT_EQ(s.LoadResult().status, xml::Document::LoadStatus::Corrupt);
    // The baseline is taken after construction, so only writes made by the batch are counted.
    const auto before = s.WriteCount();
    {
        // Saves inside this scope are held back. Destroying the batch at the closing brace writes
        // once, so 20 saves add exactly one write.
        XmlBatch batch = s.Batch();
        for (int i = 0; i < 20; ++i) s.SaveEnumValues({std::to_string(i)}, "K" + std::to_string(i));
    }
    EXPECT_EQ(s.WriteCount(), before + 1);
    EXPECT_EQ(test::readBytes(s.LoadResult().backup), "<AllUserEnumKeys><");
}

}  // namespace
}  // namespace wf
