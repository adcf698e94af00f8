#pragma once

// Character rules on bytes of ASCII text. Bytes of 128 and more (UTF-8
// sequences) are none of these and stay as they are.

#include <string>
#include <string_view>

namespace platform {

// The C library's white space: space, tab, line feed, vertical tab, form feed
// and carriage return, whatever the process locale says.
inline bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Any character type: bytes, code points or the toolkit's characters.
template <class Character>
constexpr bool isDigit(Character c) {
  return c >= '0' && c <= '9';
}

inline char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline void toAsciiLower(std::string& text) {
  for (char& c : text) c = asciiLower(c);
}

inline std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace platform
