#pragma once
// Writing a generated text while it is produced, so that a unit of a million lines is never held
// whole: the text goes through the stream in pieces, is converted to GB2312 piece by piece and
// lands in a temporary file beside the target, which then replaces the target atomically, exactly
// as writeGeneratedText does (a backup first when asked, nothing at all when the bytes are the
// same as the existing file's).
#include <filesystem>
#include <functional>
#include <string>

#include "codegen/writer/text_stream.h"

namespace wf {

struct StreamedFile {
    std::filesystem::path file;
    int lines = 0;  // as splitLines would count them in the UTF-8 text
};

StreamedFile writeGeneratedStream(const std::string& dir, const std::string& fileName, bool backUpExisting,
                                  const std::function<void(TTextStream&)>& produce);

}  // namespace wf
