#pragma once
// Reading and generating a big schema fills a heap of a few hundred megabytes. Touching each 4 KB
// page for the first time costs microseconds (on virtual machines about ten), which made page
// faults the largest single cost of opening a 2,000-table project. glibc backs its heap with
// transparent huge pages when its malloc.hugetlb tunable is set, and reads tunables only when a
// program starts; so a program calls this first thing in main, and it starts itself once more with
// the tunable set. Nothing happens when the machine has transparent huge pages off, when the tunable
// is already given, or when the program cannot be started again (it then goes on as it is).
namespace wf {

void restartWithHugePageHeap(char** argv);

}  // namespace wf
