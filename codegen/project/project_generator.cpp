/*
 * Assembles a program file from unit entries. AddUnit collects units and rejects duplicates
 * case-insensitively, using a key set kept in step with the public Units vector. Generate then
 * builds a unit model from a fixed import list plus every named entry, adds the optional
 * single-instance guard and the start-up block, and renders the model into Lines. IsMutex,
 * AppTitle and the form names must be set before Generate reads them. WriteResFile stands apart
 * and writes the resource file.
 */
#include "codegen/project/project_generator.h"

#include <fmt/format.h>

#include "base/file_io.h"
#include "codegen/writer/code_generator.h"
#include "codegen/writer/pascal_text.h"
#include "codegen/project/res_file.h"
#include "codegen/writer/text_util.h"
#include "project/app_generate_setup.h"

namespace wf {

namespace {

// Position of the extension dot of a Windows or native path, or npos.
std::size_t extensionDot(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto sep = path.find_last_of("\\/:");
    // A dot before the last separator belongs to a folder name, so "C:\a.b\file" has no extension.
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return std::string::npos;
    return dot;
}

std::string withPasExtension(const std::string& path) {
    const auto dot = extensionDot(path);
    // The comparison is case-sensitive, so "unit.PAS" becomes "unit.pas", "Main.txt" becomes
    // "Main.pas", and a path without an extension gets ".pas" appended.
    if (dot != std::string::npos && path.compare(dot, std::string::npos, ".pas") == 0) return path;
    return (dot == std::string::npos ? path : path.substr(0, dot)) + ".pas";
}

}  // namespace

std::string unitEntryLocation(const TUnitRecord& e) {
    // An entry without a file gets no location text, even when it has a form name.
    if (e.FilePath.empty()) return {};
    std::string text = pascalQuoted(e.FilePath);
    if (!e.FormName.empty())
        text += e.DesignClass.empty() ? " {" + e.FormName + "}"
                                      : " {" + e.FormName + ":" + e.DesignClass + "}";
    return text;
}

TProjectGenerator::TProjectGenerator(const TAppGenerateSetup* project) : project_(project) {
    // Every generator starts with Forms in Units, so UnitCount is at least one until ClearUnits or
    // RemoveUnit.
    AddUnit("Forms", "", "", "");
}

bool TProjectGenerator::Listed(const std::string& unitName) {
    // Units holds no two names alike, so the keys match it one to one while they are in step.
    if (unitKeys_.size() != Units.size()) {
        // Only a size mismatch triggers this rebuild; after a caller pushes to Units directly, the
        // set has one key fewer and is rebuilt here.
        unitKeys_.clear();
        for (const TUnitRecord& unit : Units) unitKeys_.insert(upperAscii(unit.UnitName));
        // A smaller rebuilt set means Units holds case-insensitive duplicates added directly, so a
        // linear search answers instead, and the unequal sizes make the next call rebuild again.
        if (unitKeys_.size() != Units.size()) return IndexOfUnit(unitName, false) >= 0;
    }
    return unitKeys_.count(upperAscii(unitName)) > 0;
}

void TProjectGenerator::AddUnit(const TUnitRecord& entry) {
    if (Listed(entry.UnitName)) return;
    TUnitRecord added = entry;
    // Only the stored copy gets the .pas path; the caller's entry is left unchanged.
    if (!added.FilePath.empty()) added.FilePath = withPasExtension(added.FilePath);
    // Inserting the key along with the push keeps both sizes equal, so the next Listed skips the
    // rebuild.
    unitKeys_.insert(upperAscii(added.UnitName));
    Units.push_back(std::move(added));
}

void TProjectGenerator::AddUnit(const std::string& unitName, const std::string& filePath,
                                const std::string& designClass, const std::string& formName) {
    // The parameters come in a different order from the record's fields (name, form, class, path),
    // so they are placed by position here.
    AddUnit(TUnitRecord{unitName, formName, designClass, filePath});
}

void TProjectGenerator::RemoveUnit(const std::string& unitName) {
    const int at = IndexOfUnit(unitName, false);
    if (at < 0) return;
    // The last case-insensitive match and its key are removed; a name not listed changes nothing.
    unitKeys_.erase(upperAscii(Units[static_cast<std::size_t>(at)].UnitName));
    Units.erase(Units.begin() + at);
}

int TProjectGenerator::IndexOfUnit(const std::string& unitName, bool caseSensitive) const {
    // Searching backwards returns the latest entry when several match.
    for (int i = UnitCount() - 1; i >= 0; --i) {
        const std::string& name = Units[static_cast<std::size_t>(i)].UnitName;
        if (caseSensitive ? name == unitName : sameText(name, unitName)) return i;
    }
    return -1;
}

void TProjectGenerator::SetIsMutex(bool value) {
    IsMutex = value;
    // Only switching the guard on fills a blank title; switching it off leaves AppTitle unchanged.
    if (value && trimmed(AppTitle).empty()) AppTitle = "应用程序标题";
}

bool TProjectGenerator::Generate() {
    // The guard names its mutex after the title, so a guarded program always has one.
    if (IsMutex) SetIsMutex(true);
    TUnitDef unit;
    unit.Namespace.Kind = nkProgram;
    unit.Namespace.SetName(ProgramName);
    auto* uses = unit.AddImport();
    uses->CommentColumn = 0;  // one unit per line
    for (const char* name : {"Windows", "SysUtils", "Forms", "IniFiles", "Controls", "uGuiIni"})
        uses->Add(name);
    for (const auto& entry : Units) {
        // An entry without a unit name (an external file that is no unit) has no place here.
        if (trimmed(entry.UnitName).empty()) continue;
        // Each named entry adds its unit and, when it has a file, the location text built by
        // unitEntryLocation.
        uses->Add(entry.UnitName, unitEntryLocation(entry));
    }
    auto* body = unit.AddCodeSnippet();
    // The guard goes before the main block because the block calls CreateMutex and DestroyMutex,
    // which Pascal needs declared before use.
    if (IsMutex) AddGuard(body->Lines);
    AddMainBlock(body->Lines);

    // Lines is replaced by the rendered text, and the result is always true.
    Lines = splitLines(generateUnitText(unit));
    return true;
}

bool TProjectGenerator::WriteResFile(const std::filesystem::path& target,
                                     const std::filesystem::path& source) {
    std::error_code ec;
    // A failed exists check (error in ec) counts as no source, so the built-in resource is written
    // instead.
    if (!source.empty() && std::filesystem::exists(source, ec)) {
        try {
            // Only a FileError from this copy becomes false; exceptions from the fallback write
            // below reach the caller.
            writeFileAtomic(target, readFileBytes(source));
            return true;
        } catch (const FileError&) {
            return false;
        }
    }
    writeFileAtomic(target, applicationResFile());
    return true;
}

// The guard hands the title to Windows as a PChar of the string itself, so a title of any length
// names the mutex whole.
void TProjectGenerator::AddGuard(TStrings& out) const {
    out.insert(out.end(), {
        "var",
        "  Mutex: hWnd;",
        "",
        "function CreateMutex(sAppTitle:string): Boolean;",
        "var",
        "  PrevInstHandle: THandle;",
        "  AppTitle: PChar;",
        "begin",
        "  AppTitle := PChar(sAppTitle);",
        "  Result := True;",
        "  Mutex := Windows.CreateMutex(nil, False, AppTitle);",
        "  if (GetLastError = ERROR_ALREADY_EXISTS) or (Mutex = 0) then",
        "  begin",
        "    Result := False;",
        "    SetWindowText(Application.Handle, '');",
        "    PrevInstHandle := FindWindow(nil, AppTitle);",
        "    if PrevInstHandle <> 0 then",
        "    begin",
        "      if IsIconic(PrevInstHandle) then",
        "        ShowWindow(PrevInstHandle, SW_RESTORE)",
        "      else",
        "        BringWindowToTop(PrevInstHandle);",
        "      SetForegroundWindow(PrevInstHandle);",
        "    end;",
        "    if Mutex <> 0 then",
        "      Mutex := 0;",
        "  end;",
        "end;",
        "",
        "procedure DestroyMutex;",
        "begin",
        "  if Mutex <> 0 then",
        "    CloseHandle(Mutex);",
        "end;",
        "",
    });
}

void TProjectGenerator::AddMainBlock(TStrings& out) const {
    // The title is turned into the body of a Pascal string once, then used both as the variable's
    // initial value and as the INI default.
    const std::string title = pascalStringBody(AppTitle);
    const std::string& m = MainFormName;
    const std::string& l = LoginFormName;
    const bool hasProject = project_ != nullptr;
    // persistUnit is read only under hasProject, and both places below check it.
    const std::string persistUnit = hasProject ? project_->PersistUnitName() : "";
    const auto add = [&out](std::initializer_list<std::string> lines) {
        out.insert(out.end(), lines);
    };
    const auto upgradeLines = [&] {
        if (hasProject && project_->AutoUpgrade())
            add({"//    if gSystem_setup.Check_New_Version then", "//    begin",
                 "//      if not AppUpgrade(ParamStr(0),DefaultConnName) then", "//        Exit;",
                 "//    end;"});
    };

    add({"{$R *.res}", ""});
    // sAppTitle exists only when AppTitle is non-empty, and the lines below that read it sit
    // behind the same check.
    if (!AppTitle.empty()) add({"var", fmt::format("  sAppTitle:string='{}';", title)});
    add({"", "begin", "  Application.Initialize;"});
    // The title is read from GuiSetupFile.ini beside the executable, with the generated title as
    // the default, and written back, so a title edited in the INI wins on later runs.
    if (!AppTitle.empty())
        add({"  with TIniFile.Create(ExtractFilePath(ParamStr(0))+'GuiSetupFile.ini') do", "  try",
             fmt::format("    sAppTitle:=ReadString('AppTitle','AppTitle','{}');", title),
             "    WriteString('AppTitle','AppTitle',sAppTitle);", "  finally", "    Free;",
             "  end;", "  TApplication(Application).Title := sAppTitle;"});
    if (IsMutex) {
        // Generate has already filled a blank title, so when called from it this check holds and
        // the begin block is guarded by CreateMutex.
        if (!AppTitle.empty()) add({"  if CreateMutex(sAppTitle) then"});
        add({"  begin", "//    with TfrmSplash.Create(nil) do", "//    try", "//      SetBusy;",
             "//      Show;", "//      Repaint;"});
        // Inside the guard, the pool registration is emitted only when the project has no frame
        // classes; the unguarded branch registers whenever there is a project.
        if (hasProject && !project_->OnFrameClasses())
            add({fmt::format("      if not {}.RegisterDBPool then", persistUnit), "        Exit;"});
        add({"//      CurOperator:=TOperator.Create('system');", "//    finally", "//      Free;",
             "//    end;"});
        upgradeLines();
        // The class is T plus the form name: frmMain gives Application.CreateForm(TfrmMain,
        // frmMain).
        if (!m.empty()) add({fmt::format("    Application.CreateForm(T{}, {});", m, m)});
        // The login dialog is shown after the main form is created but before Application.Run; any
        // result other than mrOK exits before the program runs.
        if (!l.empty())
            add({fmt::format("    with T{}.Create(nil) do", l), "    try",
                 "      if ShowModal <> mrOK then", "        Exit;", "    finally", "      Free;",
                 "    end;"});
        // A start refused by CreateMutex reaches the else branch, which calls DestroyMutex.
        add({"    Application.Run;", "  end", "  else", "    DestroyMutex;"});
    } else {
        add({"//  with TfrmSplash.Create(nil) do", "//  try", "//    SetBusy;", "//    Show;",
             "//    Repaint;"});
        if (hasProject)
            add({fmt::format("    if not {}.RegisterDBPool then", persistUnit), "      Exit;"});
        add({"//    CurOperator:=TOperator.Create('system');",
             "////    while True do Application.ProcessMessages;", "//  finally", "//    Free;",
             "//  end;"});
        upgradeLines();
        if (!m.empty()) add({fmt::format("  Application.CreateForm(T{}, {});", m, m)});
        if (!l.empty())
            add({fmt::format("  with T{}.Create(nil) do", l), "  try", "    if ShowModal <> mrOK then",
                 "      Exit;", "  finally", "    Free;", "  end;"});
        // Without the guard, every start runs the application; the lines sit two spaces further
        // left because there is no begin block.
        add({"  Application.Run;"});
    }
}

}  // namespace wf
