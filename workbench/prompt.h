#pragma once
// Questions and messages the workbench puts to the user. The GUI shows message boxes, the command
// line and the tests answer from a script.
#include <string>

namespace wf {

class Prompt {
public:
    virtual ~Prompt() = default;
    // An OK/Cancel question; true for OK.
    virtual bool confirm(const std::string& message) = 0;
    // A message the user only acknowledges (an error or a notice).
    virtual void inform(const std::string& message) = 0;
};

}  // namespace wf
