#include "platform/numberText.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <system_error>

namespace platform {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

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
  if (end == terminated.c_str()) return 0;
  value = parsed;
  return static_cast<std::size_t>(end - terminated.c_str());
}

bool parseDouble(std::string_view text, double& value) {
  text = trimBlanks(text);
  if (text.empty()) return false;
  double parsed = 0;
  if (parseDoublePrefix(text, parsed) != text.size()) return false;
  value = parsed;
  return true;
}

bool parseInt(std::string_view text, int& value) {
  text = trimBlanks(text);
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
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 - (text[i] - '0');
    if (value < lowest) {
      value = lowest;
      if (!negative) break;
    }
  }
  if (negative) return static_cast<int>(value);
  return value == lowest ? 2147483647 : static_cast<int>(-value);
}

}  // namespace platform
