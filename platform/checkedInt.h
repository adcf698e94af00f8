#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace platform {

// The value of a whole-number double as an int, or nothing when it is NaN or
// outside the 32-bit range (a plain cast would be undefined there).
inline std::optional<std::int32_t> toInt32(double value) {
  if (!(value >= -2147483648.0 && value <= 2147483647.0)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace platform
