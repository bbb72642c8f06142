/*
 * Rewrites in place every .pas, .dpr, .inc and .dfm file under a scratch folder. Each file is
 * decoded from GB2312 to UTF-8, form texts are filtered, and RunHarness is added to the program's
 * uses clause. The first failure stops the walk and is returned as a message. A second function
 * supplies the Free Pascal options for linking that copy as a GTK 2 program.
 */
#include "workbench/check/runnable_build.h"

#include <regex>

#include "base/file_io.h"
#include "base/gb2312.h"
#include "base/text_case.h"
#include "workbench/check/lcl_form_text_filter.h"

namespace wf {

namespace fs = std::filesystem;

std::string prepareRunnableCopy(const fs::path& src, const std::string& programFile) {
    std::error_code ec;
    // If src cannot be opened, the iteration yields nothing and the result is empty.
    for (const auto& e : fs::recursive_directory_iterator(src, ec)) {
        if (!e.is_regular_file()) continue;
        const std::string ext = e.path().extension().string();
        const bool form = sameText(ext, ".dfm");
        if (!form && !sameText(ext, ".pas") && !sameText(ext, ".dpr") && !sameText(ext, ".inc")) continue;
        std::string text;
        try {
            text = gbToUtf8(readFileBytes(e.path()));
        } catch (const std::exception&) {
            // Files handled before this one stay rewritten.
            return fs::relative(e.path(), src).string() + ": 不是 GB2312 文本.";
        }
        if (form) text = dropPropertiesLclCannotLoad(text);
        if (sameText(e.path().filename().string(), programFile)) {
            // The harness unit starts before every unit of the program but after the runtime's
            // data layer, which it names.
            static const std::regex uses(R"(\buses\b)", std::regex::icase);
            std::smatch m;
            if (!std::regex_search(text, m, uses)) return programFile + ": 没有 uses 子句.";
            // The name goes right after the first whole word "uses", so "uses Forms," becomes
            // "uses RunHarness, Forms,".
            text.insert(static_cast<size_t>(m.position(0) + m.length(0)), " RunHarness,");
        }
        writeFileAtomic(e.path(), text);
    }
    return {};
}

std::vector<std::string> runnableCompilerOptions(const fs::path& sourceRoot, const fs::path& lclUnits,
                                                 const fs::path& executable) {
    // -Fa loads cthreads and Interfaces before the program's own uses.
    return {"-Facthreads,Interfaces", "-gl",
            "-Fu" + (sourceRoot / "tests" / "delphi_compat" / "run").string(),
            "-Fu" + (lclUnits / "gtk2").string(), "-o" + executable.string()};
}

}  // namespace wf
