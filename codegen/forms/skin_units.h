#pragma once
// The units the skinned ("A_") forms name in their uses lists, in the order they are added.
#include <string>
#include <vector>

namespace wf {

const std::vector<std::string>& alphaControlsUnits();

// The class a skinned form gives a component: "Ts" + the class without its "T" with the AlphaControls
// skin, else the plain class.
std::string skinClass(bool alpha, const std::string& plainClass);

}  // namespace wf
