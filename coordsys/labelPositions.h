#pragma once

// The label-position flags and their decoding. A position is stored as the
// sum of its flags; where both flags of a pair are given, above wins over
// below and left over right.

#include <optional>

namespace coordsys {

enum class placeFlag : int { below = 1, above = 2, left = 4, right = 8 };

constexpr int code(placeFlag flag) { return static_cast<int>(flag); }
constexpr bool has(int position, placeFlag flag) { return (position & code(flag)) != 0; }
// A caption's position: its vertical part plus its horizontal part.
constexpr int captionCode(placeFlag vertical, placeFlag horizontal) { return code(vertical) + code(horizontal); }

// The x tick-label position for `flags` (above or below), nothing when neither is set.
std::optional<int> xTickLabelPositionFor(int flags);
// The y tick-label position for `flags` (left or right), nothing when neither is set.
std::optional<int> yTickLabelPositionFor(int flags);
// A caption position (5, 6, 9 or 10), nothing unless both parts are given.
std::optional<int> captionPositionFor(int flags);

}  // namespace coordsys
