// The session's tools that add a curve of the chosen function: the tangent
// line, the derivatives, the inverse and the bars of a definite integral.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/tests/sessionFixture.h"

namespace {

using curvix::GraphListItem;

using curvix::ChoiceSlot;
using curvix::Outcome;
using curvix::ResultLine;
using Labels = std::vector<std::string>;
namespace step = curvix::step;

using Selections = std::vector<int>;

class CurveTools : public Session {
 protected:
  // The region the window opens with.
  CurveTools() { graph.shown.region = {-5, 5, -5, 5}; }

  Selections selections() const {
    Selections all;
    for (std::size_t slot = 0; slot < curvix::choiceSlotCount; ++slot)
      all.push_back(session.choice(static_cast<ChoiceSlot>(slot)).selection);
    return all;
  }
  const dataSet &curveOfRow(long row) { return graph.sets[session.recordOfRow(row)->dataSetId]; }
};

// The line is a function of its own, for every tool to work on: the
// Intersections tool has it selected at once beside the function.
TEST_F(CurveTools, ATangentLineJoinsEveryChoiceAndOnlyTheSecondIntersectionSelectsIt) {
  plot("y = x^2");
  plot("y = x");
  pick(ChoiceSlot::tangent, "y = x^2");
  const Selections before = selections();
  session.pending.curveId = 99;
  session.pending.animationId = 98;
  show(session.tangent("1"));
  EXPECT_EQ(session.pending.curveId, 0);
  EXPECT_EQ(session.pending.animationId, 0);
  const GraphListItem *line = session.recordOfRow(0);
  Selections expected = before;
  for (std::size_t slot = 0; slot < curvix::choiceSlotCount; ++slot) {
    SCOPED_TRACE(slot);
    const curvix::ChoiceEntries &offered = session.choice(static_cast<ChoiceSlot>(slot));
    ASSERT_EQ(offered.entries.size(), 3u);
    EXPECT_EQ(offered.entries[2].label, "y = 2x - 1");
    EXPECT_EQ(offered.entries[2].record, line);
    if (slot == static_cast<std::size_t>(ChoiceSlot::intersect2)) expected[slot] = 2;
  }
  EXPECT_EQ(selections(), expected);

  // The line as a function: its own derivative, its intersection with y = x.
  show(session.firstDerivative());
  EXPECT_EQ(rowLabels()[0], "1st deriv (y = x)");
  pick(ChoiceSlot::deriv1, "y = 2x - 1");
  show(session.firstDerivative());
  EXPECT_EQ(rowLabels()[0], "1st deriv (y = 2x - 1)");
  for (const plotPoint &p : curveOfRow(0).runs.front()) EXPECT_NEAR(p.y, 2, 1e-6);
  pick(ChoiceSlot::intersect1, "y = x");
  show(session.intersection(0.5, 0.5));
  EXPECT_EQ(result(ResultLine::intersection), "Intersect at [1, 1]");
}

// Derived rows are drawn from the chosen function; they offer nothing to
// the tools.
TEST_F(CurveTools, DerivativesAndTheInverseAreCurvesOfTheChosenFunction) {
  const struct {
    const char *function;
    const char *min;
    Outcome (curvix::GraphSession::*tool)();
    int plotType;
    const char *label;
    bool (*onCurve)(plotPoint);
  } cases[] = {
      {"y = x^3", "", &curvix::GraphSession::firstDerivative, plotTypeCode(PlotType::PlotFirstDerivative), "1st deriv (y = x^3)",
       [](plotPoint p) { return std::fabs(p.y - 3 * p.x * p.x) < 1e-4; }},
      {"y = x^3", "", &curvix::GraphSession::secondDerivative, plotTypeCode(PlotType::PlotSecondDerivative), "2nd deriv (y = x^3)",
       [](plotPoint p) { return std::fabs(p.y - 6 * p.x) < 1e-2; }},
      {"y = x^3", "", &curvix::GraphSession::inverse, plotTypeCode(PlotType::PlotInverse), "Inverse (y = x^3)",
       [](plotPoint p) { return std::fabs(p.x - p.y * p.y * p.y) < 1e-9 && std::fabs(p.y) <= 5 + 1e-9; }},
      {"y = x^2", "", &curvix::GraphSession::inverse, plotTypeCode(PlotType::PlotInverse), "Inverse (y = x^2)",
       [](plotPoint p) { return std::fabs(p.x - p.y * p.y) < 1e-9; }},
      {"y = x^2", "0", &curvix::GraphSession::inverse, plotTypeCode(PlotType::PlotInverse), "Inverse (y = x^2 {x>0})",
       [](plotPoint p) { return std::fabs(p.x - p.y * p.y) < 1e-9 && p.y >= 0; }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.label);
    show(session.clearAll());
    plot(c.function, c.min);
    const GraphListItem function = *session.recordOfRow(0);
    const Outcome outcome = show((session.*c.tool)());
    EXPECT_TRUE(said(outcome).empty());
    ASSERT_EQ(rowLabels().size(), 2u);
    EXPECT_EQ(rowLabels()[0], c.label);
    const GraphListItem *row = session.recordOfRow(0);
    EXPECT_EQ(row->plotType, c.plotType);
    EXPECT_EQ(row->functionId, function.functionId);
    EXPECT_NE(row->dataSetId, function.dataSetId);
    EXPECT_EQ(session.rows()[0].colour, curveOfRow(0).penColour);
    int points = 0;
    for (const polyline &run : curveOfRow(0).runs) {
      for (const plotPoint &p : run) {
        ++points;
        EXPECT_TRUE(c.onCurve(p)) << p.x << ", " << p.y;
      }
    }
    EXPECT_GT(points, 100);
    for (std::size_t slot = 0; slot < curvix::choiceSlotCount; ++slot)
      EXPECT_LE(session.choice(static_cast<ChoiceSlot>(slot)).entries.size(), 1u);
  }
}

// No point of the curve lies in the view: nothing is added and nothing said.
TEST_F(CurveTools, ADerivedCurveWithoutPointsAddsNothing) {
  const struct {
    const char *what;
    const char *function;
    const char *min;
    const char *max;
    viewRect region;
    std::vector<Outcome (curvix::GraphSession::*)()> tools;
  } cases[] = {
      // The inverse runs along the view's y range, where the function has no
      // value.
      {"an inverse", "y = sqrt(-x)", "", "", {-5, 5, 10, 20}, {&curvix::GraphSession::inverse}},
      // A function defined at one point has no slope anywhere. A domain that
      // starts at 0 samples that point, whatever the sampling step.
      {"the derivatives", "y = sqrt(-x^2)", "0", "1", {-5, 5, -5, 5},
       {&curvix::GraphSession::firstDerivative, &curvix::GraphSession::secondDerivative}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    show(session.clearAll());
    graph.shown.region = c.region;
    plot(c.function, c.min, c.max);
    for (const auto tool : c.tools) EXPECT_TRUE(said(show((session.*tool)())).empty());
    EXPECT_EQ(session.rows().size(), 1u);
    EXPECT_EQ(graph.sets.size(), 1u);
  }
}

// No function chosen: the tools do nothing at all, not even judge their
// fields. Only Integrate judges its initial point before it looks at its
// choice.
TEST_F(CurveTools, ToolsWithoutAChosenFunctionDoNothing) {
  const curvix::IntegrateRequest automaticOptions{true, "0.01", "1000", 0};
  const auto pressEveryButton = [&] {
    std::vector<Outcome> outcomes;
    outcomes.push_back(show(session.tangent("abc")));
    outcomes.push_back(show(session.firstDerivative()));
    outcomes.push_back(show(session.secondDerivative()));
    outcomes.push_back(show(session.inverse()));
    outcomes.push_back(show(session.definiteIntegral({"abc", "1", "100", 1, true})));
    outcomes.push_back(show(session.definiteIntegral({"abc", "1", "100", 1, false})));
    outcomes.push_back(show(session.integrate("0", "0", automaticOptions)));
    for (const Outcome &outcome : outcomes) EXPECT_TRUE(outcome.steps.empty());
  };
  pressEveryButton();
  plot("r = 2");  // offered to no tool
  plot("y = x");
  plot("dy/dx = x");
  Selections none = selections();
  for (ChoiceSlot slot : {ChoiceSlot::tangent, ChoiceSlot::deriv1, ChoiceSlot::deriv2, ChoiceSlot::inverse,
                          ChoiceSlot::defInt, ChoiceSlot::integrate}) {
    none[static_cast<std::size_t>(slot)] = -1;
  }
  std::array<int, curvix::choiceSlotCount> noted{};
  std::copy(none.begin(), none.end(), noted.begin());
  session.noteSelections(noted);
  pressEveryButton();
  EXPECT_EQ(session.rows().size(), 3u);
  EXPECT_EQ(result(ResultLine::definiteIntegral), std::nullopt);
}

TEST_F(CurveTools, TheSumIsShownAndItsBarsTileTheRange) {
  const struct {
    const char *function;
    const char *start;
    const char *end;
    const char *intervals;
    int type;
    bool area;
    const char *result;
    std::vector<plotPoint> bars;  // checked when given
  } cases[] = {
      {"y = x", "0", "1", "4", 0, false, "Integral = 0.375", {{0, 0}, {0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}}},
      {"y = x", "0", "1", "4", 2, false, "Integral = 0.625", {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}, {1, 1}}},
      {"y = x", "0", "1", "4", 1, false, "Integral = 0.5",
       {{0.125, 0.125}, {0.375, 0.375}, {0.625, 0.625}, {0.875, 0.875}}},
      {"y = x", "-1", "1", "100", 1, false, "Integral = 0", {}},
      {"y = x", "-1", "1", "100", 1, true, "Area = 1", {}},
      {"y = x^2", " 0", "3", "1", 2, false, "Integral = 27", {{3, 9}}},
      {"y = x^2", "0", "3", "1", 0, true, "Area = 0", {{0, 0}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.function << " " << c.start << ".." << c.end << " / " << c.intervals
                                    << ", type " << c.type << (c.area ? ", area" : ""));
    show(session.clearAll());
    plot(c.function);
    session.drawSlowly = true;  // bars appear at once all the same
    const Outcome outcome = show(session.definiteIntegral({c.start, c.end, c.intervals, c.type, c.area}));
    EXPECT_TRUE(said(outcome).empty());
    EXPECT_TRUE(outcome.all<step::ShowCurve>().empty()) << "never traced";
    EXPECT_EQ(result(ResultLine::definiteIntegral), c.result);
    ASSERT_EQ(rowLabels(), (Labels{std::string("Def Integral (") + c.function + ")", c.function}));
    const GraphListItem *row = session.recordOfRow(0);
    EXPECT_EQ(row->plotType, plotTypeCode(PlotType::PlotDefiniteIntegral));
    EXPECT_EQ(row->functionId, session.recordOfRow(1)->functionId);
    const dataSet &bars = curveOfRow(0);
    EXPECT_EQ(bars.type, 2);
    EXPECT_EQ(bars.penWidth, 1);
    EXPECT_EQ(bars.barAlignment, c.type);
    EXPECT_EQ(bars.fillColour, bars.penColour);
    EXPECT_EQ(session.rows()[0].colour, bars.penColour);
    EXPECT_EQ(bars.getPointCount(), std::stoi(c.intervals));
    if (c.bars.empty()) continue;
    EXPECT_DOUBLE_EQ(bars.barWidth, (std::stod(c.end) - std::stod(c.start)) / std::stoi(c.intervals));
    for (std::size_t k = 0; k < c.bars.size(); ++k) {
      EXPECT_NEAR(bars.runs[0][k].x, c.bars[k].x, 1e-12);
      EXPECT_NEAR(bars.runs[0][k].y, c.bars[k].y, 1e-12);
    }
  }
}

// Each bar stands at a point the sum sampled, as tall as the value it took
// there, so that the bars' area is the sum to the last bit; also where the
// range ends at the edge of the function's domain, which a point past it
// would leave without a bar.
TEST_F(CurveTools, EachBarStandsAtASampleOfTheSum) {
  const auto semicircle = [](double x) { return std::sqrt(4 - x * x); };
  const auto unitCircle = [](double x) { return std::sqrt(1 - x * x); };
  const auto root = [](double x) { return std::sqrt(1 - x); };
  const auto cubic = [](double x) { return x * x * x - x; };
  const struct {
    const char *function;
    double (*f)(double);
    const char *start;
    const char *end;
    int intervals;
    int type;
    bool area;
  } cases[] = {
      {"y = sqrt(4 - x^2)", semicircle, "-2", "2", 11, 0, false},
      {"y = sqrt(4 - x^2)", semicircle, "-2", "2", 11, 1, false},
      {"y = sqrt(4 - x^2)", semicircle, "-2", "2", 11, 2, false},
      {"y = sqrt(1 - x^2)", unitCircle, "-1", "1", 11, 2, false},
      {"y = sqrt(1 - x)", root, "-2", "1", 10, 2, false},
      {"y = sqrt(1 - x)", root, "-2", "1", 10, 2, true},
      // Inside the domain, with bars on both sides of the axis.
      {"y = x^3 - x", cubic, "-1.5", "2.5", 7, 0, false},
      {"y = x^3 - x", cubic, "-1.5", "2.5", 7, 1, true},
      {"y = x^3 - x", cubic, "-1.5", "2.5", 7, 2, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.function << " " << c.start << ".." << c.end << " / " << c.intervals
                                    << ", type " << c.type << (c.area ? ", area" : ""));
    show(session.clearAll());
    plot(c.function);
    const Outcome outcome =
        show(session.definiteIntegral({c.start, c.end, std::to_string(c.intervals), c.type, c.area}));
    ASSERT_TRUE(said(outcome).empty()) << said(outcome).front();
    const double a = std::stod(c.start);
    const double b = std::stod(c.end);
    double sum = 0;
    ASSERT_EQ(session.functionList.definiteIntegral(1, a, b, c.intervals, &sum, c.type, c.area), 0);

    const dataSet &bars = curveOfRow(0);
    ASSERT_EQ(bars.runs.size(), 1u);
    const polyline &points = bars.runs[0];
    EXPECT_EQ(points.size(), static_cast<std::size_t>(c.intervals)) << "one bar per interval";
    if (points.size() != static_cast<std::size_t>(c.intervals)) continue;
    const double h = (b - a) / c.intervals;
    EXPECT_EQ(bars.barWidth, h);
    double heights = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const double sample = a + (static_cast<double>(k) + 0.5 * c.type) * h;
      EXPECT_NEAR(points[k].x, sample, 1e-12) << "bar " << k;
      EXPECT_NEAR(points[k].y, c.f(points[k].x), 1e-12) << "bar " << k;
      heights += c.area ? std::fabs(points[k].y) : points[k].y;
    }
    if (c.type == 2) {
      EXPECT_EQ(points.back().x, b) << "the right sum's last sample is the end itself";
    }
    EXPECT_EQ(h * heights, sum) << "the bars' area is the sum";
  }
}

}  // namespace
