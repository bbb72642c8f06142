#pragma once
// The program file (.dpr) of a generated project: heading, the uses clause with every unit of the
// project, the optional single-instance guard and the start-up block.
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "codegen/writer/code_model.h"

namespace wf {

class TAppGenerateSetup;

// One entry of the program's unit list.
struct TUnitRecord {
    std::string UnitName;
    std::string FormName;     // may be empty
    std::string DesignClass;  // class of a non-form designer module; may be empty
    std::string FilePath;     // file of the "in" clause; may be empty
};
using TUnitArray = std::vector<TUnitRecord>;

class TProjectGenerator {
public:
    // project: the current project, or null when there is none; it decides the pool registration
    // and upgrade lines of the start-up block.
    explicit TProjectGenerator(const TAppGenerateSetup* project = nullptr);
    virtual ~TProjectGenerator() = default;

    TUnitArray Units;  // in insertion order; the constructor adds "Forms"
    TStrings Lines;    // the finished program text
    bool IsMutex = false;
    std::string ProgramName;
    std::string AppTitle;
    std::string MainFormName;
    std::string LoginFormName;  // empty: no login dialog

    int UnitCount() const { return static_cast<int>(Units.size()); }
    virtual void ClearLines() { Lines.clear(); }
    // A unit already listed (same name, any case) is kept as it is; a file path always ends in
    // ".pas".
    virtual void AddUnit(const TUnitRecord& entry);
    virtual void AddUnit(const std::string& unitName, const std::string& filePath,
                         const std::string& designClass, const std::string& formName);
    virtual void ClearUnits() {
        Units.clear();
        unitKeys_.clear();
    }
    virtual void RemoveUnit(const std::string& unitName);
    // Builds the program text into Lines.
    virtual bool Generate();
    // Copies the source over the target when a source file is given and exists (false when the
    // copy fails); otherwise writes our own icon resource to the target.
    virtual bool WriteResFile(const std::filesystem::path& target, const std::filesystem::path& source = {});

    // Searches from the last entry to the first; -1 when none matches.
    int IndexOfUnit(const std::string& unitName, bool caseSensitive) const;
    // A guarded program needs a title to name its mutex: a blank one becomes "应用程序标题".
    void SetIsMutex(bool value);

private:
    void AddGuard(TStrings& out) const;
    void AddMainBlock(TStrings& out) const;
    bool Listed(const std::string& unitName);
    const TAppGenerateSetup* project_;
    // Upper-cased names of Units, so that adding one of thousands of units finds a duplicate at
    // once; rebuilt when Units was changed behind the generator's back.
    std::unordered_set<std::string> unitKeys_;
};

// The text between the quotes of a uses entry: 'path' {Form} or {Form:DesignClass}.
std::string unitEntryLocation(const TUnitRecord& entry);

}  // namespace wf
