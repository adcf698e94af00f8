/*
 * Returns the label unchanged when it has no "%", or when parsing fails or it has more conversions
 * than values; otherwise rebuilds it by alternating literal pieces with formatted values.
 * parseLabel walks the label once, and readConversion and readBoundedNumber consume each
 * conversion through a shared iterator. formatValue then writes each value in order: it picks the
 * sign, digitsFor produces the digits of the magnitude through std::to_chars, and padding is added
 * last. Values past the last conversion are ignored.
 */
#include "figure/labelFormat.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/asciiText.h"

namespace geom {
namespace {

// Wider or more precise conversions would only feed huge buffers.
constexpr int widthLimit = 64;

// Defaults give plain "%f"; precision -1 becomes 6 in digitsFor.
struct conversion {
  bool leftAlign = false;
  bool plusSign = false;
  bool spaceSign = false;
  bool alternate = false;
  bool zeroPad = false;
  int width = 0;
  int precision = -1;  // -1: not given
  char letter = 'f';
};

// A label split into literal text and conversions: piece i of `literals`
// comes before conversion i, the last one after the last conversion.
struct parsedLabel {
  std::vector<wxString> literals;
  std::vector<conversion> conversions;
};

// Reads digits into `value`; false when the number passes the limit.
bool readBoundedNumber(wxString::const_iterator& it, wxString::const_iterator end, int& value) {
  // A missing number leaves 0, so "%.f" gets precision 0 and an absent width pads nothing. The
  // check after each digit keeps value at most 64 before the next multiply, so it never overflows:
  // "65" stops at 65 and fails.
  value = 0;
  for (; it != end && platform::isDigit(*it); ++it) {
    value = value * 10 + static_cast<int>(*it - '0');
    if (value > widthLimit) return false;
  }
  return true;
}

// Parses the conversion after a "%"; nothing when it is not one we write.
std::optional<conversion> readConversion(wxString::const_iterator& it, wxString::const_iterator end) {
  conversion directive;
  // Flags may come in any order and repeat; a leading "0" is taken as the zero-pad flag, so width
  // digits never start with 0.
  for (; it != end; ++it) {
    const wxUniChar c = *it;
    if (c == '-') {
      directive.leftAlign = true;
    } else if (c == '+') {
      directive.plusSign = true;
    } else if (c == ' ') {
      directive.spaceSign = true;
    } else if (c == '#') {
      directive.alternate = true;
    } else if (c == '0') {
      directive.zeroPad = true;
    } else {
      break;
    }
  }
  if (!readBoundedNumber(it, end, directive.width)) return std::nullopt;
  if (it != end && *it == '.') {
    ++it;
    if (!readBoundedNumber(it, end, directive.precision)) return std::nullopt;
  }
  // A label that ends inside a conversion fails the whole label.
  if (it == end) return std::nullopt;
  const wxUniChar letter = *it;
  // Length modifiers such as "l" also land here, so "%lf" turns the label into plain text.
  if (letter != 'f' && letter != 'e' && letter != 'E' && letter != 'g' && letter != 'G') return std::nullopt;
  directive.letter = static_cast<char>(letter.GetValue());
  ++it;
  return directive;
}

// Keeps literals one longer than conversions. Example: "x=%.2f%%" gives literals {"x=", "%"} and
// one conversion {precision 2, 'f'}.
std::optional<parsedLabel> parseLabel(const wxString& label) {
  parsedLabel parsed;
  wxString literal;
  for (auto it = label.begin(); it != label.end();) {
    if (*it != '%') {
      literal += *it++;
      continue;
    }
    ++it;
    if (it != label.end() && *it == '%') {
      literal += '%';
      ++it;
      continue;
    }
    const std::optional<conversion> directive = readConversion(it, label.end());
    if (!directive) return std::nullopt;
    parsed.literals.push_back(literal);
    parsed.conversions.push_back(*directive);
    literal.clear();
  }
  // Always pushed, even when empty, so formatLabel can read front() and literals[i + 1].
  parsed.literals.push_back(literal);
  return parsed;
}

// The precision passed here never exceeds 64, because readBoundedNumber rejects anything larger.
std::string charsOf(double magnitude, std::chars_format format, int precision) {
  // %.64f of the largest double needs 309 digits, a point and 64 decimals.
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, format, precision);
  return std::string(buffer, result.ptr);
}

// The exponent, as %e writes it, of `magnitude` rounded to `digits` places.
int decimalExponent(double magnitude, int digits) {
  // Example: 9.96 with 2 digits prints as "1.0e+01", so the exponent is 1 and not 0, since
  // rounding can carry into a new digit.
  const std::string scientific = charsOf(magnitude, std::chars_format::scientific, digits - 1);
  return std::stoi(scientific.substr(scientific.find('e') + 1));
}

// %g with the alternate flag keeps its trailing zeros; the plain form is
// what to_chars writes.
std::string generalDigits(double magnitude, int precision, bool alternate) {
  // Precision 0 counts as 1 significant digit, as in %g.
  const int digits = precision == 0 ? 1 : precision;
  if (!alternate) return charsOf(magnitude, std::chars_format::general, digits);
  const int exponent = decimalExponent(magnitude, digits);
  // %g chooses fixed notation when -4 <= X < P, with P - 1 - X decimals. Example: %#g of 0.5 has X
  // = -1, so 6 decimals give "0.500000".
  if (exponent < digits && exponent >= -4)
    return charsOf(magnitude, std::chars_format::fixed, digits - 1 - exponent);
  return charsOf(magnitude, std::chars_format::scientific, digits - 1);
}

std::string digitsFor(double magnitude, const conversion& directive) {
  const int precision = directive.precision < 0 ? 6 : directive.precision;
  std::string digits;
  switch (directive.letter) {
    case 'f': digits = charsOf(magnitude, std::chars_format::fixed, precision); break;
    case 'e':
    case 'E': digits = charsOf(magnitude, std::chars_format::scientific, precision); break;
    default: digits = generalDigits(magnitude, precision, directive.alternate); break;
  }
  // The alternate flag always keeps a point, placed before any exponent: "%#.0f" of 3 gives "3.",
  // and "%#.0e" gives "3.e+00".
  if (directive.alternate && digits.find('.') == std::string::npos) {
    const std::size_t exponent = digits.find('e');
    digits.insert(exponent == std::string::npos ? digits.size() : exponent, 1, '.');
  }
  if (directive.letter == 'E' || directive.letter == 'G') {
    for (char& c : digits)
      if (c == 'e') c = 'E';
  }
  return digits;
}

std::string formatValue(double value, const conversion& directive) {
  const bool finite = std::isfinite(value);
  // NaN carries no sign worth showing.
  const bool negative = !std::isnan(value) && std::signbit(value);
  std::string sign;
  if (negative) {
    sign = "-";
  } else if (directive.plusSign) {
    sign = "+";
  } else if (directive.spaceSign) {
    sign = " ";
  }
  const std::string body = finite ? digitsFor(std::fabs(value), directive) : std::isnan(value) ? "nan" : "inf";
  const std::size_t length = sign.size() + body.size();
  const std::size_t width = static_cast<std::size_t>(directive.width);
  // Width is only a minimum; longer text is never cut.
  if (length >= width) return sign + body;
  const std::size_t padding = width - length;
  if (directive.leftAlign) return sign + body + std::string(padding, ' ');
  // Zeros go between the sign and the digits: "%+08.2f" of 3.14159 gives "+0003.14". Left
  // alignment wins over zero padding, and inf and nan are padded with spaces.
  if (directive.zeroPad && finite) return sign + std::string(padding, '0') + body;
  return std::string(padding, ' ') + sign + body;
}

}  // namespace

wxString formatLabel(const wxString& label, std::span<const double> values) {
  if (label.find('%') == wxString::npos) return label;
  const std::optional<parsedLabel> parsed = parseLabel(label);
  // Too few values makes the whole label plain text rather than partly formatted.
  if (!parsed || parsed->conversions.size() > values.size()) return label;
  wxString text = parsed->literals.front();
  for (std::size_t i = 0; i < parsed->conversions.size(); ++i) {
    // formatValue writes only ASCII, so FromAscii loses nothing.
    text += wxString::FromAscii(formatValue(values[i], parsed->conversions[i]).c_str());
    text += parsed->literals[i + 1];
  }
  return text;
}

}  // namespace geom
