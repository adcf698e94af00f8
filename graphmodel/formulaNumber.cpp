/*
 * Writes finite doubles through the platform's shortest formatting, and joins formula pieces into
 * one string.
 */
#include "graphmodel/formulaNumber.h"

#include <cmath>

#include "platform/numberText.h"

bool formulaNumber(double value, std::string* text) {
  if (!std::isfinite(value)) return false;
  *text = platform::formatShortest(value);
  return true;
}

namespace graphmodel {

// Sums the piece lengths first, so the single reserve covers the whole text and no append
// reallocates.
std::string composeFormula(std::initializer_list<std::string_view> pieces) {
  std::size_t length = 0;
  for (std::string_view piece : pieces) length += piece.size();
  std::string text;
  text.reserve(length);
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

}  // namespace graphmodel
