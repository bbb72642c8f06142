/*
 * Builds a chooser that always confirms and checks each offered object whose name matches one of
 * the given names, ignoring case and the caption.
 */
#include "schema/object_chooser.h"

#include <algorithm>

#include "base/text_case.h"

namespace wf {

ObjectChooser chooseByNames(std::vector<std::string> names) {
    return [names = std::move(names)](std::string_view, const std::vector<ChoosableObject>& objects) {
        ObjectChoice choice{true, {}};
        for (const ChoosableObject& o : objects)
            choice.checked.push_back(
                std::any_of(names.begin(), names.end(), [&](const std::string& n) { return sameText(n, o.name); }));
        return choice;
    };
}

}  // namespace wf
