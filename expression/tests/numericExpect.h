#pragma once

// Comparisons for tables of expected doubles and intervals, where NaN equals
// NaN and the last bits may differ from one C library to another.

#include <cmath>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "expression/interval.h"

namespace numericExpect {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

inline bool same(double actual, double expected, double tolerance = 1e-12) {
  if (std::isnan(expected)) return std::isnan(actual);
  if (std::isinf(expected)) return actual == expected;
  return std::fabs(actual - expected) <= tolerance * std::fmax(1.0, std::fabs(expected));
}

inline ::testing::AssertionResult sameInterval(const Interval& actual, double lower, double upper,
                                               double tolerance = 1e-12) {
  if (same(actual.lower(), lower, tolerance) && same(actual.upper(), upper, tolerance))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got [" << actual.lower() << ", " << actual.upper() << "], expected ["
                                       << lower << ", " << upper << "]";
}

}  // namespace numericExpect
