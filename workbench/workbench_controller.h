#pragma once
// The workbench without its window: opening a project (making it current, connecting to its data
// source, reading the schema into the object list), unloading the schema, and the commands of the
// object list (find, clearing and editing business names, re-reading a table). The window shows
// what this decides through WorkbenchView; the command line drives it without a window.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "schema/db_object.h"
#include "schema/schema_context.h"
#include "workbench/command_states.h"
#include "workbench/object_list.h"
#include "workbench/progress_pane.h"

namespace wf {

class Prompt;
class TAppGenerateSetup;
class TAppGenerateSetups;
class TDBSetting;
class TDataTypeMap;
class TPropertyPersist;
class WorkbenchView;

// The stores the workbench works on; all outlive the controller.
struct WorkbenchStores {
    TAppGenerateSetups& projects;
    TDBSetting& dataSources;
    TPropertyPersist& propertyStore;      // the global store; switched to the open project's data source
    std::filesystem::path dataDir;        // where the type-map and enumeration files live
    std::filesystem::path iniFile;        // the workbench's settings file, for reader switches
};

// Creates the reader of a database kind and lets it read the schema (the default is the factory).
using ReaderFactory = std::function<std::unique_ptr<TDBObject>(TDatabaseType kind, const std::string& connStr,
                                                               TOnProcess onProcess, const SchemaContext* context)>;

// Captions of the window.
inline constexpr const char* kProjectCaptionPrefix = "Wrenforge2.3(Build 2012.06.17) - [";

// Status and question texts.
inline constexpr const char* kAnalysingText = "正在分析数据源...";
inline constexpr const char* kReadyText = "就绪";
inline constexpr const char* kCannotConnectText = "无法连接当前工程数据源.";
inline constexpr const char* kReopenQuestion = "当前工程已经打开,确实要重新打开吗?";
inline constexpr const char* kCloseQuestion = "确实要关闭当前工程吗?";
inline constexpr const char* kFindWrapQuestion = "已经找到最后,是否从头开始查找?";
// Appended to the type column of a table or view whose fields could not be read.
inline constexpr const char* kNoFieldsMark = "(无字段)";

class WorkbenchController {
public:
    enum class OpenResult { Opened, Cancelled, Failed };

    // view may be null (nothing is shown). Subscribes to the group's and the data sources' changes.
    WorkbenchController(WorkbenchStores stores, Prompt& prompt, WorkbenchView* view = nullptr);
    ~WorkbenchController();
    WorkbenchController(const WorkbenchController&) = delete;
    WorkbenchController& operator=(const WorkbenchController&) = delete;

    void setReaderFactory(ReaderFactory factory) { readerFactory_ = std::move(factory); }
    void setObjectChooser(ObjectChooser chooser) { chooser_ = std::move(chooser); }
    // The schema to read, named beforehand (the command line's --schema); empty: ask.
    void setSchemaName(std::string name) { schemaName_ = std::move(name); }

    // Opens the project of that full name: the project becomes current and active, its schema is
    // read into the object list. A connection that fails, or a reader that fails while it reads
    // the catalogue, leaves no project active and no schema loaded.
    OpenResult OpenProject(const std::string& fullName);
    // Asks whether to close; unless cancelled the current project is deactivated (which unloads).
    bool CloseProject();
    // Frees the reader and the type map and empties the object list, keeping the shown property
    // row when the list and the sheet hold rows.
    void UnloadSchema();

    TDBObject* reader() const { return reader_.get(); }
    const TDataTypeMap* typeMap() const { return typeMap_.get(); }
    ObjectList& objects() { return objects_; }
    const ObjectList& objects() const { return objects_; }
    // One empty entry, then the tables whose base class is the lookup class.
    const std::vector<std::string>& lookupTables() const { return lookupTables_; }
    // Why the last open failed, in the reader's or the group's words; empty after a good open.
    const std::string& lastError() const { return lastError_; }

    // The texts last shown; kept so that a caller without a window can read them.
    const std::string& caption() const { return caption_; }
    const std::string& statusText() const { return status_; }
    const std::string& countText() const { return countText_; }
    const ProgressPane& progress() const { return progress_; }

    WorkbenchState state() const;
    CommandStates commandStates() const;
    void UpdateCommandStates();

    // Focuses a node: a table or view shows the counts line; every node shows its properties.
    void FocusNode(ObjectNode* node);
    // Finds the next node holding the text (see findInObjectList), focuses it and returns it.
    ObjectNode* FindNext(const std::string& text);
    ObjectNode* FindNext() { return FindNext(findText_); }
    const std::string& findText() const { return findText_; }
    ObjectNode* foundNode() const { return found_; }
    // Deletes the stored annotation of the focused node and gives it back its plain name.
    void ClearBizName();
    // Reads the focused table (a field's table) again from the database.
    void RereadTable();
    // The business-name column was edited: the node and its table or field take the text, which
    // is stored at once.
    void EditBizName(ObjectNode& node, const std::string& text);

    // What the output commands (workbench/output) work on and report through.
    TAppGenerateSetup* activeProject() const;  // the group's current project while it is open
    const SchemaContext& schemaContext() const { return context_; }
    WorkbenchView& view() const { return *view_; }
    void ShowCountText(const std::string& text) { setCountText(text); }

    // The services readers and generators report through.
    void ReportProgress(int current, int count);
    void LogResult(const std::string& message);
    static std::string FormatCodeStats(long long elapsedMs, int lines);

private:
    void subscribe();
    void unsubscribe();
    void setCaption(const std::string& text);
    void setStatus(const std::string& text);
    void setCountText(const std::string& text);
    void failOpen(TAppGenerateSetup& project, const std::string& reason);
    void fillObjectList();
    void markWithoutFields(ObjectNode& node);
    std::unique_ptr<ObjectNode> tableNode(const TTableProperty& table) const;
    std::unique_ptr<ObjectNode> fieldNode(const TTableProperty& table, const TFieldProperty& field) const;
    void removeTableFromSchema(ObjectNode& node, TTableProperty* table);
    void forgetFields(const TTableProperty& table);
    void resolveReferencesInto(const std::string& tableName);
    TTableProperty* tableOf(const ObjectNode& node) const;
    TFieldProperty* fieldOf(const ObjectNode& node) const;
    void showCountsFor(const ObjectNode& table);

    WorkbenchStores stores_;
    Prompt& prompt_;
    WorkbenchView* view_;
    ReaderFactory readerFactory_;
    ObjectChooser chooser_;
    std::string schemaName_;
    SchemaContext context_;
    std::unique_ptr<TDBObject> reader_;
    std::unique_ptr<TDataTypeMap> typeMap_;
    ObjectList objects_;
    std::vector<std::string> lookupTables_{""};
    std::string lastError_, caption_, status_, countText_, findText_;
    ObjectNode* found_ = nullptr;
    ProgressPane progress_;
};

}  // namespace wf
