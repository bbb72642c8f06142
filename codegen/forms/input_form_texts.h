#pragma once
// The fixed parts of a data-entry form's text: its header, the page control that holds the field
// controls when the table has child tables, one page per child table, and the image list, popup
// menu and actions the child pages share.
#include <string>
#include <vector>

#include "codegen/forms/input_form_generator.h"

namespace wf {

// The header up to the controls. A form on TForm has none of the base form's panels to inherit,
// so it starts with "object" and names only the form's own properties.
std::string inputFormHeaderText(bool formAncestor, const std::string& formName, const std::string& className,
                                const std::string& bizName, int clientHeight, int clientWidth);
// pgc1 and the opening of its first page (one item with CR LF inside).
std::string pageControlText(TSkinType skin, const std::string& pageName, const std::string& caption);
// One child table's page, closed.
std::vector<std::string> relationPageLines(TSkinType skin, const InputRelationNames& names, const std::string& caption);
// ilRelation, pmRelation and actlstRelation.
std::vector<std::string> relationActionLines();

}  // namespace wf
