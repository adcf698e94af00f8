#pragma once

// Numbers written into formula texts that the engine composes and parses
// again. The text reads back as exactly the same double, whatever the process
// locale, so a rewritten or derived equation computes what the original did.

#include <string>

// False when the value is not finite: the formula language has no numeral for
// an infinity or NaN, so such a formula cannot be written.
bool formulaNumber(double value, std::string* text);
