// The displayed-functions list's records, its tool-tip rule and the colours
// its rows and curves take.

#include <vector>

#include <gtest/gtest.h>

#include "curvix/colourCycle.h"
#include "curvix/graphListItem.h"
#include "curvix/listTipRule.h"

namespace {

using curvix::GraphListItem;

TEST(ListRecords, ARecordKeepsItsAddressUntilItsRowGoes) {
  curvix::ListRecords records;
  GraphListItem* first = records.adopt({1, 1, plotTypeCode(PlotType::PlotFunction)});
  std::vector<GraphListItem*> more;
  for (int i = 2; i < 50; ++i) more.push_back(records.adopt({i, i, plotTypeCode(PlotType::PlotFirstDerivative)}));
  EXPECT_EQ(first->dataSetId, 1) << "adding records moves none";
  records.release(more[10]);
  EXPECT_FALSE(records.holds(more[10]));
  EXPECT_TRUE(records.holds(first));
  EXPECT_TRUE(records.holds(more[11]));
  EXPECT_EQ(records.size(), 48u);
  records.release(nullptr);
  EXPECT_EQ(records.size(), 48u) << "a record the store does not hold is ignored";
}

// Each step: the row under the mouse (-1 for none) -> tip shown, row remembered.
TEST(ListTips, ATipShowsOnTheSecondMotionOverTheSameRow) {
  const struct {
    long hit;
    bool shows;
    long remembered;
  } motions[] = {
      {0, false, 0}, {0, true, 0},  {0, true, 0},    // entering a row, then staying on it
      {1, false, 1}, {1, true, 1},                   // straight onto the next row
      {-1, false, -1}, {1, false, 1}, {1, true, 1},  // below the last row and back
  };
  long last = -1;
  int step = 0;
  for (const auto& m : motions) {
    const curvix::TipStep result = curvix::tipStep(last, m.hit);
    EXPECT_EQ(result.show, m.shows) << "motion " << step;
    EXPECT_EQ(result.lastItem, m.remembered) << "motion " << step;
    last = result.lastItem;
    ++step;
  }
}

TEST(CurveColours, TheCycleStartsWithBlueAndComesRound) {
  const curvix::NamedCurveColours named{wxColour(176, 0, 255), wxColour(255, 127, 0), wxColour(35, 35, 142),
                                        wxColour(35, 142, 107), wxColour(255, 0, 255)};
  const std::vector<wxColour> expected = {
      {0, 0, 255},    {255, 0, 0},    {0, 255, 0},     {176, 0, 255}, {255, 127, 0},
      {35, 35, 142}, {35, 142, 107}, {255, 0, 255},   {0, 255, 255}, {0, 0, 255},
  };
  int index = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    index = curvix::nextColourIndex(index);
    EXPECT_EQ(curvix::curveColour(index, named), expected[i]) << "colour " << i + 1;
  }
}

}  // namespace
