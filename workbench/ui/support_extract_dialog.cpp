/*
 * Shows the support files as a two-level check tree, with groups on top and their files beneath,
 * built by supportDialogGroups from a project that may be null. "提取" asks for a destination folder
 * through the selectFolder hook or the platform dialog. extractInto then hands the checked files,
 * the overwrite box and options read from the project to extractSupportFiles, and reports progress
 * to the bar and the done label. Questions about existing files go through HookPrompt, which
 * prefers the askOverwrite hook over a message box. A context menu checks, inverts, expands,
 * collapses, and hides or shows unchecked rows.
 */
#include "workbench/ui/support_extract_dialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/windows_path.h"
#include "project/app_generate_setup.h"

namespace wf::ui {

namespace {

// checkedFiles reads this role rather than the shown text, so the name it returns is the one
// stored when the row was built.
constexpr int kFileRole = Qt::UserRole + 1;  // file rows hold their file name; group rows none

// Adapts OverwritePrompt to either the caller's hook or a five-button message box. Any result
// other than the four mapped buttons, such as Cancel or closing the box, becomes Answer::Cancel.
class HookPrompt : public OverwritePrompt {
public:
    HookPrompt(QWidget* parent, const std::function<Answer(const QString&)>& hook) : parent_(parent), hook_(hook) {}
    Answer ask(const std::string& message) override {
        const QString text = QString::fromStdString(message);
        if (hook_) return hook_(text);
        const auto button = QMessageBox::question(
            parent_, QStringLiteral("Wrenforge"), text,
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel | QMessageBox::NoToAll | QMessageBox::YesToAll);
        switch (button) {
            case QMessageBox::Yes: return Answer::Yes;
            case QMessageBox::NoToAll: return Answer::NoToAll;
            case QMessageBox::YesToAll: return Answer::YesToAll;
            case QMessageBox::No: return Answer::No;
            default: return Answer::Cancel;
        }
    }

private:
    QWidget* parent_;
    std::function<Answer(const QString&)> hook_;
};

}  // namespace

SupportExtractDialog::SupportExtractDialog(const TAppGenerateSetup* project, Hooks hooks, QWidget* parent)
    : QDialog(parent), project_(project), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("frmExtractFiles"));
    setWindowTitle(QStringLiteral("提取支持文件"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("请选择要提取的文件:")));
    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("lstSupportFiles"));
    tree_->setHeaderLabels({QStringLiteral("文件")});
    tree_->setSortingEnabled(true);
    tree_->sortByColumn(-1, Qt::AscendingOrder);  // list order until the header is clicked
    for (const SupportGroupRows& group : supportDialogGroups(project)) {
        auto* groupItem = new QTreeWidgetItem(tree_, {QString::fromStdString(group.caption)});
        // Auto-tristate makes a group's check mark follow its files (checked, unchecked or partly
        // checked), and checking the group sets all of its files.
        groupItem->setFlags(groupItem->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        for (const auto& file : group.files) {
            auto* item = new QTreeWidgetItem(groupItem, {QString::fromStdString(file)});
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setData(0, kFileRole, QString::fromStdString(file));
            // The files are given the group's initial state first; setting the group afterwards
            // then agrees with its children.
            item->setCheckState(0, group.checked ? Qt::Checked : Qt::Unchecked);
        }
        groupItem->setCheckState(0, group.checked ? Qt::Checked : Qt::Unchecked);
    }
    layout->addWidget(tree_);
    progress_ = new QProgressBar;
    progress_->setValue(0);
    layout->addWidget(progress_);
    done_ = new QLabel;
    done_->setObjectName(QStringLiteral("lblDone"));
    layout->addWidget(done_);
    auto* bottom = new QHBoxLayout;
    overwrite_ = new QCheckBox(QStringLiteral("覆盖已有文件"));
    overwrite_->setObjectName(QStringLiteral("chkOverwrite"));
    bottom->addWidget(overwrite_);
    bottom->addStretch();
    auto* extractButton = new QPushButton(QStringLiteral("提取"));
    extractButton->setObjectName(QStringLiteral("btnExtract"));
    auto* closeButton = new QPushButton(QStringLiteral("关闭"));
    closeButton->setObjectName(QStringLiteral("btnClose"));
    bottom->addWidget(extractButton);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);
    connect(extractButton, &QPushButton::clicked, this, &SupportExtractDialog::extract);
    // Close only accepts the dialog; it extracts nothing.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    // Must run after tree_ exists, because the menu is parented to the tree and its actions work
    // on it.
    buildPopup();
    resize(460, 520);
}

// The local add helper gives each action an object name so it can be found by name, and ties its
// triggered signal to the given function. forEachFile visits only rows without children, which are
// the file rows and any empty group; the groups' marks then update through auto-tristate.
void SupportExtractDialog::buildPopup() {
    popup_ = new QMenu(tree_);
    auto add = [this](const char* name, const char* caption, std::function<void()> run) {
        QAction* a = popup_->addAction(QString::fromUtf8(caption));
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    auto forEachFile = [this](const std::function<void(QTreeWidgetItem*)>& f) {
        for (QTreeWidgetItemIterator it(tree_); *it; ++it)
            if ((*it)->childCount() == 0) f(*it);
    };
    add("mniCheckAll", "全选(&A)", [forEachFile] { forEachFile([](QTreeWidgetItem* i) { i->setCheckState(0, Qt::Checked); }); });
    add("mniInvertCheck", "反选(&T)", [forEachFile] {
        forEachFile([](QTreeWidgetItem* i) {
            i->setCheckState(0, i->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        });
    });
    add("mniExpandAll", "展开所有分枝(&P)", [this] { tree_->expandAll(); });
    add("mniCollapseAll", "折叠所有分枝(&C)", [this] { tree_->collapseAll(); });
    QAction* hide = add("mniHideUnchecked", "隐藏未选中项(&H)", [this] { setUncheckedHidden(true); });
    QAction* show = add("mniShowUnchecked", "显示未选中项(&S)", [this] { setUncheckedHidden(false); });
    // The hide and show items swap visibility when triggered, so the menu offers only the opposite
    // of the current state. Because the swaps are connected after the actions' own handlers, they
    // run after the rows have been hidden or shown.
    show->setVisible(false);
    connect(hide, &QAction::triggered, show, [hide, show] { hide->setVisible(false); show->setVisible(true); });
    connect(show, &QAction::triggered, hide, [hide, show] { show->setVisible(false); hide->setVisible(true); });
    tree_->setContextMenuPolicy(Qt::CustomContextMenu);
    // customContextMenuRequested gives a position in viewport coordinates, so it is mapped from
    // the viewport to place the menu under the pointer.
    connect(tree_, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { popup_->popup(tree_->viewport()->mapToGlobal(at)); });
}

// Hides every row, group or file, whose own state is Unchecked; a partly checked group stays
// visible. Passing false unhides all rows.
void SupportExtractDialog::setUncheckedHidden(bool hidden) {
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        (*it)->setHidden(hidden && (*it)->checkState(0) == Qt::Unchecked);
}

// Looks only at the children of top-level rows, so group rows themselves never appear in the
// result. Each file comes from kFileRole.
std::vector<std::string> SupportExtractDialog::checkedFiles() const {
    std::vector<std::string> files;
    // List order, whatever order the header shows.
    for (int g = 0; g < tree_->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = tree_->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i)
            if (group->child(i)->checkState(0) == Qt::Checked)
                files.push_back(group->child(i)->data(0, kFileRole).toString().toStdString());
    }
    return files;
}

// The start folder is the project's source directory in native form. Any exception from building
// it leaves the start folder empty. An empty answer from the folder chooser means cancel and
// nothing is extracted. The result of extractInto is not used here; the label shows it.
void SupportExtractDialog::extract() {
    QString folder;
    if (project_) {
        try {
            folder = QString::fromStdString(winpath::toNativePath(project_->GetSourceDir(true)).string());
        } catch (const std::exception&) {
            folder.clear();
        }
    }
    const QString title = QStringLiteral("请选择文件保存的文件夹: ");
    folder = hooks_.selectFolder ? hooks_.selectFolder(title, folder)
                                 : QFileDialog::getExistingDirectory(this, title, folder);
    if (folder.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    extractInto(folder);
    QApplication::restoreOverrideCursor();
}

// Resets the bar and the label on every run. Without a project, hasProject, autoRenameOldFile and
// alphaSkin are all false.
SupportExtractResult SupportExtractDialog::extractInto(const QString& folder) {
    progress_->setValue(0);
    done_->clear();
    SupportExtractOptions options;
    options.overwriteExisting = overwrite_->isChecked();
    options.hasProject = project_ != nullptr;
    options.autoRenameOldFile = project_ && project_->AutoRenameOldFile();
    options.alphaSkin = project_ && project_->SkinType() == TSkinType::stAlphaCtrl;
    HookPrompt prompt(this, hooks_.askOverwrite);
    std::string dir = folder.toStdString();
    // Makes the folder end in a slash so file names can be appended directly. For example,
    // "C:/out" becomes "C:/out/", while a folder already ending in '/' or an empty one is left as
    // it is.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    const SupportExtractResult result =
        extractSupportFiles(checkedFiles(), dir, options, &prompt, [this](int handled, int total) {
            progress_->setMaximum(total);
            progress_->setValue(handled);
            if (total > 0 && handled == total) done_->setText(QStringLiteral("提取文件完成."));
        });
    const auto problems = result.messages();
    // Each unextracted file adds one message. For example, with 2 messages the label gains a new
    // line with "2 个文件没有提取." and the tool tip lists both messages. If completion was never
    // reached, the label text starts with that line break.
    if (!problems.empty()) {
        QStringList lines;
        for (const auto& line : problems) lines << QString::fromStdString(line);
        done_->setText(done_->text() + "\n" + QStringLiteral("%1 个文件没有提取.").arg(problems.size()));
        done_->setToolTip(lines.join("\n"));
    }
    return result;
}

}  // namespace wf::ui
