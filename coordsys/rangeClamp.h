#pragma once

namespace coordsys {

// Keeps a stored view range usable: ends within +-1e150, not closer to zero
// than 1e-150, and kept apart from the other end of the same axis.

enum class rangeEnd { lower, upper };

// The value to store for a new end `v` measured against the other end
// `other`. A NaN `v` cannot be stored: the end keeps `current`.
double clampRangeEnd(double v, double other, rangeEnd end, double current);

// Both ends of one axis changed at once: each is measured against the other's
// new value, not against the end it replaces. NaN leaves that end as it was.
void clampRangePair(double& lower, double& upper, double newLower, double newUpper);

}  // namespace coordsys
