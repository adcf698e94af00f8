#pragma once

// The factors by which degree mode converts the argument of a trigonometric
// function and the result of an inverse one.

#include "platform/angleUnits.h"

inline constexpr double degreeFactor = platform::radiansPerDegree;
inline constexpr double radianFactor = platform::degreesPerRadian;
