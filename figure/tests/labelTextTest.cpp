// Label text: lines and tab columns, alignment, and drawing at the place the
// alignment names. The recording canvas measures 8 pixels a character and 16
// a line, so one space is 8 pixels and a line steps 16 (1.05 x 16 truncated).

#include <climits>

#include <gtest/gtest.h>

#include "figure/geom_appearance.h"
#include "figure/labelText.h"
#include "figure/testsupport/recordingCanvas.h"

namespace {

struct cell {
  const char* text;
  int x, y;
};

struct layoutCase {
  const char* label;
  std::vector<cell> cells;
  wxSize size;
};

TEST(LabelText, LinesAndColumns) {
  const layoutCase cases[] = {
      {"AB", {{"AB", 0, 0}}, {16, 16}},
      {"", {}, {0, 0}},
      {"\n\t\n", {}, {0, 0}},
      // Empty lines and cells are dropped, runs of separators count as one.
      {"A\n\nBC", {{"A", 0, 0}, {"BC", 0, 16}}, {16, 32}},
      {"\t\tx\t", {{"x", 0, 0}}, {8, 16}},
      {"\t\nA", {{"A", 0, 0}}, {8, 16}},
      // A column starts one space after the widest cell before it.
      {"a\tbb\naaaa\tb", {{"a", 0, 0}, {"bb", 40, 0}, {"aaaa", 0, 16}, {"b", 40, 16}}, {56, 32}},
      {"aaaa\tb\naaaaa\tc", {{"aaaa", 0, 0}, {"b", 48, 0}, {"aaaaa", 0, 16}, {"c", 48, 16}}, {56, 32}},
      // The block is as wide as what is drawn, where columns widened by other
      // lines push a cell out.
      {"a\tbbbbbb\naaaaaa\tb", {{"a", 0, 0}, {"bbbbbb", 56, 0}, {"aaaaaa", 0, 16}, {"b", 56, 16}}, {104, 32}},
      {"x\ty\tz", {{"x", 0, 0}, {"y", 16, 0}, {"z", 32, 0}}, {40, 16}},
  };
  const recordingCanvas measurer;
  const wxFont font = geom_appearance().font;
  for (const layoutCase& c : cases) {
    SCOPED_TRACE(c.label);
    const geom::labelBlock block = geom::layOutLabel(measurer, c.label, font);
    ASSERT_EQ(block.cells.size(), c.cells.size());
    for (std::size_t i = 0; i < c.cells.size(); ++i) {
      EXPECT_EQ(block.cells[i].text, c.cells[i].text);
      EXPECT_EQ(block.cells[i].offset, wxPoint(c.cells[i].x, c.cells[i].y)) << c.cells[i].text;
    }
    EXPECT_EQ(block.size, c.size);
    EXPECT_EQ(geom::measureLabelText(measurer, c.label, font), c.size);
  }
}

TEST(LabelText, LinesStepATwentiethMoreThanTheirHeight) {
  // Lines 20 pixels high step 21, which the 16-pixel lines above cannot show.
  struct tallText : coordsys::textMeasurer {
    wxSize textExtent(const wxString& text, const wxFont&) const override {
      return {8 * static_cast<int>(text.length()), 20};
    }
  };
  const geom::labelBlock block = geom::layOutLabel(tallText(), "A\nB", geom_appearance().font);
  ASSERT_EQ(block.cells.size(), 2u);
  EXPECT_EQ(block.cells[1].offset, wxPoint(0, 21));
  EXPECT_EQ(block.size, wxSize(8, 42));
}

TEST(LabelText, AlignmentPrecedence) {
  struct alignmentCase {
    int flags;
    wxSize size;
    wxPoint corner;  // for the position (100, 100) or, with an odd size, (0, 0)
  };
  const alignmentCase cases[] = {
      {0, {40, 32}, {100, 100}},
      {geom::alignTop | geom::alignLeft, {40, 32}, {100, 100}},
      {geom::alignHCentre, {40, 32}, {80, 100}},
      {geom::alignVCentre, {40, 32}, {100, 84}},
      {geom::alignRight, {40, 32}, {60, 100}},
      {geom::alignBottom, {40, 32}, {100, 68}},
      {geom::alignLeft | geom::alignRight, {40, 32}, {60, 100}},
      {geom::alignTop | geom::alignBottom, {40, 32}, {100, 68}},
      {geom::alignHCentre | geom::alignRight, {40, 32}, {80, 100}},
      {geom::alignVCentre | geom::alignBottom, {40, 32}, {100, 84}},
      // Halves are cut toward zero.
      {geom::alignHCentre | geom::alignVCentre, {41, 33}, {-20, -16}},
  };
  for (const alignmentCase& c : cases) {
    SCOPED_TRACE(c.flags);
    const int at = c.size.x % 2 ? 0 : 100;
    EXPECT_EQ(geom::alignedCorner(c.size, at, at, c.flags), c.corner);
  }
  // Away from zero the half pixel is cut too, not the half size first.
  EXPECT_EQ(geom::alignedCorner({41, 33}, 100, 100, geom::alignHCentre | geom::alignVCentre), wxPoint(79, 83));
}

TEST(LabelText, DrawsEachCellAtTheAlignedBlock) {
  recordingCanvas canvas;
  geom::drawLabelText(canvas, "a\tbb\naaaa\tb", 200, 100, geom_appearance().font, *wxBLUE,
                      geom::alignRight | geom::alignVCentre);
  // The block of 56 x 32 ends at x 200 and is centred on y 100.
  const auto texts = canvas.of(recordedShape::kind::text);
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].points[0], wxPoint(144, 84));
  EXPECT_EQ(texts[1].points[0], wxPoint(184, 84));
  EXPECT_EQ(texts[2].points[0], wxPoint(144, 100));
  EXPECT_EQ(texts[3].points[0], wxPoint(184, 100));
  for (const recordedShape& t : texts) EXPECT_EQ(t.textColour, *wxBLUE);
}

TEST(LabelText, OffsetsStayWithinReach) {
  EXPECT_EQ(geom::offsetLabelPosition({10, -20}, 5, 7), wxPoint(15, -13));
  EXPECT_EQ(geom::offsetLabelPosition({10000, -10000}, INT_MAX, INT_MIN), wxPoint(1'000'000, -1'000'000));
}

}  // namespace
