#pragma once

// Adds any byte string to a function list as an equation (or, split at ';',
// as a pair) and asks for everything the application can ask: a sampled
// curve in each mode, an implicit plot on a small view, a slope field, every
// tool and integral, and solution curves by every method. Checks that nothing
// reported as success carries a value that is not finite, and that every
// curve point is finite. Shared by the fuzzer and the corpus replay.

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when every check holds, else what failed.
std::string checkGraphInput(const std::uint8_t* data, std::size_t size);
