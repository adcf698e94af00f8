#pragma once

// The checks the fuzzer makes on one input: reading never fails unsafely,
// and every text the reader hands over survives the writer and a second
// read unchanged.

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when all checks hold, else what went wrong.
std::string checkGridText(const std::uint8_t* data, std::size_t size);
