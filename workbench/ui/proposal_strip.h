#pragma once
// The foreign keys the catalogue proposes for the object on the property sheet: a heading, then one
// line per proposal with its "采用" button. Nothing is written until the user takes one.
#include <QString>
#include <functional>
#include <vector>

#include "workbench/relation_proposals.h"

class QWidget;

namespace wf::ui {

// What taking the proposal does, in the window's words.
QString proposalText(const RelationProposal& proposal);

// Fills the strip (a widget with a box layout) with the proposals and shows it; hides it when
// there are none. accept runs when a line's button is pressed.
void showProposals(QWidget* strip, const std::vector<RelationProposal>& proposals,
                   const std::function<void(const RelationProposal&)>& accept);

}  // namespace wf::ui
