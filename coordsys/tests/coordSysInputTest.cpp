// Input on a real window: zoom keys, the zoom box with the mouse, tool tips
// of marked points, menu commands and update-UI answers, all sent as the
// events a user's actions send.

#include <gtest/gtest.h>

#include "coordsys/tests/coordSysProbe.h"
#include "testing/wxTestSupport.h"

namespace {

// Drives a shown window with hand-built wx events sent through its event handler, as a user's
// keys, mouse and menus would. key reports whether the view passed the key on, and mouse sends a
// button or motion event at a client pixel. Both rely on shownProbe, whose log holds only the
// notifications sent after setup. The tests cover zoom-box mode (F2 enters it, Escape leaves it),
// F3 and F4 for history and default view, dragging and clicking a box, tool tips, copy, update-UI
// answers and erasing.
struct inputFixture : shownProbe {
  bool key(int code, bool control = false) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetControlDown(control);
    event.SetEventObject(f.view);
    f.view->GetEventHandler()->ProcessEvent(event);
    // A skipped key is one the view did not act on.
    return event.GetSkipped();
  }
  void mouse(wxEventType type, int x, int y) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, y));
    event.SetEventObject(f.view);
    f.view->GetEventHandler()->ProcessEvent(event);
  }
};

// A key the view acts on is not passed on (the frame's accelerators would act
// on it again); every other key is.
TEST(CoordSysInput, ZoomKeys) {
  inputFixture t;
  coordSysProbe& view = *t.f.view;
  EXPECT_FALSE(t.key(WXK_F2));
  EXPECT_TRUE(view.isZoomBoxMode());
  EXPECT_FALSE(t.key(WXK_ESCAPE));
  EXPECT_FALSE(view.isZoomBoxMode());
  // Escape acts only in zoom-box mode, and entering and leaving that mode sends no zoom
  // notification.
  EXPECT_TRUE(t.key(WXK_ESCAPE)) << "outside zoom-box mode Escape does nothing";
  EXPECT_EQ(t.log.count(coordSysZoomEvent), 0);
  EXPECT_TRUE(t.key('C')) << "C alone is no command";

  view.setView(-1, 1, -1, 1);
  EXPECT_FALSE(t.key(WXK_F3));
  // setView pushed the earlier view, whose xmax was 5, and F3 returns to it.
  EXPECT_EQ(view.getXmax(), 5) << "back through the history";
  view.setDefaultView(-2, 2, -2, 2);
  // F4 goes to the default view and empties the history.
  EXPECT_FALSE(t.key(WXK_F4));
  EXPECT_EQ(view.getXmax(), 2);
  EXPECT_FALSE(view.hasZoomHistory());

  view.zoomKeysDisabled = true;
  t.log.entries.clear();
  // With zoom keys disabled, all four keys pass through, nothing changes and nothing is sent.
  for (int code : {WXK_F2, WXK_F3, WXK_F4, WXK_ESCAPE}) EXPECT_TRUE(t.key(code)) << code;
  EXPECT_FALSE(view.isZoomBoxMode());
  EXPECT_TRUE(t.log.entries.empty());
  EXPECT_FALSE(t.key('C', true)) << "Ctrl+C still copies";
}

TEST(CoordSysInput, CtrlCAndTheCopyCommandPutThePictureOnTheClipboard) {
  inputFixture t;
  int pictures = 0;
  // Making a picture fires the foreground draw event, so counting it shows the copy rendered; Skip
  // lets the normal drawing go on.
  t.f.frame->Bind(coordSysDrawForegroundEvent, [&](platform::DrawCommandEvent& e) {
    ++pictures;
    e.Skip();
  });
  t.key('C', true);
  EXPECT_GE(pictures, 1);
  pictures = 0;
  t.key('C');
  EXPECT_EQ(pictures, 0) << "C alone is no command";

  wxCommandEvent copy(wxEVT_MENU, wxID_COPY);
  t.f.view->GetEventHandler()->ProcessEvent(copy);
  EXPECT_GE(pictures, 1);
  // A handled copy is not skipped, while other menu ids, including unknown ones, are passed on.
  EXPECT_FALSE(copy.GetSkipped());
  wxCommandEvent other(wxEVT_MENU, wxID_PASTE);
  other.SetEventObject(t.f.view);
  wxCommandEvent own(wxEVT_MENU, 12345);
  for (wxCommandEvent* e : {&other, &own}) {
    t.f.view->GetEventHandler()->SafelyProcessEvent(*e);
    EXPECT_TRUE(e->GetSkipped());
  }
}

TEST(CoordSysInput, DraggingAZoomBoxInEitherDirection) {
  inputFixture t;
  coordSysProbe& view = *t.f.view;
  // Computed before any zoom, from the same -5 to 5 view that setView restores. Pixel row 150
  // becomes ymin and row 50 ymax, because screen y grows downward.
  const viewRect expected{view.toWorldX(100), view.toWorldX(200), view.toWorldY(150), view.toWorldY(50)};
  // Both drags give the same rectangle, so the corners are ordered by value, not by press and
  // release.
  const wxPoint drags[][2] = {{{100, 50}, {200, 150}}, {{200, 150}, {100, 50}}};
  for (const auto& drag : drags) {
    view.setView(-5, 5, -5, 5);
    t.key(WXK_F2);
    t.mouse(wxEVT_LEFT_DOWN, drag[0].x, drag[0].y);
    EXPECT_TRUE(view.zoomBoxDragging);
    ASSERT_NE(view.zoomBoxBitmap, nullptr);
    t.mouse(wxEVT_MOTION, drag[1].x - 10, drag[1].y);
    // The size follows the last motion and keeps its sign: it is negative when dragging up and to
    // the left.
    EXPECT_EQ(view.zoomBoxSize, wxSize(drag[1].x - 10 - drag[0].x, drag[1].y - drag[0].y));
    t.mouse(wxEVT_LEFT_UP, drag[1].x, drag[1].y);
    EXPECT_FALSE(view.isZoomBoxMode());
    EXPECT_FALSE(view.zoomBoxDragging);
    EXPECT_EQ(view.zoomBoxBitmap, nullptr);
    const viewRect v = view.getView();
    // The view comes from the release point, not from the last motion, which stopped 10 pixels
    // short.
    EXPECT_DOUBLE_EQ(v.xmin, expected.xmin);
    EXPECT_DOUBLE_EQ(v.xmax, expected.xmax);
    EXPECT_DOUBLE_EQ(v.ymin, expected.ymin);
    EXPECT_DOUBLE_EQ(v.ymax, expected.ymax);
  }
}

// While a rectangle is dragged the window shows the picture taken at the
// press with the dashed rectangle over it.
TEST(CoordSysInput, TheDraggedRectangleIsShownOnScreen) {
  inputFixture t;
  coordSysProbe& view = *t.f.view;
  // A completed paint is needed before a screenshot reflects the window.
  ASSERT_TRUE(waitForPaint(view));
  const auto darkOnRow = [](const wxImage& image, int row) {
    int dark = 0;
    // Columns 110 to 180 lie within the box dragged from x 100 to 190, so row 60 crosses its top
    // edge.
    for (int x = 110; x <= 180; ++x) {
      const wxColour c = pixelAt(image, x, row);
      dark += c.Red() < 80 && c.Green() < 80 && c.Blue() < 80 ? 1 : 0;
    }
    return dark;
  };
  ASSERT_EQ(darkOnRow(screenshot(view), 60), 0) << "nothing dark there before";
  t.key(WXK_F2);
  t.mouse(wxEVT_LEFT_DOWN, 100, 60);
  t.mouse(wxEVT_MOTION, 190, 120);
  wxtest::flushEvents();
  // More than 10 dark pixels out of 71 means the dashed edge is drawn.
  EXPECT_GT(darkOnRow(screenshot(view), 60), 10) << "the rectangle's top edge, dashed";
  t.key(WXK_ESCAPE);
  ASSERT_TRUE(waitForPaint(view));
  EXPECT_EQ(darkOnRow(screenshot(view), 60), 0) << "gone with the next paint after Escape";
}

TEST(CoordSysInput, AClickZoomsInByTwoAboutThePoint) {
  inputFixture t;
  coordSysProbe& view = *t.f.view;
  const double x = view.toWorldX(300);
  const double y = view.toWorldY(100);
  t.key(WXK_F2);
  t.mouse(wxEVT_LEFT_DOWN, 300, 100);
  t.mouse(wxEVT_LEFT_UP, 300, 100);
  const viewRect v = view.getView();
  // A click without movement halves the 10-unit width to 5 centred on the point, so the bounds are
  // x - 2.5 and x + 2.5.
  EXPECT_DOUBLE_EQ(v.xmin, x - 2.5);
  EXPECT_DOUBLE_EQ(v.xmax, x + 2.5);
  EXPECT_DOUBLE_EQ(v.ymin, y - 2.5);
  EXPECT_FALSE(view.isZoomBoxMode());
  EXPECT_EQ(view.zoomHistory.size(), 1u);

  // One pixel of drag is a rectangle, however thin.
  t.key(WXK_F2);
  t.mouse(wxEVT_LEFT_DOWN, 10, 10);
  t.mouse(wxEVT_LEFT_UP, 11, 10);
  // One pixel of a 5-unit width over 400 pixels is about 0.0125 units, well under 0.1.
  EXPECT_LT(view.getView().xmax - view.getView().xmin, 0.1);
}

TEST(CoordSysInput, ReleasesWithoutAPressAndClicksOutsideTheModeDoNothing) {
  inputFixture t;
  coordSysProbe& view = *t.f.view;
  // Outside zoom-box mode a press and release change nothing.
  t.mouse(wxEVT_LEFT_DOWN, 10, 10);
  t.mouse(wxEVT_LEFT_UP, 50, 50);
  t.key(WXK_F2);
  // A release without a press keeps the mode and sends no zoom.
  t.mouse(wxEVT_LEFT_UP, 50, 50);
  EXPECT_TRUE(view.isZoomBoxMode()) << "still waiting for a press";
  EXPECT_EQ(t.log.count(coordSysZoomEvent), 0);
  // Escape in the middle of a drag: the next paint shows the view again.
  t.mouse(wxEVT_LEFT_DOWN, 10, 10);
  t.key(WXK_ESCAPE);
  EXPECT_FALSE(view.zoomBoxDragging);
  view.Refresh();
  view.Update();
  // After Escape has ended the drag, a release does not zoom.
  t.mouse(wxEVT_LEFT_UP, 50, 50);
  EXPECT_EQ(t.log.count(coordSysZoomEvent), 0);
}

TEST(CoordSysInput, ToolTipsOfMarkedPoints) {
  inputFixture t;
  coordSysProbe& view = *t.f.view;
  // The first marked point is not visible yet still gets a tip. When two points share a place, the
  // one added first names the tip.
  markedPoint hidden;
  hidden.x = 1;
  hidden.y = 1;
  hidden.size = 4;
  hidden.visible = false;
  hidden.label = "first";
  markedPoint second = hidden;
  second.label = "second";
  markedPoint far;
  far.x = -2.5;
  far.y = 3.0000001;
  far.size = 5;
  far.label = "far";
  view.addMarkedPoint(hidden);
  view.addMarkedPoint(second);
  view.addMarkedPoint(far);
  const wxPoint at = view.toPixel(1, 1);
  const wxPoint farAt = view.toPixel(far.x, far.y);
  const struct {
    wxPoint position;
    const char* tip;
  } cases[] = {
      {at, "(1, 1)\n---------------------\nfirst"},
      {wxPoint(at.x + 4, at.y), "(1, 1)\n---------------------\nfirst"},
      {wxPoint(at.x + 4, at.y + 1), ""},
      {farAt, "(-2.5, 3)\n---------------------\nfar"},
      {wxPoint(0, 0), ""},
  };
  for (const auto& c : cases) {
    t.mouse(wxEVT_MOTION, c.position.x, c.position.y);
    EXPECT_EQ(view.GetToolTipText(), c.tip) << c.position.x << "," << c.position.y;
  }
}

TEST(CoordSysInput, UpdateUiAnswers) {
  inputFixture t;
  const struct {
    int id;
    bool skipped;
    bool enabled;
  } cases[] = {
      {wxID_COPY, false, true},      {wxID_CUT, false, false},       {wxID_PASTE, false, false},
      {wxID_CLEAR, false, false},    {wxID_SELECTALL, false, false}, {wxID_FIND, true, false},
      {wxID_DUPLICATE, true, false}, {12345, true, false},
  };
  // Copy is answered enabled, and cut, paste, clear and select-all are answered disabled. Other
  // ids are skipped with no enabled state set.
  for (const auto& c : cases) {
    wxUpdateUIEvent event(c.id);
    event.SetEventObject(t.f.view);
    t.f.view->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(event.GetSkipped(), c.skipped) << c.id;
    EXPECT_EQ(event.GetSetEnabled(), !c.skipped) << c.id;
    if (!c.skipped) {
      EXPECT_EQ(event.GetEnabled(), c.enabled) << c.id;
    }
  }
}

TEST(CoordSysInput, EraseIsPassedOnOnlyWithoutDoubleBuffering) {
  inputFixture t;
  for (bool buffered : {true, false}) {
    t.f.view->doubleBuffered = buffered;
    wxEraseEvent event(t.f.view->GetId(), nullptr);
    t.f.view->GetEventHandler()->ProcessEvent(event);
    // The erase event is passed on only without double buffering.
    EXPECT_EQ(event.GetSkipped(), !buffered);
  }
}

}  // namespace
