#pragma once

// Reads the gridProperties element out of an XML text: every child of an open
// gridProperties element is one property, handed over when its end tag is
// read. The element may stand at any depth, among other elements.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct gridProperty {
  std::string key;
  // Its own text (and that of children other than label, x and y), UTF-8,
  // blanks at either end stripped unless written as character references.
  std::string text;
  // One entry per label child; a literal "nbsp" stands for the empty text.
  std::vector<std::string> labels;
  bool hasLabels = false;
  double intersectionX = 0;
  double intersectionY = 0;
};

// Files larger than this are not read: no settings element comes near it.
inline constexpr std::size_t gridTextLimit = 16 * 1024 * 1024;
// Documents nested deeper than this are refused: each open element costs the
// parser memory, and no graph or figure file needs more than a few levels.
inline constexpr int gridNestingLimit = 256;

// False on an XML error, when `text` is over the size or nesting limit, or
// when internal entities expand it far beyond its own size; properties whose
// end tag came before an error have been handed over.
bool readGridPropertiesText(std::string_view text, const std::function<void(const gridProperty&)>& apply);
