# cmake -DIMAGE_DIR=dir -DOUTPUT=file -P embedImages.cmake
# Writes a C++ source that holds every PNG of IMAGE_DIR as bytes, under the
# file's name without extension in upper case (solver.png: "SOLVER").
file(GLOB images ${IMAGE_DIR}/*.png)
list(SORT images)

set(arrays "")
set(entries "")
set(index 0)
foreach(image IN LISTS images)
  get_filename_component(name ${image} NAME_WE)
  string(TOUPPER ${name} name)
  file(READ ${image} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "const unsigned char image${index}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${name}\", {image${index}, ${size}}},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE ${OUTPUT}
"// Made by resources/embedImages.cmake from resources/images; not edited by hand.
#include \"resources/embeddedImages.h\"

namespace resources {
namespace {
${arrays}}  // namespace

const std::vector<embeddedImage>& embeddedImages() {
  static const std::vector<embeddedImage> images = {
${entries}  };
  return images;
}

}  // namespace resources
")
