/*
 * Writes a shown placement for three panels, each only when the settings file has no section for
 * it. A layout the user already saved is left untouched.
 */
#include "workbench/demo_window_layout.h"

#include "base/ini_file.h"
#include "workbench/dock_layout.h"

namespace wf {

std::vector<std::string> addDemoWindowLayout(IniFile& ini) {
    const std::pair<const char*, DockSite> panels[] = {
        {kPropertyWinSection, DockSite::Right},
        {kOutputWinSection, DockSite::Right},
        {kResultWinSection, DockSite::Bottom},
    };
    std::vector<std::string> written;
    for (const auto& [section, site] : panels) {
        if (ini.sectionExists(section)) continue;
        // Only shown and site are set; the other fields keep their PanelPlacement defaults.
        PanelPlacement placement;
        placement.shown = true;
        placement.site = site;
        writePanelPlacement(ini, section, placement);
        written.emplace_back(section);
    }
    return written;
}

}  // namespace wf
