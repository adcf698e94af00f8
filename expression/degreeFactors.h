#pragma once

// The doubles nearest pi/180 and 180/pi, by which degree mode converts the
// argument of a trigonometric function and the result of an inverse one.
inline constexpr double degreeFactor = 0.017453292519943295;
inline constexpr double radianFactor = 57.29577951308232;
