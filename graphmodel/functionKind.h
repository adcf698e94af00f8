#pragma once

// What a typed equation is, once classified. Interfaces that carry a kind as
// an int use these codes, and 0 there means not yet classified.
enum class FunctionKind : int {
  ExplicitY = 1,     // y = f(x)
  ExplicitX = 2,     // x = f(y)
  Implicit = 3,      // F(x, y) = 0
  Polar = 4,         // r = f(t)
  Parametric = 5,    // x = f(t); y = g(t)
  DiffEq = 6,        // dy/dx = f(x, y)
  DiffEqSystem = 7,  // dx/dt = f(x, y); dy/dt = g(x, y)
};

// What a displayed curve shows. Modes 1 to 4 are what a sampled curve can be
// computed as; 5 and 6 only label rows of the application's list.
enum class PlotType : int {
  PlotFunction = 1,
  PlotFirstDerivative = 2,
  PlotSecondDerivative = 3,
  PlotInverse = 4,  // a function y = f(x) with x and y of every point exchanged
  PlotSolutionCurve = 5,
  PlotDefiniteIntegral = 6,
};

// The int codes at the interfaces that fix them, and back. A code that names
// no enumerator (0, or a failure status) keeps its value and equals none.
constexpr int kindCode(FunctionKind kind) { return static_cast<int>(kind); }
constexpr FunctionKind functionKindOf(int code) { return static_cast<FunctionKind>(code); }
constexpr int plotTypeCode(PlotType type) { return static_cast<int>(type); }
constexpr PlotType plotTypeOf(int code) { return static_cast<PlotType>(code); }
