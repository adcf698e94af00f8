#pragma once

// Parses any byte string and evaluates it with doubles and intervals in both
// angle modes, holding the results to the plain operator machine and the
// tokens to the parser's promises. Shared by the fuzzer and the corpus replay.

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when every check holds, else what failed.
std::string checkFormula(const std::uint8_t* data, std::size_t size);
