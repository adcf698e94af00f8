// The Definite Integral tool: its sums, its bars and its row, and what its
// fields and the engine refuse.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "curvix/tests/toolWindowFixture.h"

namespace {

using curvix::GraphListItem;
using Labels = std::vector<wxString>;

// Drives the Definite Integral tool through its fields and buttons on the window the ToolWindow
// fixture opens.
class DefiniteIntegral : public ToolWindow {
 protected:
  // ChangeValue sets the text without sending change events. The type index is 0 for left, 1 for
  // midpoint and 2 for right sums, as the bar positions in the cases show.
  void fill(const wxString& start, const wxString& end, const wxString& intervals, int type) {
    frame->defIntStartText->ChangeValue(start);
    frame->defIntEndText->ChangeValue(end);
    frame->defIntIntervalsText->ChangeValue(intervals);
    frame->defIntTypeBox->SetSelection(type);
  }
};

// Worked sums for y = x from 0 to 1 in 4: left 0.25 × (0 + 0.25 + 0.5 + 0.75) = 0.375, right
// 0.625, midpoint 0.5. From -1 to 1 the integral cancels to 0 while the area adds 0.5 + 0.5 = 1.
// For y = x^2 from 0 to 3 in one bar, the right sum is 3 × 9 = 27 and the left is 3 × 0 = 0.
TEST_F(DefiniteIntegral, TheSumIsShownAndItsBarsTileTheRange) {
  const struct {
    const char* function;
    const char* start;
    const char* end;
    const char* intervals;
    int type;
    bool area;
    const char* result;
    std::vector<plotPoint> bars;  // checked when given
  } cases[] = {
      {"y = x", "0", "1", "4", 0, false, "Integral = 0.375", {{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}}},
      {"y = x", "0", "1", "4", 2, false, "Integral = 0.625", {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1, 1}}},
      {"y = x", "0", "1", "4", 1, false, "Integral = 0.5", {{0.125, 0.125}, {0.375, 0.375}, {0.625, 0.625}, {0.875, 0.875}}},
      {"y = x", "-1", "1", "100", 1, false, "Integral = 0", {}},
      {"y = x", "-1", "1", "100", 1, true, "Area = 1", {}},
      {"y = x^2", " 0", "3", "1", 2, false, "Integral = 27", {{3, 9}}},
      {"y = x^2", "0", "3", "1", 0, true, "Area = 0", {{0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.function << " " << c.start << ".." << c.end << " / " << c.intervals
                                    << ", type " << c.type << (c.area ? ", area" : ""));
    // Each case starts from an empty graph, so the new bars row is at 0 and its function at 1.
    click(frame->clearAllButton);
    plot(c.function);
    fill(c.start, c.end, c.intervals, c.type);
    frame->drawSlowly = true;  // bars appear at once all the same
    click(c.area ? frame->defIntAreaButton : frame->defIntIntegralButton);
    // Switched back off so the next case's plot is not traced.
    frame->drawSlowly = false;
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(frame->defIntResult->GetLabel(), c.result);
    // The bars row goes on top, named after its function, and the function's row moves to second
    // place.
    ASSERT_EQ(rowLabels(*frame), (Labels{wxString("Def Integral (") + c.function + ")", c.function}));
    const GraphListItem* row = frame->recordOfRow(0);
    EXPECT_EQ(row->plotType, plotTypeCode(PlotType::PlotDefiniteIntegral));
    // The bars row keeps the function's id, linking it to the function it was computed from.
    EXPECT_EQ(row->functionId, frame->recordOfRow(1)->functionId);
    const dataSet& bars = *curveOfRow(0);
    EXPECT_FALSE(frame->graphView->isTracing());
    EXPECT_EQ(bars.type, 2);
    EXPECT_EQ(bars.penWidth, 1);
    EXPECT_EQ(bars.barAlignment, c.type);
    // Bars are filled in their own pen colour, and the list shows the row's text in that colour
    // too.
    EXPECT_EQ(bars.fillColour, bars.penColour);
    EXPECT_EQ(frame->displayedList->GetItemTextColour(0), bars.penColour);
    // One bar per interval, even where a case gives no positions to compare.
    EXPECT_EQ(bars.getPointCount(), std::stoi(c.intervals));
    if (c.bars.empty()) continue;
    // Width is (end - start) / intervals, e.g. (1 - 0) / 4 = 0.25.
    EXPECT_DOUBLE_EQ(bars.barWidth, (std::stod(c.end) - std::stod(c.start)) / std::stoi(c.intervals));
    for (std::size_t k = 0; k < c.bars.size(); ++k) {
      EXPECT_NEAR(bars.runs[0][k].x, c.bars[k].x, 1e-12);
      EXPECT_NEAR(bars.runs[0][k].y, c.bars[k].y, 1e-12);
    }
  }
}

// The bars are not sampled again: they show the sum as it was computed.
TEST_F(DefiniteIntegral, ZoomingKeepsTheBarsAsComputed) {
  plot("y = x^2");
  fill("0", "2", "8", 0);
  click(frame->defIntAreaButton);
  // A copy, since zooming might replace the runs in place.
  const std::vector<polyline> computed = curveOfRow(0)->runs;
  choose(curvix::ZoomOutCommand);
  EXPECT_EQ(curveOfRow(0)->runs, computed);
  // The first tool choice still holds only the function: a bars row is never offered to the tools.
  EXPECT_EQ(frame->functionChoices()[0]->GetCount(), 1u) << "the row offers nothing to the tools";
}

// A change of angle mode computes the bars and their sum again, or takes
// them away with their result when the new mode leaves them undefined.
TEST_F(DefiniteIntegral, AnAngleModeSwitchComputesTheBarsAndTheirResultAgain) {
  // Each case is computed in radians, then the mode is switched to degrees, then back to radians.
  const struct {
    const char* function;
    const char* start;
    const char* end;
    bool area;
    const char* radians;
    const char* degrees;  // null: no longer computed
    // The second bar's height in degrees: sin 67.5° ≈ 0.92388 and cos 135° ≈ -0.70711.
    double lastBarInDegrees;
  } cases[] = {
      // Two midpoint bars, at 22.5 and 67.5, and at 45 and 135.
      {"y = sin(x)", "0", "90", false, "Integral = -66.87882", "Integral = 58.79533", 0.92387953251128674},
      {"y = cos(x)", "0", "180", true, "Area = 136.9269", "Area = 127.2792", -0.70710678118654746},
      {"y = sqrt(-sin(x))", "4", "5", false, "Integral = 0.9728426", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    click(frame->clearAllButton);
    // Set explicitly because a case whose bars are dropped ends still in degrees.
    choose(curvix::RadianModeCommand);
    plot(c.function);
    // Two midpoint intervals, matching the bar positions named above.
    fill(c.start, c.end, "2", 1);
    click(c.area ? frame->defIntAreaButton : frame->defIntIntegralButton);
    ASSERT_EQ(frame->defIntResult->GetLabel(), c.radians);
    choose(curvix::DegreeModeCommand);
    // The third function's midpoints, 4.25° and 4.75°, have a positive sine, so the square root
    // has no value. The bars row is removed and the result shows a question mark.
    if (!c.degrees) {
      EXPECT_EQ(rowLabels(*frame), Labels{c.function});
      EXPECT_EQ(frame->graphView->getDataSetCount(), 1);
      EXPECT_EQ(frame->defIntResult->GetLabel(), "Integral = ?");
      continue;
    }
    EXPECT_EQ(frame->defIntResult->GetLabel(), c.degrees);
    ASSERT_EQ(rowLabels(*frame).size(), 2u);
    const polyline& bars = curveOfRow(0)->runs.at(0);
    ASSERT_EQ(bars.size(), 2u);
    // The heights are computed again in the new mode, not just relabelled.
    EXPECT_NEAR(bars[1].y, c.lastBarInDegrees, 1e-12) << "the bars' own heights";
    choose(curvix::RadianModeCommand);
    // Switching back must give the radian result again, digit for digit.
    EXPECT_EQ(frame->defIntResult->GetLabel(), c.radians) << "and back";
  }
}

}  // namespace
