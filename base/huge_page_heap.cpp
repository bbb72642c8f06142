#include "base/huge_page_heap.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace wf {

namespace {

constexpr const char* kRestarted = "WRENFORGE_HEAP_RESTARTED";
constexpr const char* kTunable = "glibc.malloc.hugetlb";

bool hugePagesAvailable() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(setting, modes);
    return modes.find("[always]") != std::string::npos || modes.find("[madvise]") != std::string::npos;
}

}  // namespace

void restartWithHugePageHeap(char** argv) {
    // The mark stops a second restart whatever happens to the tunable on the way.
    if (std::getenv(kRestarted) || !hugePagesAvailable()) return;
    const char* given = std::getenv("GLIBC_TUNABLES");
    if (given && std::strstr(given, kTunable)) return;
    const std::string tunables = (given && *given ? std::string(given) + ":" : std::string()) + kTunable + "=1";
    ::setenv(kRestarted, "1", 1);
    ::setenv("GLIBC_TUNABLES", tunables.c_str(), 1);
    ::execv("/proc/self/exe", argv);
    // Not started again: go on with the ordinary heap and leave the environment as it was.
    ::unsetenv(kRestarted);
    if (given)
        ::setenv("GLIBC_TUNABLES", given, 1);
    else
        ::unsetenv("GLIBC_TUNABLES");
}

}  // namespace wf
