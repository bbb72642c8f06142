#pragma once
// Turns a placed control into its declaration line for the form class and its object text for
// the form text. Texts from data (captions, hints, items) are escaped, so a quote in a business
// name cannot break the form.
#include <string>
#include <vector>

#include "codegen/forms/ctrl_setup.h"
#include "codegen/forms/form_context.h"

namespace wf {

// The object text of the control: lines without line ends, each starting with the context's
// control indent. Raises FormError for a date mode outside 0..2 or a mode that is no number.
std::vector<std::string> controlObjectLines(const TCtrlSetupRec& control, const FormContext& context);
// "    Name: TClass;"
std::string controlDeclLine(const TCtrlSetupRec& control, const FormContext& context);

// A caption, hint or item between single quotes of form text: quotes doubled, control characters
// as #nn.
std::string formString(const std::string& text);

// Reads Caption as a mode or panel count: a number, else FormError with the conversion message.
int strictNumber(const std::string& text);
// Reads text as a number, else the fallback.
int numberOr(const std::string& text, int fallback);

}  // namespace wf
