#pragma once

// Values a tool finds are shown and marked as 0 when they are this close to
// it: a search that ends a few units of 1e-9 from a zero found the zero.

#include <cmath>

namespace curvix {

inline constexpr double zeroSnap = 1e-8;

inline double snapToZero(double value) { return std::fabs(value) < zeroSnap ? 0.0 : value; }

}  // namespace curvix
