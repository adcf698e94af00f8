// The Curvix session without a window: what the Plot, Remove and Clear All
// commands list, offer and say, what waits for a trace to end and when a
// result goes, against a plain graph store.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "curvix/tests/sessionFixture.h"

namespace {

using curvix::GraphListItem;
using curvix::ChoiceSlot;
using curvix::Outcome;
using Labels = std::vector<std::string>;
namespace step = curvix::step;

using enum curvix::ChoiceSlot;
using Slots = std::vector<ChoiceSlot>;

// All twelve choice slots, in the order the tests walk them.
constexpr ChoiceSlot allSlots[] = {solver, xIntercept, yIntercept, intersect1, intersect2, tangent,
                                   deriv1, deriv2,     optimum,    defInt,     integrate,  inverse};
// The slots an implicit curve joins; the next list adds optimum, as x = y^2 and the system dx/dt,
// dy/dt get.
const Slots pointTools = {solver, xIntercept, yIntercept, intersect1, intersect2};
const Slots pointToolsAndOptimum = {solver, xIntercept, yIntercept, intersect1, intersect2, optimum};

// A linear search; the lists hold at most twelve slots.
bool joins(const Slots &slots, ChoiceSlot slot) { return std::ranges::find(slots, slot) != slots.end(); }

TEST_F(Session, EachKindGetsItsRowColourAndChoices) {
  // A row of the table gives the equation text, its domain bounds, the expected row label and the
  // slots that offer the new entry. dataSetType and penWidth default to 0 and 2; only the implicit
  // and differential cases set them.
  const struct {
    const char *text;
    const char *min;
    const char *max;
    const char *label;
    Slots choices;
    bool selected;  // whether the choices select the new entry
    int dataSetType = 0;
    int penWidth = 2;
  } cases[] = {
      {"y = sin(x)", "", "", "y = sin(x)", Slots(std::begin(allSlots), std::end(allSlots)), true},
      {"y = sin(x)", "0", "2", "y = sin(x) {0<x<2}", Slots(std::begin(allSlots), std::end(allSlots)), true},
      {"y = sin(x)", "", "2", "y = sin(x) {x<2}", Slots(std::begin(allSlots), std::end(allSlots)), true},
      {"y = sin(x)", "abc", "", "y = sin(x)", Slots(std::begin(allSlots), std::end(allSlots)), true},
      {"x = y^2", "0", "", "x = y^2 {y>0}", pointToolsAndOptimum, true},
      {"r = 3sin(5t)", "", "", "r = 3sin(5t) {0<t<2pi}", {}, false},
      {"r = 3sin(5t)", "1", "", "r = 3sin(5t) {1<t<1+2pi}", {}, false},
      {"x = 2cos(t); y = 2sin(3t)", "", "", "x = 2cos(t); y = 2sin(3t) {0<t<2pi}", {}, false},
      {"x^2 + y^2 = 9", "0", "", "x^2 + y^2 = 9", pointTools, true, 3},
      {"dy/dx = x + y", "", "", "dy/dx = x + y", {integrate}, true, 0, 1},
      {"dx/dt = y; dy/dt = -x", "", "", "dx/dt = y; dy/dt = -x", pointToolsAndOptimum, false, 0, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    // Each case starts from an empty session with the colour cycle back at 0, so every first row
    // is blue.
    session.clearAll();
    session.colourIndex = 0;
    const Outcome outcome = plot(c.text, c.min, c.max);
    EXPECT_TRUE(said(outcome).empty());
    ASSERT_EQ(rowLabels(), Labels{c.label});
    EXPECT_EQ(session.rows()[0].colour, wxColour(0, 0, 255)) << "a window's first curve is blue";
    const GraphListItem *record = session.recordOfRow(0);
    EXPECT_EQ(record->plotType, plotTypeCode(PlotType::PlotFunction));
    // Function ids start at 1 after clearAll.
    EXPECT_EQ(record->functionId, 1);
    const dataSet *curve = graph.findDataSet(record->dataSetId);
    ASSERT_NE(curve, nullptr);
    EXPECT_FALSE(curve->runs.empty());
    EXPECT_EQ(curve->penColour, wxColour(0, 0, 255));
    EXPECT_EQ(curve->type, c.dataSetType);
    EXPECT_EQ(curve->penWidth, c.penWidth);
    // Each slot is checked. A slot outside the case's list must be empty; one inside holds exactly
    // one entry with the label and this record, selected or not as the case says.
    for (ChoiceSlot slot : allSlots) {
      SCOPED_TRACE(static_cast<int>(slot));
      const curvix::ChoiceEntries &offered = session.choice(slot);
      if (!joins(c.choices, slot)) {
        EXPECT_TRUE(offered.entries.empty());
        continue;
      }
      ASSERT_EQ(offered.entries.size(), 1u);
      EXPECT_EQ(offered.entries[0].label, c.label);
      EXPECT_EQ(offered.entries[0].record, record);
      EXPECT_EQ(offered.selection, c.selected ? 0 : -1);
    }
  }
}

TEST_F(Session, WhatCannotBeRegisteredIsRefusedWithItsMessage) {
  const struct {
    const char *text;
    const char *message;
  } cases[] = {
      {"", "Parse error in expression."},
      {";;", "Parse error in expression."},
      {"y x", "Could not find an equal sign in your expression."},
      {"y = x = 2", "Parse error at position 6 in expression."},
      {"x = t; y = t )", "Parse error at position 8 in second expression."},
      {"y = t; r = t", "Parse error in expression."},
      // A side with nothing on it, where the side would stand.
      {"y =", "Parse error at position 4 in expression."},
      {"y =  ", "Parse error at position 4 in expression."},
      {"= x", "Parse error at position 1 in expression."},
      {"dy/dx = ", "Parse error at position 8 in expression."},
      {"x = t; y = ", "Parse error at position 5 in second expression."},
      {" = t; y = t", "Parse error at position 1 in expression."},
  };
  // Every text is refused before anything is kept: one Parse Error box, no row, no data set and no
  // registered function.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<step::Message> messages = plot(c.text).all<step::Message>();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Parse Error");
    EXPECT_EQ(messages[0].text, c.message);
    EXPECT_EQ(messages[0].style, wxOK | wxICON_ERROR);
    // The box is expected to be owned by the window.
    EXPECT_TRUE(messages[0].ownedByWindow);
    EXPECT_TRUE(session.rows().empty());
    EXPECT_TRUE(graph.sets.empty());
    EXPECT_EQ(session.functionList.count(), 0);
  }
}

TEST_F(Session, ALabelIsListedOnceWhateverItsCase) {
  // Labels are compared without regard to case, so the capitalised text is refused and its
  // registration taken back, leaving one function.
  plot("y = sin(x)");
  const std::vector<step::Message> messages = plot("Y = SIN(X)").all<step::Message>();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].caption, "Expression Error");
  EXPECT_EQ(messages[0].text, "Function has already been graphed.");
  EXPECT_EQ(messages[0].style, wxOK | wxICON_ERROR);
  EXPECT_EQ(rowLabels(), Labels{"y = sin(x)"});
  EXPECT_EQ(session.functionList.count(), 1) << "the refused registration is taken back";

  // A domain changes the label, so the same function is accepted again and listed on top.
  EXPECT_TRUE(said(plot("y = sin(x)", "0")).empty()) << "another domain is another label";
  EXPECT_EQ(rowLabels(), (Labels{"y = sin(x) {x>0}", "y = sin(x)"}));
}

// A Plot whose sampling finds no point keeps nothing and says why in the
// status bar, without a box; the rows already listed stay as they were.
TEST_F(Session, APlotThatDrawsNothingKeepsNothingAndSaysWhy) {
  const struct {
    const char *text;
    const char *min;
    const char *note;
  } cases[] = {
      {"y = ln(x - 20)", "", "Nothing of y = ln(x - 20) lies in this view"},
      {"x^2 + y^2 = -1", "", "Nothing of x^2 + y^2 = -1 lies in this view"},
      {"y = sqrt(x)", "100", "Nothing of y = sqrt(x) {x>100} lies in this view"},
      {"x = sqrt(y)", "100", "Nothing of x = sqrt(y) {y>100} lies in this view"},
      {"r = sqrt(-1 - t)", "", "Nothing of r = sqrt(-1 - t) {0<t<2pi} lies in this view"},
  };
  // y = x is plotted first, so each case can check that the rows already listed stay as they were.
  plot("y = x");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    // The colour index is saved: a plot that draws nothing must not advance the colour cycle.
    const int colour = session.colourIndex;
    const Outcome outcome = plot(c.text, c.min);
    EXPECT_EQ(said(outcome), std::vector<std::string>{std::string("status: ") + c.note});
    EXPECT_EQ(rowLabels(), Labels{"y = x"});
    EXPECT_EQ(graph.sets.size(), 1u);
    EXPECT_EQ(session.functionList.count(), 1) << "the registration is taken back";
    EXPECT_EQ(session.choice(solver).entries.size(), 1u);
    EXPECT_EQ(session.colourIndex, colour);
  }
  // A view from x = 15 to 30 holds part of ln(x - 20), since it is defined for x > 20, so the same
  // text is now drawn.
  graph.shown.region = {15, 30, -5, 5};
  plot("y = ln(x - 20)");
  EXPECT_EQ(rowLabels()[0], "y = ln(x - 20)") << "in a view that shows it, it is drawn";
}

// The shared steps the tools take to show a curve.
TEST_F(Session, AddingACurveCancelsWhatWaitedAndListsItOnTop) {
  plot("y = x");
  // Non-zero waiting ids, to show that addCurve clears both.
  session.pending.curveId = 7;
  session.pending.animationId = 8;
  dataSet curve;
  // Samples function 1, y = x, as its first derivative into `curve`.
  session.sample(1, &curve, PlotType::PlotFirstDerivative);
  GraphListItem record;
  record.functionId = 1;
  record.plotType = plotTypeCode(PlotType::PlotFirstDerivative);
  Outcome outcome;
  const GraphListItem *added = session.addCurve(curve, record, "1st deriv (y = x)", outcome);
  EXPECT_EQ(session.pending.curveId, 0);
  EXPECT_EQ(session.pending.animationId, 0);
  EXPECT_EQ(rowLabels(), (Labels{"1st deriv (y = x)", "y = x"}));
  EXPECT_EQ(session.recordOfRow(0), added);
  EXPECT_EQ(added->plotType, plotTypeCode(PlotType::PlotFirstDerivative));
  // y = x took blue, so the added curve gets the next colour, red.
  EXPECT_EQ(session.rows()[0].colour, wxColour(255, 0, 0));
  const dataSet *shown = graph.findDataSet(added->dataSetId);
  ASSERT_NE(shown, nullptr);
  // The slope of y = x is 1 everywhere, so the first sampled point has y = 1.
  EXPECT_NEAR(shown->runs.front().front().y, 1, 1e-9) << "the slope of y = x";
  EXPECT_EQ(session.choice(solver).entries.size(), 1u) << "a derived curve joins no choice";
  ASSERT_EQ(outcome.all<step::ShowCurve>().size(), 1u);
  EXPECT_EQ(outcome.all<step::ShowCurve>()[0].dataSetId, added->dataSetId);
}

TEST_F(Session, RemoveTakesTheSelectedRowsOrTheTopOne) {
  const struct {
    const char *what;
    std::vector<long> selected;
    Labels left;
    int solverSelection;
  } cases[] = {
      {"no selection: the newest row", {}, {"y = 2x", "y = x"}, 1},
      {"one row", {1}, {"y = 3x", "y = x"}, 1},
      {"several rows, in any order", {2, 0}, {"y = 2x"}, 0},
      {"every row", {0, 1, 2}, {}, -1},
      {"a row that is not listed counts as none", {7}, {"y = 2x", "y = x"}, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    session.clearAll();
    for (const char *text : {"y = x", "y = 2x", "y = 3x"}) plot(text);
    // A graph file's slide waits on y = x for a trace to end; Remove ends it.
    session.pending.animationId = recordOf("y = x")->dataSetId;
    const Outcome outcome = session.remove(c.selected);
    // Calling traceEnded after Remove yields no slide, since Remove dropped what waited.
    EXPECT_TRUE(session.traceEnded().all<step::Slide>().empty()) << "the slide waits no more";
    EXPECT_EQ(rowLabels(), c.left);
    EXPECT_EQ(graph.sets.size(), c.left.size());
    EXPECT_EQ(session.records.size(), c.left.size());
    EXPECT_EQ(entryLabels(ChoiceSlot::solver).size(), c.left.size());
    EXPECT_EQ(session.choice(ChoiceSlot::solver).selection, c.solverSelection);
    // Three functions stay registered while any row is left; the count drops to 0 only with the
    // last row.
    EXPECT_EQ(session.functionList.count(), c.left.empty() ? 0 : 3) << "functions go with the last row";
    // Each removed row yields one DeleteRow step.
    EXPECT_EQ(outcome.all<step::DeleteRow>().size(), 3 - c.left.size());
  }
}

// The window deletes its rows as the outcome says, one after the other: each
// index counts the rows left by the deletions before it.
TEST_F(Session, RemovedRowsAreNamedAsTheListStandsAtEachDeletion) {
  for (const char *text : {"y = x", "y = 2x", "y = 3x", "y = 4x"}) plot(text);
  // The rows run y = 4x, y = 3x, y = 2x, y = x. Deleting row 1 (y = 3x) moves y = x from index 3
  // to 2, so the second step names 2.
  const Outcome outcome = session.remove({1, 3});
  std::vector<long> deleted;
  for (const step::DeleteRow &d : outcome.all<step::DeleteRow>()) deleted.push_back(d.row);
  EXPECT_EQ(deleted, (std::vector<long>{1, 2}));
  EXPECT_EQ(rowLabels(), (Labels{"y = 4x", "y = 2x"}));
}

TEST_F(Session, RemovingTheSelectedEntryPassesItsSelectionOn) {
  for (const char *text : {"y = x", "y = 2x", "y = 3x"}) plot(text);
  // Selects y = 2x, entry 1 of the solver in plot order.
  session.chooseEntry(solver, 1);
  session.remove({1});
  EXPECT_EQ(entryLabels(solver), (Labels{"y = x", "y = 3x"}));
  EXPECT_EQ(session.choice(solver).selection, 0) << "to the entry before it";
  // Two removals with no selection take the top row each time until the list is empty.
  session.remove({});
  session.remove({});
  EXPECT_TRUE(session.choice(solver).entries.empty());
  EXPECT_EQ(session.choice(solver).selection, -1);
  EXPECT_TRUE(session.remove({}).all<step::DeleteRow>().empty()) << "an empty list loses nothing";
}

// Of two rows with one label, as two equal tangent lines make, each choice
// entry goes with its own row.
TEST_F(Session, AnEntryGoesWithItsOwnRowWhenTwoRowsShareALabel) {
  plot("y = x");
  const GraphListItem *first = session.recordOfRow(0);
  // A copy of y = x's data set is added as a separate set, and a second row with the same label is
  // inserted on top of it. That row is offered to every slot without being selected.
  dataSet copy = *graph.findDataSet(first->dataSetId);
  GraphListItem again = *first;
  again.dataSetId = graph.addDataSet(copy);
  Outcome outcome;
  GraphListItem *second = session.insertRow("y = x", again, wxColour(0, 0, 0), outcome);
  curvix::ChoiceOffer everywhere{Slots(std::begin(allSlots), std::end(allSlots)), curvix::NewEntrySelection::none};
  session.offerToChoices(second, "y = x", everywhere, outcome);
  // Row 0 is the copy on top. Removing it must take the copy's entries rather than the first match
  // by label.
  session.remove({0});
  for (ChoiceSlot slot : allSlots) {
    SCOPED_TRACE(static_cast<int>(slot));
    ASSERT_EQ(session.choice(slot).entries.size(), 1u);
    EXPECT_EQ(session.choice(slot).entries[0].record, first) << "the entry left belongs to the row left";
  }
  EXPECT_TRUE(session.records.holds(first));
}

// A derived row stays, keeps following the view and offers nothing new.
TEST_F(Session, ADerivedRowOutlivesItsFunctionsRow) {
  plot("y = x^2");
  dataSet derivative;
  // The first derivative of y = x^2 is listed on top; then row 1, the function's own row, is
  // removed.
  session.sample(1, &derivative, PlotType::PlotFirstDerivative);
  GraphListItem record;
  record.functionId = 1;
  record.plotType = plotTypeCode(PlotType::PlotFirstDerivative);
  Outcome outcome;
  session.addCurve(derivative, record, "1st deriv (y = x^2)", outcome);
  session.remove({1});
  EXPECT_EQ(rowLabels(), Labels{"1st deriv (y = x^2)"});
  EXPECT_TRUE(session.choice(solver).entries.empty());
  EXPECT_EQ(session.functionList.count(), 1) << "the derivative still needs its function";
  // After the view moves to x from -10 to 10, viewChanged resamples the derivative, whose first
  // point is 2 × -10 = -20.
  graph.shown.region = {-10, 10, -20, 20};
  session.viewChanged();
  const dataSet *shown = graph.findDataSet(session.recordOfRow(0)->dataSetId);
  EXPECT_NEAR(shown->runs.front().front().y, -20, 1e-6) << "2x sampled from x = -10";
}

TEST_F(Session, ClearAllEmptiesTheDocumentButTheColourCycleGoesOn) {
  plot("y = x");
  plot("x^2 + y^2 = 4");
  plot("dy/dx = y");
  // The top row's data set waits as a pending curve, so the check below can see clearAll drop it.
  session.pending.curveId = session.rows()[0].record->dataSetId;
  const Outcome outcome = session.clearAll();
  EXPECT_TRUE(session.rows().empty());
  EXPECT_TRUE(graph.sets.empty());
  EXPECT_EQ(session.records.size(), 0u);
  EXPECT_EQ(session.functionList.count(), 0);
  for (std::size_t slot = 0; slot < curvix::choiceSlotCount; ++slot) {
    EXPECT_TRUE(session.choice(static_cast<ChoiceSlot>(slot)).entries.empty());
    EXPECT_EQ(session.choice(static_cast<ChoiceSlot>(slot)).selection, -1);
  }
  EXPECT_EQ(session.pending.curveId, 0);
  EXPECT_EQ(outcome.all<step::Repaint>().size(), 1u);
  // The three plots advanced the colour cycle to 3, and clearAll keeps that value.
  EXPECT_EQ(session.colourIndex, 3) << "the colour cycle goes on";
  plot("y = 5");
  EXPECT_EQ(session.recordOfRow(0)->functionId, 1) << "ids start again";
}

// A trace that ends shows the curve that waited for it, then the slide; a
// waiting data set that has gone is passed over.
TEST_F(Session, TheEndOfATraceShowsWhatWaitedForIt) {
  plot("y = x");
  const int id = session.rows()[0].record->dataSetId;
  // Both the waiting curve and the waiting slide name y = x's data set, with a slide of 3 in x.
  session.pending = {id, id, false, 3.0, 0.0};
  // The first trace end shows the waiting curve and keeps the slide for the curve's own trace.
  Outcome first = session.traceEnded();
  ASSERT_EQ(first.all<step::ShowCurve>().size(), 1u);
  EXPECT_EQ(first.all<step::ShowCurve>()[0].dataSetId, id);
  EXPECT_TRUE(first.all<step::ShowCurve>()[0].trace) << "drawn slowly";
  EXPECT_TRUE(first.all<step::Slide>().empty()) << "the slide waits for the curve's own trace";
  // The second trace end starts the slide, which moves the colour index from 1 to 2.
  const Outcome second = session.traceEnded();
  ASSERT_EQ(second.all<step::Slide>().size(), 1u);
  EXPECT_EQ(second.all<step::Slide>()[0].x, 3.0);
  EXPECT_EQ(session.colourIndex, 2) << "the slide takes the next colour";
  // A third trace end finds nothing left.
  EXPECT_TRUE(session.traceEnded().steps.empty());

  session.pending = {id, id, false, 3.0, 0.0};
  // Remove with no selection drops the only row and its data set. The curve then pending names a
  // set that is gone, and the next trace end only clears it.
  session.remove({});
  session.pending = {id, 0, false, 0.0, 0.0};
  EXPECT_TRUE(session.traceEnded().steps.empty()) << "its data set has gone";
  EXPECT_EQ(session.pending.curveId, 0);
}

// A result goes when one of its rows goes or its choice picks another
// function, and stays while neither happens.
TEST_F(Session, AResultGoesWithItsRowsAndItsChoice) {
  plot("y = x");
  plot("y = 2x");
  // Notes a solver result while the solver has y = 2x selected. A choice in another slot leaves
  // the result, but choosing y = x in the solver resets it.
  session.noteResult(curvix::ResultLine::solver);
  Outcome nothing = session.chooseEntry(ChoiceSlot::xIntercept, 0);
  EXPECT_TRUE(nothing.all<step::ResetResult>().empty()) << "another tool's choice";
  Outcome moved = session.chooseEntry(ChoiceSlot::solver, 0);
  ASSERT_EQ(moved.all<step::ResetResult>().size(), 1u);
  EXPECT_EQ(moved.all<step::ResetResult>()[0].line, curvix::ResultLine::solver);
  EXPECT_FALSE(session.resultSource(curvix::ResultLine::solver));

  // The solver now has y = x, which is row 1. Removing row 0 (y = 2x) keeps the result; after it
  // is noted again, removing row 0, now y = x, resets it.
  session.noteResult(curvix::ResultLine::solver);
  EXPECT_TRUE(session.remove({0}).all<step::ResetResult>().empty()) << "the removed row was not the chosen one";
  session.noteResult(curvix::ResultLine::solver);
  EXPECT_EQ(session.remove({0}).all<step::ResetResult>().size(), 1u);
}

}  // namespace
