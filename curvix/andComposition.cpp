/*
 * Builds one slide frame in two steps. It copies the background into out, then ANDs the curve's
 * RGB bytes into the rectangle where the two images overlap, row by row. Both images are read as
 * three bytes per pixel.
 */
#include "curvix/andComposition.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace curvix {

void composeAnd(const wxImage& background, const wxImage& curve, int offsetX, int offsetY, wxImage& out) {
  const int width = background.GetWidth();
  const int height = background.GetHeight();
  // The new buffer is left uninitialised, which is fine because the copy below overwrites every
  // byte.
  if (!out.IsOk() || out.GetWidth() != width || out.GetHeight() != height) out.Create(width, height, false);
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
  std::memcpy(out.GetData(), background.GetData(), bytes);

  // The overlap, in background pixels; wide arithmetic, as an offset may lie
  // far outside the view.
  const long long left = std::max<long long>(0, offsetX);
  const long long top = std::max<long long>(0, offsetY);
  const long long right = std::min<long long>(width, static_cast<long long>(offsetX) + curve.GetWidth());
  const long long bottom = std::min<long long>(height, static_cast<long long>(offsetY) + curve.GetHeight());
  if (left >= right || top >= bottom) return;

  unsigned char* target = out.GetData();
  const unsigned char* source = curve.GetData();
  const auto runBytes = static_cast<std::size_t>(right - left) * 3;
  for (long long y = top; y < bottom; ++y) {
    // Both row offsets stay non-negative because left is at least offsetX and y is at least
    // offsetY. For example, offsetX = -5 gives left = 0, and reading starts at curve column 5.
    unsigned char* to = target + static_cast<std::size_t>(y * width + left) * 3;
    const unsigned char* from =
        source + static_cast<std::size_t>((y - offsetY) * curve.GetWidth() + (left - offsetX)) * 3;
    for (std::size_t i = 0; i < runBytes; ++i) to[i] &= from[i];
  }
}

}  // namespace curvix
