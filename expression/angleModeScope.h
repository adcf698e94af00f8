#pragma once

// A change of the program's one angle mode that lasts a scope: the mode found
// at the start comes back at the end, also when the scope is left early.

#include "expression/angleMode.h"

class AngleModeScope {
 public:
  explicit AngleModeScope(int mode) : saved_(angleMode) { angleMode = mode; }
  ~AngleModeScope() { angleMode = saved_; }
  AngleModeScope(const AngleModeScope&) = delete;
  AngleModeScope& operator=(const AngleModeScope&) = delete;

  // Another mode within the same scope; the one found first still comes back.
  void set(int mode) { angleMode = mode; }

 private:
  int saved_;
};
