#pragma once

// Degrees and radians. A factor multiplies once; the conversions multiply by
// 180 or pi and then divide, which rounds twice and can differ from the factor
// in the last bit (and overflows near the largest double). Each caller keeps
// the rounding it has always had, so that drawn and evaluated values stay the
// same to the bit.

#include <numbers>

namespace platform {

// The doubles nearest pi/180 and 180/pi.
inline constexpr double radiansPerDegree = std::numbers::pi / 180;
inline constexpr double degreesPerRadian = 180 / std::numbers::pi;

constexpr double radiansFromDegrees(double degrees) { return degrees * std::numbers::pi / 180; }
constexpr double degreesFromRadians(double radians) { return radians * 180 / std::numbers::pi; }

}  // namespace platform
