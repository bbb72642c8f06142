#include "codegen/writer/line_count.h"

#include <algorithm>

namespace wf {

void LineCounter::add(std::string_view text) {
    if (text.empty()) return;
    // Every CR ends a line; an LF only when no CR stands right before it.
    ends_ += std::count(text.begin(), text.end(), '\r');
    for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        if (!(at == 0 ? afterCr_ : text[at - 1] == '\r')) ++ends_;
    afterCr_ = text.back() == '\r';
    openLine_ = text.back() != '\r' && text.back() != '\n';
}

int countLines(std::string_view text) {
    LineCounter counter;
    counter.add(text);
    return counter.lines();
}

}  // namespace wf
