#pragma once
// One placed control, and one unit for the uses clauses of a form unit.
#include <cstdint>
#include <string>
#include <vector>

#include "codegen/forms/control_kinds.h"

namespace wf {

struct TCtrlSetupRec {
    ControlKind Kind = ControlKind::Label;
    std::string Name;   // component name: kind prefix + member name
    int Left = 0, Top = 0;
    int Width = 0, Height = 0;
    // Caption, or the kind's parameter as text: items text, mode, decimals, panel count,
    // data set name, extra line.
    std::string Caption;
    std::string Data;       // glyph or picture data, hexadecimal
    std::string EventText;  // whole extra line (speed button) or handler base name
    std::string Hint;       // empty: no hint
};
using TCtrlSetupRecArray = std::vector<TCtrlSetupRec>;

enum : std::uint8_t { usInterface = 1, usImplementation = 2 };

struct TUsesUnitRec {
    std::string Name;
    std::uint8_t Section = usInterface;
};

}  // namespace wf
