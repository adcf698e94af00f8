#pragma once

// How the tool panels read what is typed into their fields, whatever the
// process locale: the point is the decimal separator, and only decimal
// numbers count ("inf", "nan" and hex numbers are no numbers here).

#include <optional>
#include <string_view>

namespace curvix {

// A number field: blanks, then one decimal number, then nothing ("2 " is
// refused). A number beyond the doubles' range reads as an infinity; whether
// an infinity will do is the tool's question.
std::optional<double> readNumberField(std::string_view text);

// A count field: blanks, an optional sign and decimal digits, nothing after
// them, within the int range ("1e3" is refused).
std::optional<int> readCountField(std::string_view text);

// The solver's guess: the longest decimal number after any blanks at the
// start, whatever follows it; 0 when none starts there.
double readGuessField(std::string_view text);

}  // namespace curvix
