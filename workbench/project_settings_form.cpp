/*
 * Keeps the dialog's values apart from the project. of() snapshots a project through its getters,
 * checkProjectSettings validates a snapshot against the project's group and the optional data
 * sources, and writeProjectSettings copies the values back through the setters.
 * commitProjectSettings runs these in order: check, snapshot the current values, write, then
 * optionally save the group. On any exception it writes the snapshot back and returns the
 * exception text as a problem. projectFolderProblem is the shared rule for every relative folder,
 * and createProjectDirs creates the project's AppDirs on disk.
 */
#include "workbench/project_settings_form.h"

#include <exception>
#include <system_error>
#include <tuple>

#include "base/text_case.h"
#include "base/windows_path.h"
#include "codegen/writer/pascal_identifier.h"
#include "project/app_generate_setups.h"
#include "project/db_setting.h"

namespace wf {

ProjectSettingsValues ProjectSettingsValues::of(const TAppGenerateSetup& p) {
    ProjectSettingsValues v;
    v.AppName = p.AppName();
    v.AppTitle = p.AppTitle();
    v.IsMutex = p.IsMutex();
    v.AutoLogon = p.AutoLogon();
    v.PutintoStartupMenu = p.PutintoStartupMenu();
    v.MainFormName = p.MainFormName();
    v.MainFormUnit = p.MainFormUnit();
    v.MainFormTitle = p.MainFormTitle();
    v.IncludeLoginForm = p.IncludeLoginForm();
    v.LoginFormName = p.LoginFormName();
    v.LoginFormUnit = p.LoginFormUnit();
    v.LoginFormTitle = p.LoginFormTitle();
    v.PersistPropertyUnitName = p.PersistPropertyUnitName();
    v.PersistUnitName = p.PersistUnitName();
    v.SkinType = p.SkinType();
    v.AutoUpgrade = p.AutoUpgrade();
    v.OnFrameClasses = p.OnFrameClasses();
    v.AutoRenameOldFile = p.AutoRenameOldFile();
    v.ConnName = p.ConnName();
    v.AppPath = p.AppPath();
    v.AppDirs = p.AppDirs();
    v.SourceFilePath = p.SourceFilePath();
    v.BinFilePath = p.BinFilePath();
    v.DcuFilePath = p.DcuFilePath();
    v.ExternalFileList = p.ExternalFileList();
    v.ExternalType = p.ExternalType();
    v.ExternalFileUseRelativePath = p.ExternalFileUseRelativePath();
    v.GenerateIniFile = p.GenerateIniFile();
    v.GenerateCleanFile = p.GenerateCleanFile();
    v.GenerateCfgFile = p.GenerateCfgFile();
    v.GenerateDofFile = p.GenerateDofFile();
    return v;
}

// An empty folder means none and passes. Otherwise the text must be relative and stay below the
// project directory. A leading separator or any ':' is refused, as is a part that is blank, "." or
// "..", or one holding a control character or one of <>"|?*. For example, "source\bin\" passes
// once its trailing empty part is dropped, while "..\lib" and "C:\out" are refused.
std::string projectFolderProblem(const std::string& folder) {
    const std::string refusal = "文件夹 " + folder + " 无效,必须是工程路径下的相对路径.";
    if (folder.empty()) return {};
    if (winpath::isSeparator(folder.front()) || folder.find(':') != std::string::npos) return refusal;
    std::vector<std::string> parts = winpath::split(folder);
    if (parts.back().empty()) parts.pop_back();  // a trailing separator
    for (const std::string& part : parts) {
        if (winpath::isBlank(part) || part == "." || part == "..") return refusal;
        for (unsigned char c : part)
            if (c < 0x20 || std::string_view("<>\"|?*").find(static_cast<char>(c)) != std::string_view::npos)
                return refusal;
    }
    return {};
}

// Returns the first problem found, so the order of the checks below decides which field the dialog
// focuses.
std::optional<ProjectSettingsProblem> checkProjectSettings(const ProjectSettingsValues& v,
                                                           const TAppGenerateSetup& project,
                                                           const TDBSetting* dataSources) {
    using F = ProjectField;
    // Each row is one name the dialog requires. applies switches the login rows off when no login
    // form is included, and what, when set, also requires a Pascal identifier.
    struct Required {
        bool applies;
        const std::string& text;
        F field;
        const char* message;
        const char* what;  // a form or unit name the Pascal text declares: nullptr for others
    };
    const Required required[] = {
        {true, v.AppName, F::AppName, "请输入工程名称.", nullptr},
        {true, v.MainFormName, F::MainFormName, "请输入窗体名称.", "窗体名称"},
        {true, v.MainFormUnit, F::MainFormUnit, "请输入单元名称.", "单元名称"},
        {v.IncludeLoginForm, v.LoginFormName, F::LoginFormName, "请输入窗体名称.", "窗体名称"},
        {v.IncludeLoginForm, v.LoginFormUnit, F::LoginFormUnit, "请输入单元名称.", "单元名称"},
        {true, v.PersistPropertyUnitName, F::PersistPropertyUnitName, "请输入持久属性单元名称.", "持久属性单元名称"},
        {true, v.PersistUnitName, F::PersistUnitName, "请输入持久单元名称.", "持久单元名称"},
    };
    for (const Required& r : required) {
        if (!r.applies) continue;
        if (winpath::isBlank(r.text)) return ProjectSettingsProblem{r.field, r.message};
        // The name becomes "unit X;" or "frmX: TfrmX" and the file name beside it.
        if (r.what && (identifierCharacters(r.text) != r.text || isPascalReservedWord(r.text)))
            return ProjectSettingsProblem{r.field, std::string(r.what) + " " + r.text + " 不是合法的 Pascal 标识符."};
    }
    // AppTitle has no field of its own, so its problem points at ProjectField::None.
    for (const auto& [text, field, what] : {std::tuple{&v.AppName, F::AppName, "工程名称"}, std::tuple{&v.AppTitle, F::None, "标题"},
                                             std::tuple{&v.AppPath, F::AppPath, "工程路径"}})
        if (TAppGenerateSetup::ControlCharacterIn(*text)) return ProjectSettingsProblem{field, std::string(what) + "不能包含控制字符."};
    // The two persistent unit names must not match under sameText.
    if (sameText(v.PersistPropertyUnitName, v.PersistUnitName))
        return ProjectSettingsProblem{F::None, "持久属性单元名称不能与持久单元名称相同."};
    if (winpath::isBlank(v.AppPath)) return ProjectSettingsProblem{F::AppPath, "请输入工程路径."};

    // Path and name are checked together, as they will be stored.
    if (const TAppGenerateSetups* group = project.Group()) {
        // The candidate full name is built from the values the way the project will store them.
        // The project itself is skipped by address, so keeping its own path and name is not a
        // clash.
        const std::string fullName = winpath::join(winpath::withTrailingSeparator(v.AppPath), v.AppName);
        for (int i = 0; i < group->Count(); ++i) {
            const TAppGenerateSetup& other = group->Items(i);
            if (&other != &project && sameText(other.FullAppName(), fullName))
                return ProjectSettingsProblem{F::AppName, "工程已经存在."};
        }
    }
    // Skipped when no data-source settings are given or ConnName is empty, so an empty connection
    // name passes this check.
    if (dataSources && !v.ConnName.empty() && !dataSources->ConnExist(v.ConnName))
        return ProjectSettingsProblem{F::ConnName, "数据源 " + v.ConnName + " 不存在."};

    // Every AppDirs entry and then the three build folders go through the same folder rule; each
    // problem points at its own field.
    for (const std::string& dir : v.AppDirs)
        if (std::string problem = projectFolderProblem(dir); !problem.empty()) return ProjectSettingsProblem{F::AppDirs, problem};
    const std::pair<const std::string&, F> folders[] = {
        {v.SourceFilePath, F::SourceFilePath}, {v.BinFilePath, F::BinFilePath}, {v.DcuFilePath, F::DcuFilePath}};
    for (const auto& [folder, field] : folders)
        if (std::string problem = projectFolderProblem(folder); !problem.empty()) return ProjectSettingsProblem{field, problem};
    return std::nullopt;
}

void writeProjectSettings(const ProjectSettingsValues& v, TAppGenerateSetup& p) {
    p.SetAppPathAndName(v.AppPath, v.AppName);
    p.SetAppTitle(v.AppTitle);
    p.SetIsMutex(v.IsMutex);
    p.SetAutoLogon(v.AutoLogon);
    p.SetPutintoStartupMenu(v.PutintoStartupMenu);
    p.SetMainFormName(v.MainFormName);
    p.SetMainFormUnit(v.MainFormUnit);
    p.SetIncludeLoginForm(v.IncludeLoginForm);
    p.SetLoginFormName(v.LoginFormName);
    p.SetLoginFormUnit(v.LoginFormUnit);
    p.SetPersistUnitName(v.PersistUnitName);
    p.SetPersistPropertyUnitName(v.PersistPropertyUnitName);
    p.SetAppDirs(v.AppDirs);
    p.SetConnName(v.ConnName);
    p.SetGenerateIniFile(v.GenerateIniFile);
    p.SetGenerateCleanFile(v.GenerateCleanFile);
    p.SetGenerateCfgFile(v.GenerateCfgFile);
    p.SetGenerateDofFile(v.GenerateDofFile);
    p.SetExternalFileList(v.ExternalFileList);
    p.SetExternalType(v.ExternalType);
    p.SetExternalFileUseRelativePath(v.ExternalFileUseRelativePath);
    p.SetSourceFilePath(v.SourceFilePath);
    p.SetBinFilePath(v.BinFilePath);
    p.SetDcuFilePath(v.DcuFilePath);
    p.SetMainFormTitle(v.MainFormTitle);
    p.SetLoginFormTitle(v.LoginFormTitle);
    p.SetAutoUpgrade(v.AutoUpgrade);
    p.SetAutoRenameOldFile(v.AutoRenameOldFile);
    p.SetSkinType(v.SkinType);
    p.SetOnFrameClasses(v.OnFrameClasses);
}

std::optional<ProjectSettingsProblem> commitProjectSettings(const ProjectSettingsValues& values,
                                                            TAppGenerateSetup& project, bool saveGroup,
                                                            const TDBSetting* dataSources) {
    // The check runs before anything is touched, so a refused value returns with the project
    // unchanged and needs no rollback.
    if (auto problem = checkProjectSettings(values, project, dataSources)) return problem;
    // This snapshot is what a failed write or save is undone to.
    const ProjectSettingsValues before = ProjectSettingsValues::of(project);
    try {
        writeProjectSettings(values, project);
        // Without a group there is nothing to save, even when saveGroup is true.
        if (saveGroup && project.Group()) project.Group()->Save();
    } catch (const std::exception& e) {
        try {
            // Undoes a partial write, or a write whose save failed. A second failure here is
            // swallowed, so the first exception's text is what comes back.
            writeProjectSettings(before, project);
        } catch (const std::exception&) {
            // The old values were accepted before; nothing more can be done here.
        }
        return ProjectSettingsProblem{ProjectField::None, e.what()};
    }
    return std::nullopt;
}

// Each directory is joined to AppPath and created with its parents. The error_code overload
// reports failures instead of throwing, so one bad folder does not stop the rest, and a folder
// that already exists is not a failure. An empty AppDirs gives an empty list.
std::vector<std::string> createProjectDirs(const TAppGenerateSetup& project) {
    std::vector<std::string> failed;
    for (const std::string& dir : project.AppDirs()) {
        const std::string path = winpath::join(project.AppPath(), dir);
        std::error_code ec;
        std::filesystem::create_directories(winpath::toNativePath(path), ec);
        if (ec) failed.push_back(winpath::toNativePath(path).string() + ": " + ec.message());
    }
    return failed;
}

}  // namespace wf
