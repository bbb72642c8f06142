/*
 * Rasterises the built-in glyphs into a GlyphCanvas. dot is the only write and clips to the
 * canvas; fill stamps dots over an inclusive rectangle, frame is four one-pixel fills, line stamps
 * squares along a sampled path, and ring tests each pixel's distance from a centre. Each named
 * glyph is a lambda drawing through a Pen, which maps a 16-unit grid to the requested size.
 * paintGlyph picks the lambda by name and draws on a canvas that starts all clear.
 */
#include "codegen/forms/glyph_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace wf {

void GlyphCanvas::dot(int x, int y, std::uint32_t colour) {
    // Out-of-range points are dropped, so shapes may run past the edges and are simply cut off.
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[y * width_ + x] = colour;
}

void GlyphCanvas::fill(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    // Corners may come in either order and both are included, so fill(3,1,1,1) sets x 1 to 3 on
    // row 1.
    for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
        for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) dot(x, y, colour);
}

void GlyphCanvas::frame(int x0, int y0, int x1, int y1, std::uint32_t colour) {
    fill(x0, y0, x1, y0, colour);
    fill(x0, y1, x1, y1, colour);
    fill(x0, y0, x0, y1, colour);
    fill(x1, y0, x1, y1, colour);
}

void GlyphCanvas::line(int x0, int y0, int x1, int y1, std::uint32_t colour, int thickness) {
    // The longer axis sets the sample count, one per pixel along it; a zero-length line still
    // stamps its start once.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        const int x = static_cast<int>(std::lround(x0 + (x1 - x0) * t));
        const int y = static_cast<int>(std::lround(y0 + (y1 - y0) * t));
        // Each sample stamps a square with sides of thickness, its top-left at the rounded point.
        // From (0,0) to (4,2), step 1 has t 0.25 and lands at (1,1), since lround(0.5) rounds up.
        fill(x, y, x + thickness - 1, y + thickness - 1, colour);
    }
}

void GlyphCanvas::ring(int cx, int cy, int radius, std::uint32_t colour, int thickness) {
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            // Keeps pixels whose distance lies in the band from radius-thickness to radius,
            // widened by half a pixel; radius 5 and thickness 1 keep 4.5 < d <= 5.5.
            if (d <= radius + 0.5 && d > radius - thickness + 0.5) dot(x, y, colour);
        }
}

namespace {

constexpr std::uint32_t kInk = 0x404040, kPaper = 0xFAFAFA, kBlue = 0x2D6CC0, kGreen = 0x2E9A48,
                        kRed = 0xCC3333, kYellow = 0xE8B923, kGrey = 0x8C8C8C, kSky = 0xBFD9F2;

// Each glyph is drawn on a 16-unit grid; P scales a grid position to the canvas.
struct Pen {
    GlyphCanvas& c;
    int size;
    // Scales a grid value and rounds: at size 32, 5.5 becomes 11; at size 24, 8 becomes 12.
    int p(double v) const { return static_cast<int>(std::lround(v * size / 16.0)); }
    // One tenth of the size, never under one pixel: 16 gives 1 and 32 gives 3.
    int stroke() const { return std::max(1, size / 10); }
    void fill(double x0, double y0, double x1, double y1, std::uint32_t k) const { c.fill(p(x0), p(y0), p(x1), p(y1), k); }
    void frame(double x0, double y0, double x1, double y1, std::uint32_t k) const { c.frame(p(x0), p(y0), p(x1), p(y1), k); }
    void line(double x0, double y0, double x1, double y1, std::uint32_t k, int t = 0) const {
        // A thickness of 0 stands for the size-based stroke.
        c.line(p(x0), p(y0), p(x1), p(y1), k, t ? t : stroke());
    }
    void page(double x0, double y0, double x1, double y1) const {
        fill(x0, y0, x1, y1, kPaper);
        frame(x0, y0, x1, y1, kInk);
    }
};

using Painter = std::function<void(const Pen&)>;

// Built once, on first use; each entry draws into the Pen's canvas, and later strokes paint over
// earlier ones.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> all = {
        {"add", [](const Pen& g) {
             g.fill(7, 2, 9, 14, kGreen);
             g.fill(2, 7, 14, 9, kGreen);
         }},
        {"delete", [](const Pen& g) {
             g.line(3, 3, 12, 12, kRed, g.stroke() + 1);
             g.line(12, 3, 3, 12, kRed, g.stroke() + 1);
         }},
        {"edit", [](const Pen& g) {
             g.line(4, 12, 12, 4, kYellow, g.stroke() + 1);
             g.line(12, 3, 14, 5, kRed);
             g.line(3, 13, 4, 12, kInk);
             g.fill(2, 14, 8, 14, kInk);
         }},
        {"refresh", [](const Pen& g) {
             g.c.ring(g.p(8), g.p(8), g.p(5.5), kBlue, g.stroke() + 1);
             // Painting clear over the ring's top right opens the gap that the arrowhead then sits
             // in.
             g.fill(9, 1, 14, 6, GlyphCanvas::kClear);
             g.line(9, 2, 13, 2, kBlue);
             g.line(13, 2, 13, 6, kBlue);
         }},
        {"copy", [](const Pen& g) {
             g.page(2, 2, 10, 11);
             g.page(6, 5, 14, 14);
             for (double y : {8.0, 10.0, 12.0}) g.line(8, y, 12, y, kGrey, 1);
         }},
        {"excel", [](const Pen& g) {
             g.page(1, 1, 15, 15);
             for (double v : {5.0, 9.0}) g.line(1, v, 15, v, kGrey, 1), g.line(v, 1, v, 15, kGrey, 1);
             g.fill(9, 9, 15, 15, kGreen);
             g.line(10, 10, 14, 14, kPaper, 1);
             g.line(14, 10, 10, 14, kPaper, 1);
         }},
        {"print", [](const Pen& g) {
             g.page(4, 1, 12, 6);
             g.fill(1, 6, 15, 12, kGrey);
             g.frame(1, 6, 15, 12, kInk);
             g.page(4, 10, 12, 15);
             g.fill(12, 8, 13, 8, kGreen);
         }},
        {"pagesetup", [](const Pen& g) {
             g.page(3, 1, 13, 15);
             g.frame(5, 3, 11, 13, kBlue);
             for (double y : {6.0, 8.0, 10.0}) g.line(6, y, 10, y, kGrey, 1);
         }},
        {"query", [](const Pen& g) {
             g.c.ring(g.p(6.5), g.p(6.5), g.p(4.5), kInk, g.stroke());
             // A ring as thick as its radius fills nearly the whole disc inside the outline ring.
             g.c.ring(g.p(6.5), g.p(6.5), g.p(3.0), kSky, g.p(3.0));
             g.line(10, 10, 14, 14, kInk, g.stroke() + 1);
         }},
        {"close", [](const Pen& g) {
             g.fill(3, 1, 10, 15, kGrey);
             g.frame(3, 1, 10, 15, kInk);
             g.fill(8, 8, 8, 9, kYellow);
             g.line(11, 8, 15, 8, kRed);
             g.line(13, 6, 15, 8, kRed);
             g.line(13, 10, 15, 8, kRed);
         }},
        {"cascade", [](const Pen& g) {
             for (double d : {0.0, 3.0, 6.0}) {
                 g.page(1 + d, 1 + d, 9 + d, 8 + d);
                 g.fill(1 + d, 1 + d, 9 + d, 2 + d, kBlue);
             }
         }},
        {"closewindow", [](const Pen& g) {
             g.page(1, 2, 15, 14);
             g.fill(1, 2, 15, 4, kBlue);
             g.line(5, 7, 11, 12, kRed);
             g.line(11, 7, 5, 12, kRed);
         }},
        {"skin", [](const Pen& g) {
             g.c.ring(g.p(8), g.p(8), g.p(6.5), kInk, 1);
             // Again a ring as thick as its radius fills the face inside the one-pixel outline.
             g.c.ring(g.p(8), g.p(8), g.p(5.5), kPaper, g.p(5.5));
             g.fill(4, 5, 6, 7, kRed);
             g.fill(9, 3, 11, 5, kGreen);
             g.fill(11, 8, 13, 10, kBlue);
             g.fill(5, 10, 7, 12, kYellow);
         }},
        {"login", [](const Pen& g) {
             g.c.ring(g.p(8), g.p(5), g.p(3.5), kInk, g.stroke() + 1);
             g.fill(2, 8, 14, 15, kYellow);
             g.frame(2, 8, 14, 15, kInk);
             g.fill(7, 10, 9, 13, kInk);
         }},
        {"logo", [](const Pen& g) {
             for (double y : {2.0, 6.5, 11.0}) {
                 g.fill(3, y, 13, y + 3, kSky);
                 g.frame(3, y, 13, y + 3, kBlue);
             }
             g.fill(10, 3, 11, 4, kGreen);
         }},
    };
    return all;
}

}  // namespace

GlyphCanvas paintGlyph(const std::string& name, int size) {
    GlyphCanvas canvas(size, size);
    const auto found = painters().find(name);
    // An unknown name draws nothing and leaves every pixel kClear; the Pen refers to the local
    // canvas only during this call.
    if (found != painters().end()) found->second(Pen{canvas, size});
    return canvas;
}

}  // namespace wf
