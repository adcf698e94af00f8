/*
 * Gives a field's leading number through the platform number parsers.
 */
#include "coordsys/fieldNumbers.h"

#include "platform/numberText.h"

double leadingDouble(std::string_view text) {
  // The parser's result is not checked, and v starts at 0.
  double v = 0;
  platform::parseDoublePrefix(text, v);
  return v;
}

int leadingInt(std::string_view text) { return platform::parseIntPrefix(text); }
