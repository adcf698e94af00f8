#pragma once

// The images compiled into the programs, as made at build time from the PNG
// files in resources/images.

#include <span>
#include <string_view>
#include <vector>

namespace resources {

struct embeddedImage {
  std::string_view name;  // upper case, the file's name without ".png"
  std::span<const unsigned char> png;
};

const std::vector<embeddedImage>& embeddedImages();

}  // namespace resources
