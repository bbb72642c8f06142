/*
 * Builds one QAction per Command from the kSpecs table and stores it at the index equal to the
 * command's value, so get() is a plain array lookup. Each action takes its entry's caption and
 * object name, gets the hint as tool tip and status tip only when the hint is non-empty, and gets
 * its checkable flag and a standard style icon unless the entry is marked kNoIcon. A few keyboard
 * shortcuts are added after the loop. The static_assert ties the table's length to kCommandCount.
 */
#include "workbench/ui/workbench_actions.h"

#include <QApplication>
#include <QKeySequence>
#include <QStyle>

namespace wf::ui {

namespace {

// One row of the command table. command picks the action's slot in actions_, and objectName lets
// menus and tests look the action up.
struct CommandEntry {
    Command command;
    const char* objectName;
    const char* caption;
    const char* hint;  // status and tool tip; empty when the command has none of its own
    bool checkable;
    QStyle::StandardPixmap icon;  // SP_CustomBase: no icon
};

// Serves as the no-icon marker because it names no built-in pixmap of its own.
constexpr QStyle::StandardPixmap kNoIcon = QStyle::SP_CustomBase;

// Entry order is free because each entry carries its own command. With the count fixed at
// kCommandCount, each command has to appear exactly once for every slot to be filled.
const CommandEntry kSpecs[] = {
    {Command::NewProject, "actNewProject", "新建(&N)...", "创建新工程", false, QStyle::SP_FileIcon},
    {Command::CloseProject, "actCloseProject", "关闭(&C)", "关闭当前工程", false, QStyle::SP_DialogCloseButton},
    {Command::RecentProjects, "mniRecent", "最近打开(&R)", "", false, kNoIcon},
    {Command::ProjectsMgr, "actProjectsMgr", "工程组管理(&G)...", "管理工程组", false, QStyle::SP_DirIcon},
    {Command::DataSourceMgr, "actDataSourceMgr", "数据源管理(&U)...", "管理数据源", false, QStyle::SP_DriveHDIcon},
    {Command::PrjGroupSaveAs, "actPrjGroupSaveAs", "工程组另存为(&S)...", "导出工程组", false, kNoIcon},
    {Command::DataSourceSaveAs, "actDataSourceSaveAs", "数据源另存为...", "导出数据源", false, kNoIcon},
    {Command::Exit, "actExit", "退出(&X)", "退出程序", false, kNoIcon},
    {Command::TableBatch, "actTableBatch", "表(视图)(&T)...", "批量设置表属性", false, kNoIcon},
    {Command::FieldBatch, "actFieldBatch", "字段(&F)...", "批量设置字段属性", false, kNoIcon},
    {Command::OutputPrjs, "actOutputPrjs", "Delphi 工程(&D)...", "输出 Delphi 工程", false, QStyle::SP_MediaPlay},
    {Command::OutputPersistClass, "actOutputPersistClass", "持久类定义(&P)", "输出持久对象", false, kNoIcon},
    {Command::OutputFieldClass, "actOutputFieldClass", "字段类定义(&F)", "输出字段对象", false, kNoIcon},
    {Command::OutputInputFrm, "actOutputInputFrm", "数据录入窗体(&I)", "输出数据录入窗体", false, kNoIcon},
    {Command::OutputQueryFrm, "actOutputQueryFrm", "数据查询窗体(&B)", "输出数据查询窗体", false, kNoIcon},
    {Command::ClassMap, "actClassMap", "数据类型映射(&M)...", "", false, kNoIcon},
    {Command::ControlMap, "actControlMap", "数据控件映射(&C)...", "", false, kNoIcon},
    {Command::ExtractFiles, "actExtractFiles", "提取支持文件(&X)...", "", false, kNoIcon},
    {Command::CurPrjProp, "actCurPrjProp", "工程属性(&P)...", "查看当前工程属性", false,
     QStyle::SP_FileDialogDetailedView},
    {Command::EnumEditor, "actEnumEditor", "枚举编辑器(&E)...", "", false, kNoIcon},
    {Command::AutoOpenLast, "actAutoOpenLast", "启动后打开最近的工程(&L)", "", true, kNoIcon},
    {Command::PropWin, "actPropWin", "属性窗口(&P)", "", true, kNoIcon},
    {Command::OutputWin, "actOutputWin", "输出窗口(&O)", "", true, kNoIcon},
    {Command::ResultWin, "actResultWin", "输出结果窗口(&R)", "", true, kNoIcon},
    {Command::CloseAll, "actCloseAll", "关闭所有窗口(&C)", "", false, kNoIcon},
    {Command::OpenDataSource, "btnOpenDataSource", "打开当前工程数据源", "打开当前工程数据源", false,
     QStyle::SP_DialogOpenButton},
    {Command::RereadTable, "btnRereadTable", "重新读取当前表结构", "重新读取当前表结构", false,
     QStyle::SP_BrowserReload},
    {Command::CheckBaseClass, "btnCheckBaseClass", "检查继承关系", "检查继承关系", true, kNoIcon},
    {Command::BtnOutputPersistClasses, "btnOutputPersistClasses", "输出持久类定义", "输出持久类定义", false, kNoIcon},
    {Command::BtnOutputFieldClass, "btnOutputFieldClass", "输出字段类定义", "输出字段类定义", false, kNoIcon},
    {Command::BtnOutputInputFrm, "btnOutputInputFrm", "输出数据录入窗体", "输出数据录入窗体", false, kNoIcon},
    {Command::BtnOutputQueryFrm, "btnOutputQueryFrm", "输出数据查询窗体", "输出数据查询窗体", false, kNoIcon},
    {Command::SaveProp, "btnSaveProp", "保存修改的属性", "保存修改的属性", false, kNoIcon},
    {Command::Save, "actSave", "保存", "", false, QStyle::SP_DialogSaveButton},
    {Command::SaveAs, "actSaveAs", "另存为...", "", false, kNoIcon},
    {Command::DfmPreview, "actDfmPreview", "预览窗体", "", false, kNoIcon},
};

// Checks only the number of entries against the number of commands, at compile time.
static_assert(std::size(kSpecs) == kCommandCount, "every command needs its caption");

}  // namespace

WorkbenchActions::WorkbenchActions(QObject* parent) : QObject(parent) {
    // Icons come from the application's current style. The actions are children of this object and
    // are destroyed with it.
    QStyle* style = QApplication::style();
    for (const CommandEntry& s : kSpecs) {
        auto* a = new QAction(QString::fromUtf8(s.caption), this);
        a->setObjectName(QString::fromUtf8(s.objectName));
        const QString hint = QString::fromUtf8(s.hint);
        if (!hint.isEmpty()) {
            a->setToolTip(hint);
            a->setStatusTip(hint);
        }
        a->setCheckable(s.checkable);
        if (s.icon != kNoIcon) a->setIcon(style->standardIcon(s.icon));
        actions_[static_cast<std::size_t>(s.command)] = a;
    }
    get(Command::NewProject)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // The action answers Ctrl+P; its menu item shows and answers Ctrl+G as well.
    get(Command::ProjectsMgr)->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_G), QKeySequence(Qt::CTRL | Qt::Key_P)});
    get(Command::DataSourceMgr)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    get(Command::Save)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
}

}  // namespace wf::ui
