#include "curvix/toolFields.h"

#include "platform/asciiText.h"
#include "platform/numberText.h"

namespace curvix {

namespace {

std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && platform::isBlank(text.front())) text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<double> readNumberField(std::string_view text) {
  text = withoutLeadingBlanks(text);
  double value = 0;
  if (text.empty() || platform::parseDecimalPrefix(text, value) != text.size()) return std::nullopt;
  return value;
}

std::optional<int> readCountField(std::string_view text) {
  text = withoutLeadingBlanks(text);
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  for (char c : digits) {
    if (!platform::isDigit(c)) return std::nullopt;
  }
  // parseInt takes a leading '+' and refuses what overflows an int.
  int value = 0;
  if (!platform::parseInt(text, value)) return std::nullopt;
  return value;
}

bool countAbove(std::string_view text, int largest) {
  text = withoutLeadingBlanks(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text) {
    if (!platform::isDigit(c)) return false;
  }
  while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
  // Ten digits hold every int; more are above any of them.
  if (text.size() > 10) return true;
  long long value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value > largest;
}

std::string countLimitMessage(std::string_view what, int largest) {
  return "The number of " + std::string(what) + " must be at most " + std::to_string(largest) + ".";
}

double readGuessField(std::string_view text) {
  double value = 0;
  platform::parseDecimalPrefix(withoutLeadingBlanks(text), value);
  return value;
}

}  // namespace curvix
