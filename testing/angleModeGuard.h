#pragma once

// Tests and fuzzing checks change the program's one angle mode only through
// this guard. It puts back the mode it found when it goes out of scope, so an
// assertion that ends a test early never leaves degrees on for the next one.

#include "expression/angleMode.h"

namespace wxtest {

class AngleModeGuard {
 public:
  explicit AngleModeGuard(int mode) : saved_(angleMode) { angleMode = mode; }
  ~AngleModeGuard() { angleMode = saved_; }
  AngleModeGuard(const AngleModeGuard&) = delete;
  AngleModeGuard& operator=(const AngleModeGuard&) = delete;

  // Another mode within the same scope; the one found first still comes back.
  void set(int mode) { angleMode = mode; }

 private:
  int saved_;
};

}  // namespace wxtest
