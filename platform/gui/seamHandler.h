#pragma once

// The one handler that tests may put in place of a dialog of the toolkit
// (a message box, a file selector, a modal loop), one for each handler type.

#include <utility>

namespace platform {

// Empty while the real dialog serves.
template <class Handler>
Handler& installedHandler() {
  static Handler handler;
  return handler;
}

// Installs `handler` and returns the one it replaces.
template <class Handler>
Handler replaceHandler(Handler handler) {
  return std::exchange(installedHandler<Handler>(), std::move(handler));
}

}  // namespace platform
