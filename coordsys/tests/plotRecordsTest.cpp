/*
 * Checks the plot records: a dataSet's defaults, what reset and clearRuns keep, that copies own
 * their runs, point counting, and bounding boxes by type and bar alignment. Also checks a
 * markedPoint's defaults and reset.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "coordsys/plotRecords.h"

namespace {

const wxColour blue(0, 0, 255);
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The values every fresh or reset dataSet must hold, including the blue pen and fill.
void expectDefaults(const dataSet& set) {
  EXPECT_EQ(set.id, 0);
  EXPECT_TRUE(set.visible);
  EXPECT_EQ(set.type, 0);
  EXPECT_EQ(set.penWidth, 2);
  EXPECT_EQ(set.markerSize, 4);
  EXPECT_EQ(set.markerStyle, 0);
  EXPECT_EQ(set.barWidth, 1.0);
  EXPECT_EQ(set.barAlignment, 1);
  EXPECT_EQ(set.penColour, blue);
  EXPECT_EQ(set.fillColour, blue);
  EXPECT_TRUE(set.runs.empty());
}

TEST(DataSet, FreshAndResetRecordsHoldTheDefaults) {
  dataSet set;
  expectDefaults(set);
  set.id = 7;
  set.visible = false;
  set.type = 2;
  set.penWidth = 5;
  set.markerSize = 9;
  set.markerStyle = 2;
  set.barWidth = 0.25;
  set.barAlignment = 0;
  set.penColour = wxNullColour;
  set.fillColour = *wxRED;
  set.runs = {{{1, 2}}};
  // Every field was changed first, so the test sees reset restore each one.
  set.reset();
  expectDefaults(set);
}

TEST(DataSet, ClearRunsKeepsEverythingElse) {
  dataSet set;
  set.id = 3;
  set.penColour = *wxRED;
  set.type = 1;
  set.runs = {{{1, 2}, {3, 4}}};
  set.clearRuns();
  EXPECT_TRUE(set.runs.empty());
  EXPECT_EQ(set.id, 3);
  EXPECT_EQ(set.penColour, *wxRED);
  EXPECT_EQ(set.type, 1);
}

// Changing the copy's runs and the assigned record's runs must leave the original's single point
// untouched.
TEST(DataSet, CopiesOwnTheirRuns) {
  dataSet original;
  original.runs = {{{1, 1}}};
  dataSet copy(original);
  copy.runs[0].push_back({2, 2});
  dataSet assigned;
  assigned = original;
  assigned.runs[0][0].x = 9;
  EXPECT_EQ(original.runs[0].size(), 1u);
  EXPECT_EQ(original.runs[0][0].x, 1);
}

// Empty runs are kept and add nothing, and a hidden set is still counted: 3 + 0 + 4 = 7.
TEST(DataSet, PointCountSumsAllRunsAndKeepsEmptyOnes) {
  dataSet set;
  set.runs = {{{0, 0}, {1, 1}, {2, 2}}, {}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}};
  set.visible = false;
  EXPECT_EQ(set.getPointCount(), 7);
  EXPECT_EQ(set.runs.size(), 3u);
}

TEST(DataSet, Bounds) {
  struct Case {
    const char* what;
    int type;
    int barAlignment;
    std::vector<polyline> runs;
    viewRect expected;
  };
  // An empty record gives the reversed box of plus and minus 1e150, and bars (type 2) reach y = 0
  // even when empty. Bars of width 1 spread by alignment: 1 centres them (x plus or minus 0.5), 0
  // starts them at x, 2 ends them at x, and any other value adds no width. A NaN drops only its
  // own coordinate.
  const Case cases[] = {
      {"empty polyline record: reversed start box", 0, 1, {}, {1e150, -1e150, 1e150, -1e150}},
      {"empty bar record", 2, 1, {}, {1e150, -1e150, 0, 0}},
      {"bars centred", 2, 1, {{{1, 2}, {3, 5}}}, {0.5, 3.5, 0, 5}},
      {"bars from x", 2, 0, {{{1, 2}, {3, 5}}}, {1, 4, 0, 5}},
      {"bars up to x", 2, 2, {{{1, 2}, {3, 5}}}, {0, 3, 0, 5}},
      {"bars of unknown alignment", 2, 7, {{{1, 2}, {3, 5}}}, {1, 3, 0, 5}},
      {"negative bars still reach 0", 2, 1, {{{1, -2}, {2, -5}}}, {0.5, 2.5, -5, 0}},
      {"polyline adds no zero", 0, 1, {{{1, 2}, {4, 5}}}, {1, 4, 2, 5}},
      {"NaN coordinate counts nothing, its partner does", 0, 1, {{{1, 2}, {nan, 9}, {7, nan}}}, {1, 7, 2, 9}},
      {"several runs", 3, 1, {{{1, 2}}, {{-1, 8}}}, {-1, 1, 2, 8}},
  };
  for (const Case& c : cases) {
    dataSet set;
    set.type = c.type;
    set.barAlignment = c.barAlignment;
    set.runs = c.runs;
    const viewRect box = set.getBounds();
    EXPECT_EQ(box.xmin, c.expected.xmin) << c.what;
    EXPECT_EQ(box.xmax, c.expected.xmax) << c.what;
    EXPECT_EQ(box.ymin, c.expected.ymin) << c.what;
    EXPECT_EQ(box.ymax, c.expected.ymax) << c.what;
  }
}

TEST(MarkedPoint, FreshAndResetPointsHoldTheDefaults) {
  markedPoint point;
  const auto expectDefaultPoint = [](const markedPoint& p) {
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.style, 2);
    EXPECT_EQ(p.size, 4);
    EXPECT_EQ(p.colour, wxColour(0, 0, 255));
    EXPECT_TRUE(p.visible);
    EXPECT_TRUE(p.label.empty());
    EXPECT_TRUE(p.flag);
    EXPECT_EQ(p.id, 0);
    EXPECT_EQ(p.ownerDataSetId, -1);
  };
  expectDefaultPoint(point);
  point.x = 3;
  point.label = "A";
  point.visible = false;
  point.ownerDataSetId = 4;
  point.flag = false;
  // reset must also restore flag to true and the owner id to -1.
  point.reset();
  expectDefaultPoint(point);
}

}  // namespace
