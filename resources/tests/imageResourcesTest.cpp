// The compiled-in images: every name the programs ask for, in any case,
// decodes to a picture of its size that is neither empty nor a copy of
// another; names that are not there give nothing.

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "resources/imageResources.h"

namespace {

struct NamedImage {
  const char* name;  // as a caller may spell it
  int size;
};

const NamedImage images[] = {
    {"GRAPH_ICON", 32}, {"graph_icon", 32}, {"GEOM_ICON", 32},  {"Geom_Icon", 32},  {"solver", 16},
    {"XINTERCEPT", 16}, {"yIntercept", 16}, {"intersect", 16},  {"tangent", 16},    {"deriv1", 16},
    {"DERIV2", 16},     {"optimum", 16},    {"defint", 16},     {"Integrate", 16},  {"inverse", 16},
    {"graphproperties", 16},
};

// Something drawn: at least two kinds of pixel, counting transparent as one.
bool isAPicture(const wxImage& image) {
  std::set<long> kinds;
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (int x = 0; x < image.GetWidth(); ++x) {
      kinds.insert(image.IsTransparent(x, y) ? -1L
                                             : (image.GetRed(x, y) << 16) | (image.GetGreen(x, y) << 8) |
                                                   image.GetBlue(x, y));
    }
  }
  return kinds.size() >= 2;
}

TEST(ImageResources, EveryNameInAnyCaseGivesItsPicture) {
  std::set<std::string> distinct;
  for (const NamedImage& entry : images) {
    SCOPED_TRACE(entry.name);
    const auto png = resources::imagePng(entry.name);
    ASSERT_FALSE(png.empty());
    distinct.emplace(reinterpret_cast<const char*>(png.data()), png.size());
    const wxImage image = resources::loadImage(entry.name);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), entry.size);
    EXPECT_EQ(image.GetHeight(), entry.size);
    EXPECT_TRUE(isAPicture(image));
  }
  EXPECT_EQ(distinct.size(), 14u) << "two names share one picture";
}

TEST(ImageResources, UnknownNamesGiveNothing) {
  for (const char* name : {"", "solve", "solverx", "solver.png", "graph icon"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(resources::imagePng(name).empty());
    EXPECT_FALSE(resources::loadImage(name).IsOk());
  }
}

}  // namespace
