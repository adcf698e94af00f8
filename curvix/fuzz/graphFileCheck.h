#pragma once

// Parses any byte string as a graph file and checks what a reader may hold
// afterwards: texts are valid UTF-8 with no blank at either end, numbers are
// never NaN, codes never wrapped below zero, the first tool is a known one,
// and the failure report agrees with the result. (A carriage return can stand
// inside a text: an internal entity's replacement text arrives as one piece.)
// A second parse by the same reader must end in the same fields and repeat
// the equations, whatever the first left open. Shared by the fuzzer and the
// corpus replay.

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when every check holds, else what failed.
std::string checkGraphFileText(const std::uint8_t* data, std::size_t size);
