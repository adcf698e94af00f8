/*
 * Encodes, for each function kind, which choices a new entry joins and which choice selects it. It
 * also gives the index arithmetic for appending and deleting entries. Callers apply an offer's
 * slots in order, then use selectionAfterAppend for the choices the offer's selection names.
 */
#include "curvix/choiceRules.h"

#include "graphmodel/functionKind.h"

namespace curvix {

namespace {

using enum ChoiceSlot;
using enum NewEntrySelection;

// The choices of every function the point tools can search.
const std::vector<ChoiceSlot> pointTools = {solver, xIntercept, yIntercept, intersect1, intersect2};

std::vector<ChoiceSlot> withOptimum(std::vector<ChoiceSlot> slots) {
  slots.push_back(optimum);
  return slots;
}

}  // namespace

ChoiceOffer plotChoiceOffer(FunctionKind kind) {
  switch (kind) {
    case FunctionKind::ExplicitY:
      // The slots follow the append order rather than the enum order: tangent comes after inverse
      // here.
      return {{solver, xIntercept, yIntercept, intersect1, intersect2, deriv1, deriv2, defInt, integrate, inverse,
               tangent, optimum},
              each};
    case FunctionKind::Implicit:
      return {pointTools, each};
    case FunctionKind::Polar:
    case FunctionKind::Parametric:
      // An empty offer means the function joins no choice at all.
      return {};
    case FunctionKind::DiffEq:
      return {{integrate}, each};
    case FunctionKind::DiffEqSystem:
      // Same choices as the default case, but a system never takes the selection.
      return {withOptimum(pointTools), none};
    default:
      // Every kind not named above joins the point tools plus the optimum choice and selects its
      // new entry.
      return {withOptimum(pointTools), each};
  }
}

ChoiceOffer baseChoiceOffer(FunctionKind kind) {
  switch (kind) {
    case FunctionKind::Polar:
    case FunctionKind::Parametric:
    case FunctionKind::DiffEq:
      return {};
    case FunctionKind::Implicit:
      return {pointTools, none};
    case FunctionKind::ExplicitY: {
      std::vector<ChoiceSlot> slots = pointTools;
      slots.insert(slots.end(), {deriv1, deriv2, defInt, integrate, inverse, tangent});
      return {withOptimum(slots), none};
    }
    default:
      return {withOptimum(pointTools), none};
  }
}

ChoiceOffer tangentChoiceOffer() {
  return {{solver, xIntercept, yIntercept, intersect1, intersect2, tangent, deriv1, deriv2, optimum, defInt, integrate,
           inverse},
          secondIntersection};
}

int selectionAfterAppend(ChoiceSlot slot, int count) {
  // For example, with count = 5 the second Intersections choice selects 3 and every other choice
  // selects 4. With count = 1 both select 0.
  if (slot == intersect2 && count >= 2) return count - 2;
  return count - 1;
}

int selectionAfterRemoval(int selected, int removed, int count) {
  if (selected < 0) return -1;
  if (removed < selected) return selected - 1;
  if (removed > selected) return selected;
  if (count < 2) return -1;
  // For example, selected = removed = 2 with count 5 gives 1. Removing the selected first entry of
  // 3 gives 0, the old second entry, which now sits at index 0.
  return removed == 0 ? 0 : removed - 1;
}

}  // namespace curvix
