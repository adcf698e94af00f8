#include "curvix/toolFields.h"

#include "platform/asciiText.h"
#include "platform/numberText.h"

namespace curvix {

namespace {

std::string_view withoutLeadingBlanks(std::string_view text) {
  while (!text.empty() && platform::isBlank(text.front())) text.remove_prefix(1);
  return text;
}

// A whole number as a count field holds it: an optional sign, then digits
// and nothing after them.
struct wholeNumber {
  bool negative;
  std::string_view digits;
};

std::optional<wholeNumber> wholeNumberIn(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '+' || negative)) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (!platform::isDigit(c)) return std::nullopt;
  }
  return wholeNumber{negative, text};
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
  if (!wholeNumberIn(text)) return std::nullopt;
  // parseInt takes a leading '+' and refuses what overflows an int.
  int value = 0;
  if (!platform::parseInt(text, value)) return std::nullopt;
  return value;
}

bool countAbove(std::string_view text, int largest) {
  const std::optional<wholeNumber> number = wholeNumberIn(withoutLeadingBlanks(text));
  if (!number || number->negative) return false;
  std::string_view digits = number->digits;
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // Ten digits hold every int; more are above any of them.
  if (digits.size() > 10) return true;
  long long value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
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
