#pragma once

// Numbers as text, independent of the process locale. The toolkit sets the
// locale from the environment, and a comma-decimal locale must not turn
// "1.5" into 1 or write 1,5 into a file or formula.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// printf("%.*g", precision, value) as in the "C" locale.
std::string formatGeneral(double value, int precision = 6);

// printf("%.*f", precision, value) as in the "C" locale.
std::string formatFixed(double value, int precision);

// The shortest text that reads back as exactly `value`.
std::string formatShortest(double value);

// Reads a number at the start of `text` exactly as strtod does in the "C"
// locale (leading blanks, sign, point, exponent, "inf", "nan", overflow to an
// infinity). Returns the count of characters read, 0 when no number starts
// there (then `value` is unchanged).
std::size_t parseDoublePrefix(std::string_view text, double& value);

// Reads the longest decimal number at the very start of `text`: an optional
// sign, digits with an optional fraction (".5" and "5." count), an optional
// exponent with digits. No blanks before it, and "inf", "nan", hex or a comma
// count only up to their leading digits. Beyond the double range it reads as
// an infinity. Returns the count of characters read, 0 when no number starts
// there (then `value` is unchanged).
std::size_t parseDecimalPrefix(std::string_view text, double& value);

// True when `text`, apart from blanks at either end, is one number.
bool parseDouble(std::string_view text, double& value);

// True when `text`, apart from blanks at either end, is one decimal integer
// (optional sign) that fits an int.
bool parseInt(std::string_view text, int& value);

// The integer at the start of `text` as atoi reads it (leading blanks, an
// optional sign, decimal digits), clamped to the int range where atoi would
// overflow; 0 when no digits start there.
int parseIntPrefix(std::string_view text);

}  // namespace platform
