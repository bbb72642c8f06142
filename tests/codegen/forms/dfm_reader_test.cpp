// The form-text reader and printer: every value form, headings, errors with their line, round
// trips and a fuzz loop over damaged texts.
#include <filesystem>
#include <random>

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/forms/dfm_printer.h"
#include "codegen/forms/dfm_reader.h"
#include "tests/support/test_support.h"

namespace wf {
namespace {

// A text in the shapes the generators and Delphi write, including the status bar's ">end" and list
// items that start with a bare line feed.
const char* const kSample =
    "inherited frmOrder_Input: TfrmOrder_Input\r\n"
    "  Left = 328\r\n"
    "  Caption = '\xE8\xAE\xA2\xE5\x8D\x95 O''Brien'#13#10'x' +\r\n"
    "    ' more'\r\n"
    "  Font.Height = -12\r\n"
    "  Scale = 1.5e3\r\n"
    "  Ratio = 0.25s\r\n"
    "  Mask = $FF\r\n"
    "  Anchors = [akLeft, akTop]\r\n"
    "  Empty = []\r\n"
    "  Items.Strings = (\r\n"
    "    'a'\r\n"
    "\n'b'\r\n"
    "    )\r\n"
    "  Glyph.Data = {\r\n"
    "    0A0b\r\n"
    "    FF}\r\n"
    "  inherited pnlTop: TPanel\r\n"
    "    inline fra1: TFrame1 [2]\r\n"
    "    end\r\n"
    "  end\r\n"
    "  object stat_x: TStatusBar\r\n"
    "    Panels = <\r\n"
    "      item\r\n"
    "        Width = 200\r\n"
    "      end\r\n"
    "      item\r\n"
    "      end\r\n"
    "  >end\r\n"
    "  object TNoName\r\n"
    "    Parameters = <>\r\n"
    "    Lines = ()\r\n"
    "  end\r\n"
    "end\r\n";

// property("caption") finds Caption, so property lookup ignores case.
TEST(DfmReader, ReadsEveryValueFormAndHeading) {
    DfmObject root = readDfm(kSample);
    EXPECT_EQ(root.heading, DfmObject::Inherited);
    EXPECT_EQ(root.name, "frmOrder_Input");
    EXPECT_EQ(root.className, "TfrmOrder_Input");
    // The pieces joined by + become one string: '' gives one quote, #13#10 gives CR LF, and the
    // raw non-ASCII bytes pass through unchanged.
    EXPECT_EQ(root.property("caption")->value.text, "\xE8\xAE\xA2\xE5\x8D\x95 O'Brien\r\nx more");
    EXPECT_EQ(root.property("Font.Height")->value.kind, DfmValue::Integer);
    EXPECT_EQ(root.property("Font.Height")->value.text, "-12");
    EXPECT_EQ(root.property("Scale")->value.kind, DfmValue::Float);
    // A number followed by a letter keeps its text exactly as written.
    EXPECT_EQ(root.property("Ratio")->value.text, "0.25s");
    EXPECT_EQ(root.property("Mask")->value.kind, DfmValue::Integer);
    EXPECT_EQ(root.property("Anchors")->value.setItems, (std::vector<std::string>{"akLeft", "akTop"}));
    EXPECT_TRUE(root.property("Empty")->value.setItems.empty());
    const DfmValue& items = root.property("Items.Strings")->value;
    ASSERT_EQ(items.listItems.size(), 2u);
    EXPECT_EQ(items.listItems[1].text, "b");
    EXPECT_EQ(items.listItems[1].line, 14);  // the bare line feed counts as a line
    // Binary data loses its line breaks and indentation and comes out in upper case: 0A0b plus FF
    // gives 0A0BFF.
    EXPECT_EQ(root.property("Glyph.Data")->value.text, "0A0BFF");
    // The root's children are pnlTop, stat_x and the nameless TNoName. fra1 is pnlTop's child, so
    // findChild also searches below the first level.
    ASSERT_EQ(root.children.size(), 3u);
    EXPECT_EQ(root.children[0].heading, DfmObject::Inherited);
    const DfmObject* frame = root.findChild("fra1");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->heading, DfmObject::Inline);
    EXPECT_EQ(frame->childPos, 2);
    EXPECT_EQ(frame->line, 20);
    const DfmValue& panels = root.children[1].property("Panels")->value;
    ASSERT_EQ(panels.collection.size(), 2u);
    EXPECT_EQ(panels.collection[0].properties[0].name, "Width");
    EXPECT_TRUE(panels.collection[1].properties.empty());
    EXPECT_EQ(root.children[2].name, "");
    EXPECT_EQ(root.children[2].className, "TNoName");
    // Names come depth first and skip the nameless object.
    EXPECT_EQ(componentNames(root),
              (std::vector<std::string>{"frmOrder_Input", "pnlTop", "fra1", "stat_x"}));
}

TEST(DfmReader, StringCodesAboveAsciiAndHexCodes) {
    // #$41 is hexadecimal and #20013 decimal. A code above 127 comes out as a multi-byte UTF-8
    // sequence, and a quoted piece right after a code joins the same string.
    DfmObject root = readDfm("object a: T\r\n  S = #$41#20013'x'\r\nend");
    EXPECT_EQ(root.properties[0].value.text, "A\xE4\xB8\xADx");
}

// Printing what was read and reading it again gives the same print.
void expectStableRoundTrip(const std::string& text, const std::string& label) {
    // Only the second print is compared with the first. Reading normalizes the text (joined
    // strings, upper-case hex), so the first print need not equal the input.
    std::string once = printDfm(readDfm(text));
    std::string twice;
    ASSERT_NO_THROW(twice = printDfm(readDfm(once))) << label << "\n" << once;
    EXPECT_EQ(once, twice) << label;
}

TEST(DfmPrinter, PrintsDelphiLayoutAndRoundTrips) {
    std::string printed = printDfm(readDfm(kSample));
    // The printer writes the caption as one run: its two trailing pieces are merged and #13#10
    // stands for the break. It also re-indents list items and puts binary data on its own line.
    EXPECT_NE(printed.find("  Caption = '\xE8\xAE\xA2\xE5\x8D\x95 O''Brien'#13#10'x more'\r\n"),
              std::string::npos);
    EXPECT_NE(printed.find("  Items.Strings = (\r\n    'a'\r\n    'b')\r\n"), std::string::npos);
    EXPECT_NE(printed.find("  Glyph.Data = {\r\n    0A0BFF}\r\n"), std::string::npos);
    EXPECT_NE(printed.find("    Panels = <\r\n      item\r\n        Width = 200\r\n      end\r\n"
                           "      item\r\n      end>\r\n  end\r\n"),
              std::string::npos);
    // The inline heading and its child position [2] survive printing.
    EXPECT_NE(printed.find("    inline fra1: TFrame1 [2]\r\n    end\r\n"), std::string::npos);
    EXPECT_NE(printed.find("  object TNoName\r\n    Parameters = <>\r\n    Lines = ()\r\n"),
              std::string::npos);
    expectStableRoundTrip(kSample, "sample");
}

TEST(DfmPrinter, RoundTripsTheSupportLibraryForms) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(test::sourceDir() / "appsupport")) {
        if (entry.path().extension() != ".dfm") continue;
        // The support forms are stored in the GB encoding and converted to UTF-8 before reading.
        expectStableRoundTrip(gbToUtf8(test::readBytes(entry.path())), entry.path().string());
    }
}

TEST(DfmReader, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* fragment;
    };
    const Case cases[] = {
        {"", 1, "\"object\""},
        {"objekt a: T\r\nend", 1, "\"object\", \"inherited\" or \"inline\""},
        {"object a: T\r\n  Left = 1\r\n", 3, "\"end\" expected"},
        {"object a: T\r\n  Left 1\r\nend", 2, "\"=\" expected"},
        {"object a: T\r\n\r\n  Caption = 'open\r\nend", 3, "Unterminated string"},
        {"object a: T\r\n  S = 'a' +\r\n  X = 1\r\nend", 3, "String expected"},
        {"object a: T\r\n  D = {\r\n  0AZ}\r\nend", 3, "Invalid binary data"},
        {"object a: T\r\n  D = {0A0}\r\nend", 2, "Odd number"},
        {"object a: T\r\n  A = [akLeft akTop]\r\nend", 2, "\",\" or \"]\""},
        {"object a: T\r\n  L = ('a'\r\n", 3, "\")\" expected"},
        {"object a: T\r\n  P = <\r\n    thing\r\n  >\r\nend", 3, "\"item\" expected"},
        {"object a: T\r\n  N = 12abc\r\nend", 2, "Invalid number"},
        {"object a: T\r\n  N = 99999999999999999999\r\nend", 2, "out of range"},
        {"object a: T\r\n  N = *\r\nend", 2, "Invalid property value"},
        {"object a: T\r\n  object b: T\r\n  end\r\n  Left = 1\r\nend", 4, "properties come before"},
        {"object a: T\r\nend\r\nobject b: T\r\nend", 3, "End of text expected"},
        {"object a: T [x]\r\nend", 1, "Number expected"},
        {"object a: T\rLeft = 1\r\rN = ?\rend", 4, "Invalid property value"},
    };
    for (const auto& c : cases) {
        try {
            readDfm(c.text);
            // Reaching this line means the damaged text was accepted.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DfmError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text << " -> " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("on line " + std::to_string(c.line)),
                      std::string::npos);
        }
    }
}

TEST(DfmReader, DeepNestingIsAnErrorNotACrash) {
    // Both texts would fail for a missing close anyway. The test requires the reader to reach a
    // DfmError instead of exhausting the stack on 100000 parentheses or 5000 unclosed nested
    // objects.
    std::string text = "object a: T\r\n  L = " + std::string(100000, '(') + "\r\nend";
    EXPECT_THROW(readDfm(text), DfmError);
    std::string objects;
    for (int i = 0; i < 5000; ++i) objects += "object a: T\n";
    EXPECT_THROW(readDfm(objects), DfmError);
}

// Damaged texts either read (and then round-trip) or fail with DfmError; nothing else escapes.
TEST(DfmReader, FuzzedTextsFailCleanly) {
    // The fixed seed makes every run apply the same 3000 damaged texts, so any failure repeats.
    std::mt19937 random(20261213);
    const std::string pieces = "'#${}()<>[]=:+-.,\r\n 0aZ_end item object";
    const std::string base = kSample;
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = base;
        int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            std::size_t at = random() % text.size();
            // Each edit deletes up to six characters, inserts or overwrites one character from
            // pieces, or cuts the text at the chosen position.
            switch (random() % 4) {
            case 0: text.erase(at, 1 + random() % 6); break;
            case 1: text.insert(at, 1, pieces[random() % pieces.size()]); break;
            case 2: text[at] = pieces[random() % pieces.size()]; break;
            case 3: text.resize(at); break;
            }
        }
        try {
            DfmObject tree = readDfm(text);
            ++read;
            std::string once = printDfm(tree);
            // ASSERT stops the test at the first accepted text whose print does not read back to
            // the same print.
            ASSERT_EQ(once, printDfm(readDfm(once))) << text;
        } catch (const DfmError&) {
        }
    }
    EXPECT_GT(read, 0);  // some edits leave valid text, so the round trip ran too
}

}  // namespace
}  // namespace wf
