// Figures for the XML document layer on a store the size of a large annotated database:
// building, writing, reading and looking up every table and field by name.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "base/xml_document.h"

namespace {

// Elapsed wall time in seconds as a double, so the prints can show fractions of a second.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    // Positional arguments: the table count, then fields per table, defaulting to 1000 and 40.
    // std::stoi throws on text that is not a number.
    const int tables = argc > 1 ? std::stoi(argv[1]) : 1000;
    const int fields = argc > 2 ? std::stoi(argv[2]) : 40;
    const auto file = std::filesystem::temp_directory_path() / "wf_xml_benchmark.xml";

    auto start = std::chrono::steady_clock::now();
    wf::xml::Document doc;
    wf::xml::Element root = doc.resetRoot("PropertyPersist");
    for (int t = 0; t < tables; ++t) {
        wf::xml::Element table = root.addChild("Table " + std::to_string(t));  // encoded: holds a blank
        table.setAttribute("TableClassName", "TTable" + std::to_string(t));
        table.setAttribute("BusinessName", "业务表" + std::to_string(t));
        for (int f = 0; f < fields; ++f) {
            wf::xml::Element field = table.addChild("Field" + std::to_string(f));
            field.setAttribute("Caption", "字段" + std::to_string(f));
            // Each field carries a text, a Boolean and an integer attribute, so all three setters
            // are in the build figure; ReadOnly alternates between fields.
            field.setAttributeBool("ReadOnly", f % 2 == 0);
            field.setAttributeInt("EnumKind", 99);
        }
    }
    std::printf("build  %d tables x %d fields: %.3f s\n", tables, fields, secondsSince(start));

    start = std::chrono::steady_clock::now();
    // The save figure includes writing the file; the printed size is taken afterwards from the
    // file itself.
    doc.saveFile(file);
    std::printf("save   %ju bytes: %.3f s\n", static_cast<std::uintmax_t>(std::filesystem::file_size(file)),
                secondsSince(start));

    start = std::chrono::steady_clock::now();
    wf::xml::Document loaded;
    loaded.loadFile(file);
    std::printf("load:  %.3f s\n", secondsSince(start));

    start = std::chrono::steady_clock::now();
    long found = 0;
    for (int t = 0; t < tables; ++t) {
        // Names are looked up in letter case different from the one they were added with ("TABLE"
        // against "Table", "field" against "Field"), and only every fourth field, so found counts
        // what findChild matched across the case difference.
        wf::xml::Element table = loaded.root().findChild("TABLE " + std::to_string(t));
        for (int f = 0; f < fields; f += 4) found += table.findChild("field" + std::to_string(f)) ? 1 : 0;
    }
    std::printf("lookup %ld elements by name: %.3f s\n", found, secondsSince(start));
    // The temporary file is removed; an exception thrown earlier would leave it behind.
    std::filesystem::remove(file);
    return 0;
}
