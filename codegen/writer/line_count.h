#pragma once
// Counting the lines of generated text as splitLines does (CR LF, a lone CR and a lone LF each end
// one; a last line without an end counts too) without splitting it: a text may arrive in pieces.
#include <string_view>

namespace wf {

class LineCounter {
public:
    void add(std::string_view text);
    int lines() const { return static_cast<int>(ends_ + (openLine_ ? 1 : 0)); }

private:
    long long ends_ = 0;
    bool afterCr_ = false, openLine_ = false;
};

// splitLines(text).size() without building the lines.
int countLines(std::string_view text);

}  // namespace wf
