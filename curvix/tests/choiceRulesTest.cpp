// Which function choices a listed function joins and which entry each keeps
// selected.

#include <vector>

#include <gtest/gtest.h>

#include "curvix/choiceRules.h"
#include "graphmodel/functionKind.h"

namespace {

using enum curvix::ChoiceSlot;
using enum FunctionKind;
using Slots = std::vector<curvix::ChoiceSlot>;

// Kind tables below pick one of three fixed lists, and EXPECT_EQ on vectors compares order as well
// as contents, so these lists fix the order in which an offer must name its slots.
const Slots pointTools = {solver, xIntercept, yIntercept, intersect1, intersect2};
const Slots pointToolsAndOptimum = {solver, xIntercept, yIntercept, intersect1, intersect2, optimum};
// Only ExplicitY is offered every slot; the other kinds get the five point slots, those plus
// optimum, a single slot or none.
const Slots allTwelve = {solver, xIntercept, yIntercept, intersect1, intersect2, deriv1,
                         deriv2, defInt,     integrate,  inverse,    tangent,    optimum};

// plotChoiceOffer gives the slots a plotted function of each kind is added to and whether each of
// those choices then selects the new entry.
TEST(ChoiceRules, APlottedFunctionJoinsTheChoicesOfItsKind) {
  // selectsNew is true when the offer's selection is NewEntrySelection::each and false for any
  // other value.
  const struct {
    FunctionKind kind;
    Slots slots;
    bool selectsNew;
  } cases[] = {
      {ExplicitY, allTwelve, true},
      {ExplicitX, pointToolsAndOptimum, true},
      {Implicit, pointTools, true},
      {Polar, {}, false},
      {Parametric, {}, false},
      {DiffEq, {integrate}, true},
      // A system is offered without being selected: no tool takes it unasked.
      {DiffEqSystem, pointToolsAndOptimum, false},
  };
  for (const auto& c : cases) {
    const curvix::ChoiceOffer offer = curvix::plotChoiceOffer(c.kind);
    EXPECT_EQ(offer.slots, c.slots) << "kind " << kindCode(c.kind);
    // An empty offer adds the function nowhere, so its selection is not checked; the false given
    // for Polar and Parametric is never compared.
    if (!offer.slots.empty()) {
      EXPECT_EQ(offer.selection == curvix::NewEntrySelection::each, c.selectsNew) << "kind " << kindCode(c.kind);
    }
  }
}

// baseChoiceOffer matches plotChoiceOffer kind for kind except that DiffEq joins nothing here
// instead of the Integrate choice, and no kind selects the new entry.
TEST(ChoiceRules, ABaseEquationJoinsWithoutSelecting) {
  const struct {
    FunctionKind kind;
    Slots slots;
  } cases[] = {
      {ExplicitY, {solver, xIntercept, yIntercept, intersect1, intersect2, deriv1, deriv2, defInt, integrate, inverse,
                   tangent, optimum}},
      {ExplicitX, pointToolsAndOptimum},
      {Implicit, pointTools},
      {Polar, {}},
      {Parametric, {}},
      {DiffEq, {}},
      {DiffEqSystem, pointToolsAndOptimum},
  };
  for (const auto& c : cases) {
    const curvix::ChoiceOffer offer = curvix::baseChoiceOffer(c.kind);
    EXPECT_EQ(offer.slots, c.slots) << "kind " << kindCode(c.kind);
    EXPECT_EQ(offer.selection, curvix::NewEntrySelection::none) << "kind " << kindCode(c.kind);
  }
}

// selectionAfterAppend gives the index a choice selects after the new entry is appended as entry
// count - 1. Solver and the first intersection choice select the new entry itself. The second
// intersection choice selects the entry before it: with 5 entries, 4 for solver and 3 for
// intersect2. With a single entry it falls back to 0, the new entry itself.
TEST(ChoiceRules, TheSecondIntersectionsChoiceStartsOnAnotherFunction) {
  for (int count : {1, 2, 5}) {
    EXPECT_EQ(curvix::selectionAfterAppend(solver, count), count - 1);
    EXPECT_EQ(curvix::selectionAfterAppend(intersect1, count), count - 1);
    EXPECT_EQ(curvix::selectionAfterAppend(intersect2, count), count == 1 ? 0 : count - 2) << count;
  }
}

// The cases fix the rule. A removed entry after the selection leaves it unchanged. One before it
// moves it down by one. Removing the selected entry passes the selection to the one before, or
// keeps 0 when the first was removed. An empty list and no selection both give -1.
TEST(ChoiceRules, DeletingAnEntryKeepsASelectionWhileEntriesAreLeft) {
  const struct {
    const char* what;
    int selected, removed, count, after;
  } cases[] = {
      {"the selected first entry passes it on to the next", 0, 0, 3, 0},
      {"the selected middle entry passes it back", 1, 1, 3, 0},
      {"the selected last entry passes it back", 2, 2, 3, 1},
      {"the only entry leaves none", 0, 0, 1, -1},
      {"an entry before the selected one moves it down", 2, 0, 3, 1},
      {"the entry just before the selected one moves it down", 2, 1, 3, 1},
      {"an entry after the selected one leaves it", 0, 2, 3, 0},
      {"no selection stays none", -1, 1, 3, -1},
  };
  for (const auto& c : cases) {
    // Trace: selected 2, removed 0, count 3 gives 1, since the selected entry moved up into index
    // 1.
    EXPECT_EQ(curvix::selectionAfterRemoval(c.selected, c.removed, c.count), c.after) << c.what;
  }
}

}  // namespace
