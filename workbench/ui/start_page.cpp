/*
 * Builds the start page: a fixed-width column of two checkable selector buttons on the left, and
 * on the right a stacked widget that holds a feature page of static captions and a recent-projects
 * page. The recent page has no layout for its entries; it places one RecentEntry per project by
 * hand inside an entry area. A RecentPageWindow value decides which entries show and whether the
 * up and down arrows and their strip appear. Replacing the list, scrolling, showing the page and
 * resizing the entry area each recompute or adjust that window and then call placeEntries, and
 * entry clicks are forwarded as openProjectRequested.
 */
#include "workbench/ui/start_page.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "workbench/ui/recent_entry.h"

namespace wf::ui {

namespace {

// Captions of the feature page; a leading blank marks a sub-item.
const char* const kFeatureLines[] = {
    "·轻松完成代码的批量生成工作,包括:",
    " ·Delphi工程",
    " ·字段类定义",
    " ·持久类定义",
    " ·数据输入窗体",
    " ·数据查询窗体",
    "·在工程组中统一管理所有工程",
    "·在数据源中统一管理所有数据源",
    "·设置数据库数据类型与持久化支持元类型映射关系",
    "·设置元类型与数据输入(显示)控件映射关系",
    "·提取持久化支持文件",
    "·更多新功能,敬请关注Wrenforge最新版本",
};

// Makes the tall, bold banner at the top of each right-hand page. autoFillBackground is what makes
// the palette's Window colour get painted behind the text; without it the label is transparent
// over its parent.
QLabel* headerLabel(const char* text, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    QFont f = label->font();
    f.setPointSize(16);
    f.setBold(true);
    label->setFont(f);
    label->setFixedHeight(48);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, QColor(0xDC, 0xE6, 0xF4));
    p.setColor(QPalette::WindowText, QColor(0x1F, 0x3A, 0x70));
    label->setPalette(p);
    return label;
}

// Makes a selector button for the left column. The caller puts these in an exclusive group, so
// checking one unchecks the other. The expanding horizontal policy lets each button fill the
// column's width.
QToolButton* selectorPanel(const char* caption, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(QString::fromUtf8(caption));
    b->setCheckable(true);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(36);
    QFont f = b->font();
    f.setPointSize(11);
    f.setBold(true);
    b->setFont(f);
    return b;
}

}  // namespace

StartPage::StartPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("startPage"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* selectors = new QWidget(this);
    selectors->setFixedWidth(200);
    selectors->setAutoFillBackground(true);
    QPalette sp = selectors->palette();
    sp.setColor(QPalette::Window, QColor(0xC8, 0xD7, 0xEE));
    selectors->setPalette(sp);
    auto* col = new QVBoxLayout(selectors);
    col->setContentsMargins(8, 56, 8, 8);
    auto* whatCanIDo = selectorPanel("我可以做什么", selectors);
    auto* recent = selectorPanel("最近的项目", selectors);
    whatCanIDo->setObjectName(QStringLiteral("selFeatures"));
    recent->setObjectName(QStringLiteral("selRecent"));
    col->addWidget(whatCanIDo);
    col->addWidget(recent);
    col->addStretch();
    // With an exclusive group, clicking the button that is already checked leaves it checked, so
    // one selector is always marked.
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    group->addButton(whatCanIDo);
    group->addButton(recent);
    row->addWidget(selectors);

    pages_ = new QStackedWidget(this);
    featurePage_ = buildFeaturePage();
    recentPage_ = buildRecentPage();
    pages_->addWidget(featurePage_);
    pages_->addWidget(recentPage_);
    row->addWidget(pages_, 1);

    connect(whatCanIDo, &QToolButton::clicked, this, &StartPage::showFeaturePage);
    connect(recent, &QToolButton::clicked, this, &StartPage::showRecentPage);
    // Keeps the selectors in step when the page changes through showFeaturePage or showRecentPage
    // called from outside, not only through a click.
    connect(pages_, &QStackedWidget::currentChanged, this, [this, whatCanIDo, recent](int) {
        (recentPageShown() ? recent : whatCanIDo)->setChecked(true);
    });
    // Checking the button from code emits toggled, not clicked, so it only marks the selector. The
    // stack already shows featurePage_, because it was the first widget added.
    whatCanIDo->setChecked(true);
}

// Turns each kFeatureLines entry into one label. A leading blank is stripped and replaced by a
// 32-pixel left margin, so the second entry shows without its blank, indented under the first. The
// final stretch keeps the labels packed at the top.
QWidget* StartPage::buildFeaturePage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("featurePage"));
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->addWidget(headerLabel("   What  can  I  do?", page));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(40, 16, 16, 16);
    body->setSpacing(8);
    for (const char* line : kFeatureLines) {
        const bool sub = line[0] == ' ';
        auto* label = new QLabel(QString::fromUtf8(sub ? line + 1 : line), page);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(p);
        QFont f = label->font();
        f.setPointSize(11);
        label->setFont(f);
        label->setContentsMargins(sub ? 32 : 0, 0, 0, 0);
        body->addWidget(label);
    }
    body->addStretch();
    col->addLayout(body, 1);
    return page;
}

// entryArea_ is given no layout, because placeEntries sets each entry's geometry itself. For that
// reason the event filter installed on it is the only way its resizes reach relayoutRecent.
QWidget* StartPage::buildRecentPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("recentPage"));
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    col->addWidget(headerLabel("   Project  documents:", page));

    entryArea_ = new QWidget(page);
    entryArea_->installEventFilter(this);
    col->addWidget(entryArea_, 1);

    arrowStrip_ = new QWidget(page);
    auto* arrows = new QHBoxLayout(arrowStrip_);
    arrows->setContentsMargins(16, 2, 16, 2);
    up_ = new QToolButton(arrowStrip_);
    up_->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    up_->setObjectName(QStringLiteral("btnRecentUp"));
    down_ = new QToolButton(arrowStrip_);
    down_->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    down_->setObjectName(QStringLiteral("btnRecentDown"));
    for (QToolButton* b : {up_, down_}) {
        b->setAutoRaise(true);
        b->setIconSize(QSize(24, 24));
        b->setCursor(Qt::PointingHandCursor);
    }
    arrows->addWidget(up_);
    arrows->addWidget(down_);
    arrows->addStretch();
    col->addWidget(arrowStrip_);

    // The arrows move the current window by its own scroll rule and re-place the entries without
    // recomputing the window from the area's height.
    connect(up_, &QToolButton::clicked, this, [this] {
        window_.scrollUp();
        placeEntries();
    });
    connect(down_, &QToolButton::clicked, this, [this] {
        window_.scrollDown();
        placeEntries();
    });
    return page;
}

void StartPage::setRecentProjects(const std::vector<std::string>& fullNames) {
    // The list may be rebuilt from inside an entry's own click, so old entries go later.
    for (RecentEntry* e : entries_) {
        e->hide();
        e->deleteLater();
    }
    entries_.clear();
    for (const std::string& name : fullNames) {
        auto* e = new RecentEntry(QString::fromStdString(name), entryArea_);
        // The new entry's clicked signal is chained straight to this page's openProjectRequested
        // signal.
        connect(e, &RecentEntry::clicked, this, &StartPage::openProjectRequested);
        entries_.push_back(e);
    }
    // No previous first entry is passed here, unlike relayoutRecent, so a new list does not
    // inherit the old scroll position.
    window_ = RecentPageWindow::layout(static_cast<int>(entries_.size()), RecentEntry::kHeight, entryArea_->height());
    placeEntries();
}

void StartPage::showFeaturePage() { pages_->setCurrentWidget(featurePage_); }

// Re-lays out on every show and keeps the current first entry, so the window matches the area's
// present height.
void StartPage::showRecentPage() {
    pages_->setCurrentWidget(recentPage_);
    relayoutRecent();
}

bool StartPage::recentPageShown() const { return pages_->currentWidget() == recentPage_; }

// Only a resize of entryArea_ triggers a relayout. The event is still handed to the base filter,
// so it reaches the area as usual.
bool StartPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == entryArea_ && event->type() == QEvent::Resize) relayoutRecent();
    return QWidget::eventFilter(watched, event);
}

void StartPage::relayoutRecent() {
    // A minimised window reports a meaningless size; keep the last layout until it comes back.
    if (window() && window()->isMinimized()) return;
    // Passing window_.first() keeps the scroll position across a resize while the layout
    // recomputes how many entries fit.
    window_ = RecentPageWindow::layout(static_cast<int>(entries_.size()), RecentEntry::kHeight, entryArea_->height(),
                                       window_.first());
    placeEntries();
}

// Stacks the visible entries from y = 0 with no gaps, each at the area's full width and kHeight
// tall. For example, if only entries 2 to 4 are visible, entry 2 sits at 0, entry 3 at kHeight and
// entry 4 at 2×kHeight, while entries 0, 1 and any later ones are hidden. The arrows and their
// strip then follow the window's flags.
void StartPage::placeEntries() {
    int y = 0;
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        RecentEntry* e = entries_[static_cast<std::size_t>(i)];
        if (!window_.isVisible(i)) {
            e->hide();
            continue;
        }
        e->setGeometry(0, y, entryArea_->width(), RecentEntry::kHeight);
        e->show();
        y += RecentEntry::kHeight;
    }
    up_->setVisible(window_.upVisible());
    down_->setVisible(window_.downVisible());
    arrowStrip_->setVisible(window_.arrowsVisible());
}

}  // namespace wf::ui
