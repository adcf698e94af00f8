// The coordSys window itself: its defaults, settings and lookups, on a real
// window under the test display.

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcclient.h>

#include "coordsys/tests/coordSysProbe.h"
#include "testing/wxTestSupport.h"

namespace {

// Used to check that every range setter ignores NaN.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(CoordSysWindow, NewWindowHoldsTheDefaults) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  EXPECT_EQ(v.getXmin(), -5);
  EXPECT_EQ(v.getXmax(), 5);
  EXPECT_EQ(v.getYmin(), -5);
  EXPECT_EQ(v.getYmax(), 5);
  EXPECT_EQ(v.getVisibleXmin(), -5);
  EXPECT_EQ(v.getVisibleXmax(), 5);
  EXPECT_EQ(v.getXAxisLabel(), "x");
  EXPECT_EQ(v.getYAxisLabel(), "y");
  EXPECT_EQ(v.getAxesStyle(), 3);
  EXPECT_EQ(v.getFontSize(), 12);
  EXPECT_EQ(v.getXTickLabelPosition(), 1);
  EXPECT_EQ(v.getYTickLabelPosition(), 4);
  EXPECT_EQ(v.getXAxisLabelPosition(), 10);
  EXPECT_EQ(v.getYAxisLabelPosition(), 10);
  EXPECT_TRUE(v.getXAutoScale());
  EXPECT_EQ(v.getXMaxTicks(), 10);
  // With no forced draw size, getDrawSize reports the client size.
  EXPECT_EQ(v.getDrawSize(), v.GetClientSize());
  EXPECT_EQ(v.gridStyle, 3);
  EXPECT_TRUE(v.axesAlwaysViewable);
  EXPECT_FALSE(v.originAlwaysViewable);
  EXPECT_FALSE(v.equalScaling);
  EXPECT_TRUE(v.doubleBuffered);
  EXPECT_EQ(v.logicalFunction, wxAND);
  EXPECT_EQ(v.drawingTime, 2000);
  EXPECT_EQ(v.defaultView.xmin, -5);
  EXPECT_EQ(v.defaultView.ymax, 5);
  ASSERT_NE(v.traceTimer, nullptr);
  EXPECT_FALSE(v.traceTimer->IsRunning());
  // The trace timer exists from construction but does not run until a trace starts.
  EXPECT_EQ(v.traceTimer->GetId(), 1);
  EXPECT_EQ(v.GetBackgroundColour(), *wxWHITE);
  EXPECT_EQ(v.getDataSetCount(), 0);
}

TEST(CoordSysWindow, RangeSettersClampAndIgnoreNaN) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  // Ends are clamped to ±1e150. An end closer than 1e-9 to the other end is moved out to exactly
  // 1e-9 from it. For example, 4.9999999995 against xmax 5 is a gap of 5e-10, so xmin becomes 5 -
  // 1e-9.
  v.setXmin(2e150);
  EXPECT_EQ(v.getXmin(), 1e150);
  v.setXmin(-1e200);
  EXPECT_EQ(v.getXmin(), -1e150);
  v.setXmin(4.9999999995);
  EXPECT_EQ(v.getXmin(), 5 - 1e-9);
  // NaN leaves the previous value in place, including the already adjusted 5 - 1e-9.
  v.setXmin(nan);
  EXPECT_EQ(v.getXmin(), 5 - 1e-9);
  v.setXmax(nan);
  v.setYmin(nan);
  v.setYmax(nan);
  EXPECT_EQ(v.getXmax(), 5);
  EXPECT_EQ(v.getYmin(), -5);
  EXPECT_EQ(v.getYmax(), 5);
  v.setYmin(-3);
  // The same spacing holds for the upper end: a gap of 5e-10 above ymin -3 becomes ymax -3 + 1e-9.
  v.setYmax(-2.9999999995);
  EXPECT_EQ(v.getYmax(), -3 + 1e-9);
}

TEST(CoordSysWindow, RefusedSettersChangeNothing) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  // A tick unit must be positive. Accepting one turns automatic scaling off, and a refused one
  // leaves it on.
  EXPECT_FALSE(v.setXTickUnit(0));
  EXPECT_FALSE(v.setXTickUnit(-1));
  EXPECT_TRUE(v.getXAutoScale());
  EXPECT_TRUE(v.setXTickUnit(0.5));
  EXPECT_FALSE(v.getXAutoScale());
  EXPECT_EQ(v.getXTickUnit(), 0.5);
  // A maximum tick count below 2 is refused.
  EXPECT_FALSE(v.setYMaxTicks(1));
  EXPECT_TRUE(v.setYMaxTicks(2));
  EXPECT_EQ(v.getYMaxTicks(), 2);
  EXPECT_FALSE(v.setFontSize(0));
  EXPECT_EQ(v.getFontSize(), 12);

  // Accepted label positions may read back as a different value: 3 becomes 2 and 12 becomes 4. A
  // refused 4 leaves the stored 2 unchanged.
  EXPECT_TRUE(v.setXTickLabelPosition(3));
  EXPECT_EQ(v.getXTickLabelPosition(), 2);
  EXPECT_TRUE(v.setYTickLabelPosition(12));
  EXPECT_EQ(v.getYTickLabelPosition(), 4);
  EXPECT_FALSE(v.setXTickLabelPosition(4));
  EXPECT_EQ(v.getXTickLabelPosition(), 2);

  EXPECT_TRUE(v.setXAxisLabelPosition(9));
  EXPECT_EQ(v.getXAxisLabelPosition(), 9);
  // 15 is accepted but read back as 6.
  EXPECT_TRUE(v.setXAxisLabelPosition(15));
  EXPECT_EQ(v.getXAxisLabelPosition(), 6);
  // A caption position without a side is refused whole.
  EXPECT_FALSE(v.setXAxisLabelPosition(2));
  EXPECT_EQ(v.getXAxisLabelPosition(), 6);
  // A refused value leaves the default 10 in place.
  EXPECT_FALSE(v.setYAxisLabelPosition(8));
  EXPECT_EQ(v.getYAxisLabelPosition(), 10);
}

TEST(CoordSysWindow, DrawSizeAxesAndCustomLabels) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  // A forced size is stored as given, even with -1 as its width. Both the wxSize getter and the
  // pointer-out getter report it.
  v.setDrawSize(-1, 300);
  EXPECT_EQ(v.getDrawSize(), wxSize(-1, 300));
  int w = 0, h = 0;
  v.getDrawSize(&w, &h);
  EXPECT_EQ(h, 300);
  // Forcing (-1, -1) makes the draw size follow the client size again.
  v.setDrawSize(-1, -1);
  EXPECT_EQ(v.getDrawSize(), v.GetClientSize());

  v.setAxesStyle(0);
  EXPECT_EQ(v.getAxesStyle(), 0);
  // 6 reads back as 2, and the x axis is hidden while the y axis stays visible, as with style 2
  // below.
  v.setAxesStyle(6);
  EXPECT_EQ(v.getAxesStyle(), 2);
  EXPECT_FALSE(v.xAxis->visible);
  EXPECT_TRUE(v.yAxis->visible);

  // An empty list is accepted and leaves the custom labels empty.
  v.setCustomXTickLabels({});
  EXPECT_TRUE(v.customXTickLabels.empty());
  v.setCustomXTickLabels({"a", "b"});
  EXPECT_EQ(v.customXTickLabels.size(), 2u);
  v.clearCustomXTickLabels();
  EXPECT_TRUE(v.customXTickLabels.empty());

  v.setXAxisLabel("time");
  EXPECT_EQ(v.getXAxisLabel(), "time");
}

// The public fields are the window's settings themselves: what a caller
// writes through them, the getters, the drawing and the settings text see.
TEST(CoordSysWindow, PublicFieldsAreTheSettings) {
  probeFrame f;
  // The base coordSys type is used here. Plain field writes, with no setter calls, must show in
  // the getters and in writeGridProperties.
  coordSys& v = *f.view;
  v.xAxis->label = "time";
  v.yAxis->visible = false;
  v.xAxis->autoScale = false;
  v.yAxis->maxTicks = 4;
  v.xmin = -2;
  v.ymax = 7;
  v.fontSize = 20;
  v.xTickLabelPosition = 2;
  v.yAxisLabelPosition = 5;
  v.customYTickLabelsOn = true;
  v.customYTickLabels.push_back(wxString("one"));

  EXPECT_EQ(v.getXAxisLabel(), "time");
  // Hiding only the y axis reads back as axes style 1.
  EXPECT_EQ(v.getAxesStyle(), 1);
  EXPECT_FALSE(v.getXAutoScale());
  EXPECT_EQ(v.getYMaxTicks(), 4);
  EXPECT_EQ(v.getXmin(), -2);
  EXPECT_EQ(v.getYmax(), 7);
  EXPECT_EQ(v.getFontSize(), 20);
  EXPECT_EQ(v.getXTickLabelPosition(), 2);
  EXPECT_EQ(v.getYAxisLabelPosition(), 5);
  // The settings text is checked by substring, so any indentation or element order passes here.
  // The next test compares element by element.
  const wxString written = v.writeGridProperties();
  for (const char* element : {"<xAxisLabel>time</xAxisLabel>", "<axesStyle>1</axesStyle>", "<xAutoScale>0</xAutoScale>",
                              "<yMaxTicks>4</yMaxTicks>", "<xmin>-2</xmin>", "<ymax>7</ymax>", "<fontSize>20</fontSize>",
                              "<label>one</label>"}) {
    EXPECT_TRUE(written.Contains(element)) << element;
  }

  // Going the other way, a style written through the setter shows in the axis fields it controls.
  v.setAxesStyle(2);
  EXPECT_FALSE(v.xAxis->visible);
  EXPECT_TRUE(v.yAxis->visible);
  v.setYAxisLabel("height");
  EXPECT_EQ(v.yAxis->label, "height");
}

// The settings text's top-level elements, each on one line without its
// indentation, in the writer's order.
std::vector<std::string> elementsOf(const wxString& text) {
  // Lines indented four or more spaces are kept. Each four-space opening tag starts a new element,
  // and deeper lines and the closing tag are joined to it with their leading spaces removed. For
  // example, "    <list>", "        <label>one</label>" and "    </list>" join into
  // "<list><label>one</label></list>". Lines indented less, such as the root tags, are dropped.
  std::vector<std::string> elements;
  std::istringstream lines(text.utf8_string());
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("    ")) continue;
    if (line.starts_with("    <") && !line.starts_with("    </")) elements.emplace_back();
    // Assumes an opening tag comes before any other indented line. Otherwise there is no element
    // to join it to.
    elements.back() += line.substr(line.find_first_not_of(' '));
  }
  return elements;
}

// The elements of `after` that differ from `before`.
std::vector<std::string> changedElements(const wxString& before, const wxString& after) {
  // Elements are compared by position. An element present only in `after` counts as changed,
  // elements missing from `after` are not reported, and an inserted element would mark every later
  // one as changed.
  const std::vector<std::string> was = elementsOf(before), is = elementsOf(after);
  std::vector<std::string> changed;
  for (std::size_t i = 0; i < is.size(); ++i) {
    if (i >= was.size() || was[i] != is[i]) changed.push_back(is[i]);
  }
  return changed;
}

// Every public name that stands for a setting is that setting and no other:
// written alone, it changes its own element of the settings text and nothing
// else, so two names bound to one field, or an axis bound to the other
// axis's record, show.
TEST(CoordSysWindow, EachPublicNameIsItsOwnSetting) {
  probeFrame f;
  coordSys& v = *f.view;
  const coordsys::gridSettings defaults = v.getGridSettings();
  // Each check resets every setting to the window's defaults, runs the optional `given` step and
  // snapshots the text. It then makes the one write and expects exactly the named element to
  // change. A write that changes nothing fails as well.
  const auto expectAlone = [&](const std::function<void()>& given, const std::function<void()>& write,
                               const std::string& element) {
    v.setGridSettings(defaults);
    // An empty std::function means the check needs no setup.
    if (given) given();
    const wxString before = v.writeGridProperties();
    write();
    EXPECT_EQ(changedElements(before, v.writeGridProperties()), std::vector<std::string>{element});
  };

  const struct {
    std::function<void(coordAxis&)> write;
    const char* onX;
    const char* onY;
  } axisNames[] = {
      {[](coordAxis& a) { a.autoScale = false; }, "<xAutoScale>0</xAutoScale>", "<yAutoScale>0</yAutoScale>"},
      {[](coordAxis& a) { a.minorAutoScale = false; }, "<xMinorAutoScale>0</xMinorAutoScale>",
       "<yMinorAutoScale>0</yMinorAutoScale>"},
      {[](coordAxis& a) { a.label = "time"; }, "<xAxisLabel>time</xAxisLabel>", "<yAxisLabel>time</yAxisLabel>"},
      {[](coordAxis& a) { a.showTicks = false; }, "<xShowTicks>0</xShowTicks>", "<yShowTicks>0</yShowTicks>"},
      {[](coordAxis& a) { a.showMinorTicks = false; }, "<xShowMinorTicks>0</xShowMinorTicks>",
       "<yShowMinorTicks>0</yShowMinorTicks>"},
      {[](coordAxis& a) { a.showTickLabels = false; }, "<xShowTickLabels>0</xShowTickLabels>",
       "<yShowTickLabels>0</yShowTickLabels>"},
      {[](coordAxis& a) { a.visible = false; }, "<axesStyle>2</axesStyle>", "<axesStyle>1</axesStyle>"},
      {[](coordAxis& a) { a.maxTicks = 4; }, "<xMaxTicks>4</xMaxTicks>", "<yMaxTicks>4</yMaxTicks>"},
      {[](coordAxis& a) { a.maxMinorTicks = 9; }, "<xMaxMinorTicks>9</xMaxMinorTicks>",
       "<yMaxMinorTicks>9</yMaxMinorTicks>"},
      {[](coordAxis& a) { a.tickUnit = 0.25; }, "<xTickUnit>0.25</xTickUnit>", "<yTickUnit>0.25</yTickUnit>"},
      {[](coordAxis& a) { a.minorTickUnit = 0.125; }, "<xMinorTickUnit>0.125</xMinorTickUnit>",
       "<yMinorTickUnit>0.125</yMinorTickUnit>"},
  };
  // Each field is written on the x axis and then the y axis. Differing element names catch an axis
  // bound to the other axis's record. Hiding x reads as axes style 2, and hiding y as style 1.
  for (const auto& name : axisNames) {
    expectAlone({}, [&] { name.write(*v.xAxis); }, name.onX);
    expectAlone({}, [&] { name.write(*v.yAxis); }, name.onY);
  }

  const struct {
    std::function<void()> given;
    std::function<void()> write;
    const char* element;
  } windowNames[] = {
      {{}, [&] { v.drawingTime = 333; }, "<drawingTime>333</drawingTime>"},
      {{}, [&] { v.gridStyle = 4; }, "<gridStyle>4</gridStyle>"},
      {{}, [&] { v.equalScaling = true; }, "<equalScaling>1</equalScaling>"},
      {{}, [&] { v.xTrigScale = true; }, "<xTrigScale>1</xTrigScale>"},
      {{}, [&] { v.yTrigScale = true; }, "<yTrigScale>1</yTrigScale>"},
      {{}, [&] { v.originAlwaysViewable = true; }, "<originAlwaysViewable>1</originAlwaysViewable>"},
      {{}, [&] { v.axesAlwaysViewable = false; }, "<axesAlwaysViewable>0</axesAlwaysViewable>"},
      {{}, [&] { v.axisIntersection = {1, 2}; }, "<axisIntersection><x>1</x><y>2</y></axisIntersection>"},
      {{}, [&] { v.xmin = -2; }, "<xmin>-2</xmin>"},
      {{}, [&] { v.xmax = 7; }, "<xmax>7</xmax>"},
      {{}, [&] { v.ymin = -3; }, "<ymin>-3</ymin>"},
      {{}, [&] { v.ymax = 8; }, "<ymax>8</ymax>"},
      {{}, [&] { v.fontSize = 20; }, "<fontSize>20</fontSize>"},
      {{}, [&] { v.xTickLabelPosition = 2; }, "<xTickLabelPosition>2</xTickLabelPosition>"},
      {{}, [&] { v.yTickLabelPosition = 8; }, "<yTickLabelPosition>8</yTickLabelPosition>"},
      {{}, [&] { v.xAxisLabelPosition = 5; }, "<xAxisLabelPosition>5</xAxisLabelPosition>"},
      {{}, [&] { v.yAxisLabelPosition = 6; }, "<yAxisLabelPosition>6</yAxisLabelPosition>"},
      {{}, [&] { v.customXTickLabelsOn = true; }, "<customXTickLabels><label>nbsp</label></customXTickLabels>"},
      {{}, [&] { v.customYTickLabelsOn = true; }, "<customYTickLabels><label>nbsp</label></customYTickLabels>"},
      // A list is written only while it is on.
      {[&] { v.customXTickLabelsOn = true; }, [&] { v.customXTickLabels.push_back("one"); },
       "<customXTickLabels><label>one</label></customXTickLabels>"},
      {[&] { v.customYTickLabelsOn = true; }, [&] { v.customYTickLabels.push_back("one"); },
       "<customYTickLabels><label>one</label></customYTickLabels>"},
  };
  // The last two rows turn a list on in `given`, so the snapshot already holds the list element
  // and adding a label changes only that element.
  for (const auto& name : windowNames) expectAlone(name.given, name.write, name.element);
}

TEST(CoordSysWindow, VisibleRangeIsInWorldUnits) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  v.setDrawSize(400, 400);
  v.xTrigScale = true;
  // On a trig-scaled axis, the settings count in multiples of pi. Here -2..2 is stored as given
  // but shown as -2π..2π, and 2π lands on the right edge, pixel 400.
  v.setXmin(-2);
  v.setXmax(2);
  v.updateView();
  EXPECT_DOUBLE_EQ(v.getVisibleXmin(), -2 * std::numbers::pi);
  EXPECT_DOUBLE_EQ(v.getVisibleXmax(), 2 * std::numbers::pi);
  EXPECT_EQ(v.getXmin(), -2);
  EXPECT_EQ(v.toPixelX(2 * std::numbers::pi), 400);
}

TEST(CoordSysWindow, DataSetLookups) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  dataSet set;
  // Each held data set gets its own id, even when the same data set is held twice.
  const int first = v.holdDataSet(set);
  const int second = v.holdDataSet(set);
  EXPECT_EQ(v.getDataSetCount(), 2);
  // findDataSet returns the position in the list, or -1 for an unknown id.
  EXPECT_EQ(v.findDataSet(second), 1);
  EXPECT_EQ(v.findDataSet(99), -1);
  ASSERT_NE(v.getDataSet(first), nullptr);
  // getDataSet returns the stored data set itself, so this run appears in dataSets[0]. It returns
  // nullptr for an unknown id.
  v.getDataSet(first)->runs.push_back({{1, 1}});
  EXPECT_EQ(v.dataSets[0].getPointCount(), 1);
  EXPECT_EQ(v.getDataSet(99), nullptr);
}

// A hidden window with a forced size (the figure browser's preview view)
// measures, maps and tests points over the forced size.
TEST(CoordSysWindow, HiddenWindowWithForcedSize) {
  // The frame is created directly, not through probeFrame. It is destroyed below, and flushEvents
  // lets the pending deletion finish before the test ends.
  auto* frame = new wxFrame(nullptr, wxID_ANY, "hidden");
  auto* v = new coordSysProbe(frame, wxDefaultSize);
  v->Hide();
  v->setDrawSize(700, 500);
  v->setXmin(-7);
  v->setXmax(7);
  v->updateView();
  EXPECT_EQ(v->getVisibleXmin(), -7);
  EXPECT_EQ(v->toPixelX(7), 700);
  // With the forced 700 by 500 size and x from -7 to 7, the point (6, 4) lies inside. x = 7 maps
  // to pixel 700, and that edge counts as out of view.
  EXPECT_TRUE(v->isInView(6, 4)) << "the forced size counts, not the window's own";
  EXPECT_FALSE(v->isInView(7, 0));
  frame->Destroy();
  wxtest::flushEvents();
}

TEST(CoordSysWindow, ZeroSizedWindowUpdatesWithoutHanging) {
  // A zero-sized window combined with equal scaling must not hang updateView.
  probeFrame f(wxSize(0, 0));
  coordSysProbe& v = *f.view;
  v.equalScaling = true;
  v.originAlwaysViewable = true;
  v.setDrawSize(0, 300);
  v.setXmin(1);
  v.setXmax(3);
  v.updateView();
  // With the origin kept in view, the range 1..3 is extended to 0..3.
  EXPECT_EQ(v.getVisibleXmin(), 0);
  EXPECT_EQ(v.getVisibleXmax(), 3);
  // Converting a pixel to world units must stay finite when the drawing width is zero.
  EXPECT_TRUE(std::isfinite(v.toWorldX(5)));
  v.setDrawSize(0, 0);
  v.updateView();
  wxBitmap bitmap(10, 10);
  wxMemoryDC dc(bitmap);
  // Drawing into a 10 by 10 memory bitmap with a zero draw size must simply return.
  v.drawAll(dc);
}

TEST(CoordSysWindow, ReversedRangeStillUpdatesTheView) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  v.setDrawSize(400, 400);
  v.setXmin(20);  // measured against xmax 5: far enough, stored as is
  v.setXmax(-20);
  v.updateView();
  // The visible range comes out in ascending order even though xmin was set above xmax.
  EXPECT_EQ(v.getVisibleXmin(), -20);
  EXPECT_EQ(v.getVisibleXmax(), 20);
}

// The crossing pixel and its world point; moved to the edge when out of view.
TEST(CoordSysWindow, AxisCrossing) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  v.setDrawSize(400, 400);
  v.updateView();
  // A 400 by 400 drawing of the default -5..5 range puts the origin at pixel (200, 200).
  EXPECT_EQ(v.getAxisCrossingPixel(), wxPoint(200, 200));
  const plotPoint world = v.getAxisCrossing();
  EXPECT_EQ(world.x, 0);
  EXPECT_EQ(world.y, 0);
  // The crossing point (-100, 100) is far out of view. The crossing pixel moves to the left margin
  // and to the bottom edge less the bottom margin.
  v.axisIntersection = {-100, 100};
  int px, py;
  v.getAxisCrossingPixel(px, py);
  wxClientDC dc(&v);
  int left, right, top, bottom;
  // The margins are measured with a client DC of the window itself, so they match the fonts it
  // draws with.
  v.getMarginPixels(dc, left, right, top, bottom);
  EXPECT_EQ(px, left);
  EXPECT_EQ(py, 400 - bottom);
  EXPECT_GT(left, 20);
  EXPECT_GT(bottom, 15);
}

// Only settings that tie the visible range to the window's size make a
// resize announce a view change.
TEST(CoordSysWindow, ResizeAnnouncesAViewChangeWhenTheRangeDependsOnTheSize) {
  probeFrame f;
  coordSysProbe& v = *f.view;
  int announced = 0;
  f.frame->Bind(coordSysViewChangedEvent, [&](wxCommandEvent&) { ++announced; });
  // Sends a size event by hand through the window's own handler and counts the view-changed
  // notifications it causes. Each call uses a new width.
  const auto resize = [&](int width) {
    announced = 0;
    wxSizeEvent event(wxSize(width, 300), v.GetId());
    event.SetEventObject(&v);
    v.GetEventHandler()->ProcessEvent(event);
    return announced;
  };
  EXPECT_EQ(resize(300), 1) << "axes always viewable, the default";
  v.axesAlwaysViewable = false;
  // With none of the size-dependent settings on, a resize announces nothing.
  EXPECT_EQ(resize(310), 0);
  v.equalScaling = true;
  EXPECT_EQ(resize(320), 1);
  v.equalScaling = false;
  v.originAlwaysViewable = true;
  EXPECT_EQ(resize(330), 1);
}

}  // namespace
