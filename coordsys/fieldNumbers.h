#pragma once

// Numbers typed into the fields of the properties window: the leading number
// of the text counts, the rest is ignored, and a text without one reads as 0.

#include <string>
#include <string_view>

double leadingDouble(std::string_view text);
// A decimal integer, kept within the range of int.
int leadingInt(std::string_view text);
