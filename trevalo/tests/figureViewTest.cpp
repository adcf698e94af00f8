// The figure view under the mouse: what a press grabs, how a drag moves the
// grabbed object and what is built on it, the hover cursor, the grab
// tolerance under zoom, the mouse capture, and a grab that never outlives
// its objects.

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "figure/figureCanvas.h"
#include "figure/geom_arc.h"
#include "figure/geom_point.h"
#include "trevalo/commandIds.h"
#include "trevalo/tests/figureFiles.h"
#include "trevalo/tests/trevaloWindows.h"

namespace {

using namespace trevalo::test;

// A point-like object: hit within twice the tolerance, as points are; moved
// by drags; it records what the view asks of it.
class probePoint : public geom_obj {
 public:
  probePoint(int id_, double x_, double y_) : geom_obj(geom::objectType::point), x(x_), y(y_) { id = id_; }
  void drag(double oldX, double oldY, double newX, double newY) override {
    x += newX - oldX;
    y += newY - oldY;
  }
  bool update() override { return false; }
  void constrain() override {}
  // A black square of 13 x 13 pixels about the point.
  void draw(geom::canvas& target) override {
    ++draws;
    drawnAt = {x, y};
    const wxPoint c = getFigure()->getView()->toPixel(x, y);
    target.setPen(*wxBLACK, 1, wxPENSTYLE_SOLID);
    target.setBrush(*wxBLACK, wxBRUSHSTYLE_SOLID);
    target.drawPolygon({c + wxPoint(-6, -6), c + wxPoint(6, -6), c + wxPoint(6, 6), c + wxPoint(-6, 6)});
  }
  bool hitTest(double px, double py, double tolerance) const override {
    lastTolerance = tolerance;
    return std::hypot(px - x, py - y) <= 2 * tolerance;
  }

  double x, y;
  int draws = 0;
  plotPoint drawnAt{NAN, NAN};
  mutable double lastTolerance = 0;
};

// Stands one unit to the right of its parent, wherever that goes.
class followerObject : public probePoint {
 public:
  explicit followerObject(probePoint& leader) : probePoint(0, 0, 0) {
    type = static_cast<int>(geom::objectType::line);
    addParent(&leader);
    setCanGrab(false);
  }
  bool update() override {
    const auto& leader = static_cast<const probePoint&>(*parents.front());
    x = leader.x + 1;
    y = leader.y;
    return true;
  }
  void setCanGrab(bool on) { appearance.cangrab = on; }
};

// A free point of the figure files the tests open, away from the probe.
constexpr const char* realPoint = "<point id='1' x='-3' y='2'/>";

class FigureView : public testing::Test {
 protected:
  FigureView() { openWithProbes(figureText("Probes", {}, 2, realPoint)); }
  ~FigureView() override { destroy(frame); }

  // Opens a figure file and adds a probe at (1, 1) and its follower.
  void openWithProbes(const std::string& text) {
    frame->openFigure(files.write("probes.xml", text));
    auto owned = std::make_unique<probePoint>(100, 1, 1);
    probe = owned.get();
    figure().addObject(std::move(owned));
    auto follows = std::make_unique<followerObject>(*probe);
    follower = follows.get();
    figure().addObject(std::move(follows));
    figure().updateAll();
  }
  geom_figure& figure() { return *frame->view->getFigure(); }
  const geom_point& point(int id) { return dynamic_cast<const geom_point&>(*figure().findObject(id)); }
  wxPoint pixelOf(double x, double y) const { return frame->view->toPixel(x, y); }
  wxPoint probePixel() const { return pixelOf(probe->x, probe->y); }
  bool handCursor() const { return frame->view->GetCursor().IsOk(); }

  GeomFrame* frame = openMainFrame();
  TemporaryFolder files;
  probePoint* probe = nullptr;
  probePoint* follower = nullptr;
};

TEST_F(FigureView, PressingOnEmptySpaceMovesNothing) {
  GeomCoordSys* view = frame->view;
  const wxPoint empty = pixelOf(-4, -3);
  press(view, empty);
  dragTo(view, empty + wxPoint(40, 0));
  EXPECT_EQ(view->grabbedObject(), nullptr);
  EXPECT_FALSE(view->HasCapture());
  EXPECT_EQ(probe->x, 1.0);
  EXPECT_FALSE(handCursor()) << "a drag over nothing leaves the cursor alone";
  release(view, empty + wxPoint(40, 0));
}

TEST_F(FigureView, ADragMovesTheObjectAndWhatIsBuiltOnItInOneRepaint) {
  GeomCoordSys* view = frame->view;
  const wxPoint start = probePixel();
  press(view, start);
  EXPECT_EQ(view->grabbedObject(), probe);
  EXPECT_TRUE(view->HasCapture()) << "the view holds the mouse while it drags";
  dragTo(view, start + wxPoint(25, 0));
  dragTo(view, start + wxPoint(50, -50));
  // Moved by the mouse's way in world units, from where it was.
  const plotPoint from = view->toWorld(start);
  const plotPoint to = view->toWorld(start + wxPoint(50, -50));
  const plotPoint target{1 + to.x - from.x, 1 + to.y - from.y};
  EXPECT_NEAR(probe->x, target.x, 1e-9);
  EXPECT_NEAR(probe->y, target.y, 1e-9);
  EXPECT_NEAR(follower->x, target.x + 1, 1e-9) << "the figure was updated after the drag";

  probe->draws = follower->draws = 0;
  ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return probe->draws > 0; })) << "the drag asked for a repaint";
  EXPECT_NEAR(probe->drawnAt.x, target.x, 1e-9);
  EXPECT_NEAR(follower->drawnAt.x, target.x + 1, 1e-9);

  release(view, start + wxPoint(50, -50));
  EXPECT_EQ(view->grabbedObject(), nullptr);
  EXPECT_FALSE(view->HasCapture());
  dragTo(view, start);
  EXPECT_NEAR(probe->x, target.x, 1e-9) << "after the release the mouse moves nothing";
}

// Whatever mode the window draws its grid with (here one that draws
// nothing), the figure covers what lies under it: seen in the window's
// picture on the clipboard.
TEST_F(FigureView, TheFigureIsDrawnOverTheGridInCopyMode) {
  frame->view->logicalFunction = wxNO_OP;
  choose(frame, trevalo::CopyToClipboardCommand);
  ASSERT_TRUE(wxTheClipboard->Open());
  wxBitmapDataObject picture;
  ASSERT_TRUE(wxTheClipboard->GetData(picture));
  wxTheClipboard->Close();
  const wxImage image = picture.GetBitmap().ConvertToImage();
  const wxPoint centre = probePixel();
  EXPECT_EQ(wxColour(image.GetRed(centre.x, centre.y), image.GetGreen(centre.x, centre.y),
                     image.GetBlue(centre.x, centre.y)),
            *wxBLACK);
}

TEST_F(FigureView, TheHandShowsOverWhatCanBeGrabbed) {
  GeomCoordSys* view = frame->view;
  hover(view, probePixel());
  EXPECT_TRUE(handCursor());
  hover(view, pixelOf(-3, 2) + wxPoint(2, 1));
  EXPECT_TRUE(handCursor()) << "a point of the file";
  hover(view, pixelOf(-4, -3));
  EXPECT_FALSE(handCursor());
  hover(view, pixelOf(2, 1));
  EXPECT_FALSE(handCursor()) << "the follower cannot be grabbed";
}

TEST_F(FigureView, NothingIsGrabbedInAStepThatForbidsDragging) {
  openWithProbes(figureText("Still", {}, 0, "<point id='1' x='0' y='0'/>",
                            "<steps><step allowdrag='false'/><step/></steps>"));
  GeomCoordSys* view = frame->view;
  hover(view, probePixel());
  EXPECT_FALSE(handCursor());
  press(view, probePixel());
  EXPECT_EQ(view->grabbedObject(), nullptr);
  release(view, probePixel());
  click(frame->nextButton);
  hover(view, probePixel());
  EXPECT_TRUE(handCursor()) << "the next step allows it";
}

// Points are hit within twice the tolerance of 2 pixels: 4 pixels on the
// screen, at any zoom.
TEST_F(FigureView, TheGrabToleranceStaysTwoPixelsWhenZoomed) {
  GeomCoordSys* view = frame->view;
  struct Case {
    int pixelsAway;
    bool grabbed;
  };
  const Case cases[] = {{0, true}, {3, true}, {6, false}, {12, false}};
  const geom_obj* real = figure().findObject(1);
  const double width = view->getVisibleXmax() - view->getVisibleXmin();
  for (int zoom = 0; zoom < 3; ++zoom) {
    SCOPED_TRACE(testing::Message() << "zoomed out " << zoom << " times");
    for (const geom_obj* target : {static_cast<const geom_obj*>(probe), real}) {
      SCOPED_TRACE(target == real ? "a point of the file" : "the probe");
      const plotPoint place = target == real ? point(1).getPosition() : plotPoint{probe->x, probe->y};
      for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelsAway);
        const wxPoint at = pixelOf(place.x, place.y) + wxPoint(c.pixelsAway, 0);
        press(view, at);
        EXPECT_EQ(view->grabbedObject() == target, c.grabbed);
        EXPECT_DOUBLE_EQ(probe->lastTolerance, view->toWorldLengthX(2));
        release(view, at);
      }
    }
    // The view's own key still zooms out.
    wxKeyEvent f3(wxEVT_KEY_DOWN);
    f3.m_keyCode = WXK_F3;
    view->GetEventHandler()->ProcessEvent(f3);
  }
  EXPECT_NEAR(view->getVisibleXmax() - view->getVisibleXmin(), 8 * width, 1e-6) << "three zooms out";
}

// A point of a library figure dragged with the mouse: what is built on it
// follows, and the next repaint shows them together.
TEST_F(FigureView, ADraggedPointTakesItsDependantsIntoTheSameRepaint) {
  frame->openFigure(std::string(TREVALO_THEOREMS_DIR) + "thales.xml");
  while (frame->nextButton->IsEnabled()) click(frame->nextButton);
  GeomCoordSys* view = frame->view;
  const geom_point& a = point(1);
  const geom_point& b = point(2);
  const geom_point& centre = point(4);
  const auto& circle = dynamic_cast<const geom_arc&>(*figure().findObject(3));
  std::vector<std::pair<plotPoint, plotPoint>> painted;  // A and O as each paint found them
  view->Bind(coordSysDrawForegroundEvent, [&](platform::DrawCommandEvent& event) {
    painted.emplace_back(a.getPosition(), centre.getPosition());
    event.Skip();
  });
  wxtest::flushEvents();
  const plotPoint before = a.getPosition();
  const wxPoint start = pixelOf(before.x, before.y);
  press(view, start);
  ASSERT_EQ(view->grabbedObject(), &a);
  dragTo(view, start + wxPoint(30, 15));
  dragTo(view, start + wxPoint(60, 30));
  const plotPoint from = view->toWorld(start);
  const plotPoint to = view->toWorld(start + wxPoint(60, 30));
  EXPECT_NEAR(a.getX(), before.x + to.x - from.x, 1e-9);
  EXPECT_NEAR(a.getY(), before.y + to.y - from.y, 1e-9);
  const plotPoint middle{(a.getX() + b.getX()) / 2, (a.getY() + b.getY()) / 2};
  EXPECT_NEAR(centre.getX(), middle.x, 1e-9);
  EXPECT_NEAR(circle.getCentre().x, middle.x, 1e-9);
  EXPECT_NEAR(circle.getRadius(), std::hypot(a.getX() - middle.x, a.getY() - middle.y), 1e-9);
  painted.clear();
  ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return !painted.empty(); }));
  EXPECT_NEAR(painted.back().first.x, a.getX(), 1e-12);
  EXPECT_NEAR(painted.back().second.x, middle.x, 1e-12) << "the centre of AB moved in the same repaint";
  release(view, start + wxPoint(60, 30));
  painted.clear();
  wxtest::flushEvents();
  EXPECT_TRUE(painted.empty()) << "the release asks for no repaint";
}

TEST_F(FigureView, LosingTheMouseEndsTheDrag) {
  GeomCoordSys* view = frame->view;
  press(view, probePixel());
  ASSERT_TRUE(view->HasCapture());
  // What the toolkit does when another program takes the mouse.
  view->GTKReleaseMouseAndNotify();
  EXPECT_EQ(view->grabbedObject(), nullptr);
  dragTo(view, probePixel() + wxPoint(30, 30));
  EXPECT_EQ(probe->x, 1.0);
}

// Whatever replaces the figure's objects or changes its step in the middle of
// a drag drops the grab: the next motion reaches no deleted object (the
// sanitizer build would see it) and moves nothing.
TEST_F(FigureView, NoDragOutlivesItsObjectsOrItsStep) {
  struct Case {
    const char* action;
    bool objectsReplaced;
  };
  const Case cases[] = {{"reset", true}, {"open", true}, {"next", false}, {"previous", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    const std::string action = c.action;
    openWithProbes(figureText("Probes", {}, 2, realPoint));
    if (action == "previous") click(frame->nextButton);
    GeomCoordSys* view = frame->view;
    const wxPoint start = probePixel();
    press(view, start);
    dragTo(view, start + wxPoint(10, 0));
    ASSERT_EQ(view->grabbedObject(), probe);
    const double x = probe->x;
    if (action == "reset") choose(frame, trevalo::ResetFigureCommand);
    if (action == "open") frame->openFigure(files.write("other.xml", figureText("Other", {}, 2)));
    if (action == "next") click(frame->nextButton);
    if (action == "previous") click(frame->previousButton);
    EXPECT_EQ(view->grabbedObject(), nullptr);
    EXPECT_FALSE(view->HasCapture());
    dragTo(view, start + wxPoint(60, 0));
    if (!c.objectsReplaced) {
      EXPECT_EQ(probe->x, x);
    }
    release(view, start + wxPoint(60, 0));
  }
}

}  // namespace
