// The main window's commands that open the annotation dialogs: the batch grids (after which the
// project is opened again, to read the changed annotations), the relation dialog of the sheet's
// "明细表" row, the enumeration editor and the two map dialogs.
#include <QDialog>

#include "project/app_generate_setups.h"
#include "schema/stores/data_type_map.h"
#include "schema/stores/enum_persist.h"
#include "schema/stores/property_persist.h"
#include "workbench/ui/annotation_dialogs.h"
#include "workbench/ui/batch_grid_dialog.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/property_sheet_view.h"
#include "workbench/ui/workbench_binding.h"

namespace wf::ui {

namespace {

DialogPrompts promptsOf(const WorkbenchBinding::Dialogs& d) { return {d.confirm, d.inform, d.askText}; }

}  // namespace

int WorkbenchBinding::runDialog(QDialog& dialog) {
    return dialogs_.runDialog ? dialogs_.runDialog(dialog) : dialog.exec();
}

void WorkbenchBinding::wireAnnotationDialogs() {
    const auto batch = [this](bool tables) {
        TDBObject* reader = controller_->reader();
        if (!reader) return;
        sheet_->apply();
        // The relation dialog works on a store of its own for the project's data source.
        TPropertyPersist& global = *reader->Context()->propertyStore;
        TPropertyPersist relations(global.DBName(), global.FileName());
        std::unique_ptr<BatchGridDialog> dialog =
            tables ? makeBatchTableDialog(*reader, controller_->typeMap(), relations, promptsOf(dialogs_), &window_)
                   : makeBatchFieldDialog(*reader, controller_->typeMap(), promptsOf(dialogs_), &window_);
        if (runDialog(*dialog) == QDialog::Accepted) {
            dialog.reset();
            reopenAfterBatch();
        }
    };
    window_.setCommandHandler(Command::TableBatch, [batch] { batch(true); });
    window_.setCommandHandler(Command::FieldBatch, [batch] { batch(false); });
    window_.setCommandHandler(Command::EnumEditor, [this] {
        TCustomerPersist store(enums_->FileName());
        EnumEditorDialog dialog(store, promptsOf(dialogs_), &window_);
        runDialog(dialog);
    });
    window_.setCommandHandler(Command::ClassMap, [this] {
        TypeMapDialog dialog(enums_->FileName().parent_path() / kDataTypeMapFileName, promptsOf(dialogs_), &window_);
        if (const TDataTypeMap* map = controller_->typeMap()) dialog.setKindName(QString::fromStdString(DBTypeToStr(map->DBType())));
        runDialog(dialog);
    });
    window_.setCommandHandler(Command::ControlMap, [this] {
        ControlMapDialog dialog(&window_);
        runDialog(dialog);
    });
}

std::optional<QString> WorkbenchBinding::editDetails(const std::string& table) {
    TDBObject* reader = controller_->reader();
    if (!reader) return std::nullopt;
    TPropertyPersist& global = *reader->Context()->propertyStore;
    TPropertyPersist store(global.DBName(), global.FileName());
    ChildRelationsDialog dialog(store, reader, promptsOf(dialogs_), &window_);
    dialog.setMasterTable(table);
    if (runDialog(dialog) != QDialog::Accepted) return std::nullopt;
    return QString::fromStdString(dialog.resultText());
}

// The batch dialogs changed the records behind the object list: the project is read again.
void WorkbenchBinding::reopenAfterBatch() {
    TAppGenerateSetups& group = projects_;
    if (group.Count() == 0) return;
    const std::string fullName = group.Items(0).FullAppName();
    group.Items(0).SetActive(false);
    controller_->OpenProject(fullName);
}

}  // namespace wf::ui
