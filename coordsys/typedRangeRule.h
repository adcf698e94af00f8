#pragma once

// What a range typed into the properties window must satisfy before any of
// the window's fields is copied: each axis ordered, and no end beyond the
// limit a typed range may reach.

#include <optional>
#include <string_view>

#include "coordsys/plotGeometry.h"

namespace coordsys {

inline constexpr double typedRangeLimit = 1e150;

// The message for the first rule `range` (in axis units) breaks, or nothing.
std::optional<std::string_view> typedRangeProblem(const viewRect& range);

}  // namespace coordsys
