/*
 * Saves the unit and form editor texts through writeGbText, asking the chooser for a file only for
 * an editor that is visible, holds text and has no file yet. The unit goes first. A newly chosen
 * unit file gets the unit line renamed to the file's stem, and a visible form still without a file
 * is given the same path with ".dfm", so it is written there without a dialog of its own.
 * saveEditorTextsAs clears both names to force the dialogs and afterwards puts back any name an
 * editor had before.
 */
#include "workbench/editor_save.h"

#include <vector>

#include "base/file_io.h"
#include "codegen/project/form_text_names.h"
#include "project/app_generate_setup.h"

namespace wf {

namespace {

// Lines with their line ends kept, so a renamed text differs only in the unit line.
std::vector<std::string_view> splitKeepingEnds(std::string_view text) {
    // Every piece ends just after a '\n', the last one at the text's end: "a\r\nb" gives "a\r\n"
    // and "b", and an empty text gives no lines.
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

std::string_view withoutEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

bool hasText(const EditorText& e) { return e.visible && !e.text.empty(); }

// A chosen name never makes folders on its way ("Foo.pas/sub/x.pas"): its folder must exist.
void requireFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder))
        throw FileError("文件夹 " + folder.string() + " 不存在,文件没有保存.");
}

}  // namespace

std::optional<UnitLine> findUnitLine(std::string_view text) {
    const auto lines = splitKeepingEnds(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = withoutEnd(lines[i]);
        // A case-sensitive prefix test at position 0: indented lines or "Unit " do not count, and
        // only the first match is used.
        if (line.rfind("unit ", 0) != 0) continue;
        std::string_view name = line.substr(5);
        // The name runs up to the first ';', or to the line's end when there is none: "unit Foo;
        // {x}" gives "Foo".
        name = name.substr(0, name.find(';'));
        return UnitLine{i, std::string(name)};
    }
    return std::nullopt;
}

std::string suggestedUnitFileName(std::string_view text) {
    const std::optional<UnitLine> unit = findUnitLine(text);
    if (!unit || unit->name.empty()) return {};
    const std::string file = unit->name + ".pas";
    return TAppGenerateSetup::IsPlainFileName(file) ? file : std::string();
}

std::string renameUnit(std::string_view text, std::string_view newName) {
    const std::optional<UnitLine> unit = findUnitLine(text);
    if (!unit) return std::string(text);
    const auto lines = splitKeepingEnds(text);
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i != unit->index) {
            out += lines[i];
            continue;
        }
        // The whole line is rewritten and only its original line end is kept, so text after the
        // ';' is dropped: "unit Old; {x}\r\n" becomes "unit New;\r\n".
        out += "unit " + std::string(newName) + ";";
        out += lines[i].substr(withoutEnd(lines[i]).size());
    }
    return out;
}

void saveEditorTexts(EditorText& unit, EditorText& form, const std::filesystem::path& sourceDir,
                     SaveFileChooser& chooser) {
    if (!unit.documentName.empty()) {
        writeGbText(unit.documentName, unit.text);
    } else if (hasText(unit)) {
        // Created before the dialog so that the dialog can open in the source directory.
        std::filesystem::create_directories(sourceDir);
        if (auto file = chooser.chooseUnitFile(sourceDir, suggestedUnitFileName(unit.text))) {
            // Checked before the text is renamed and the form name set, so a FileError leaves the
            // unit text and both names as they were.
            requireFolder(*file);
            unit.text = renameUnit(unit.text, file->stem().string());
            if (hasText(form) && form.documentName.empty()) form.documentName = std::filesystem::path(*file).replace_extension(".dfm");
            writeGbText(*file, unit.text);
            unit.documentName = *file;
        }
    }
    if (hasText(form) && form.documentName.empty()) {
        // The form dialog opens beside the unit file when there is one, else in sourceDir.
        const std::filesystem::path folder = unit.documentName.empty() ? sourceDir : unit.documentName.parent_path();
        if (auto file = chooser.chooseFormFile(folder, DfmFileNameOfText(form.text, true))) {
            requireFolder(*file);
            writeGbText(*file, form.text);
            form.documentName = *file;
        }
    } else if (hasText(form)) {
        writeGbText(form.documentName, form.text);
    }
}

void saveEditorTextsAs(EditorText& unit, EditorText& form, const std::filesystem::path& sourceDir,
                       SaveFileChooser& chooser) {
    const std::filesystem::path unitName = unit.documentName, formName = form.documentName;
    unit.documentName.clear();
    form.documentName.clear();
    saveEditorTexts(unit, form, sourceDir, chooser);
    if (!unitName.empty()) unit.documentName = unitName;
    if (!formName.empty()) form.documentName = formName;
}

}  // namespace wf
