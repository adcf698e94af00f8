/*
 * Formats and parses numbers without reading the process locale. Formatting goes through
 * std::to_chars, and double parsing goes through strtod_l with a cached "C" locale object.
 * Integers go through from_chars or an atoi-style loop. parseDecimalPrefix first finds how far
 * plain decimal syntax reaches, then hands exactly that span to parseDoublePrefix.
 */
#include "platform/numberText.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <system_error>

#include "platform/asciiText.h"

namespace platform {
namespace {

std::size_t digitsEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && isDigit(text[from])) ++from;
  return from;
}

// A negative precision selects the shortest round-trip form; any conversion error, such as the
// buffer running out, gives an empty string.
std::string toCharsText(double value, std::chars_format format, int precision) {
  char buffer[400];  // %.*f of 1e308 needs 309 digits before the point
  auto result = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value)
                              : std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (result.ec != std::errc()) return {};
  return std::string(buffer, result.ptr);
}

// The "C" locale as an object, so that parsing never reads the process locale.
locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return locale;
}

}  // namespace

std::string formatGeneral(double value, int precision) {
  // printf treats precision 0 as 1 for %g.
  return toCharsText(value, std::chars_format::general, precision < 1 ? 1 : precision);
}

std::string formatFixed(double value, int precision) {
  return toCharsText(value, std::chars_format::fixed, precision < 0 ? 0 : precision);
}

std::string formatShortest(double value) {
  return toCharsText(value, std::chars_format::general, -1);
}

std::size_t parseDoublePrefix(std::string_view text, double& value) {
  // strtod needs a terminated string; numbers typed or stored are short.
  const std::string terminated(text);
  char* end = nullptr;
  const double parsed = strtod_l(terminated.c_str(), &end, cLocale());
  // strtod leaves end at the start when nothing was read; `value` then stays as it was.
  if (end == terminated.c_str()) return 0;
  value = parsed;
  return static_cast<std::size_t>(end - terminated.c_str());
}

std::size_t parseDecimalPrefix(std::string_view text, double& value) {
  std::size_t end = 0;
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
  const std::size_t integerEnd = digitsEnd(text, end);
  bool hasDigits = integerEnd > end;
  end = integerEnd;
  // A point counts only with digits on at least one side: "5." reads 2 characters, ".5" reads 2,
  // and "." alone reads none.
  if (end < text.size() && text[end] == '.') {
    const std::size_t fractionEnd = digitsEnd(text, end + 1);
    hasDigits = hasDigits || fractionEnd > end + 1;
    if (hasDigits) end = fractionEnd;
  }
  if (!hasDigits) return 0;
  // An exponent is taken only when digits follow it: "2e" and "2e+" both stop after 1 character,
  // so strtod never sees a dangling marker.
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    std::size_t exponent = end + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponentEnd = digitsEnd(text, exponent);
    if (exponentEnd > exponent) end = exponentEnd;
  }
  // What is left is plain decimal syntax, which strtod reads whole.
  return parseDoublePrefix(text.substr(0, end), value);
}

bool parseDouble(std::string_view text, double& value) {
  text = trimBlanks(text);
  if (text.empty()) return false;
  double parsed = 0;
  // The number must span the whole trimmed text; trailing characters, as in "1.5x", reject it and
  // leave `value` unchanged.
  if (parseDoublePrefix(text, parsed) != text.size()) return false;
  value = parsed;
  return true;
}

bool parseInt(std::string_view text, int& value) {
  text = trimBlanks(text);
  // One leading plus is stripped because from_chars refuses it; a second plus then fails the check
  // below.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  int parsed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

int parseIntPrefix(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Counted towards the negative end, which holds one more.
  constexpr long long lowest = -2147483648LL;
  long long value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    // Digits are subtracted so that the negative range, which is one wider, holds -2147483648
    // without overflow. Past that point a positive number stops at the clamp, while a negative one
    // keeps clamping.
    value = value * 10 - (text[i] - '0');
    if (value < lowest) {
      value = lowest;
      if (!negative) break;
    }
  }
  if (negative) return static_cast<int>(value);
  // A positive count that reached the lowest value, as "2147483648" or anything larger does,
  // clamps to the largest int.
  return value == lowest ? 2147483647 : static_cast<int>(-value);
}

}  // namespace platform
