#pragma once
// Settings files with the semantics of Windows profile files (Delphi TIniFile): sections and keys
// compare without case, the file is GB2312 with CR LF, and lines this program does not know
// (other sections and keys, comments, blank lines) are kept in place and in order.
//
// Every write goes to disk at once, whole and atomically, like TIniFile. A caller that changes
// many keys in a row may bracket them with beginUpdate()/endUpdate() to write the file once.
//
// A file whose bytes are not GB2312 is never overwritten: it is moved aside to "<name>.corrupt"
// (or .corrupt1, ...) when the object is created, loadProblem() tells the user, and the object
// starts empty.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

class IniFile {
public:
    explicit IniFile(std::filesystem::path file);

    const std::filesystem::path& fileName() const { return file_; }
    // Empty, or the message to show when the file could not be read and was kept aside.
    const std::string& loadProblem() const { return loadProblem_; }

    // A pair of double quotes around a value is removed, as Windows does.
    std::string readString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // Decimal, or hexadecimal written "0x..." or "$..."; fallback when missing or not a 32-bit integer.
    int readInteger(std::string_view section, std::string_view key, int fallback) const;
    // An integer other than 0 is true; text that is no integer gives the fallback ("true" included).
    bool readBool(std::string_view section, std::string_view key, bool fallback) const;

    // Writing replaces the value in the key's existing line or adds the key at the end of its
    // section (the section at the end of the file). Raises FileError when the file cannot be
    // written, EncodingError when the text has a character GB2312 cannot hold, and
    // std::invalid_argument when a name or value would break the file (line breaks, "=" in a key,
    // an empty key or section).
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);  // "1" or "0"

    // True when the section holds at least one key (an empty section counts as missing).
    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view key) const;
    std::vector<std::string> sections() const;                         // in file order, each once
    std::vector<std::string> keys(std::string_view section) const;     // in file order
    void eraseSection(std::string_view section);                       // with every line inside it
    void deleteKey(std::string_view section, std::string_view key);

    void beginUpdate();
    void endUpdate();  // writes the file when the outermost update ends and something changed

private:
    struct Range {
        size_t header;  // index of the "[section]" line
        size_t end;     // one past its last line
    };
    bool findSection(std::string_view section, Range& range) const;
    bool findKey(std::string_view section, std::string_view key, size_t& line) const;
    void changed();
    void save();

    std::filesystem::path file_;
    std::string loadProblem_;
    std::vector<std::string> lines_;  // the file as read, one entry a line, without line ends
    int updateDepth_ = 0;
    bool dirty_ = false;
};

}  // namespace wf
