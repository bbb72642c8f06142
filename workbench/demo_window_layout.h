#pragma once
// The panel layout a demo data directory starts with. A settings file without a panel's section
// hides that panel, which is right for a user who closed it but leaves a first start bare.
#include <string>
#include <vector>

namespace wf {

class IniFile;

// Places the property and output panels on the right and the result log at the bottom, for each
// panel whose section the settings file lacks. Returns the sections written.
std::vector<std::string> addDemoWindowLayout(IniFile& ini);

}  // namespace wf
