#pragma once

// Reads the gridProperties element out of an XML text: every child of an open
// gridProperties element is one property, handed over in document order. The
// element may stand at any depth, among other elements.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xmlLimits.h"

namespace coordsys {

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

// Texts larger than this are not read, and documents nested deeper are
// refused: the limits of every file the programs read.
inline constexpr std::size_t gridTextLimit = platform::xmlReadLimits.textBytes;
inline constexpr int gridNestingLimit = platform::xmlReadLimits.nesting;

// No real graph needs a longer caption or tick label (in UTF-8 bytes), or
// more custom labels on one axis, and one paint of them would take seconds.
inline constexpr std::size_t gridTextLengthLimit = 4096;
inline constexpr std::size_t gridLabelCountLimit = 10000;

// False on an XML error, or when the text is refused as a whole: over one of
// platform::xmlReadLimits (size, nesting, entity expansion, a NUL byte), or a
// property over one of the two text limits (counted for every property). A refused text hands over nothing; after an XML error the
// properties whose end tag came before it have been handed over. `error`
// says what went wrong, naming the limit or the line and column.
bool readGridPropertiesText(std::string_view text, const std::function<void(const gridProperty&)>& apply,
                            std::string& error);
bool readGridPropertiesText(std::string_view text, const std::function<void(const gridProperty&)>& apply);

}  // namespace coordsys
