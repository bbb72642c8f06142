// wrenforge [--data-dir DIR]: the workbench window.
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>
#include <exception>
#include <optional>

#include "base/cipher_settings.h"
#include "base/data_dir_lock.h"
#include "base/file_io.h"
#include "base/file_safety.h"
#include "base/huge_page_heap.h"
#include "project/app_generate_setups.h"
#include "project/data_source_renames.h"
#include "project/db_setting.h"
#include "schema/stores/enum_persist.h"
#include "schema/stores/property_persist.h"
#include "workbench/data_dir.h"
#include "workbench/ui/main_window.h"
#include "workbench/ui/object_chooser_dialog.h"
#include "workbench/ui/output_binding.h"
#include "workbench/ui/project_commands.h"
#include "workbench/ui/workbench_binding.h"

namespace {

int run(QApplication& app, const std::filesystem::path& dataDir) {
    // Every store write takes the data directory's lock, so the command line and other windows
    // never write from a stale copy at the same moment.
    wf::DataDirLock::guardWrites(dataDir);
    std::string completedRename;
    {
        auto lock = wf::DataDirLock::acquire(dataDir);
        wf::removeStaleTemporaries(dataDir);
        completedRename = wf::completeInterruptedRename(
            dataDir / wf::dbConfigFile(), dataDir / wf::projectGroupFile(), dataDir / wf::propertyPersistFile(),
            wf::loadCipherSettings(dataDir / wf::CipherSettingsFileName));
    }
    const auto windowLock = wf::WindowLock::tryAcquire(dataDir);
    // The group outlives the data sources and the window, which both call into it.
    wf::TAppGenerateSetups projects(dataDir / wf::projectGroupFile());
    wf::TDBSetting dataSources(dataDir / wf::dbConfigFile(),
                               wf::loadCipherSettings(dataDir / wf::CipherSettingsFileName));
    wf::followDataSourceRenames(dataSources, &projects, dataDir / wf::propertyPersistFile());

    wf::ui::MainWindow::Options options;
    options.settingsFile = dataDir / wf::iniFile();
    options.projects = &projects;
    options.dataSources = &dataSources;
    options.trayAvailable = QSystemTrayIcon::isSystemTrayAvailable();
    // The global property store; opening a project points it at the project's data source.
    wf::TPropertyPersist propertyStore("", dataDir / wf::propertyPersistFile());
    wf::ui::MainWindow window(options);
    auto* binding =
        new wf::ui::WorkbenchBinding(window, {projects, dataSources, propertyStore, dataDir, dataDir / wf::iniFile()});
    // Readers that let the user pick their tables (Oracle) ask through a check list.
    binding->controller().setObjectChooser(wf::ui::dialogObjectChooser(&window));
    new wf::ui::ProjectCommands(window, projects, dataSources);
    new wf::ui::OutputBinding(window, *binding);
    window.show();

    QStringList problems = window.loadProblems();
    // The annotation and enumeration stores say what they did with a file they could not read.
    const wf::TCustomerPersist enums(dataDir / wf::kEnumPersistFileName);
    for (const std::string& message : {propertyStore.LoadResult().message, enums.LoadResult().message})
        if (!message.empty()) problems << QString::fromStdString(message);
    if (!completedRename.empty()) problems.prepend(QString::fromStdString(completedRename));
    if (!windowLock) {
        problems.prepend(QStringLiteral("Another Wrenforge window is working on the data directory %1. Changes made "
                                        "in both windows to the same settings overwrite each other.")
                             .arg(QString::fromStdString(dataDir.string())));
    }
    if (!problems.isEmpty()) {
        QTimer::singleShot(0, &window, [&window, problems] {
            QMessageBox::warning(&window, QStringLiteral("Wrenforge"), problems.join(QLatin1Char('\n')));
        });
    }
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    wf::restartWithHugePageHeap(argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Wrenforge"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Wrenforge: Delphi projects generated from database schemas"));
    parser.addHelpOption();
    const QCommandLineOption dataDirOption(
        QStringLiteral("data-dir"), QStringLiteral("Directory of the project group, data sources and other stores"),
        QStringLiteral("DIR"));
    parser.addOption(dataDirOption);
    parser.process(app);

    std::filesystem::path dataDir;
    try {
        std::optional<std::filesystem::path> option;
        if (parser.isSet(dataDirOption)) option = parser.value(dataDirOption).toStdString();
        dataDir = wf::resolveDataDir(option, QCoreApplication::applicationFilePath().toStdString());
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Wrenforge"), QString::fromStdString(e.what()));
        return 1;
    }

    try {
        return run(app, dataDir);
    } catch (const std::exception& e) {
        // A store that cannot even be read (no permission, a folder in its place) stops the start;
        // nothing has been written.
        QMessageBox::critical(nullptr, QStringLiteral("Wrenforge"), QString::fromStdString(e.what()));
        return 1;
    }
}
