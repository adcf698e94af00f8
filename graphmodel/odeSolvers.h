#pragma once

// Solvers for the solution curves of differential equations. Each starts at
// (x0, y0), appends its runs to curve->runs and returns 0 (the arc-step solver
// -1 for a step of 0). A curve ends where its state stops being finite: such
// a point is never appended, and nothing can follow it. At most a million
// steps are taken; a larger count is cut to that.

#include <iosfwd>

#include "graphmodel/engineLimits.h"

class Expression;
class dataSet;

// Classical Runge-Kutta in fixed steps h of x, for dy/dx = e(x, y).
int rk4Solve(Expression& e, char xv, char yv, double x0, double y0, double h, int steps,
             dataSet* curve);
int eulerSolve(Expression& e, char xv, char yv, double x0, double y0, double h, int steps,
               dataSet* curve);
// Runge-Kutta in steps of arc length |h|, which follows a curve through its
// vertical tangents.
int arcStepSolve(Expression& e, char xv, char yv, double x0, double y0, double h, int steps,
                 dataSet* curve);
// dx/dt = eF(x, y), dy/dt = eG(x, y), forward in t. Writes a header line and,
// for the first 20 steps, each stage value to `console`.
int rk4SolveSystem(Expression& eF, Expression& eG, char xv, char yv, double x0, double y0, double h,
                   int steps, dataSet* curve, std::ostream& console);

// |s| / sqrt(1 + s^2) for the slope s at (x, y): 1 for a vertical slope.
double slopeSine(Expression& e, double x, double y, char xv, char yv);
// Follows the sign of the slope at (x, y): a sign change flips the y
// direction after a horizontal tangent (|m| < 1), else the x direction.
void trackSlope(Expression& e, double x, double y, char xv, char yv, double* m, int* xDirection,
                int* yDirection);
