// The rules of the Plot command: cutting the typed text, the parse-error
// messages and the domain suffix of a row label.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "curvix/plotRules.h"
#include "graphmodel/functionKind.h"

namespace {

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

TEST(PlotRules, TheLabelShowsTheDomainInTheKindsVariable) {
  const struct {
    int kind;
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
    EXPECT_EQ(curvix::domainSuffix(c.kind, c.min, c.max), c.suffix) << c.kind << " " << c.min << " " << c.max;
  }
}

TEST(PlotRules, OnlyCurvesOverTheWholeViewDropTheirDomainOrRepaint) {
  for (int kind = ExplicitY; kind <= DiffEqSystem; ++kind) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(curvix::dropsDomain(kind), kind == Implicit || kind == DiffEq);
    EXPECT_EQ(curvix::showsByRepaint(kind), kind == Implicit || kind == DiffEq || kind == DiffEqSystem);
  }
}

}  // namespace
