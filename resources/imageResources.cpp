/*
 * Looks names up in the build-time table of embedded PNG data, comparing ASCII letters without
 * regard to case. loadImage decodes the bytes it finds, and loadBitmap and loadIcon build on
 * loadImage. Each gives a not-ok object when the name is absent or the data fails to decode.
 */
#include "resources/imageResources.h"

#include <algorithm>

#include <wx/mstream.h>

#include "platform/asciiText.h"
#include "resources/embeddedImages.h"

namespace resources {

namespace {

bool sameName(std::string_view a, std::string_view b) {
  // The lengths must match, so "solve" never matches "solver".
  return std::ranges::equal(a, b, [](char x, char y) { return platform::asciiLower(x) == platform::asciiLower(y); });
}

}  // namespace

std::span<const unsigned char> imagePng(std::string_view name) {
  // A linear scan in table order; the first name that matches wins.
  for (const embeddedImage& image : embeddedImages()) {
    if (sameName(image.name, name)) return image.png;
  }
  return {};
}

wxImage loadImage(std::string_view name) {
  const std::span<const unsigned char> png = imagePng(name);
  wxImage image;
  if (png.empty()) return image;
  // The handler is used directly, so that nothing depends on which handlers
  // the program has registered.
  wxMemoryInputStream stream(png.data(), png.size());
  wxPNGHandler handler;
  // The image is destroyed on failure, so the caller sees a not-ok image.
  if (!handler.LoadFile(&image, stream, false)) image.Destroy();
  return image;
}

wxBitmap loadBitmap(std::string_view name) {
  const wxImage image = loadImage(name);
  return image.IsOk() ? wxBitmap(image) : wxBitmap();
}

wxIcon loadIcon(std::string_view name) {
  wxIcon icon;
  const wxBitmap bitmap = loadBitmap(name);
  if (bitmap.IsOk()) icon.CopyFromBitmap(bitmap);
  return icon;
}

}  // namespace resources
