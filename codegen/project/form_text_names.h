#pragma once
// Names taken from form text: the form's name and class, and the file name proposed for saving it.
#include <string>
#include <string_view>

namespace wf {

// The form name of form text: in the first line whose trimmed text starts with "object " or
// "inherited " (without case), the word after it, cut before ":"; empty when there is none.
std::string FormNameOfText(std::string_view text);
// The class of that object: the word after ":" on the same line; empty when there is none.
std::string FormClassOfText(std::string_view text);
// The form file proposed for form text: from that line's "object frm"/"inherited frm" name
// without its "frm" (else the plain name), "unt" in front, ".dfm" appended when asked; empty when
// the result is not a plain file name. "object frmCustomer_Input: T..." gives untCustomer_Input.dfm.
std::string DfmFileNameOfText(std::string_view text, bool withExtension);

}  // namespace wf
