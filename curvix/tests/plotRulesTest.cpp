// The rules of the Plot command: cutting the typed text, the parse-error
// messages and the domain suffix of a row label.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/plotRules.h"
#include "graphmodel/functionKind.h"

namespace {

using enum FunctionKind;

// As with strtok, a run of semicolons is one cut, and leading or trailing ones leave no empty
// piece, while spaces are kept. At most two pieces come back: "a = 1; b = 2; c = 3" loses its
// third, and " ; " gives two pieces of one space each.
TEST(PlotRules, TextIsCutAtSemicolonsAsStrtokCutsIt) {
  const struct {
    std::string text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"", {}},
      {";", {}},
      {";;;", {}},
      {"y = x", {"y = x"}},
      {"x = cos(t); y = sin(t)", {"x = cos(t)", " y = sin(t)"}},
      {";;x = t;;y = t;", {"x = t", "y = t"}},
      {"a = 1; b = 2; c = 3", {"a = 1", " b = 2"}},
      {" ; ", {" ", " "}},
  };
  for (const auto& c : cases) EXPECT_EQ(curvix::splitEquations(c.text), c.pieces) << '"' << c.text << '"';
}

// The position, 7 here, goes into the messages for -2 (first expression) and -7 (second
// expression); -1 names the missing equal sign; any other code, such as -6 or 0, gets the plain
// parse-error text.
TEST(PlotRules, EachRegistrationFailureHasItsMessage) {
  const struct {
    int result;
    std::string message;
  } cases[] = {
      {-1, "Could not find an equal sign in your expression."},
      {-2, "Parse error at position 7 in expression."},
      {-7, "Parse error at position 7 in second expression."},
      {-6, "Parse error in expression."},
      {0, "Parse error in expression."},
  };
  for (const auto& c : cases) EXPECT_EQ(curvix::registrationMessage(c.result, 7), c.message) << c.result;
}

// The variable is x for ExplicitY, y for ExplicitX and t for Polar and Parametric, and a missing
// bound is left out, so min "0" alone gives " {x>0}". For t, one bound fixes the other 2pi away:
// min 1 gives 1<t<1+2pi, max 1 gives 1-2pi<t<1, and no bounds give 0<t<2pi. Implicit and both
// differential kinds get no suffix.
TEST(PlotRules, TheLabelShowsTheDomainInTheKindsVariable) {
  const struct {
    FunctionKind kind;
    const char* min;
    const char* max;
    const char* suffix;
  } cases[] = {
      {ExplicitY, "", "", ""},
      {ExplicitY, "0", "2", " {0<x<2}"},
      {ExplicitY, "", "2", " {x<2}"},
      {ExplicitY, "0", "", " {x>0}"},
      {ExplicitX, "0", "", " {y>0}"},
      {Polar, "", "", " {0<t<2pi}"},
      {Polar, "1", "", " {1<t<1+2pi}"},
      {Parametric, "", "1", " {1-2pi<t<1}"},
      {Parametric, "-pi", "pi", " {-pi<t<pi}"},
      {Implicit, "0", "1", ""},
      {DiffEq, "0", "1", ""},
      {DiffEqSystem, "0", "1", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(curvix::domainSuffix(c.kind, c.min, c.max), c.suffix) << kindCode(c.kind) << " " << c.min << " " << c.max;
  }
}

// DiffEqSystem shows by repaint yet keeps its domain; only Implicit and DiffEq do both.
TEST(PlotRules, OnlyCurvesOverTheWholeViewDropTheirDomainOrRepaint) {
  for (FunctionKind kind : {ExplicitY, ExplicitX, Implicit, Polar, Parametric, DiffEq, DiffEqSystem}) {
    SCOPED_TRACE(kindCode(kind));
    EXPECT_EQ(curvix::dropsDomain(kind), kind == Implicit || kind == DiffEq);
    EXPECT_EQ(curvix::showsByRepaint(kind), kind == Implicit || kind == DiffEq || kind == DiffEqSystem);
  }
}

// The position counts from 1 and points just past the '=' when the right side is empty, whatever
// spaces follow: "y =" and "y =\t " both give 4, "y=" gives 3. An empty left side is always 1.
TEST(PlotRules, AnEquationWithAnEmptySideIsAParseErrorWhereTheSideStands) {
  const struct {
    const char* equation;
    std::optional<int> position;
  } cases[] = {
      {"y =", 4},
      {"y = ", 4},
      {"y=", 3},
      {"y =\t ", 4},
      {"= x", 1},
      {"  = x", 1},
      {" = ", 1},  // both empty: the left side is named first
      {"y = 0", std::nullopt},
      {"0 = y", std::nullopt},
      {"y x", std::nullopt},      // no '=': the parser's message
      {"y = = x", std::nullopt},  // two: the parser's message
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(curvix::emptySidePosition(c.equation), c.position) << c.equation;
}

// The flag picks the wording: false means nothing was in view, true means the plot was stopped.
TEST(PlotRules, APlotThatDrewNothingSaysWhy) {
  EXPECT_EQ(curvix::emptyPlotNote("y = ln(x - 20)", false), "Nothing of y = ln(x - 20) lies in this view");
  EXPECT_EQ(curvix::emptyPlotNote("x^2 + y^2 = -1", true),
            "The plot of x^2 + y^2 = -1 was stopped before it found a point");
}

}  // namespace
