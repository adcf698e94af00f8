#pragma once

// How the tool panels read what is typed into their fields, whatever the
// process locale: the point is the decimal separator, and only decimal
// numbers count ("inf", "nan" and hex numbers are no numbers here).

#include <optional>
#include <string>
#include <string_view>

namespace curvix {

// A number field: blanks, then one decimal number, then nothing ("2 " is
// refused). A number beyond the doubles' range reads as an infinity; whether
// an infinity will do is the tool's question.
std::optional<double> readNumberField(std::string_view text);

// A count field: blanks, an optional sign and decimal digits, nothing after
// them, within the int range ("1e3" is refused).
std::optional<int> readCountField(std::string_view text);

// Whether a count field holds a whole number above `largest` (blanks, an
// optional '+', then digits), however many digits: a count the tool would
// take but for its size.
bool countAbove(std::string_view text, int largest);

// The refusal of such a count: "The number of <what> must be at most <largest>."
std::string countLimitMessage(std::string_view what, int largest);

// The solver's guess: the longest decimal number after any blanks at the
// start, whatever follows it; 0 when none starts there.
double readGuessField(std::string_view text);

}  // namespace curvix
