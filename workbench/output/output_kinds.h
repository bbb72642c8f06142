#pragma once
// The kinds of files the project output run writes: their captions (also the keys under which the
// user's choice is stored), which of them a project lists, the fixed order in which the run
// handles them, and the names the command line gives them.
#include <optional>
#include <string>
#include <vector>

namespace wf {

class IniFile;
class TAppGenerateSetup;

// In the order the selection dialog lists them.
enum class OutputKind {
    SupportFiles, PersistClass, FieldClass, InputForms, BrowseForms, ProjectFile, ConfigFiles,
    LoginForm, MainForm
};

inline constexpr const char* kOutputOptionsSection = "OutputOptions";

std::string outputKindCaption(OutputKind kind);

// The kinds the project lists, in list order: no field-class unit for a project on frame classes,
// no login form for a project without one.
std::vector<OutputKind> listedOutputKinds(const TAppGenerateSetup& project);

// The checked kinds in the order the run handles them (support files, entity unit, field-class
// unit, input forms, browse forms, main form, program file, configuration files, login form),
// leaving out what the project does not list.
std::vector<OutputKind> runOrder(const std::vector<OutputKind>& checked, const TAppGenerateSetup& project);

// The selection dialog's model: the listed kinds with their checks.
struct OutputSelection {
    std::vector<OutputKind> kinds;
    std::vector<bool> checked;

    std::vector<OutputKind> checkedKinds() const;
    void checkAll();
    void invert();
};

// The stored choice: every key of "OutputOptions" that names a listed caption (without case) is
// checked; with no key at all, every kind is.
OutputSelection restoreOutputSelection(const IniFile& ini, const TAppGenerateSetup& project);
// Erases the section and writes one key with an empty value per checked caption. Nothing checked
// counts as a cancel: false, and nothing is written.
bool storeOutputSelection(IniFile& ini, const OutputSelection& selection);

// The command line's names: support, entities (the entity unit and its field-class unit), fields,
// forms (input and browse forms), main, login, project (program and configuration files).
const std::vector<std::string>& outputPartNames();
// The kinds a name stands for; empty for an unknown name.
std::vector<OutputKind> outputKindsOfPart(const std::string& name);

}  // namespace wf
