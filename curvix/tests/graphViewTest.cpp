// The graph view: the mouse in graph units, the slide animation, and what a
// resize, a view change or closing the window do to a trace or a slide.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "curvix/commandIds.h"
#include "curvix/tests/mainWindowFixture.h"
#include "platform/numberText.h"

namespace {

using Tick = curvix::SlideState::Tick;

const wxColour slideRed(255, 0, 0);

class GraphView : public QuickWindow {
 protected:
  GraphCoordSys& view() { return *frame->graphView; }

  // One tick of the slide timer, as the event loop would deliver it.
  void tick() {
    wxTimerEvent event(view().slideTimer);
    view().ProcessWindowEvent(event);
  }

  // Pixels of `colour` in the frame the view shows while sliding.
  int shownPixelsOf(const wxColour& colour) {
    wxMemoryDC& dc = *view().compositeDC;
    wxBitmap bitmap = dc.GetSelectedBitmap();
    dc.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    dc.SelectObject(bitmap);
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
      for (int x = 0; x < image.GetWidth(); ++x) {
        count += image.GetRed(x, y) == colour.Red() && image.GetGreen(x, y) == colour.Green() &&
                 image.GetBlue(x, y) == colour.Blue();
      }
    }
    return count;
  }

  // Makes the view `extra` pixels wider, through the window's layout.
  void widenBy(int extra) {
    const int width = view().GetSize().x;
    frame->SetSize(frame->GetSize() + wxSize(extra, 0));
    ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return view().GetSize().x == width + extra; }));
  }
};

TEST_F(GraphView, ACopySlidesFortyNineFramesThenTheViewShowsAlone) {
  plot("x = 1");  // a vertical line, in blue
  view().animateCurve(frame->recordOfRow(0)->dataSetId, slideRed, 2, 0, false);
  ASSERT_TRUE(view().animating);
  EXPECT_TRUE(view().slideTimer.IsRunning());
  EXPECT_EQ(view().slide.stepX * 50, view().toPixelX(2) - view().toPixelX(0));
  EXPECT_GT(shownPixelsOf(slideRed), 0) << "the copy, in the slide's colour";
  for (int i = 0; i < 48; ++i) tick();
  EXPECT_GT(shownPixelsOf(slideRed), 0);
  EXPECT_EQ(view().slide.copyX(), static_cast<int>(view().slide.stepX * 49));
  tick();
  EXPECT_EQ(shownPixelsOf(slideRed), 0) << "the last frame shows the view alone";
  EXPECT_TRUE(view().animating);
  tick();
  EXPECT_FALSE(view().animating);
  EXPECT_FALSE(view().slideTimer.IsRunning());
  EXPECT_EQ(curveOfRow(0)->penColour, wxColour(0, 0, 255)) << "the curve keeps its own colour";
}

TEST_F(GraphView, NoSlideStartsForAMissingCurveOrAVectorBeyondThePixels) {
  plot("y = x");
  const int id = frame->recordOfRow(0)->dataSetId;
  const struct {
    const char* what;
    int id;
    double x, y;
  } cases[] = {
      {"a data set that is not there", id + 100, 1, 1},
      {"a vector of no finite length", id, std::numeric_limits<double>::infinity(), 0},
      {"a vector far beyond the int range in pixels", id, 0, 1e300},
  };
  for (const auto& c : cases) {
    view().animateCurve(c.id, slideRed, c.x, c.y, true);
    EXPECT_FALSE(view().animating) << c.what;
    EXPECT_FALSE(view().slideTimer.IsRunning()) << c.what;
  }
}

TEST_F(GraphView, CommandsAndResizesEndASlideAtOnce) {
  plot("y = x");
  const int id = frame->recordOfRow(0)->dataSetId;
  const std::pair<const char*, std::function<void()>> enders[] = {
      {"stopAnimation", [this] { view().stopAnimation(); }},
      {"Plot", [this] { plot("y = 2x"); }},
      {"Zoom out", [this] { choose(19); }},
      {"Remove", [this] { click(frame->removeButton); }},
      {"a resize", [this] { widenBy(40); }},
  };
  for (const auto& [what, end] : enders) {
    view().animateCurve(id, slideRed, 1, 1, true);
    ASSERT_TRUE(view().animating) << what;
    end();
    EXPECT_FALSE(view().animating) << what;
    EXPECT_FALSE(view().slideTimer.IsRunning()) << what;
  }
}

TEST_F(GraphView, TheMouseReachesTheFrameInGraphUnits) {
  const int px = view().toPixelX(1.5);
  const int py = view().toPixelY(-0.25);
  wxMouseEvent motion(wxEVT_MOTION);
  motion.SetPosition(wxPoint(px, py));
  view().ProcessWindowEvent(motion);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0),
            platform::formatGeneral(view().toWorldX(px), 5) + ", " + platform::formatGeneral(view().toWorldY(py), 5));

  // The Integrate tool writes every click into its fields.
  choose(curvix::IntegrateTool);
  wxMouseEvent release(wxEVT_LEFT_UP);
  release.SetPosition(wxPoint(px, py));
  view().ProcessWindowEvent(release);
  EXPECT_EQ(frame->initialXText->GetValue(), platform::formatGeneral(view().toWorldX(px), 4));
  EXPECT_EQ(frame->initialYText->GetValue(), platform::formatGeneral(view().toWorldY(py), 4));
}

// A resize that ends a trace serves the waiting slide only on the new
// canvases, at the new scale.
TEST_F(MainWindow, AResizeStartsAWaitingSlideOnlyOnceTheViewFitsItsNewSize) {
  GraphCoordSys& view = *frame->graphView;
  view.drawingTime = 100000;  // a trace that outlasts the test
  plot("y = x");
  ASSERT_TRUE(view.isTracing());
  frame->pendingAnimationId = frame->recordOfRow(0)->dataSetId;
  frame->pendingX = 3;
  frame->pendingY = 0;
  frame->pendingMoveBase = false;

  const int width = view.GetSize().x;
  frame->SetSize(frame->GetSize() + wxSize(200, 0));
  ASSERT_TRUE(wxtest::runEventLoopUntil([&] { return view.animating; }, std::chrono::seconds(3)));
  wxtest::flushEvents();
  EXPECT_EQ(view.GetSize().x, width + 200);
  EXPECT_EQ(view.bufferWidth, width + 200) << "the slide runs on the new canvases";
  EXPECT_EQ(view.compositeDC->GetSelectedBitmap().GetWidth(), width + 200);
  EXPECT_EQ(view.slide.stepX * 50, view.toPixelX(3) - view.toPixelX(0)) << "at the new scale";
  EXPECT_TRUE(view.animating);
}

// A mode switch samples every row again while a trace draws one of them:
// the trace ends or goes on over the new points, never past them.
TEST_F(MainWindow, AViewChangeDuringATraceIsSafe) {
  GraphCoordSys& view = *frame->graphView;
  view.drawingTime = 100000;
  plot("y = sin(x)");
  plot("y = x^2");
  ASSERT_TRUE(view.isTracing());
  wxtest::runEventLoopUntil([] { return false; }, std::chrono::milliseconds(120));
  choose(14);
  wxtest::runEventLoopUntil([] { return false; }, std::chrono::milliseconds(120));
  choose(19);
  EXPECT_FALSE(view.isTracing()) << "a zoom ends the trace";
  wxtest::flushEvents();
}

// Zoom out ends the base's trace first: the waiting curve is traced anew,
// and the zoom then ends that trace too, which starts the slide.
TEST_F(MainWindow, ZoomOutMovesAWaitingChainOn) {
  GraphCoordSys& view = *frame->graphView;
  view.drawingTime = 100000;
  plot("y = x");
  plot("y = x + 1");
  frame->pendingCurveId = frame->recordOfRow(0)->dataSetId;
  frame->pendingAnimationId = frame->recordOfRow(0)->dataSetId;
  frame->pendingX = 1;
  choose(19);
  EXPECT_EQ(frame->pendingCurveId, 0);
  EXPECT_EQ(frame->pendingAnimationId, 0);
  EXPECT_EQ(view.getView().xmax, 10);
  EXPECT_FALSE(view.animating) << "the view change ended the slide of the old view";
}

TEST_F(MainWindow, ClosingDuringATraceAndASlideDrawsNothingMore) {
  GraphCoordSys& view = *frame->graphView;
  view.drawingTime = 100000;
  plot("y = x");
  view.animateCurve(frame->recordOfRow(0)->dataSetId, slideRed, 1, 1, true);
  plot("y = 2x");
  view.animateCurve(frame->recordOfRow(0)->dataSetId, slideRed, 1, 1, true);
  ASSERT_TRUE(view.isTracing());
  frame->pendingCurveId = frame->recordOfRow(1)->dataSetId;
  choose(wxID_EXIT);
  EXPECT_FALSE(view.animating);
  EXPECT_FALSE(view.slideTimer.IsRunning());
  EXPECT_FALSE(view.isTracing());
  EXPECT_EQ(frame->listRecords.size(), 0u);
  EXPECT_TRUE(wxPendingDelete.Member(frame));
}

}  // namespace
