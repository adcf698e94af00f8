// The view, mode and zoom commands as the window carries them out: the angle
// mode's effect on curves and markers, the zoom history and the rectangle
// zoom.

#include <cmath>
#include <numbers>
#include <utility>

#include "curvix/commandIds.h"
#include "curvix/tests/mainWindowFixture.h"

namespace {

using ViewCommands = QuickWindow;

// Which rows a view or mode change computes again, and what each then holds,
// is tested on the session; the window's mode commands switch the mode the
// curves are sampled in and take the graph's markers away.
TEST_F(ViewCommands, DegreeModeTakesXInDegreesAndRemovesTheMarkers) {
  plot("y = sin(x)");
  markedPoint marker;
  const int markerId = frame->graphView->addMarkedPoint(marker);
  choose(14);
  EXPECT_EQ(angleMode, 1);
  const plotPoint last = curveOfRow(0)->runs.back().back();
  EXPECT_NEAR(last.x, 5, 1e-9);
  EXPECT_NEAR(last.y, std::sin(5 * std::numbers::pi / 180), 1e-9);
  EXPECT_FALSE(frame->graphView->removeMarkedPoint(markerId));
  choose(13);
  EXPECT_EQ(angleMode, 0);
  EXPECT_NEAR(curveOfRow(0)->runs.back().back().y, std::sin(5.0), 1e-9);
}

TEST_F(ViewCommands, ZoomOutGoesBackThroughTheHistoryUntilPropertiesOrDefaultZoomEndIt) {
  coordSys& view = *frame->graphView;
  const auto xRange = [&view] { return std::make_pair(view.getView().xmin, view.getView().xmax); };
  const std::pair<double, double> start = xRange();
  view.setView(-2, 2, -2, 2);
  view.setView(-1, 1, -1, 1);
  choose(19);
  EXPECT_EQ(xRange(), std::make_pair(-2.0, 2.0)) << "the previous view";

  view.sendPropertiesChangedEvent();
  choose(19);
  EXPECT_EQ(xRange(), std::make_pair(-4.0, 4.0)) << "no history: twice the range";

  view.setView(-1, 1, -1, 1);
  choose(20);
  EXPECT_EQ(xRange(), start);
  choose(19);
  EXPECT_EQ(xRange(), std::make_pair(2 * start.first, 2 * start.second)) << "default zoom empties the history";
}

TEST_F(ViewCommands, ZoomToRectangleWaitsForTheMouse) {
  choose(curvix::IntegrateTool);  // it writes every click it gets into its fields
  choose(18);
  EXPECT_TRUE(frame->graphView->isZoomBoxMode());
  wxMouseEvent release(wxEVT_LEFT_UP);
  release.SetPosition(wxPoint(frame->graphView->toPixelX(2), frame->graphView->toPixelY(3)));
  frame->graphView->ProcessWindowEvent(release);
  EXPECT_EQ(frame->initialXText->GetValue(), "0") << "the click that ends a rectangle zoom is no tool's";
}

}  // namespace
