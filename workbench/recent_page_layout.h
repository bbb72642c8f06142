#pragma once
// The recent-projects page shows one entry per project from the top down; entries that do not fit
// are hidden and two arrows scroll the visible block by one entry.
namespace wf {

class RecentPageWindow {
public:
    // Lays out `total` entries of `entryHeight` pixels on a page `clientHeight` pixels high. An
    // entry is shown while its bottom lies at most 10 pixels below the client height. `first` is
    // the first visible entry to keep, moved back when the block would otherwise end short.
    static RecentPageWindow layout(int total, int entryHeight, int clientHeight, int first = 0);

    int first() const { return first_; }
    int count() const { return count_; }
    int total() const { return total_; }
    bool isVisible(int index) const { return index >= first_ && index < first_ + count_; }

    bool upVisible() const { return first_ > 0; }
    bool downVisible() const { return first_ + count_ < total_; }
    bool arrowsVisible() const { return upVisible() || downVisible(); }

    // Shows the hidden entry before the block and hides the last visible one.
    void scrollUp();
    // Hides the first visible entry and shows the hidden one after the block.
    void scrollDown();

private:
    int total_ = 0;
    int first_ = 0;
    int count_ = 0;
};

}  // namespace wf
