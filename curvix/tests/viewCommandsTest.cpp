// The view, mode and zoom commands: which rows they sample again, the angle
// mode's effect on curves and markers, and the zoom history.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "curvix/commandIds.h"
#include "curvix/tests/mainWindowFixture.h"

namespace {

using curvix::GraphListItem;

// A point no sampling can give: a row whose data set still holds it was not
// computed again.
const plotPoint untouched{1e9, 1e9};

class ViewCommands : public QuickWindow {
 protected:
  // A row as a tool makes it, with a data set of its own.
  void listRow(const wxString& label, GraphListItem record) {
    dataSet curve;
    curve.runs = {{untouched}};
    record.dataSetId = frame->graphView->addDataSet(curve);
    frame->insertRow(label, record, *wxBLACK);
  }

  void markEveryRow() {
    for (long row = 0; row < frame->displayedList->GetItemCount(); ++row) {
      frame->graphView->getDataSet(frame->recordOfRow(row)->dataSetId)->runs = {{untouched}};
    }
  }

  std::vector<wxString> rowsComputedAgain() {
    std::vector<wxString> computed;
    for (long row = 0; row < frame->displayedList->GetItemCount(); ++row) {
      const dataSet* curve = curveOfRow(row);
      const bool kept = curve->runs.size() == 1 && curve->runs[0].size() == 1 && curve->runs[0][0].x == untouched.x;
      if (!kept) computed.push_back(frame->displayedList->GetItemText(row));
    }
    return computed;
  }
};

// A new view computes what depends on the view; a new angle mode computes
// every row, so that nothing drawn keeps a picture of the old mode.
TEST_F(ViewCommands, ZoomAndModeChangesComputeWhatDependsOnThem) {
  for (const char* text : {"y = sin(x)", "x^2 + y^2 = 9", "r = 3sin(5t)", "x = 2cos(t); y = 2sin(3t)",
                           "dy/dx = x + y", "dx/dt = y; dy/dt = -x"}) {
    plot(text);
  }
  const int sine = 1;
  const int slopeField = 5;
  listRow("1st deriv (y = sin(x))", {0, sine, plotTypeCode(PlotType::PlotFirstDerivative), false, 0, 0});
  listRow("Inverse (y = sin(x))", {0, sine, plotTypeCode(PlotType::PlotInverse), false, 0, 0});
  listRow("automatic solution", {0, slopeField, plotTypeCode(PlotType::PlotSolutionCurve), true, 0, 1});
  listRow("manual solution", {0, slopeField, plotTypeCode(PlotType::PlotSolutionCurve), false, 0, 1, {0.01, 100, 0}});
  listRow("Def Integral (y = sin(x))",
          {0, sine, plotTypeCode(PlotType::PlotDefiniteIntegral), false, 0, 0, {}, {0, 1, 4, 0}});
  const std::vector<wxString> onView = {
      "automatic solution",     "Inverse (y = sin(x))",   "1st deriv (y = sin(x))", "dx/dt = y; dy/dt = -x",
      "dy/dx = x + y",          "r = 3sin(5t) {0<t<2pi}", "x^2 + y^2 = 9",          "y = sin(x)",
  };
  const std::vector<wxString> onAngleMode = rowLabels(*frame);
  const struct {
    int command;
    const char* what;
    const std::vector<wxString>& computed;
  } cases[] = {{19, "zoom out", onView},
               {14, "degree mode", onAngleMode},
               {13, "radian mode", onAngleMode},
               {20, "default zoom", onView}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    markEveryRow();
    choose(c.command);
    EXPECT_EQ(rowsComputedAgain(), c.computed);
  }
}

// Each row computed in the new mode holds what that mode gives: sin of t in
// degrees for a parametric curve, the bars' heights and the sum beside them.
TEST_F(ViewCommands, AfterAModeSwitchEveryPictureBelongsToTheNewMode) {
  plot("x = t; y = sin(t)");
  listRow("Def Integral (y = sin(x))",
          {0, 0, plotTypeCode(PlotType::PlotDefiniteIntegral), false, 0, 0, {}, {0, 90, 3, 2}});
  frame->functionList.add("y = sin(x)");
  frame->recordOfRow(0)->functionId = 2;
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    choose(mode == 1 ? 14 : 13);
    const double turn = mode == 1 ? 180 / std::numbers::pi : 1;
    const dataSet* parametric = curveOfRow(1);
    ASSERT_FALSE(parametric->runs.empty());
    const plotPoint last = parametric->runs.back().back();
    EXPECT_NEAR(last.y, std::sin(last.x / turn), 1e-9) << "at t = " << last.x;
    EXPECT_NEAR(last.x, mode == 1 ? 360 : 2 * std::numbers::pi, 1e-9);
    const dataSet* bars = curveOfRow(0);
    ASSERT_EQ(bars->runs.size(), 1u);
    ASSERT_EQ(bars->runs[0].size(), 3u);
    for (const plotPoint& p : bars->runs[0]) EXPECT_NEAR(p.y, std::sin(p.x / turn), 1e-9) << "bar at " << p.x;
  }
}

TEST_F(ViewCommands, AnAutomaticSolutionCurveSpansTheNewView) {
  plot("dy/dx = 0x");
  listRow("automatic solution", {0, 1, plotTypeCode(PlotType::PlotSolutionCurve), true, 1, 2});
  choose(19);
  const dataSet* curve = curveOfRow(0);
  double lowest = 1e300;
  double highest = -1e300;
  for (const polyline& run : curve->runs) {
    for (const plotPoint& p : run) {
      lowest = std::min(lowest, p.x);
      highest = std::max(highest, p.x);
      EXPECT_DOUBLE_EQ(p.y, 2);
    }
  }
  // One view width each way from x = 1, in the view of -10 to 10.
  EXPECT_NEAR(lowest, 1 - 20, 1e-6);
  EXPECT_NEAR(highest, 1 + 20, 1e-6);
}

TEST_F(ViewCommands, DegreeModeTakesXInDegreesAndRemovesTheMarkers) {
  plot("y = sin(x)");
  markedPoint marker;
  const int markerId = frame->graphView->addMarkedPoint(marker);
  choose(14);
  EXPECT_EQ(angleMode, 1);
  const plotPoint last = curveOfRow(0)->runs.back().back();
  EXPECT_NEAR(last.x, 5, 1e-9);
  EXPECT_NEAR(last.y, std::sin(5 * std::numbers::pi / 180), 1e-9);
  EXPECT_FALSE(frame->graphView->removeMarkedPoint(markerId));
  choose(13);
  EXPECT_EQ(angleMode, 0);
  EXPECT_NEAR(curveOfRow(0)->runs.back().back().y, std::sin(5.0), 1e-9);
}

TEST_F(ViewCommands, ZoomOutGoesBackThroughTheHistoryUntilPropertiesOrDefaultZoomEndIt) {
  coordSys& view = *frame->graphView;
  const auto xRange = [&view] { return std::make_pair(view.getView().xmin, view.getView().xmax); };
  const std::pair<double, double> start = xRange();
  view.setView(-2, 2, -2, 2);
  view.setView(-1, 1, -1, 1);
  choose(19);
  EXPECT_EQ(xRange(), std::make_pair(-2.0, 2.0)) << "the previous view";

  view.sendPropertiesChangedEvent();
  choose(19);
  EXPECT_EQ(xRange(), std::make_pair(-4.0, 4.0)) << "no history: twice the range";

  view.setView(-1, 1, -1, 1);
  choose(20);
  EXPECT_EQ(xRange(), start);
  choose(19);
  EXPECT_EQ(xRange(), std::make_pair(2 * start.first, 2 * start.second)) << "default zoom empties the history";
}

TEST_F(ViewCommands, ZoomToRectangleWaitsForTheMouse) {
  choose(curvix::IntegrateTool);  // it writes every click it gets into its fields
  choose(18);
  EXPECT_TRUE(frame->graphView->isZoomBoxMode());
  wxMouseEvent release(wxEVT_LEFT_UP);
  release.SetPosition(wxPoint(frame->graphView->toPixelX(2), frame->graphView->toPixelY(3)));
  frame->graphView->ProcessWindowEvent(release);
  EXPECT_EQ(frame->initialXText->GetValue(), "0") << "the click that ends a rectangle zoom is no tool's";
}

// A row whose data set went is passed over when the view changes.
TEST_F(ViewCommands, AViewChangeSkipsARowWhoseDataSetHasGone) {
  plot("y = x");
  plot("y = 2x");
  frame->graphView->removeDataSet(frame->recordOfRow(0)->dataSetId);
  choose(19);
  EXPECT_EQ(frame->displayedList->GetItemCount(), 2);
  EXPECT_EQ(frame->graphView->getDataSetCount(), 1);
  EXPECT_NEAR(curveOfRow(1)->runs.front().front().x, -10, 1e-9) << "the other row follows the view";
}

}  // namespace
