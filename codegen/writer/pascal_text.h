#pragma once
// Everything that goes from data (names, titles, descriptions, defaults, paths) into generated
// Pascal passes through these helpers, so no data can end a literal or a comment early.
#include <string>
#include <string_view>

namespace wf {

// The text for between the single quotes of a Pascal literal: quotes doubled, and every control
// character (line breaks included) closes the literal, appears as #nn and reopens it, so that
// "a'b<CR><LF>c" becomes a''b'#13#10'c.
std::string pascalStringBody(std::string_view text);
// A complete literal: '...' around pascalStringBody.
std::string pascalQuoted(std::string_view text);
// Text for a // comment: line breaks and other control characters become #nn, so the comment
// stays on its line and cannot turn the rest of the text into code.
std::string pascalCommentText(std::string_view text);

}  // namespace wf
