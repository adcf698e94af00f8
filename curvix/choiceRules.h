#pragma once

// The bookkeeping of the twelve function choices through which the tools pick
// a function: which choices a newly listed function joins, which entry each
// then selects, and which entry stays selected when one is deleted.

#include <vector>

#include "graphmodel/functionKind.h"

namespace curvix {

// One per choice, in the order of GraphFrame::functionChoices().
enum class ChoiceSlot {
  solver,
  xIntercept,
  yIntercept,
  intersect1,
  intersect2,
  tangent,
  deriv1,
  deriv2,
  optimum,
  defInt,
  integrate,
  inverse,
};

// Which choices select the entry appended to them.
enum class NewEntrySelection {
  none,
  each,                // each by selectionAfterAppend
  secondIntersection,  // only the second Intersections choice, its new last entry
};

struct ChoiceOffer {
  std::vector<ChoiceSlot> slots;  // in the order the entries are appended
  NewEntrySelection selection = NewEntrySelection::none;
};

// The choices a function plotted by the Plot command joins, by its kind. A
// system dx/dt, dy/dt joins its six choices without being selected.
ChoiceOffer plotChoiceOffer(FunctionKind kind);

// The choices a base equation that Plot draws for a graph-file entry joins;
// it never changes a selection.
ChoiceOffer baseChoiceOffer(FunctionKind kind);

// A tangent line joins all twelve choices, and only the second Intersections
// choice selects it: the function it touches and the line stand ready there
// to be intersected.
ChoiceOffer tangentChoiceOffer();

// The entry a choice of `count` entries selects after one was appended:
// the new last one, except the second Intersections choice, which takes the
// one before it so that the two start on different functions.
int selectionAfterAppend(ChoiceSlot slot, int count);

// The selection, counted after the deletion, when entry `removed` of `count`
// entries is deleted while `selected` (-1 for none) is selected. A deleted
// selected entry passes the selection to the one before it, or to the one
// after it when it was the first; the last entry leaves none.
int selectionAfterRemoval(int selected, int removed, int count);

}  // namespace curvix
