#include "coordsys/labelPositions.h"

namespace {

std::optional<int> verticalPart(int flags) {
  if (flags & 2) return 2;
  if (flags & 1) return 1;
  return std::nullopt;
}

std::optional<int> horizontalPart(int flags) {
  if (flags & 4) return 4;
  if (flags & 8) return 8;
  return std::nullopt;
}

}  // namespace

std::optional<int> xTickLabelPositionFor(int flags) { return verticalPart(flags); }

std::optional<int> yTickLabelPositionFor(int flags) { return horizontalPart(flags); }

std::optional<int> captionPositionFor(int flags) {
  const std::optional<int> vertical = verticalPart(flags);
  const std::optional<int> horizontal = horizontalPart(flags);
  if (!vertical || !horizontal) return std::nullopt;
  return *vertical + *horizontal;
}
