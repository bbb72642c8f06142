#pragma once
// The reader of Delphi form text. It accepts what the platform's text-to-binary conversion accepts
// (properties before nested objects, strings of '...' and #nn pieces joined by "+", sets of names,
// lists, {hex} data, <item ... end> collections) and reports the first fault with its line.
#include <stdexcept>
#include <string>
#include <string_view>

#include "codegen/forms/dfm_tree.h"

namespace wf {

// The message ends with " on line N", the form the preview reads its line number from.
class DfmError : public std::runtime_error {
public:
    DfmError(const std::string& what, int line);
    int line() const { return line_; }

private:
    int line_;
};

// Reads one top-level object; only blanks and line breaks may follow it. Lines end at LF, CR LF or
// a bare CR.
DfmObject readDfm(std::string_view text);

}  // namespace wf
