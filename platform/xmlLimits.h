#pragma once

#include <cstddef>

namespace platform {

// What keeps a hostile text from taking a reader's memory or time.
struct xmlLimits {
  std::size_t textBytes;  // a longer text is refused unread
  int nesting;            // elements deeper than this are refused
  // Past this much output, internal entities may not make the text more than
  // entityAmplification times as long as the input read: nested or repeated
  // references are refused before they fill the memory.
  unsigned long long entityOutputAllowance;
  float entityAmplification;
  // A NUL byte ends no document of ours (UTF-16 brings one with its first
  // character): the text before it is read, and the text is refused there.
  bool refuseNulByte;
};

// The limits of every file the programs read. No settings text, graph file or
// figure comes near 16 MiB or needs more than a few levels, and none needs
// entities beyond a few characters (the library's own limit allows a
// hundredfold).
inline constexpr xmlLimits xmlReadLimits{16 * 1024 * 1024, 256, 1 << 20, 2.0f, true};

}  // namespace platform
