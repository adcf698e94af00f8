// The picture a coordSys window keeps across paints against the one drawAll
// draws from nothing: after every kind of change between two paints, the
// kept picture must show exactly the pixels of a fresh drawing.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "coordsys/tests/coordSysProbe.h"
#include "testing/wxTestSupport.h"

namespace {

const wxColour green(0, 160, 0);
const wxColour orange(255, 128, 0);
const wxColour purple(120, 0, 160);

// Pixels that differ, with the first one named.
std::string differences(const wxImage& expected, const wxImage& actual) {
  if (expected.GetSize() != actual.GetSize()) return "the sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < expected.GetHeight(); ++y) {
    for (int x = 0; x < expected.GetWidth(); ++x) {
      if (pixelAt(expected, x, y) == pixelAt(actual, x, y)) continue;
      if (count++ == 0) first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  }
  return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

markedPoint mark(double x, double y, int style, wxColour colour, int size = 6) {
  markedPoint point;
  point.x = x;
  point.y = y;
  point.style = style;
  point.size = size;
  point.colour = colour;
  return point;
}

// Marks along a slow curve, a few pixels apart, so that each overlaps the
// ones before it, as a dragged traced point leaves them.
void addTrail(coordSys& view, int from, int to, wxColour colour) {
  for (int i = from; i < to; ++i) {
    markedPoint point = mark(4 * std::cos(i * 0.05), 3 * std::sin(i * 0.07), i % 3, colour, 3 + i % 4);
    view.addMarkedPoint(point);
  }
}

class ScenePicture : public testing::Test {
 protected:
  ScenePicture() {
    view.setDrawSize(400, 400);
    view.updateView();
    dataSet set;
    set.penColour = green;
    set.runs = {{{-5, -4}, {0, 1}, {5, -2}}};
    view.holdDataSet(set);
    addTrail(view, 0, 40, orange);
  }
  wxImage fresh() {
    return renderToImage(view, {400, 400}, [this](wxDC& dc) { view.drawAll(dc); });
  }
  wxImage kept() {
    return renderToImage(view, {400, 400}, [this](wxDC& dc) { view.paintScene(dc); });
  }

  probeFrame f{wxSize(400, 400)};
  coordSysProbe& view = *f.view;
};

TEST_F(ScenePicture, ShowsWhatAFreshDrawingShowsAfterEveryChange) {
  struct Case {
    const char* change;
    std::function<void(coordSysProbe&)> apply;
  };
  const Case cases[] = {
      {"nothing", [](coordSysProbe&) {}},
      {"marks added over the earlier ones", [](coordSysProbe& v) { addTrail(v, 40, 90, orange); }},
      {"marks added in another colour", [](coordSysProbe& v) { addTrail(v, 20, 60, purple); }},
      {"one mark added, hidden", [](coordSysProbe& v) {
         markedPoint point = mark(0, 0, 1, purple);
         point.visible = false;
         v.addMarkedPoint(point);
       }},
      {"a mark removed", [](coordSysProbe& v) { v.removeMarkedPoint(v.markedPoints[5].id); }},
      {"a mark recoloured in place", [](coordSysProbe& v) { v.markedPoints[3].colour = purple; }},
      {"a mark moved in place", [](coordSysProbe& v) { v.markedPoints[10].x += 0.5; }},
      {"a mark raised in place", [](coordSysProbe& v) { v.markedPoints[12].y += 0.5; }},
      {"a mark resized in place", [](coordSysProbe& v) { v.markedPoints[7].size += 3; }},
      {"a mark given another shape in place", [](coordSysProbe& v) { v.markedPoints[8].style = 0; }},
      {"a mark hidden in place", [](coordSysProbe& v) { v.markedPoints[9].visible = false; }},
      {"a mark recoloured by value in place", [](coordSysProbe& v) { v.markedPoints[4].colour.Set(0, 0, 255); }},
      {"marks cleared", [](coordSysProbe& v) { v.clearMarkedPoints(); }},
      {"the view zoomed", [](coordSysProbe& v) { v.setView(-2, 3, -1, 4); }},
      {"the grid made polar", [](coordSysProbe& v) { v.gridStyle = 4; }},
      {"an axis caption renamed", [](coordSysProbe& v) { v.setXAxisLabel("time"); }},
      {"the font enlarged", [](coordSysProbe& v) { v.setFontSize(20); }},
      {"the drawing size narrowed", [](coordSysProbe& v) { v.setDrawSize(300, 200); }},
      {"marks added across the edge of the drawing size", [](coordSysProbe& v) { addTrail(v, 90, 120, purple); }},
      {"a data set bent through its pointer",
       [](coordSysProbe& v) { v.getDataSet(v.dataSets.front().id)->runs[0][1].y = 4; }},
      {"a data set recoloured through its pointer",
       [](coordSysProbe& v) { v.getDataSet(v.dataSets.front().id)->penColour = purple; }},
      {"a data set hidden through its pointer",
       [](coordSysProbe& v) { v.getDataSet(v.dataSets.front().id)->visible = false; }},
      {"a data set added", [](coordSysProbe& v) {
         dataSet set;
         set.type = 1;
         set.runs = {{{1, 1}, {2, 2}}};
         v.addDataSet(set);
       }},
      {"marks added under the XOR raster mode", [](coordSysProbe& v) {
         v.logicalFunction = wxXOR;
         addTrail(v, 40, 60, purple);
       }},
  };
  for (const Case& c : cases) {
    // Each case starts from a picture kept by an earlier paint.
    ASSERT_EQ(differences(fresh(), kept()), "") << "before: " << c.change;
    c.apply(view);
    EXPECT_EQ(differences(fresh(), kept()), "") << c.change;
  }
}

// What an owner draws on the background is not known to the kept picture, so
// the owner is asked on every paint.
TEST_F(ScenePicture, AsksTheBackgroundHandlerOnEveryPaint) {
  int asked = 0;
  view.Bind(coordSysDrawBackgroundEvent, [&asked](platform::DrawCommandEvent&) { ++asked; });
  kept();
  kept();
  EXPECT_EQ(asked, 2);
}

// The picture kept over a long drag: marks come a few at a time between
// paints, as a traced point leaves them.
TEST_F(ScenePicture, GrowsMarkByMarkToTheFreshDrawing) {
  for (int from = 40; from < 400; from += 7) {
    addTrail(view, from, from + 7, from % 2 ? orange : purple);
    kept();
  }
  EXPECT_EQ(differences(fresh(), kept()), "");
}

// The window's own paint goes through the kept picture: what it shows after
// marks came between two paints is what a fresh drawing shows, with an
// owner's foreground over it or without one.
TEST(ScenePictureOnScreen, PaintShowsTheFreshDrawing) {
  for (const bool withForeground : {false, true}) {
    shownProbe shown;
    coordSysProbe& view = *shown.f.view;
    if (withForeground) {
      shown.f.frame->Bind(coordSysDrawForegroundEvent, [](platform::DrawCommandEvent& event) {
        wxDC& dc = *event.GetDC();
        dc.SetBrush(wxBrush(purple));
        dc.DrawRectangle(30, 40, 60, 25);
        dc.DrawText("over", 100, 60);
      });
    }
    addTrail(view, 0, 30, orange);
    ASSERT_TRUE(waitForPaint(view));
    addTrail(view, 30, 80, purple);
    ASSERT_TRUE(waitForPaint(view));
    const wxSize size = view.GetClientSize();
    const wxImage expected = renderToImage(view, size, [&](wxDC& dc) { view.drawAll(dc); });
    // Drawn offscreen: windows of other programs on the display never cover it.
    const wxImage painted = wxtest::drawnClientImage(view);
    ASSERT_TRUE(painted.IsOk());
    // The theme rounds the corners of the sunken border over the picture.
    const wxRect inside(4, 4, size.x - 8, size.y - 8);
    EXPECT_EQ(differences(expected.GetSubImage(inside), painted.GetSubImage(inside)), "")
        << (withForeground ? "with" : "without") << " a foreground";
    if (withForeground) {
      EXPECT_EQ(pixelAt(painted, 50, 50), purple) << "the foreground is shown";
    }
  }
}

}  // namespace
