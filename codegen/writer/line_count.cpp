#include "codegen/writer/line_count.h"

namespace wf {

void LineCounter::add(std::string_view text) {
    for (char c : text) {
        if (c == '\r') ++ends_;
        else if (c == '\n' && !afterCr_) ++ends_;
        afterCr_ = c == '\r';
    }
    if (!text.empty()) openLine_ = text.back() != '\r' && text.back() != '\n';
}

int countLines(std::string_view text) {
    LineCounter counter;
    counter.add(text);
    return counter.lines();
}

}  // namespace wf
