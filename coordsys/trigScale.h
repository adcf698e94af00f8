#pragma once

// An axis in trig scale counts in multiples of pi: its axis units times this
// factor are world units.

#include <numbers>

namespace coordsys {

inline constexpr double trigScaleFactor(bool trigScale) { return trigScale ? std::numbers::pi : 1; }

}  // namespace coordsys
