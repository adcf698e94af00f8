// What the tools leave behind in the session: a curve a tool would add a
// second time is the listed row, selected; a result line goes with the rows
// it came from and when its tool's choice moves to another function.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/tests/sessionFixture.h"

namespace {

using curvix::ChoiceSlot;
using curvix::Outcome;
using curvix::ResultLine;
using Labels = std::vector<std::string>;
namespace step = curvix::step;

// The Integrate tool's options as the window starts with them.
const curvix::IntegrateRequest automaticOptions{true, "0.01", "1000", 0};

// Entry counts are gathered slot by slot in slot order. A repeat that truly adds nothing leaves
// this vector unchanged.
std::vector<std::size_t> entryCounts(const curvix::GraphSession &session) {
  std::vector<std::size_t> counts;
  for (std::size_t slot = 0; slot < curvix::choiceSlotCount; ++slot)
    counts.push_back(session.choice(static_cast<ChoiceSlot>(slot)).entries.size());
  return counts;
}

// The rows the outcome selects, each on its own.
std::vector<long> selectedRows(const Outcome &outcome) {
  // Row indices are taken from the SelectOnlyRow steps in the order the outcome gives them.
  std::vector<long> rows;
  for (const step::SelectOnlyRow &s : outcome.all<step::SelectOnlyRow>()) rows.push_back(s.row);
  return rows;
}

TEST_F(Session, ACurveAToolAddsAgainIsTheListedRowSelected) {
  // Midpoint sums, as the window's panel starts.
  const auto integral = [this](const char *end, bool area) {
    // The fields are start 0, the given end and 4 intervals. For x^2 over [0, 1] the midpoints
    // 0.125, 0.375, 0.625 and 0.875 square to a sum of 1.3125, and times the width 0.25 that gives
    // 0.328125. Over [0, 2] the width 0.5 times 5.25 gives 2.625.
    return show(session.definiteIntegral({"0", end, "4", 1, area}));
  };
  const auto integrateFrom = [this](const char *x, const char *y) {
    return show(session.integrate(x, y, automaticOptions));
  };
  // On y = x^2 the slope at x is 2x. At 1 the tangent is y = 2x - 1, and at 2 it is y = 4x - 4,
  // which makes these two separate rows.
  const auto tangentAt = [this](const char *x) { return show(session.tangent(x)); };
  const struct {
    const char *what;
    std::function<Outcome()> first;
    std::function<Outcome()> again;
    Labels rows;               // after both, newest first
    const char *defIntResult;  // checked when given
  } cases[] = {
      {"1st Deriv", [&] { return session.firstDerivative(); }, [&] { return session.firstDerivative(); },
       {"1st deriv (y = x^2)", "y = x^2"}, nullptr},
      {"2nd Deriv", [&] { return session.secondDerivative(); }, [&] { return session.secondDerivative(); },
       {"2nd deriv (y = x^2)", "y = x^2"}, nullptr},
      {"Inverse", [&] { return session.inverse(); }, [&] { return session.inverse(); },
       {"Inverse (y = x^2)", "y = x^2"}, nullptr},
      {"a tangent at one x", [&] { return tangentAt("1"); }, [&] { return tangentAt("1"); },
       {"y = 2x - 1", "y = x^2"}, nullptr},
      {"the same integral", [&] { return integral("1", false); }, [&] { return integral("1", false); },
       {"Def Integral (y = x^2)", "y = x^2"}, "Integral = 0.328125"},
      {"the area of the same bars", [&] { return integral("1", false); }, [&] { return integral("1", true); },
       {"Def Integral (y = x^2)", "y = x^2"}, "Area = 0.328125"},
      {"the same solution curve", [&] { return integrateFrom("0", "1"); }, [&] { return integrateFrom("0", "1"); },
       {"Integral (y = x^2)", "y = x^2"}, nullptr},
      // Not repeats: each draws something else.
      {"an integral over another range", [&] { return integral("1", false); }, [&] { return integral("2", false); },
       {"Def Integral (y = x^2)", "Def Integral (y = x^2)", "y = x^2"}, "Integral = 2.625"},
      {"a tangent at another x", [&] { return tangentAt("1"); }, [&] { return tangentAt("2"); },
       {"y = 4x - 4", "y = 2x - 1", "y = x^2"}, nullptr},
      {"a solution curve from another point", [&] { return integrateFrom("0", "1"); },
       [&] { return integrateFrom("0", "2"); }, {"Integral (y = x^2)", "Integral (y = x^2)", "y = x^2"}, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the single row y = x^2.
    show(session.clearAll());
    plot("y = x^2");
    c.first();
    // The counts are taken after the first call and before the second. A repeat must match the
    // state the first call left, not the bare start.
    const int functions = session.functionList.count();
    const std::size_t dataSets = graph.sets.size();
    const std::vector<std::size_t> counts = entryCounts(session);
    const Outcome again = c.again();
    EXPECT_TRUE(said(again).empty());
    EXPECT_EQ(rowLabels(), c.rows);
    if (c.defIntResult) {
      EXPECT_EQ(result(ResultLine::definiteIntegral), c.defIntResult);
    }
    // Three rows means the second call drew a new curve. It selects no row, and the counts are not
    // compared.
    if (c.rows.size() > 2) {
      EXPECT_TRUE(selectedRows(again).empty());
      continue;
    }
    // Row 0 is the newest row, which is the curve the first call added and the repeat now selects.
    EXPECT_EQ(selectedRows(again), std::vector<long>{0}) << "the listed row is selected";
    EXPECT_EQ(session.functionList.count(), functions);
    EXPECT_EQ(graph.sets.size(), dataSets);
    EXPECT_EQ(entryCounts(session), counts);
  }
}

// Each result line, made on y = x^2 - 4 beside y = x and y = 2, then one
// thing done. Switching tools is the window's own and is tested there.
TEST_F(Session, AResultGoesWithItsRowsAndWhenItsChoiceMoves) {
  const std::string parabola = "y = x^2 - 4";
  const struct {
    const char *what;
    ResultLine line;
    std::function<Outcome()> make;
    ChoiceSlot choice;
    const char *sourceRow;  // the row whose removal takes the result
  } kinds[] = {
      {"Solver", ResultLine::solver, [&] { return session.solveAt(1, 0); }, ChoiceSlot::solver, "y = x^2 - 4"},
      {"x-intercept", ResultLine::xIntercept, [&] { return session.xIntercept(1.9); }, ChoiceSlot::xIntercept,
       "y = x^2 - 4"},
      {"y-intercept", ResultLine::yIntercept, [&] { return session.yIntercept(1); }, ChoiceSlot::yIntercept,
       "y = x^2 - 4"},
      {"Intersections", ResultLine::intersection,
       [&] {
         // Intersect1 already holds the parabola from the loop below. x^2 - 4 = x has the root (1
         // + sqrt 17) / 2, about 2.56, so the click at 2.5 lies near it.
         pick(ChoiceSlot::intersect2, "y = x");
         return session.intersection(2.5, 2.5);
       },
       ChoiceSlot::intersect1, "y = x^2 - 4"},
      {"Tangent", ResultLine::tangent, [&] { return session.tangent("1"); }, ChoiceSlot::tangent, "y = 2x - 5"},
      {"Optimum", ResultLine::optimum, [&] { return session.optimum(0.5, 0); }, ChoiceSlot::optimum,
       "y = x^2 - 4"},
      {"Definite Integral", ResultLine::definiteIntegral,
       [&] { return session.definiteIntegral({"0", "1", "4", 1, false}); }, ChoiceSlot::defInt,
       "Def Integral (y = x^2 - 4)"},
  };
  enum Trigger { removeAnotherRow, plotWithoutChoices, removeItsRow, pickAnother, clearAll };
  const struct {
    Trigger trigger;
    const char *what;
    bool stays;
  } triggers[] = {
      {removeAnotherRow, "removing another row", true},
      {plotWithoutChoices, "plotting a curve no tool takes", true},
      {removeItsRow, "removing the row it came from", false},
      {pickAnother, "picking another function", false},
      {clearAll, "Clear All", false},
  };
  for (const auto &kind : kinds) {
    for (const auto &t : triggers) {
      SCOPED_TRACE(testing::Message() << kind.what << ", " << t.what);
      show(session.clearAll());
      plot("y = x");
      plot("y = 2");
      plot(parabola);
      // Slots whose choice lists all three plotted functions get the parabola. Slots with another
      // count, such as intersect2, are left as they are.
      for (std::size_t slot = 0; slot < curvix::choiceSlotCount; ++slot) {
        const ChoiceSlot each = static_cast<ChoiceSlot>(slot);
        if (session.choice(each).entries.size() == 3) pick(each, parabola);
      }
      // The result is recorded through show and kept in shown, so a result that stays can be
      // compared to its exact text.
      const Outcome made = show(kind.make());
      ASSERT_TRUE(said(made).empty());
      const std::optional<std::string> shown = result(kind.line);
      ASSERT_TRUE(shown);
      Outcome after;
      switch (t.trigger) {
        case removeAnotherRow:
          after = show(session.remove({session.findRow("y = 2")}));
          break;
        case plotWithoutChoices:
          // A polar curve here stands for one no tool's choice takes, so no choice moves and every
          // result stays.
          after = plot("r = 2");
          break;
        case removeItsRow:
          after = show(session.remove({session.findRow(kind.sourceRow)}));
          break;
        case pickAnother:
          // Unlike pick, pickAsUser goes through chooseEntry, a command whose outcome can reset
          // the result line.
          after = pickAsUser(kind.choice, "y = 2");
          break;
        case clearAll:
          after = show(session.clearAll());
          break;
      }
      EXPECT_TRUE(said(after).empty());
      // A result that goes is reset by a ResetResult step, which show turns back into nullopt.
      EXPECT_EQ(result(kind.line), t.stays ? shown : std::nullopt);
    }
  }
}

// A new function that the tools take moves their choices to it, and so
// takes the results of every tool that reads one of them.
TEST_F(Session, PlottingAFunctionTheToolsTakeClearsTheirResults) {
  // The parabola's vertex is (0, -4), found from a click at 0.5.
  plot("y = x^2 - 4");
  show(session.optimum(0.5, 0));
  ASSERT_EQ(result(ResultLine::optimum), "Optimum at [0, -4]");
  // y = 2x + 1 is taken by the tools, so the optimum choice moves to it and the optimum line is
  // reset.
  plot("y = 2x + 1");
  EXPECT_EQ(result(ResultLine::optimum), std::nullopt);
}

}  // namespace
