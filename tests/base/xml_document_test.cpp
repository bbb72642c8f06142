/*
 * Tests the XML document wrapper: writing, reading, and the name and value encodings that let any
 * string survive a save and a load in GB2312. The write tests build a tree with resetRoot,
 * addChild and setAttribute, then either compare toBytes with a golden file or reload the tree
 * through saveFile and loadFile. The read tests feed bytes through loadBytes or loadFile and
 * inspect root(). Element and attribute lookups ignore case. loadFile reports a missing or corrupt
 * file through its status, while loadBytes throws XmlError and keeps the earlier tree.
 */
#include "base/xml_document.h"

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "tests/support/test_support.h"

namespace wf::xml {
namespace {

using test::TempDir;

// The golden comparison checks exact bytes, so this tree covers each escaping case once: markup
// characters and quotes in values, tab and CRLF, a character GB2312 lacks, a bool attribute, an
// empty element, text content, and a child name that starts with a digit and contains a space.
TEST(XmlDocument, WritesTheStoreLayoutByteForByte) {
    Document doc;
    Element root = doc.resetRoot("Projects");
    root.setAttribute("Version", "1");
    Element project = root.addChild("Project");
    project.setAttribute("Name", "客户 & <订单>");
    project.setAttribute("Title", "say \"hi\" it's\tdone\r\n");
    project.setAttribute("Emoji", "a\xF0\x9F\x98\x80z");  // not in GB2312: a character reference
    project.setAttributeBool("AutoRun", true);
    project.addChild("Empty");
    project.addChild("Note").setText("x < y");
    root.addChild("1st table");
    EXPECT_TRUE(test::matchesGolden(doc.toBytes(), "base/xml_document.xml"));
}

TEST(XmlDocument, EmptyDocumentWritesOnlyTheDeclaration) {
    // A document with no root writes only the declaration, ending in CRLF. The declared encoding
    // is GB2312.
    EXPECT_EQ(Document().toBytes(), "<?xml version=\"1.0\" encoding=\"GB2312\"?>\r\n");
}

// The same GB2312 body reads back the same names and values under three different declarations, so
// the encoding named in the declaration is not used to decode.
TEST(XmlDocument, ReadsGb2312WhateverTheDeclarationSays) {
    for (const char* declared : {"UTF-8", "GB2312", "ISO-8859-1"}) {
        // utf8ToGb turns the body into real GB2312 bytes. The expectations below stay UTF-8
        // literals because the read API returns UTF-8.
        const std::string bytes = "<?xml version=\"1.0\" encoding=\"" + std::string(declared) + "\"?>\r\n" +
                                  utf8ToGb("<客户 名称=\"张三\"><地址>北京</地址></客户>\r\n");
        Document doc;
        doc.loadBytes(bytes);
        ASSERT_TRUE(doc.root()) << declared;
        EXPECT_EQ(doc.root().name(), "客户");
        EXPECT_EQ(doc.root().attribute("名称"), "张三");
        EXPECT_EQ(doc.root().findChild("地址").text(), "北京");
    }
    Document withBom;  // only a byte-order mark makes the bytes UTF-8
    // After the BOM the body is UTF-8 source text, and the GB2312 declaration does not override
    // the mark.
    withBom.loadBytes("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"GB2312\"?><客户 名称=\"张三\"/>");
    EXPECT_EQ(withBom.root().attribute("名称"), "张三");
}

// Each value goes into both an attribute and the text of its own element, so one save and load
// checks both escaping paths. The values cover empty text, edge blanks, text that looks like an
// entity or a tag, tab/CR/LF, characters outside GB2312, and control bytes including 0x7F.
TEST(XmlDocument, ValuesRoundTripThroughFile) {
    const std::vector<std::string> values = {
        "", "  blanks kept  ", "&amp; is not an entity here", "<tag attr='x'>", "tab\tcr\rlf\n", "中文字符",
        "\xF0\x9F\x98\x80 and \xE2\x82\xAC outside GB2312", "control \x01\x1F\x7F",
    };
    TempDir dir;
    Document doc;
    Element root = doc.resetRoot("Root");
    for (size_t i = 0; i < values.size(); ++i) {
        Element e = root.addChild("Item");
        e.setAttribute("Value", values[i]);
        e.setText(values[i]);
    }
    doc.saveFile(dir / "values.xml");
    Document back;
    ASSERT_EQ(back.loadFile(dir / "values.xml").status, Document::LoadStatus::Loaded);
    // The count is asserted first so that the index loop cannot run past the children if an item
    // was dropped or merged.
    ASSERT_EQ(back.root().childCount(), values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(back.root().child(i).attribute("Value"), values[i]) << i;
        EXPECT_EQ(back.root().child(i).text(), values[i]) << i;
    }
}

// encodeName runs on every element and attribute name when writing. Any string, including empty,
// markup, whitespace, a colon, or text already shaped like an _xHHHH_ escape, must come back
// exactly and still be findable by its own name.
TEST(XmlDocument, HostileNamesRoundTripAndKeepTheFileWellFormed) {
    const std::vector<std::string> names = {
        "Customer",    "my table",   "1st",       "#temp",   "a\"b'c", "x<y>z",    "客户表",
        "\xF0\x9F\x98\x80", "\xE2\x82\xAC", "",  "_x0041_", "_x0001F600_", "_x_", "a:b", "-lead",
        "trail.", "tab\there", "_xZZ_", "_x0041#", "_x00410041 ", "a_x_", "_x0041_x0042_",
    };
    TempDir dir;
    Document doc;
    Element root = doc.resetRoot("Root");
    for (const auto& name : names) {
        Element e = root.addChild(name);
        e.setAttribute(name, "v");  // attribute names are encoded the same way
    }
    doc.saveFile(dir / "names.xml");
    Document back;
    ASSERT_EQ(back.loadFile(dir / "names.xml").status, Document::LoadStatus::Loaded);
    ASSERT_EQ(back.root().childCount(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(back.root().child(i).name(), names[i]) << i;
        // findChild receives the logical name, not the encoded one, and must return the same
        // element whose name() reports it.
        EXPECT_EQ(back.root().findChild(names[i]), back.root().child(i)) << names[i];
        EXPECT_EQ(back.root().child(i).attribute(names[i]), "v") << names[i];
    }
}

// Names that are already valid pass through unchanged. A leading digit or a space becomes _xHHHH_
// with its code point in hex: '1' is 0x31, giving _x0031_st, and a space is 0x20, giving
// my_x0020_table. A code point that needs more than four hex digits uses eight. The empty name
// becomes _x_. An underscore that starts an escape-shaped run is itself written as _x005F_.
// pos_xABCD stays unchanged because no closing underscore follows it.
TEST(XmlDocument, OrdinaryNamesAreWrittenUnchanged) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Customer", "Customer"}, {"客户表", "客户表"},   {"a-b.c_d", "a-b.c_d"},     {"max_x", "max_x"},
        {"1st", "_x0031_st"},     {"my table", "my_x0020_table"}, {"", "_x_"}, {"_x0041_", "_x005F_x0041_"},
        {"\xF0\x9F\x98\x80", "_x0001F600_"}, {"pos_xABCD", "pos_xABCD"},
        {"_x0041#", "_x005F_x0041_x0023_"},
    };
    // Each pair is checked in both directions, so decodeName must exactly invert encodeName on
    // these inputs.
    for (const auto& [logical, encoded] : cases) {
        EXPECT_EQ(encodeName(logical), encoded) << logical;
        EXPECT_EQ(decodeName(encoded), logical) << encoded;
    }
}

TEST(XmlDocument, CorruptFileIsKeptAsideUntouched) {
    TempDir dir;
    const auto file = dir / "PropertyPersist.xml";
    const std::vector<std::string> corrupt = {
        "<?xml version=\"1.0\"?>\r\n<Root><Open></Root>", "not xml at all", "<a>\x81</a>",  // \x81 alone is not GB2312
    };
    for (size_t i = 0; i < corrupt.size(); ++i) {
        test::writeBytes(file, corrupt[i]);
        Document doc;
        const auto result = doc.loadFile(file);
        const std::string suffix = i == 0 ? ".corrupt" : ".corrupt" + std::to_string(i);
        EXPECT_EQ(result.status, Document::LoadStatus::Corrupt);
        EXPECT_EQ(result.backup, dir / ("PropertyPersist.xml" + suffix));
        // The message names both the unreadable file and its backup name.
        EXPECT_NE(result.message.find("PropertyPersist.xml could not be read"), std::string::npos) << result.message;
        EXPECT_NE(result.message.find("kept as PropertyPersist.xml" + suffix), std::string::npos) << result.message;
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_FALSE(doc.root());
    }
    // This check runs after every load so that each backup is shown to survive the later loads
    // byte for byte.
    for (size_t i = 0; i < corrupt.size(); ++i) {
        const std::string suffix = i == 0 ? ".corrupt" : ".corrupt" + std::to_string(i);
        EXPECT_EQ(test::readBytes(dir / ("PropertyPersist.xml" + suffix)), corrupt[i]);
    }
}

// A missing file is not an error. The status is Missing, and the root set by resetRoot is dropped,
// so callers start from an empty document.
TEST(XmlDocument, MissingFileLeavesTheDocumentEmpty) {
    TempDir dir;
    Document doc;
    doc.resetRoot("Old");
    EXPECT_EQ(doc.loadFile(dir / "none.xml").status, Document::LoadStatus::Missing);
    EXPECT_FALSE(doc.root());
}

// loadBytes signals malformed input by throwing, and the tree built before the call survives. The
// old root is therefore replaced only after a successful parse.
TEST(XmlDocument, MalformedBytesRaiseAndKeepTheDocument) {
    Document doc;
    doc.resetRoot("Kept");
    EXPECT_THROW(doc.loadBytes("<a><b></a>"), XmlError);
    EXPECT_EQ(doc.root().name(), "Kept");
}

// The attribute is written as "Flag" and read back as "flag" and "FLAG". true/false are accepted
// in any case, and any integer also converts to bool, with zero false. An integer may carry a sign
// but not a fraction. Anything else yields the fallback: "abc" gives true and -7, and "12" gives
// true and 12.
TEST(XmlElement, TypedAttributeReadsFallBackWhenNotConvertible) {
    struct Case {
        const char* value;
        bool asBool;
        long long asInt;
    };
    const Case cases[] = {
        {"TRUE", true, -7}, {"false", false, -7}, {"0", false, 0}, {"12", true, 12},
        {"-3", true, -3},   {"abc", true, -7},    {"", true, -7},  {"1.5", true, -7},
    };
    Document doc;
    Element e = doc.resetRoot("E");
    for (const auto& c : cases) {
        e.setAttribute("Flag", c.value);
        EXPECT_EQ(e.attributeBool("flag", true), c.asBool) << c.value;
        EXPECT_EQ(e.attributeInt("FLAG", -7), c.asInt) << c.value;
    }
    EXPECT_FALSE(e.attributeBool("Missing", false));
    EXPECT_EQ(e.attributeInt("Missing", 42), 42);
    EXPECT_EQ(e.attribute("Missing", "dflt"), "dflt");
}

// Reading a record in one walk finds what single lookups find: the first of two names that
// differ in case, escaped names decoded, conversions with their fallbacks.
TEST(XmlElement, AttributeValuesInOneWalkMatchSingleLookups) {
    Document doc;
    doc.loadBytes("<E b=\"TRUE\" A=\"x\" a=\"y\" _x0031_st=\"7\" n=\"abc\"/>");
    const Element e = doc.root();
    // Results are indexed in the order the names were requested. "a" finds A="x" because A comes
    // first in document order. "1st" matches the stored _x0031_st.
    const Element::Values v = e.attributeValues({"a", "B", "1st", "N", "missing"});
    EXPECT_EQ(v.text(0), e.attribute("a"));
    EXPECT_EQ(v.text(0), "x");
    EXPECT_TRUE(v.boolean(1, false));
    EXPECT_EQ(v.integer(2, 0), 7);
    EXPECT_EQ(v.integer(3, -1), -1);  // not a number
    EXPECT_FALSE(v.has(4));
    EXPECT_EQ(v.text(4, "dflt"), "dflt");
    EXPECT_TRUE(v.boolean(4, true));
}

// Setting an existing name, in any case, replaces its value in place and keeps the stored
// spelling: FIRST updates First to "one". New names are appended. The typed setters store text, so
// the int 3 becomes "3" and false becomes "false".
TEST(XmlElement, SetAttributeKeepsPlaceAndAppendsNew) {
    Document doc;
    Element e = doc.resetRoot("E");
    e.setAttribute("First", "1");
    e.setAttribute("Second", "2");
    e.setAttribute("FIRST", "one");
    e.setAttributeInt("Third", 3);
    e.setAttributeBool("second", false);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(e.attributes(), (Pairs{{"First", "one"}, {"Second", "false"}, {"Third", "3"}}));
    // Removal ignores case and returns whether an attribute was removed, so the second call
    // reports false.
    EXPECT_TRUE(e.removeAttribute("sEcOnD"));
    EXPECT_FALSE(e.hasAttribute("Second"));
    EXPECT_FALSE(e.removeAttribute("Second"));
}

// findChild searches only direct children, and findDescendant searches deeper. findOrCreateChild
// returns a match or appends a new child. child(i) past the end returns a null element.
// removeChild works only on a direct child. setName changes what later lookups match.
TEST(XmlElement, ChildLookupAndEditing) {
    Document doc;
    Element root = doc.resetRoot("Root");
    Element tables = root.addChild("Tables");
    Element customer = tables.addChild("Customer");
    Element field = customer.addChild("Fields").addChild("客户名");
    root.addChild("Other");

    EXPECT_EQ(root.findChild("TABLES"), tables);
    EXPECT_FALSE(root.findChild("customer"));  // only direct children
    EXPECT_EQ(root.findDescendant("CUSTOMER"), customer);
    EXPECT_EQ(root.findDescendant("客户名"), field);
    EXPECT_EQ(tables.findOrCreateChild("customer"), customer);
    Element order = tables.findOrCreateChild("Order");
    EXPECT_EQ(tables.childCount(), 2u);
    EXPECT_EQ(tables.child(1), order);
    // Index 2 is past the two children, so the result is an empty element that tests false rather
    // than an error.
    EXPECT_FALSE(tables.child(2));

    EXPECT_FALSE(root.removeChild(customer));  // not a direct child
    EXPECT_TRUE(tables.removeChild(customer));
    EXPECT_EQ(tables.children(), std::vector<Element>{order});
    order.setName("Order Lines");
    EXPECT_EQ(tables.findChild("order lines"), order);
    root.removeAllChildren();
    EXPECT_EQ(root.childCount(), 0u);
}

}  // namespace
}  // namespace wf::xml
