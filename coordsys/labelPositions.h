#pragma once

// Decoding of the label-position flags: 1 below, 2 above, 4 left, 8 right.
// Where both flags of a pair are given, 2 wins over 1 and 4 over 8.

#include <optional>

// The x tick-label position for `flags` (2 or 1), nothing when neither is set.
std::optional<int> xTickLabelPositionFor(int flags);
// The y tick-label position for `flags` (4 or 8), nothing when neither is set.
std::optional<int> yTickLabelPositionFor(int flags);
// A caption position, vertical part plus horizontal part (5, 6, 9 or 10),
// nothing unless both parts are given.
std::optional<int> captionPositionFor(int flags);
