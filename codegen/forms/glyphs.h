#pragma once
// The small pictures generated forms carry in their form text, as the hexadecimal data of a
// bitmap property (Glyph.Data): the byte count, then a 24-bit Windows bitmap.
#include <cstdint>
#include <string>
#include <vector>

namespace wf {

// The 16 x 16 glyphs of the four file buttons: "Add", "Clear", "SaveAs", "Load".
std::string fileButtonGlyph(const std::string& action);

// An image list's Bitmap data: our glyphs of the given names (see paintGlyph; "" leaves a slot
// empty) at size x size, in the stream the common controls' image lists write, masked and 24-bit.
std::string imageListData(const std::vector<std::string>& glyphs, int size);

// A TImage's Picture.Data holding one glyph as a bitmap; its clear pixels take the background.
std::string pictureData(const std::string& glyph, int size, std::uint32_t background);

// A binary property as a form text writes it: "Name = {", the digits in lines of 64, "}" closing;
// the lines joined by line feeds, the last without one.
std::string binaryProperty(const std::string& name, const std::string& hex, int indent);

}  // namespace wf
