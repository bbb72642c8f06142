/*
 * Converts dock panel placements to and from their settings sections and turns a stored floating
 * placement into a rectangle that fits the screen.
 */
#include "workbench/dock_layout.h"

#include "base/ini_file.h"

namespace wf {

namespace {
// These fallbacks match the size defaults of PanelPlacement.
constexpr int kDefaultFloatWidth = 300;
constexpr int kDefaultFloatHeight = 325;
}  // namespace

PanelPlacement readPanelPlacement(const IniFile& ini, const std::string& section) {
    PanelPlacement p;
    if (!ini.sectionExists(section)) return p;
    // A panel counts as shown only because its section exists. writePanelPlacement erases the
    // section for a hidden panel, so the two stay in step.
    p.shown = true;
    const int site = ini.readInteger(section, "DockSite", static_cast<int>(p.site));
    if (site >= -1 && site <= 3) p.site = static_cast<DockSite>(site);
    p.floatLeft = ini.readInteger(section, "FloatLeft", p.floatLeft);
    p.floatTop = ini.readInteger(section, "FloatTop", p.floatTop);
    p.floatWidth = ini.readInteger(section, "FloatWidth", p.floatWidth);
    p.floatHeight = ini.readInteger(section, "FloatHeight", p.floatHeight);
    return p;
}

ScreenRect floatingRect(const PanelPlacement& p, int windowLeft, int windowTop, int screenWidth, int screenHeight) {
    ScreenRect r;
    // With a 1920-wide screen, a stored left of 2500 falls back to the window's left. A left of
    // exactly 1920 is kept, but a width of 1920 falls back to 300.
    r.left = (p.floatLeft < 0 || p.floatLeft > screenWidth) ? windowLeft : p.floatLeft;
    r.top = (p.floatTop < 0 || p.floatTop > screenHeight) ? windowTop : p.floatTop;
    r.width = (p.floatWidth < 1 || p.floatWidth >= screenWidth) ? kDefaultFloatWidth : p.floatWidth;
    r.height = (p.floatHeight < 1 || p.floatHeight >= screenHeight) ? kDefaultFloatHeight : p.floatHeight;
    return r;
}

void writePanelPlacement(IniFile& ini, const std::string& section, const PanelPlacement& p) {
    // The section is erased first so that no stale keys remain, for example a floating position
    // after the panel was docked.
    ini.eraseSection(section);
    if (!p.shown) return;
    ini.writeInteger(section, "DockSite", static_cast<int>(p.site));
    if (p.site == DockSite::Floating) {
        ini.writeInteger(section, "FloatLeft", p.floatLeft);
        ini.writeInteger(section, "FloatTop", p.floatTop);
    }
    ini.writeInteger(section, "FloatWidth", p.floatWidth);
    ini.writeInteger(section, "FloatHeight", p.floatHeight);
}

}  // namespace wf
