#pragma once

// The Tangent tool's rules: the line that touches a function y = f(x) at x,
// the equation by which it becomes a function of its own, and the label and
// result texts it shows.

#include <optional>
#include <string>
#include <string_view>

class FunctionList;

namespace curvix {

// y = slope * x + intercept.
struct TangentLine {
  double slope;
  double intercept;
};

// The tangent to function `id` at `x`; nothing when x is not finite, the
// slope or the value is not available there, or the line is not finite.
std::optional<TangentLine> tangentAt(FunctionList& functions, int id, double x);

// The equation the line is added as, with 15 significant digits so that
// the other tools work on the line itself, not on its rounded label.
std::string tangentEquation(const TangentLine& line);

// The row label: slopes and intercepts within 1e-8 of a whole 1, -1 or 0
// are written as such, others with 5 significant digits.
std::string tangentLabel(const TangentLine& line);

// The result line after a tangent at `x` was drawn; a slope within 1e-8 of
// 0 is written as 0, as in the label.
std::string slopeResult(double x, double slope);
inline constexpr std::string_view unknownSlopeResult = "Slope at x = ? is ?";

}  // namespace curvix
