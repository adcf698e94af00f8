// The session when the graph shows another region or the angle mode
// changes: which rows it computes again, what each then holds, and the bars
// of an integral with their result line.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/tests/sessionFixture.h"

namespace {

using curvix::GraphListItem;

using curvix::Outcome;
using curvix::ResultLine;
using Labels = std::vector<std::string>;

// A point no sampling can give: a row whose data set still holds it was not
// computed again.
const plotPoint untouched{1e9, 1e9};

// The region the window opens with, and the one its Zoom Out shows next.
const viewRect startView{-5, 5, -5, 5};
const viewRect zoomedOut{-10, 10, -10, 10};

class ViewChanges : public Session {
 protected:
  ViewChanges() { graph.shown.region = startView; }

  Outcome showRegion(const viewRect &region) {
    graph.shown.region = region;
    return show(session.viewChanged());
  }
  // The angle mode switched as its menu command does: the view change follows.
  Outcome switchMode(int mode) {
    session.switchAngleMode(mode);
    return show(session.viewChanged());
  }

  // A row as a tool makes it, with a data set of its own.
  void listRow(const std::string &label, GraphListItem record) {
    dataSet curve;
    curve.runs = {{untouched}};
    record.dataSetId = graph.addDataSet(curve);
    Outcome outcome;
    session.insertRow(label, record, wxColour(0, 0, 0), outcome);
  }

  void markEveryRow() {
    for (const curvix::ListedRow &row : session.rows()) graph.sets[row.record->dataSetId].runs = {{untouched}};
  }

  Labels rowsComputedAgain() {
    Labels computed;
    for (const curvix::ListedRow &row : session.rows()) {
      const dataSet &curve = graph.sets[row.record->dataSetId];
      const bool kept = curve.runs.size() == 1 && curve.runs[0].size() == 1 && curve.runs[0][0].x == untouched.x;
      if (!kept) computed.push_back(row.label);
    }
    return computed;
  }

  const dataSet &curveOfRow(long row) { return graph.sets[session.recordOfRow(row)->dataSetId]; }

  // The Definite Integral tool's Integral or Area button.
  Outcome integral(const char *start, const char *end, const char *intervals, int type, bool area) {
    return show(session.definiteIntegral({start, end, intervals, type, area}));
  }
};

// A new view computes what depends on the view; a new angle mode computes
// every row, so that nothing drawn keeps a picture of the old mode.
TEST_F(ViewChanges, ZoomAndModeChangesComputeWhatDependsOnThem) {
  for (const char *text : {"y = sin(x)", "x^2 + y^2 = 9", "r = 3sin(5t)", "x = 2cos(t); y = 2sin(3t)",
                           "dy/dx = x + y", "dx/dt = y; dy/dt = -x"}) {
    plot(text);
  }
  const int sine = 1;
  const int slopeField = 5;
  listRow("1st deriv (y = sin(x))", {0, sine, plotTypeCode(PlotType::PlotFirstDerivative), false, 0, 0});
  listRow("Inverse (y = sin(x))", {0, sine, plotTypeCode(PlotType::PlotInverse), false, 0, 0});
  listRow("automatic solution", {0, slopeField, plotTypeCode(PlotType::PlotSolutionCurve), true, 0, 1});
  listRow("manual solution", {0, slopeField, plotTypeCode(PlotType::PlotSolutionCurve), false, 0, 1, {0.01, 100, 0}});
  listRow("Def Integral (y = sin(x))", {0, sine, plotTypeCode(PlotType::PlotDefiniteIntegral), false, 0, 0, {}, {0, 1, 4, 0}});
  const Labels onView = {
      "automatic solution",     "Inverse (y = sin(x))",   "1st deriv (y = sin(x))", "dx/dt = y; dy/dt = -x",
      "dy/dx = x + y",          "r = 3sin(5t) {0<t<2pi}", "x^2 + y^2 = 9",          "y = sin(x)",
  };
  const Labels onAngleMode = rowLabels();
  const struct {
    const char *what;
    std::function<Outcome()> change;
    const Labels &computed;
  } cases[] = {{"zoom out", [&] { return showRegion(zoomedOut); }, onView},
               {"degree mode", [&] { return switchMode(1); }, onAngleMode},
               {"radian mode", [&] { return switchMode(0); }, onAngleMode},
               {"default zoom", [&] { return showRegion(startView); }, onView}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    markEveryRow();
    c.change();
    EXPECT_EQ(rowsComputedAgain(), c.computed);
  }
}

// Each row computed in the new mode holds what that mode gives: sin of t in
// degrees for a parametric curve, the bars' heights and the sum beside them.
TEST_F(ViewChanges, AfterAModeSwitchEveryPictureBelongsToTheNewMode) {
  plot("x = t; y = sin(t)");
  listRow("Def Integral (y = sin(x))", {0, 0, plotTypeCode(PlotType::PlotDefiniteIntegral), false, 0, 0, {}, {0, 90, 3, 2}});
  session.functionList.add("y = sin(x)");
  session.recordOfRow(0)->functionId = 2;
  for (int mode : {1, 0}) {
    SCOPED_TRACE(mode);
    switchMode(mode);
    const double turn = mode == 1 ? 180 / std::numbers::pi : 1;
    const dataSet &parametric = curveOfRow(1);
    ASSERT_FALSE(parametric.runs.empty());
    const plotPoint last = parametric.runs.back().back();
    EXPECT_NEAR(last.y, std::sin(last.x / turn), 1e-9) << "at t = " << last.x;
    EXPECT_NEAR(last.x, mode == 1 ? 360 : 2 * std::numbers::pi, 1e-9);
    const dataSet &bars = curveOfRow(0);
    ASSERT_EQ(bars.runs.size(), 1u);
    ASSERT_EQ(bars.runs[0].size(), 3u);
    for (const plotPoint &p : bars.runs[0]) EXPECT_NEAR(p.y, std::sin(p.x / turn), 1e-9) << "bar at " << p.x;
  }
}

TEST_F(ViewChanges, AnAutomaticSolutionCurveSpansTheNewView) {
  plot("dy/dx = 0x");
  listRow("automatic solution", {0, 1, plotTypeCode(PlotType::PlotSolutionCurve), true, 1, 2});
  showRegion(zoomedOut);
  double lowest = 1e300;
  double highest = -1e300;
  for (const polyline &run : curveOfRow(0).runs) {
    for (const plotPoint &p : run) {
      lowest = std::min(lowest, p.x);
      highest = std::max(highest, p.x);
      EXPECT_DOUBLE_EQ(p.y, 2);
    }
  }
  // One view width each way from x = 1, in the view of -10 to 10.
  EXPECT_NEAR(lowest, 1 - 20, 1e-6);
  EXPECT_NEAR(highest, 1 + 20, 1e-6);
}

// A row whose data set went is passed over when the view changes.
TEST_F(ViewChanges, AViewChangeSkipsARowWhoseDataSetHasGone) {
  plot("y = x");
  plot("y = 2x");
  graph.removeDataSet(session.recordOfRow(0)->dataSetId);
  showRegion(zoomedOut);
  EXPECT_EQ(session.rows().size(), 2u);
  EXPECT_EQ(graph.sets.size(), 1u);
  EXPECT_NEAR(curveOfRow(1).runs.front().front().x, -10, 1e-9) << "the other row follows the view";
}

// The bars are not sampled again: they show the sum as it was computed.
TEST_F(ViewChanges, ZoomingKeepsTheBarsAsComputed) {
  plot("y = x^2");
  integral("0", "2", "8", 0, true);
  const std::vector<polyline> computed = curveOfRow(0).runs;
  showRegion(zoomedOut);
  EXPECT_EQ(curveOfRow(0).runs, computed);
  EXPECT_EQ(session.choice(curvix::ChoiceSlot::solver).entries.size(), 1u) << "the row offers nothing to the tools";
}

// A change of angle mode computes the bars and their sum again, or takes
// them away with their result when the new mode leaves them undefined.
TEST_F(ViewChanges, AnAngleModeSwitchComputesTheBarsAndTheirResultAgain) {
  const struct {
    const char *function;
    const char *start;
    const char *end;
    bool area;
    const char *radians;
    const char *degrees;  // null: no longer computed
    double lastBarInDegrees;
    const char *earlierEnd = nullptr;  // a row from start to here listed first, its sum not shown
  } cases[] = {
      // Two midpoint bars, at 22.5 and 67.5, and at 45 and 135.
      {"y = sin(x)", "0", "90", false, "Integral = -66.87882", "Integral = 58.79533", 0.92387953251128674},
      {"y = cos(x)", "0", "180", true, "Area = 136.9269", "Area = 127.2792", -0.70710678118654746},
      {"y = sqrt(-sin(x))", "4", "5", false, "Integral = 0.9728426", nullptr, 0},
      // The line keeps the sum of the row that made it, not of the row computed last.
      {"y = sin(x)", "0", "180", false, "Integral = 84.5345", "Integral = 127.2792", 0.70710678118654757, "90"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.function << " " << c.start << ".." << c.end);
    show(session.clearAll());
    switchMode(0);
    plot(c.function);
    if (c.earlierEnd) integral(c.start, c.earlierEnd, "2", 1, c.area);
    integral(c.start, c.end, "2", 1, c.area);
    ASSERT_EQ(result(ResultLine::definiteIntegral), c.radians);
    switchMode(1);
    if (!c.degrees) {
      EXPECT_EQ(rowLabels(), Labels{c.function});
      EXPECT_EQ(graph.sets.size(), 1u);
      EXPECT_EQ(result(ResultLine::definiteIntegral), std::nullopt) << "back to the panel's first text";
      continue;
    }
    EXPECT_EQ(result(ResultLine::definiteIntegral), c.degrees);
    ASSERT_EQ(rowLabels().size(), c.earlierEnd ? 3u : 2u);
    const polyline &bars = curveOfRow(0).runs.at(0);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_NEAR(bars[1].y, c.lastBarInDegrees, 1e-12) << "the bars' own heights";
    switchMode(0);
    EXPECT_EQ(result(ResultLine::definiteIntegral), c.radians) << "and back";
  }
}

}  // namespace
