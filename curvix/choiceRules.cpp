#include "curvix/choiceRules.h"

#include "graphmodel/functionKind.h"

namespace curvix {

namespace {

using enum ChoiceSlot;

// The choices of every function the point tools can search.
const std::vector<ChoiceSlot> pointTools = {solver, xIntercept, yIntercept, intersect1, intersect2};

std::vector<ChoiceSlot> withOptimum(std::vector<ChoiceSlot> slots) {
  slots.push_back(optimum);
  return slots;
}

}  // namespace

ChoiceOffer plotChoiceOffer(int kind) {
  switch (kind) {
    case ExplicitY:
      return {{solver, xIntercept, yIntercept, intersect1, intersect2, deriv1, deriv2, defInt, integrate, inverse,
               tangent, optimum},
              true};
    case Implicit:
      return {pointTools, true};
    case Polar:
    case Parametric:
      return {};
    case DiffEq:
      return {{integrate}, true};
    case DiffEqSystem:
      return {withOptimum(pointTools), false};
    default:
      return {withOptimum(pointTools), true};
  }
}

ChoiceOffer baseChoiceOffer(int kind) {
  switch (kind) {
    case Polar:
    case Parametric:
    case DiffEq:
      return {};
    case Implicit:
      return {pointTools, false};
    case ExplicitY: {
      std::vector<ChoiceSlot> slots = pointTools;
      slots.insert(slots.end(), {deriv1, deriv2, defInt, integrate, inverse, tangent});
      return {withOptimum(slots), false};
    }
    default:
      return {withOptimum(pointTools), false};
  }
}

int selectionAfterAppend(ChoiceSlot slot, int count) {
  if (slot == intersect2 && count >= 2) return count - 2;
  return count - 1;
}

int selectionAfterRemoval(int selected, int removed, int count) {
  if (selected < 0) return -1;
  if (removed < selected) return selected - 1;
  if (removed > selected) return selected;
  if (count < 2) return -1;
  return removed == 0 ? 0 : removed - 1;
}

}  // namespace curvix
