#pragma once
// Where the three dock panels of the main window go at start-up and how their places are stored:
// one settings section per panel ("PropertyWin", "OutputWin", "ResultWin").
#include <string>

namespace wf {

class IniFile;

inline constexpr const char* kPropertyWinSection = "PropertyWin";
inline constexpr const char* kOutputWinSection = "OutputWin";
inline constexpr const char* kResultWinSection = "ResultWin";

// Stored values: 0 top, 1 bottom, 2 left, 3 right dock site; -1 floating.
enum class DockSite { Floating = -1, Top = 0, Bottom = 1, Left = 2, Right = 3 };

struct PanelPlacement {
    bool shown = false;  // false: the panel starts hidden (its section is missing)
    DockSite site = DockSite::Right;
    int floatLeft = 1;
    int floatTop = 1;
    int floatWidth = 300;
    int floatHeight = 325;
};

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Reads one panel's section. A missing section means hidden; unreadable values, and a "DockSite"
// outside -1..3, keep their defaults.
PanelPlacement readPanelPlacement(const IniFile& ini, const std::string& section);

// The screen rectangle of a floating panel. A position that is negative or beyond the screen
// falls back to the window's own left or top; a size below 1 or not smaller than the screen
// falls back to 300 by 325.
ScreenRect floatingRect(const PanelPlacement& placement, int windowLeft, int windowTop, int screenWidth,
                        int screenHeight);

// Replaces the panel's section: nothing for a hidden panel, else its site, and for a floating
// panel its screen position, then its size.
void writePanelPlacement(IniFile& ini, const std::string& section, const PanelPlacement& placement);

}  // namespace wf
