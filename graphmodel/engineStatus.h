#pragma once

// Status codes of the graph engine: 0 success, negative a failure. A code can
// mean different things depending on the operation that returns it; these
// names cover the meanings used by the classification, curves and numerics.
namespace engineStatus {

constexpr int ok = 0;

// Classification of typed equations.
constexpr int noEqualSign = -1;
constexpr int parseError = -2;
constexpr int notAPair = -6;
constexpr int secondParseError = -7;

// Curve computations: the function cannot be drawn this way.
constexpr int notForPolar = -3;
constexpr int notForImplicit = -4;
constexpr int notForParametric = -6;
constexpr int wrongKind = -8;
constexpr int invalidExpression = -9;
constexpr int badRange = -10;
constexpr int notForExplicitX = -11;

// Newton searches.
constexpr int badDerivative = -1;
constexpr int noConvergence = -2;

// Point tools and integrals.
constexpr int badArgument = -1;  // empty or reversed range, unknown rule or method
constexpr int notAnExtremum = -5;
constexpr int outsideDomain = -12;

// Evaluations of one formula, as the expression evaluator reports them.
constexpr int noValue = -2;
constexpr int infinite = -3;
constexpr int notANumber = -4;
constexpr int noTokens = -5;

}  // namespace engineStatus
