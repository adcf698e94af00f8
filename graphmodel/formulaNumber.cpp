#include "graphmodel/formulaNumber.h"

#include <cmath>

#include "platform/numberText.h"

bool formulaNumber(double value, std::string* text) {
  if (!std::isfinite(value)) return false;
  *text = platform::formatShortest(value);
  return true;
}
