#pragma once

// Texts joined by appending them to one string: a chain of operator+ that
// starts with a literal trips a false -Wrestrict alarm of GCC 12 at -O3.

#include <string>

namespace curvix {

template <class... Parts>
std::string joinText(const Parts&... parts) {
  std::string text;
  ((text += parts), ...);
  return text;
}

}  // namespace curvix
