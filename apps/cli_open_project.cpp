/*
 * Opens a project the way the workbench does, for commands that read its schema. It finds the
 * project in the group, loads the data sources, the property store and the type map from the data
 * directory, then has a WorkbenchController open the project while a CliPrompt collects what it
 * says. Load problems in the stores are printed and mark the run failed without stopping it. A
 * missing data source or a failed open throws CommandError. controller_ is declared last, so it is
 * destroyed before the settings, store and prompt it refers to.
 */
#include "apps/cli_open_project.h"

#include <ostream>

#include "base/cipher_settings.h"
#include "project/app_generate_setups.h"
#include "schema/stores/data_type_map.h"
#include "workbench/data_dir.h"

namespace wf::cli {

OpenedProject::OpenedProject(CliContext& context, const std::string& projectName) {
    const TAppGenerateSetup& project = projectNamed(context.projects(), projectName);
    const auto& dataDir = context.dataDir();
    settings_ = std::make_unique<TDBSetting>(dataDir / "DBConfig.xml",
                                             loadCipherSettings(dataDir / CipherSettingsFileName));
    // A message from loading the data sources is only printed; unlike the store and type-map
    // problems below, it does not mark the run failed.
    if (!settings_->LoadMessage().empty()) context.err << settings_->LoadMessage() << '\n';
    // Checked before the property store is built, so an unknown data source stops the command
    // before any store is read.
    if (!settings_->ConnExist(project.ConnName()))
        throw CommandError("无法连接当前工程数据源.\n" + project.ConnName() + ": no such data source");

    store_ = std::make_unique<TPropertyPersist>(project.ConnName(), dataDir / kPropertyPersistFileName);
    if (!store_->LoadResult().message.empty()) {
        context.err << store_->LoadResult().message << '\n';
        context.failed = true;
    }
    // A damaged type-map file is reported as the stores are; the reader then goes on with the built-in map.
    const TDataTypeMap typeMap(settings_->GetDBTypeByName(project.ConnName()), dataDir / dataTypeMapFile());
    if (!typeMap.LoadMessage().empty()) {
        context.err << typeMap.LoadMessage() << '\n';
        context.failed = true;
    }
    controller_ = std::make_unique<WorkbenchController>(
        WorkbenchStores{context.projects(), *settings_, *store_, dataDir, dataDir / iniFile()}, prompt_);
    // Set before OpenProject so that the open reads the schema named by --schema.
    controller_->setSchemaName(context.schemaOption);
    if (controller_->OpenProject(project.FullAppName()) != WorkbenchController::OpenResult::Opened)
        throw CommandError(prompt_.messages.empty() ? controller_->lastError() : prompt_.messages);
}

}  // namespace wf::cli
