#pragma once

// The vocabulary of the equation language: the 32 function names with their
// real and interval functions, and the names that degree mode converts.

#include <array>
#include <cstddef>
#include <string_view>

#include "expression/intervalFunctions.h"
#include "expression/realFunctions.h"

// No name of the table is longer, so a longer run of letters never holds one
// at its start.
inline constexpr std::size_t longestFunctionName = 5;

// Exact, case-sensitive lookups; a null pointer for a name outside the table.
RealFunction realFunctionByName(std::string_view name);
IntervalFunction intervalFunctionByName(std::string_view name);

// Degree mode multiplies the argument of these by pi/180.
inline constexpr std::array<std::string_view, 6> trigNames{"cos", "cot", "csc", "sin", "sec", "tan"};
// Degree mode multiplies the result of these by 180/pi.
inline constexpr std::array<std::string_view, 6> inverseTrigNames{"acos", "acot", "acsc",
                                                                  "asec", "asin", "atan"};
