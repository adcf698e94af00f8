#pragma once

// Tests change the program's one angle mode only through this guard. It puts
// back the mode it found when it goes out of scope, so an assertion that ends
// a test early never leaves degrees on for the next one.

#include "expression/angleModeScope.h"

namespace wxtest {

using AngleModeGuard = AngleModeScope;

}  // namespace wxtest
