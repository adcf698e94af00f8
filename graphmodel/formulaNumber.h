#pragma once

// Numbers written into formula texts that the engine composes and parses
// again. The text reads back as exactly the same double, whatever the process
// locale, so a rewritten or derived equation computes what the original did.

#include <initializer_list>
#include <string>
#include <string_view>

// False when the value is not finite: the formula language has no numeral for
// an infinity or NaN, so such a formula cannot be written.
bool formulaNumber(double value, std::string* text);

namespace graphmodel {

// A formula text put together from pieces, appended in one pass. (Chained
// operator+ on strings also trips a false -Wrestrict alarm of GCC 12 at -O3.)
std::string composeFormula(std::initializer_list<std::string_view> pieces);

}  // namespace graphmodel
