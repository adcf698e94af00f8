#pragma once

// Operator precedence and the two character classes of the equation language.
// Every test takes a char and treats a byte of 128 or more (a negative char)
// as belonging to no class.

#include <array>
#include <cstdint>

inline constexpr std::uint8_t operatorCharClass = 1;
inline constexpr std::uint8_t letterClass = 2;

// Indexed by character code 0 to 127.
inline constexpr std::array<std::uint8_t, 128> characterClasses = [] {
  std::array<std::uint8_t, 128> classes{};
  for (char c : {'!', '*', '+', '-', '/', '=', '^', '_'}) classes[static_cast<unsigned char>(c)] = operatorCharClass;
  for (int c = 'A'; c <= 'Z'; ++c) classes[c] = letterClass;
  for (int c = 'a'; c <= 'z'; ++c) classes[c] = letterClass;
  return classes;
}();

inline constexpr std::uint8_t characterClass(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < characterClasses.size() ? characterClasses[code] : 0;
}

// 1 for "+" "-", 2 for "*" "/", 3 for the unary minus "_", 4 for "^", else 0.
inline constexpr int precedence(char c) {
  switch (c) {
    case '+':
    case '-':
      return 1;
    case '*':
    case '/':
      return 2;
    case '_':
      return 3;
    case '^':
      return 4;
    default:
      return 0;
  }
}

inline constexpr bool isUnaryMinus(char c) { return c == '_'; }
inline constexpr bool isFactorial(char c) { return c == '!'; }
