#include "workbench/recent_page_layout.h"

#include <algorithm>

namespace wf {

namespace {
constexpr int kBottomSlack = 10;  // an entry may overhang the page by this much and stay visible
}

RecentPageWindow RecentPageWindow::layout(int total, int entryHeight, int clientHeight, int first) {
    RecentPageWindow w;
    w.total_ = std::max(0, total);
    const int fitting = entryHeight > 0 ? std::max(0, (clientHeight + kBottomSlack) / entryHeight) : w.total_;
    w.count_ = std::min(fitting, w.total_);
    w.first_ = std::clamp(first, 0, w.total_ - w.count_);
    return w;
}

void RecentPageWindow::scrollUp() {
    if (first_ > 0) --first_;
}

void RecentPageWindow::scrollDown() {
    if (first_ + count_ < total_) ++first_;
}

}  // namespace wf
