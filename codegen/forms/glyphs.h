#pragma once
// The small pictures generated forms carry in their form text, as the hexadecimal data of a
// bitmap property (Glyph.Data): the byte count, then a 24-bit Windows bitmap.
#include <string>

namespace wf {

// The 16 x 16 glyphs of the four file buttons: "Add", "Clear", "SaveAs", "Load".
std::string fileButtonGlyph(const std::string& action);

}  // namespace wf
