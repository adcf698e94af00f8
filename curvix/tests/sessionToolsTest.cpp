// The session's tools: what each adds or finds from the fields it is given,
// and how it refuses what it cannot take.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/defs.h>

#include "curvix/tests/sessionFixture.h"

namespace {

using Labels = std::vector<std::string>;
namespace step = curvix::step;

// The one message of an outcome; an empty one when there is none or several.
step::Message onlyMessage(const curvix::Outcome& outcome) {
  // EXPECT rather than ASSERT lets the caller keep checking. With zero or several messages it
  // returns a default Message, so the caller's field checks fail as well.
  const std::vector<step::Message> messages = outcome.all<step::Message>();
  EXPECT_EQ(messages.size(), 1u);
  return messages.size() == 1 ? messages[0] : step::Message{};
}

// A typed value that is no number: the box names the tool and has no parent.
void expectFieldMessage(const curvix::Outcome &outcome, const std::string &text, const std::string &tool) {
  // Field messages use wxOK | wxCENTRE with the tool's name as the caption and are not owned by
  // the window. Failures instead use the "Error" caption and an error icon.
  const step::Message m = onlyMessage(outcome);
  EXPECT_EQ(m.text, text);
  EXPECT_EQ(m.caption, tool);
  EXPECT_EQ(m.style, wxOK | wxCENTRE);
  EXPECT_FALSE(m.ownedByWindow);
}

// A calculation that failed: an error owned by the window.
void expectFailure(const curvix::Outcome &outcome, const std::string &text) {
  const step::Message m = onlyMessage(outcome);
  EXPECT_EQ(m.text, text);
  EXPECT_EQ(m.caption, "Error");
  EXPECT_EQ(m.style, wxOK | wxICON_ERROR);
  EXPECT_TRUE(m.ownedByWindow);
}

// The last ResultText for the line wins, and nullopt means the outcome wrote none. These tests
// call the session without show, so results are read from the outcome, not from the fixture.
std::optional<std::string> resultText(const curvix::Outcome &outcome, curvix::ResultLine line) {
  std::optional<std::string> text;
  for (const step::ResultText &r : outcome.all<step::ResultText>()) {
    if (r.line == line) text = r.text;
  }
  return text;
}

TEST_F(Session, TheTangentAddsItsLineAsAFunctionOrSaysWhyNot) {
  // A case either draws the tangent, refuses the field text, or reaches the calculation and fails
  // there.
  enum Result { drawn, notANumber, noTangent };
  const struct {
    const char *function;
    const char *x;
    Result result;
    const char *label;
    const char *slope;
  } cases[] = {
      {"y = x^2", "1", drawn, "y = 2x - 1", "Slope at x = 1 is 2"},
      {"y = x^2", " -0.5", drawn, "y = -x - 0.25", "Slope at x = -0.5 is -1"},
      {"y = x^2", "0", drawn, "y= 0", "Slope at x = 0 is 0"},
      {"y = 4 - x^2", "0", drawn, "y= 4", "Slope at x = 0 is 0"},
      {"y = x^3", "1e-3", drawn, "y = 3e-06x", "Slope at x = 0.001 is 3e-06"},
      {"y = x^2", "1 ", notANumber, "", ""},
      {"y = x^2", "", notANumber, "", ""},
      {"y = x^2", "inf", notANumber, "", ""},
      {"y = x^2", "1,5", notANumber, "", ""},
      {"y = x^2", "1e400", noTangent, "", ""},
      {"y = sqrt(x)", "-1", noTangent, "", ""},
      {"y = 1/x", "0", noTangent, "", ""},
  };
  // Each case starts from the one function of the case. Because tangent is called without show,
  // the fixture's result lines are unused.
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.function << " at \"" << c.x << '"');
    session.clearAll();
    plot(c.function);
    const curvix::Outcome outcome = session.tangent(c.x);
    switch (c.result) {
      case drawn:
        EXPECT_TRUE(outcome.all<step::Message>().empty());
        // Rows are newest first, so the tangent row is listed above its function. For -0.5 the
        // slope is -1 through (-0.5, 0.25), giving y = -x - 0.25.
        EXPECT_EQ(rowLabels(), (Labels{c.label, c.function}));
        EXPECT_EQ(resultText(outcome, curvix::ResultLine::tangent), c.slope);
        // The tangent row is a plain function row, which is why the function list holds two
        // entries.
        EXPECT_EQ(session.recordOfRow(0)->plotType, plotTypeCode(PlotType::PlotFunction));
        EXPECT_EQ(session.functionList.count(), 2);
        break;
      case notANumber:
        expectFieldMessage(outcome, "X value must be a number.", "Tangent Tool");
        break;
      case noTangent: {
        // Unlike the other tools' failures: no icon, no parent.
        const step::Message m = onlyMessage(outcome);
        EXPECT_EQ(m.text, "Could not draw a tangent.");
        EXPECT_EQ(m.caption, "Error");
        EXPECT_EQ(m.style, wxOK | wxCENTRE);
        EXPECT_FALSE(m.ownedByWindow);
        break;
      }
    }
    // Every refusal or failure leaves only the function's row and writes no tangent line.
    if (c.result != drawn) {
      EXPECT_EQ(rowLabels(), Labels{c.function});
      EXPECT_EQ(resultText(outcome, curvix::ResultLine::tangent), std::nullopt);
      EXPECT_EQ(session.functionList.count(), 1);
    }
  }
}

TEST_F(Session, RefusedIntegralFieldsAndRangesChangeNothing) {
  // The text covers both the range fields and the interval count, since either can be at fault.
  static const std::string fieldsMessage =
      "Values for the range start end must be numbers.\nThe number of "
      "intervals must be a positive integer.";
  static const std::string limitMessage = "The number of intervals must be at most 1000000.";
  const struct {
    const char *function;
    const char *start;
    const char *end;
    const char *intervals;
    bool fields;  // a field message, else the engine's refusal
    // Only the three counts above 1000000 override this. "1e7" and a bad start with a large count
    // both get the general text.
    std::string fieldText = fieldsMessage;
  } cases[] = {
      {"y = x", "0", "1", "0", true},       {"y = x", "0", "1", "-3", true},
      {"y = x", "0", "1", "2.5", true},     {"y = x", "0", "1", "", true},
      {"y = x", "abc", "1", "10", true},    {"y = x", "0", "1 ", "10", true},
      {"y = x", "inf", "1", "10", true},    {"y = x", "nan", "1", "10", true},
      {"y = x", "-1e400", "1", "10", true}, {"y = x", "-1e308", "1e308", "10", true},
      {"y = x", "0", "1", "1000001", true, limitMessage},
      {"y = x", "0", "1", "1000000000", true, limitMessage},
      {"y = x", "0", "1", "99999999999", true, limitMessage},
      {"y = x", "abc", "1", "1000001", true},  // no number: the count is not weighed
      {"y = x", "0", "1", "1e7", true},
      {"y = x", "1", "1", "10", false},
      {"y = x", "2", "1", "10", false},     {"y = sqrt(x)", "-1", "1", "10", false},  // samples without a value
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " / " << c.intervals);
    session.clearAll();
    plot(c.function);
    // 99 marks a pending trace, which no refusal may clear.
    session.pending.curveId = 99;
    const curvix::Outcome outcome = session.definiteIntegral({c.start, c.end, c.intervals, 1, false});
    if (c.fields) {
      expectFieldMessage(outcome, c.fieldText, "Definite Integral Tool");
    } else {
      expectFailure(outcome, "Could not calculate definite integral.");
    }
    EXPECT_EQ(resultText(outcome, curvix::ResultLine::definiteIntegral), std::nullopt);
    // One row and one data set means nothing beyond the plotted function was added, not even a
    // partial integral.
    EXPECT_EQ(session.rows().size(), 1u);
    EXPECT_EQ(graph.sets.size(), 1u);
    EXPECT_EQ(session.pending.curveId, 99) << "a refusal leaves what waits for a trace";
  }
}

TEST_F(Session, RefusedIntegrateFieldsAddNothing) {
  const struct {
    // In automatic mode the typed step and steps are not read; in manual mode they are checked
    // after the initial values.
    bool automatic;
    const char *x;
    const char *y;
    const char *step;
    const char *steps;
    const char *message;  // null: the curve is drawn
  } cases[] = {
      {true, "abc", "0", "0.01", "1000", "Initial values for x and y must be numbers"},
      {true, "0", "", "0.01", "1000", "Initial values for x and y must be numbers"},
      {true, "0 ", "0", "0.01", "1000", "Initial values for x and y must be numbers"},
      {true, "1e400", "0", "0.01", "1000", "Initial values for x and y must be numbers"},
      {true, "0", "-1e400", "0.01", "1000", "Initial values for x and y must be numbers"},
      {true, "0", "0", "abc", "abc", nullptr},  // the typed options are not read
      {false, "0", "0", "0.01", "1e3", "Step size and number of steps must be numbers."},
      {false, "0", "0", "0.01", "1000", nullptr},
      {false, "0", "0", "1e-2", "999", nullptr},
      {false, "0", "0", "0.01", "1000000", nullptr},
      {false, "0", "0", "0.01", "1000001", "The number of steps must be at most 1000000."},
      {false, "0", "0", "0.01", "100000000", "The number of steps must be at most 1000000."},
      {false, "0", "0", "0.01", "99999999999", "The number of steps must be at most 1000000."},
      {false, "0", "0", "abc", "100000000", "Step size and number of steps must be numbers."},
      {false, "0", "0", "0.01", "-99999999999", "Step size and number of steps must be numbers."},
      {false, "0", "0", "1e400", "10", "Step size and number of steps must be numbers."},
      {false, "0", "0", "", "10", "Step size and number of steps must be numbers."},
      {false, "abc", "0", "abc", "10", "Initial values for x and y must be numbers"},
  };
  // The function is plotted once, and successes keep adding rows across cases. That is why the row
  // count is taken again inside each case.
  plot("y = x");
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << (c.automatic ? "automatic " : "typed ") << c.x << ", " << c.y << " by " << c.step
                                    << " x " << c.steps);
    const std::size_t rows = session.rows().size();
    // The cases show the limits of the step count. 1000000 steps passes but 1000001 does not, so
    // the limit is inclusive, while "1e3" and "-99999999999" get the numbers message and not the
    // limit one. With both an initial value and the step refused, only the initial-values message
    // appears.
    const curvix::Outcome outcome = session.integrate(c.x, c.y, {c.automatic, c.step, c.steps, 0});
    if (c.message) {
      expectFieldMessage(outcome, c.message, "Integrate Tool");
      EXPECT_EQ(session.rows().size(), rows);
    } else {
      EXPECT_TRUE(outcome.all<step::Message>().empty());
      // A success adds exactly one row, the solution curve.
      EXPECT_EQ(session.rows().size(), rows + 1);
    }
  }
}

TEST_F(Session, TheSolverFieldsTakeANumberToSolveForAndAnyGuess) {
  // The cases solve x = y^2. Solve Y reads x and takes the y field only as a guess, so " 4" with
  // guess "-1abc" still gives y = -2. A trailing space in the value field is refused, and x = -4
  // has no real y.
  plot("x = y^2");
  const struct {
    bool solveY;
    const char* x;
    const char* y;
    const char* result;
    const char* message;  // a field message; "Error" boxes are failures
  } cases[] = {
      {true, "4", "1", "Solution at [4, 2]", nullptr},
      {true, "4", "-1", "Solution at [4, -2]", nullptr},
      {true, " 4", "-1abc", "Solution at [4, -2]", nullptr},
      {true, "4", "", "Solution at [4, 2]", nullptr},  // from 0, where the slope is 0, then from 0.1
      {true, "", "1", nullptr, "Value of x must be a number"},
      {true, "4 ", "1", nullptr, "Value of x must be a number"},
      {true, "inf", "1", nullptr, "Value of x must be a number"},
      {true, "1e400", "1", "Solution at [x, y]", "Could not find a solution"},
      {true, "-4", "1", "Solution at [x, y]", "Could not find a solution"},
      {true, "4", "1e400", "Solution at [x, y]", "Could not find a solution"},
      {false, "abc", " 3", "Solution at [9, 3]", nullptr},
      {false, "", "2", "Solution at [4, 2]", nullptr},
      {false, "7", "3e-9", "Solution at [0, 3e-09]", nullptr},  // the found x is 9e-18
      {false, "0", "2 ", nullptr, "Value of y must be a number"},
      {false, "0", "1e400", "Solution at [x, y]", "Could not find a solution"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.solveY ? "Solve Y" : "Solve X") << " with \"" << c.x << "\", \"" << c.y
                                    << '"');
    const std::size_t before = graph.markers.size();
    const curvix::Outcome outcome = c.solveY ? session.solveY(c.x, c.y) : session.solveX(c.x, c.y);
    // A field refusal writes no result line, while a failed search writes the placeholder
    // "Solution at [x, y]".
    EXPECT_EQ(resultText(outcome, curvix::ResultLine::solver),
              c.result ? std::optional<std::string>(c.result) : std::nullopt);
    // There are three outcomes here. With no message the search succeeded and added one marker. A
    // message with a result is a failed search. A message without a result is a refused field.
    if (!c.message) {
      EXPECT_TRUE(outcome.all<step::Message>().empty());
      ASSERT_EQ(graph.markers.size(), before + 1);
      EXPECT_EQ(graph.markers.back().label, "solution");
      // The marker is owned by row 0's data set, the only row plotted in this test.
      EXPECT_EQ(graph.markers.back().ownerDataSetId, session.recordOfRow(0)->dataSetId);
    } else if (c.result) {
      expectFailure(outcome, c.message);
      EXPECT_EQ(graph.markers.size(), before);
    } else {
      expectFieldMessage(outcome, c.message, "Solver Tool");
      EXPECT_EQ(graph.markers.size(), before);
    }
  }
}

}  // namespace
