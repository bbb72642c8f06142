// Form text damaged by random mutations: the reader reports a fault or reads a tree, and a tree it
// reads prints and reads again. Bounded and seeded: the same few thousand cases in about a second.
#include <gtest/gtest.h>

#include <random>

#include "codegen/forms/dfm_printer.h"
#include "codegen/forms/dfm_reader.h"

namespace wf {
namespace {

const char* const kSeed =
    "object frmCustomer_Input: TfrmCustomer_Input\r\n"
    "  Left = 10\r\n  Caption = '#39'#23458#25143' + 'x'\r\n  Font.Style = [fsBold, fsItalic]\r\n"
    "  Items.Strings = (\r\n    'a'\r\n    'b')\r\n  Glyph.Data = {0A0B0C}\r\n  Ratio = 1.5E3\r\n"
    "  Columns = <\r\n    item\r\n      Width = 64\r\n    end>\r\n"
    "  object edtName: TEdit\r\n    Tag = -1\r\n  end\r\n"
    "  inline frame1: TFrame1\r\n  end\r\nend\r\n";

TEST(DfmReaderFuzz, MutatedFormTextNeverCrashesTheReader) {
    std::mt19937 random(28);
    const std::string seed = kSeed;
    int read = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string text = seed;
        for (int e = 0, edits = 1 + static_cast<int>(random() % 4); e < edits && !text.empty(); ++e) {
            const size_t at = random() % text.size();
            switch (random() % 5) {
                case 0: text[at] = static_cast<char>(random() % 256); break;
                case 1: text.erase(at, 1 + random() % 12); break;
                case 2: text.resize(at); break;
                case 3: text.insert(at, text.substr(at, random() % 40)); break;
                default: text.insert(at, std::string(1, "'#{}()<>[]+=:\r\n"[random() % 16])); break;
            }
        }
        try {
            const DfmObject tree = readDfm(text);
            ++read;
            EXPECT_NO_THROW(readDfm(printDfm(tree))) << text;
        } catch (const DfmError&) {
        }
    }
    EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace wf
