/*
 * Decodes a sum of placeFlag codes into the one position each label kind may take. An x tick label
 * needs a vertical part, a y tick label a horizontal part, and a caption both, added together.
 */
#include "coordsys/labelPositions.h"

namespace coordsys {
namespace {

std::optional<int> verticalPart(int flags) {
  // Above is tested before below, so flags 3 (both set) give above.
  if (has(flags, placeFlag::above)) return code(placeFlag::above);
  if (has(flags, placeFlag::below)) return code(placeFlag::below);
  return std::nullopt;
}

std::optional<int> horizontalPart(int flags) {
  if (has(flags, placeFlag::left)) return code(placeFlag::left);
  if (has(flags, placeFlag::right)) return code(placeFlag::right);
  return std::nullopt;
}

}  // namespace

std::optional<int> xTickLabelPositionFor(int flags) { return verticalPart(flags); }

std::optional<int> yTickLabelPositionFor(int flags) { return horizontalPart(flags); }

std::optional<int> captionPositionFor(int flags) {
  const std::optional<int> vertical = verticalPart(flags);
  const std::optional<int> horizontal = horizontalPart(flags);
  // Flags 6 give above 2 plus left 4, so 6. Flags 2 alone have no horizontal part and give
  // nothing.
  if (!vertical || !horizontal) return std::nullopt;
  return *vertical + *horizontal;
}

}  // namespace coordsys
