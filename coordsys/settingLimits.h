#pragma once

// The values a coordSys window accepts for its tick counts, tick units and
// font size. Its setters and the settings reader refuse any other value, and
// the setting keeps the one it had.

#include <cmath>

namespace coordsys {

// More major intervals than this are never asked for: each one costs a label
// to measure and draw on every paint.
inline constexpr int maxTicksLimit = 1000;
// Captions are two points larger, and the toolkit's fonts have a limit; no
// label needs more than this.
inline constexpr int maxFontSize = 1000;

inline bool isValidMaxTicks(int n) { return n >= 2 && n <= maxTicksLimit; }
inline bool isValidMaxMinorTicks(int n) { return n >= 2; }
inline bool isValidTickUnit(double unit) { return unit > 0 && std::isfinite(unit); }
inline bool isValidFontSize(int size) { return size >= 1 && size <= maxFontSize; }

}  // namespace coordsys
