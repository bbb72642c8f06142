#pragma once
// Our own small pictures for the image lists and pictures of generated forms, drawn at any size
// from a few strokes so that no artwork of others is needed.
#include <cstdint>
#include <string>
#include <vector>

namespace wf {

// A picture of 0xRRGGBB pixels; kClear marks the pixels that show what lies behind.
class GlyphCanvas {
public:
    static constexpr std::uint32_t kClear = 0xFF00FF;

    GlyphCanvas(int width, int height) : width_(width), height_(height), pixels_(width * height, kClear) {}
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t at(int x, int y) const { return pixels_[y * width_ + x]; }

    void dot(int x, int y, std::uint32_t colour);
    void fill(int x0, int y0, int x1, int y1, std::uint32_t colour);   // corners included
    void frame(int x0, int y0, int x1, int y1, std::uint32_t colour);  // outline only
    void line(int x0, int y0, int x1, int y1, std::uint32_t colour, int thickness = 1);
    void ring(int cx, int cy, int radius, std::uint32_t colour, int thickness = 1);

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
};

// One of our glyphs, by name ("add", "edit", "delete", "refresh", "copy", "excel", "print",
// "pagesetup", "query", "close", "cascade", "skin", "closewindow", "login", "logo"), drawn to fill a
// square of the given size; an unknown name gives an empty picture.
GlyphCanvas paintGlyph(const std::string& name, int size);

}  // namespace wf
