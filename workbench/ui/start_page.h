#pragma once
// The start page: two selector panels on the left ("我可以做什么", "最近的项目") switch the right
// side between the feature page and the recent-projects page.
#include <QWidget>
#include <string>
#include <vector>

#include "workbench/recent_page_layout.h"

class QLabel;
class QStackedWidget;
class QToolButton;

namespace wf::ui {

class RecentEntry;

class StartPage : public QWidget {
    Q_OBJECT
public:
    explicit StartPage(QWidget* parent = nullptr);

    // One entry per project, in group order.
    void setRecentProjects(const std::vector<std::string>& fullNames);
    void showFeaturePage();
    void showRecentPage();
    bool recentPageShown() const;

    // The recent-projects list as laid out now (which entries show, which arrows).
    const RecentPageWindow& recentWindow() const { return window_; }
    QToolButton* upArrow() const { return up_; }
    QToolButton* downArrow() const { return down_; }
    QWidget* arrowStrip() const { return arrowStrip_; }

signals:
    void openProjectRequested(const QString& fullName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFeaturePage();
    QWidget* buildRecentPage();
    void relayoutRecent();
    void placeEntries();

    QStackedWidget* pages_ = nullptr;
    QWidget* featurePage_ = nullptr;
    QWidget* recentPage_ = nullptr;
    QWidget* entryArea_ = nullptr;
    QWidget* arrowStrip_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    std::vector<RecentEntry*> entries_;
    RecentPageWindow window_;
};

}  // namespace wf::ui
