/*
 * Gives each output kind its caption, decides which kinds a project lists, and orders a checked
 * set for the run. Two fixed tables drive this: the list order feeds the selection dialog, and the
 * run order is the one the output run follows. Because captions double as the keys of the
 * OutputOptions section, restoreOutputSelection and storeOutputSelection round-trip the user's
 * choice through the ini file by caption, matched without case. The command-line part names map
 * onto groups of kinds that runOrder later filters by what the project lists.
 */
#include "workbench/output/output_kinds.h"

#include <algorithm>

#include "base/ini_file.h"
#include "base/text_case.h"
#include "project/app_generate_setup.h"

namespace wf {

namespace {

constexpr OutputKind kListOrder[] = {
    OutputKind::SupportFiles, OutputKind::PersistClass, OutputKind::FieldClass,
    OutputKind::InputForms,   OutputKind::BrowseForms,  OutputKind::ProjectFile,
    OutputKind::ConfigFiles,  OutputKind::LoginForm,    OutputKind::MainForm};

// Differs from kListOrder only in moving MainForm ahead of ProjectFile, ConfigFiles and LoginForm,
// so the main form step runs before the program file step.
constexpr OutputKind kRunOrder[] = {
    OutputKind::SupportFiles, OutputKind::PersistClass, OutputKind::FieldClass,
    OutputKind::InputForms,   OutputKind::BrowseForms,  OutputKind::MainForm,
    OutputKind::ProjectFile,  OutputKind::ConfigFiles,  OutputKind::LoginForm};

// The field-class kind is hidden for a project on frame classes, and the login form kind is hidden
// unless the project includes one; every other kind is always listed.
bool listed(OutputKind kind, const TAppGenerateSetup& project) {
    if (kind == OutputKind::FieldClass) return !project.OnFrameClasses();
    if (kind == OutputKind::LoginForm) return project.IncludeLoginForm();
    return true;
}

bool contains(const std::vector<OutputKind>& kinds, OutputKind kind) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

std::string outputKindCaption(OutputKind kind) {
    switch (kind) {
        case OutputKind::SupportFiles: return "持久层支持文件";
        case OutputKind::PersistClass: return "持久类定义文件";
        case OutputKind::FieldClass: return "持久属性类定义文件";
        case OutputKind::InputForms: return "输入窗体文件";
        case OutputKind::BrowseForms: return "查询窗体文件";
        case OutputKind::ProjectFile: return ".dpr工程文件";
        case OutputKind::ConfigFiles: return ".cfg .dof工程配置文件";
        case OutputKind::LoginForm: return "登录窗体文件";
        case OutputKind::MainForm: return "主窗体文件";
    }
    return {};
}

std::vector<OutputKind> listedOutputKinds(const TAppGenerateSetup& project) {
    std::vector<OutputKind> kinds;
    for (OutputKind k : kListOrder)
        if (listed(k, project)) kinds.push_back(k);
    return kinds;
}

// Walks kRunOrder rather than checked, so the caller's order is ignored and a kind checked twice
// appears once; a checked kind the project does not list is dropped. Example: checked {LoginForm,
// SupportFiles} for a project without a login form gives {SupportFiles}.
std::vector<OutputKind> runOrder(const std::vector<OutputKind>& checked, const TAppGenerateSetup& project) {
    std::vector<OutputKind> kinds;
    for (OutputKind k : kRunOrder)
        if (contains(checked, k) && listed(k, project)) kinds.push_back(k);
    return kinds;
}

// Pairs kinds[i] with checked[i], so the result keeps list order.
std::vector<OutputKind> OutputSelection::checkedKinds() const {
    std::vector<OutputKind> result;
    for (size_t i = 0; i < kinds.size(); ++i)
        if (checked[i]) result.push_back(kinds[i]);
    return result;
}

// Also resizes checked to match kinds.
void OutputSelection::checkAll() { checked.assign(kinds.size(), true); }

// Flips only the existing checks; it does not resize.
void OutputSelection::invert() {
    for (size_t i = 0; i < checked.size(); ++i) checked[i] = !checked[i];
}

OutputSelection restoreOutputSelection(const IniFile& ini, const TAppGenerateSetup& project) {
    OutputSelection selection;
    selection.kinds = listedOutputKinds(project);
    const std::vector<std::string> keys = ini.keys(kOutputOptionsSection);
    // Every check starts as keys.empty(): with no stored key at all, everything is checked;
    // otherwise nothing is until a key matches a caption.
    selection.checked.assign(selection.kinds.size(), keys.empty());
    // Keys that name a kind this project does not list match nothing and are ignored, e.g. a
    // stored login form caption for a project without a login form.
    for (size_t i = 0; i < selection.kinds.size(); ++i)
        for (const auto& key : keys)
            if (sameText(key, outputKindCaption(selection.kinds[i]))) selection.checked[i] = true;
    return selection;
}

bool storeOutputSelection(IniFile& ini, const OutputSelection& selection) {
    const std::vector<OutputKind> checked = selection.checkedKinds();
    // Returning before the erase keeps the previously stored choice intact when nothing is
    // checked.
    if (checked.empty()) return false;
    // The erase and all writes sit between beginUpdate and endUpdate.
    ini.beginUpdate();
    ini.eraseSection(kOutputOptionsSection);
    for (OutputKind k : checked) ini.writeString(kOutputOptionsSection, outputKindCaption(k), "");
    ini.endUpdate();
    return true;
}

const std::vector<std::string>& outputPartNames() {
    static const std::vector<std::string> names = {"support", "entities", "fields", "forms",
                                                   "main",    "login",    "project"};
    return names;
}

std::vector<OutputKind> outputKindsOfPart(const std::string& name) {
    using K = OutputKind;
    if (sameText(name, "support")) return {K::SupportFiles};
    // Includes FieldClass, which runOrder then drops again for a project on frame classes.
    if (sameText(name, "entities")) return {K::PersistClass, K::FieldClass};
    if (sameText(name, "fields")) return {K::FieldClass};
    if (sameText(name, "forms")) return {K::InputForms, K::BrowseForms};
    if (sameText(name, "main")) return {K::MainForm};
    if (sameText(name, "login")) return {K::LoginForm};
    if (sameText(name, "project")) return {K::ProjectFile, K::ConfigFiles};
    return {};
}

}  // namespace wf
