// The Plot command: what a typed equation becomes (its row, colour, curve and
// the tool choices it joins) or the message that refuses it.

#include <string>
#include <vector>

#include "curvix/choiceRules.h"
#include "curvix/tests/mainWindowFixture.h"

namespace {

using enum curvix::ChoiceSlot;
using Slots = std::vector<curvix::ChoiceSlot>;

constexpr curvix::ChoiceSlot allSlots[] = {solver, xIntercept, yIntercept, intersect1, intersect2, tangent,
                                           deriv1, deriv2,     optimum,    defInt,     integrate,  inverse};
const Slots pointTools = {solver, xIntercept, yIntercept, intersect1, intersect2};
const Slots pointToolsAndOptimum = {solver, xIntercept, yIntercept, intersect1, intersect2, optimum};

bool joins(const Slots& slots, curvix::ChoiceSlot slot) { return std::ranges::find(slots, slot) != slots.end(); }

struct PlotCase {
  const char* text;
  const char* min;
  const char* max;
  const char* label;
  Slots choices;
  bool selected;  // whether the choices select the new entry
  int dataSetType = 0;
  int penWidth = 2;
};

TEST_F(QuickWindow, EachKindGetsItsRowColourAndChoices) {
  const PlotCase cases[] = {
      {"y = sin(x)", "", "", "y = sin(x)",
       {solver, xIntercept, yIntercept, intersect1, intersect2, tangent, deriv1, deriv2, optimum, defInt, integrate,
        inverse},
       true},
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
  for (const PlotCase& c : cases) {
    SCOPED_TRACE(c.label);
    click(frame->clearAllButton);
    frame->colourIndex = 0;
    wxtest::MessageBoxRecorder recorder;
    plot(c.text, c.min, c.max);
    EXPECT_TRUE(recorder.messages().empty());
    ASSERT_EQ(rowLabels(*frame), std::vector<wxString>{c.label});
    EXPECT_EQ(frame->displayedList->GetItemTextColour(0), wxColour(0, 0, 255)) << "a window's first curve is blue";
    const GraphListItem* record = frame->recordOfRow(0);
    EXPECT_EQ(record->plotType, PlotFunction);
    EXPECT_EQ(record->functionId, 1);
    const dataSet* curve = curveOfRow(0);
    ASSERT_NE(curve, nullptr);
    EXPECT_FALSE(curve->runs.empty());
    EXPECT_EQ(curve->penColour, wxColour(0, 0, 255));
    EXPECT_EQ(curve->type, c.dataSetType);
    EXPECT_EQ(curve->penWidth, c.penWidth);
    for (curvix::ChoiceSlot slot : allSlots) {
      SCOPED_TRACE(static_cast<int>(slot));
      const wxChoice* choice = frame->choiceFor(slot);
      if (!joins(c.choices, slot)) {
        EXPECT_EQ(choice->GetCount(), 0u);
        continue;
      }
      ASSERT_EQ(choice->GetCount(), 1u);
      EXPECT_EQ(choice->GetString(0), c.label);
      EXPECT_EQ(choice->GetClientData(0), record);
      EXPECT_EQ(choice->GetSelection(), c.selected ? 0 : wxNOT_FOUND);
    }
  }
}

TEST_F(QuickWindow, ASlopeFieldHasTwentyByTwentyCells) {
  plot("dy/dx = 1");
  // Both axes cross the view -5..5: four quadrants of 11 x 11 grid points.
  EXPECT_EQ(curveOfRow(0)->runs.size(), 484u);
}

TEST_F(QuickWindow, WhatCannotBeRegisteredIsRefusedWithItsMessage) {
  const struct {
    const char* text;
    const char* message;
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    wxtest::MessageBoxRecorder recorder;
    plot(c.text);
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].caption, "Parse Error");
    EXPECT_EQ(recorder.messages()[0].text, c.message);
    EXPECT_EQ(recorder.messages()[0].style, wxOK | wxICON_ERROR);
    EXPECT_EQ(frame->displayedList->GetItemCount(), 0);
    EXPECT_EQ(frame->functionList.count(), 0);
  }
}

TEST_F(QuickWindow, ALabelIsListedOnceWhateverItsCase) {
  plot("y = sin(x)");
  wxtest::MessageBoxRecorder recorder;
  plot("Y = SIN(X)");
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(recorder.messages()[0].caption, "Expression Error");
  EXPECT_EQ(recorder.messages()[0].text, "Function has already been graphed.");
  EXPECT_EQ(rowLabels(*frame), std::vector<wxString>{"y = sin(x)"});
  EXPECT_EQ(frame->functionList.count(), 1) << "the refused registration is taken back";

  recorder.clear();
  plot("y = sin(x)", "0");
  EXPECT_TRUE(recorder.messages().empty()) << "another domain is another label";
  EXPECT_EQ(rowLabels(*frame), (std::vector<wxString>{"y = sin(x) {x>0}", "y = sin(x)"}));
}

TEST_F(QuickWindow, NewRowsGoOnTopAndTheIntersectionChoicesStartApart) {
  plot("y = x");
  plot("y = 2x");
  EXPECT_EQ(rowLabels(*frame), (std::vector<wxString>{"y = 2x", "y = x"}));
  EXPECT_EQ(frame->displayedList->GetItemTextColour(0), wxColour(255, 0, 0));
  EXPECT_EQ(frame->solverChoice->GetSelection(), 1);
  EXPECT_EQ(frame->intersectChoice1->GetSelection(), 1);
  EXPECT_EQ(frame->intersectChoice2->GetSelection(), 0);
}

// A Plot whose sampling finds no point keeps nothing and says why in the
// status bar, without a box; the rows already listed stay as they were.
TEST_F(QuickWindow, APlotThatDrawsNothingKeepsNothingAndSaysWhy) {
  const struct {
    const char* text;
    const char* min;
    const char* note;
  } cases[] = {
      {"y = ln(x - 20)", "", "Nothing of y = ln(x - 20) lies in this view"},
      {"x^2 + y^2 = -1", "", "Nothing of x^2 + y^2 = -1 lies in this view"},
      {"y = sqrt(x)", "100", "Nothing of y = sqrt(x) {x>100} lies in this view"},
      {"x = sqrt(y)", "100", "Nothing of x = sqrt(y) {y>100} lies in this view"},
      {"r = sqrt(-1 - t)", "", "Nothing of r = sqrt(-1 - t) {0<t<2pi} lies in this view"},
  };
  plot("y = x");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    wxtest::MessageBoxRecorder recorder;
    const int colour = frame->colourIndex;
    plot(c.text, c.min);
    EXPECT_TRUE(recorder.messages().empty());
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), c.note);
    EXPECT_EQ(rowLabels(*frame), std::vector<wxString>{"y = x"});
    EXPECT_EQ(frame->graphView->getDataSetCount(), 1);
    EXPECT_EQ(frame->functionList.count(), 1) << "the registration is taken back";
    EXPECT_EQ(frame->solverChoice->GetCount(), 1u);
    EXPECT_EQ(frame->colourIndex, colour);
  }
  frame->graphView->setView(15, 30, -5, 5);
  plot("y = ln(x - 20)");
  EXPECT_EQ(rowLabels(*frame)[0], "y = ln(x - 20)") << "in a view that shows it, it is drawn";
}

// Drawing slowly traces sampled curves; relations and fields appear at once.
TEST_F(MainWindow, DrawingSlowlyTracesOnlySampledCurves) {
  ASSERT_TRUE(frame->drawSlowly);
  plot("y = x");
  EXPECT_TRUE(frame->graphView->isTracing());
  frame->graphView->stopTrace();
  plot("x^2 + y^2 = 9");
  EXPECT_FALSE(frame->graphView->isTracing());
  plot("dy/dx = x");
  EXPECT_FALSE(frame->graphView->isTracing());

  choose(16);
  EXPECT_FALSE(frame->drawSlowly);
  plot("y = 2x");
  EXPECT_FALSE(frame->graphView->isTracing()) << "drawn at once";
}

TEST_F(MainWindow, ACurveOutsideTheViewIsListedAndTheTraceSaysSo) {
  wxtest::MessageBoxRecorder recorder;
  plot("y = x + 100");
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(recorder.messages()[0].text, "This data does not show in the current window.");
  EXPECT_EQ(rowLabels(*frame), std::vector<wxString>{"y = x + 100"});
  EXPECT_EQ(frame->solverChoice->GetCount(), 1u);
}

// The shared steps the tools take to show a curve.
TEST_F(QuickWindow, AddingACurveCancelsWhatWaitedAndListsItOnTop) {
  plot("y = x");
  frame->pendingCurveId = 7;
  frame->pendingAnimationId = 8;
  dataSet curve;
  frame->sampleFunction(1, &curve, PlotFirstDerivative);
  GraphListItem record;
  record.functionId = 1;
  record.plotType = PlotFirstDerivative;
  const GraphListItem* added = frame->addCurve(curve, record, "1st deriv (y = x)");
  EXPECT_EQ(frame->pendingCurveId, 0);
  EXPECT_EQ(frame->pendingAnimationId, 0);
  EXPECT_EQ(rowLabels(*frame), (std::vector<wxString>{"1st deriv (y = x)", "y = x"}));
  EXPECT_EQ(frame->recordOfRow(0), added);
  EXPECT_EQ(added->plotType, PlotFirstDerivative);
  EXPECT_EQ(frame->displayedList->GetItemTextColour(0), wxColour(255, 0, 0));
  ASSERT_NE(curveOfRow(0), nullptr);
  EXPECT_NEAR(curveOfRow(0)->runs.front().front().y, 1, 1e-9) << "the slope of y = x";
  EXPECT_EQ(frame->solverChoice->GetCount(), 1u) << "a derived curve joins no choice";
}

}  // namespace
