#pragma once
// Letting the user pick which catalogue objects a reader reads: the GUI answers with a modal check
// list, tests with a scripted choice. A reader without a chooser reads every object.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wf {

struct ChoosableObject {
    std::string name;
    std::string comment;
    bool checked = true;     // how the list offers it
    bool exclusive = false;  // one of a set of which only one can be taken (a schema)
};

struct ObjectChoice {
    bool confirmed = false;      // false when the user cancelled
    std::vector<bool> checked;   // one entry per offered object, in the order offered
};

// caption: the dialog's title; objects: the rows to offer, in catalogue order.
using ObjectChooser = std::function<ObjectChoice(std::string_view caption, const std::vector<ChoosableObject>& objects)>;

// A choice made beforehand (the command line's table list): checks the objects named, in any case.
ObjectChooser chooseByNames(std::vector<std::string> names);

}  // namespace wf
