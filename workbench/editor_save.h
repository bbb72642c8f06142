#pragma once
// Saving the texts of the output panel's two editors, the unit text and the form text, as GB2312
// files; where an editor has no file yet the user is asked for one.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

// The line of a unit text that names the unit: the first that starts with "unit ".
struct UnitLine {
    size_t index = 0;   // line number from 0
    std::string name;   // the name, without the ";"
};
std::optional<UnitLine> findUnitLine(std::string_view text);

// The file proposed for a unit text: its unit name + ".pas", empty when that is no plain name.
std::string suggestedUnitFileName(std::string_view text);

// Gives the unit the new name on the line its name was taken from; a text without a unit line is
// returned unchanged.
std::string renameUnit(std::string_view text, std::string_view newName);

struct EditorText {
    bool visible = false;
    std::string text;
    std::filesystem::path documentName;  // empty: never saved
};

// The two save dialogs; each returns the chosen file or nothing when cancelled.
class SaveFileChooser {
public:
    virtual ~SaveFileChooser() = default;
    virtual std::optional<std::filesystem::path> chooseUnitFile(const std::filesystem::path& folder,
                                                                const std::string& suggested) = 0;
    virtual std::optional<std::filesystem::path> chooseFormFile(const std::filesystem::path& folder,
                                                                const std::string& suggested) = 0;
};

// Saves the unit text, then the form text (the save command). sourceDir is the current project's
// source directory (created when a dialog needs it). Raises FileError or EncodingError when a file
// cannot be written; nothing is half-written.
void saveEditorTexts(EditorText& unit, EditorText& form, const std::filesystem::path& sourceDir,
                     SaveFileChooser& chooser);
// The same with new names asked for; each editor keeps the name it had before, if any.
void saveEditorTextsAs(EditorText& unit, EditorText& form, const std::filesystem::path& sourceDir,
                       SaveFileChooser& chooser);

}  // namespace wf
