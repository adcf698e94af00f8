#pragma once

// Reads any byte string as a figure file with the fixed-scale view, then
// visits every step and back, updates everything, hit-tests a grid of points
// and drags every object that can be grabbed. Checks that a parse reports at
// most one error and never succeeds after one, and that parsing the same text
// again, into the same figure or a new one, and reloading it give the same
// objects and steps. Shared by the fuzzer and the corpus replay.

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when every check holds, else what failed.
std::string checkFigureText(const std::uint8_t* data, std::size_t size);
