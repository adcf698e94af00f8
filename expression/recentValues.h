#pragma once

// The values of one function of a double at the arguments it was given last,
// found again by the argument's bit pattern. The cells an implicit plot walks
// share bounds with their neighbours, and a cell's outer children share its
// own, so most bounds of a cell were given to the function before.

#include <cstdint>
#include <cstring>

class RecentValues {
 public:
  RecentValues() {
    for (std::uint64_t& key : keys_) key = emptyKey;
  }

  // f(x), computed only when x is not one of the arguments kept. A NaN is
  // never kept: the empty slots hold a NaN pattern.
  template <typename Function>
  double of(Function f, double x) {
    std::uint64_t key;
    std::memcpy(&key, &x, sizeof key);
    const std::uint64_t slot = (key * hashFactor) >> (64 - slotBits);
    if (keys_[slot] == key) return values_[slot];
    const double value = f(x);
    if (x == x) {
      keys_[slot] = key;
      values_[slot] = value;
    }
    return value;
  }

 private:
  static constexpr int slotBits = 6;
  static constexpr std::uint64_t hashFactor = 0x9e3779b97f4a7c15u;
  static constexpr std::uint64_t emptyKey = 0x7ff8000000000000u;
  std::uint64_t keys_[1 << slotBits];
  double values_[1 << slotBits];
};
