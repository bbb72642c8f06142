#pragma once
// What every form generator of one generation shares: the skin family of the current project, the
// indentation of control texts written inside a container, and the paint handler number. One
// context is passed to the generators of one run, so several runs never see each other's state.
#include <stdexcept>
#include <string>

#include "project/app_generate_setup.h"

namespace wf {

struct FormContext {
    TSkinType skin = TSkinType::stNone;
    std::string controlIndent;  // put in front of every control text line
    int paintHandlerNo = 0;     // the number in "OnPaint = pbImgPaint<n>"
    bool frameClasses = false;  // the project's OnFrameClasses: units written against frame classes
    // The screen the default form header is centred on.
    int screenWidth = 1024;
    int screenHeight = 768;
};

// A control or form that cannot be written (a bad mode, a number that is no number); the message
// is shown to the user.
class FormError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace wf
