#pragma once

// What a point tool found, and the check that it was marked where and as a
// point tool marks it: shared by the session's tables and the window's cases.

#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/plotRecords.h"

struct Found {
  double x;
  double y;
  const char* label;
};

// The one marker made since `before` markers were there; a coordinate found
// at 0 is exactly 0.
inline void expectMarker(const std::vector<markedPoint>& markers, std::size_t before, const Found& found, int owner) {
  ASSERT_EQ(markers.size(), before + 1);
  const markedPoint& marker = markers.back();
  EXPECT_NEAR(marker.x, found.x, 1e-6);
  EXPECT_NEAR(marker.y, found.y, 1e-6);
  if (found.x == 0) {
    EXPECT_EQ(marker.x, 0);
  }
  if (found.y == 0) {
    EXPECT_EQ(marker.y, 0);
  }
  EXPECT_EQ(marker.label, found.label);
  EXPECT_EQ(marker.ownerDataSetId, owner);
  EXPECT_EQ(marker.style, 2);
  EXPECT_EQ(marker.size, 4);
  EXPECT_EQ(marker.colour, markedPoint().colour) << "the library's own";
}
