#pragma once
// The progress pane of the status bar as readers and generators drive it: (current, count) calls
// set the total when it differs and the position, and an operation that reaches its total leaves
// the pane empty again.
namespace wf {

struct ProgressPane {
    int total = 0;
    int position = 0;

    void report(int current, int count) {
        if (total != count) total = count;
        position = current;
        if (current == total) total = position = 0;
    }
};

}  // namespace wf
