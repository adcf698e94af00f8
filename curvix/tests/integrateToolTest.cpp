// The Integrate tool: solution curves from the view's options or the typed
// ones, through a typed or clicked initial point.

#include <algorithm>
#include <cmath>
#include <vector>

#include "curvix/tests/toolWindowFixture.h"

namespace {

using curvix::GraphListItem;
using Labels = std::vector<wxString>;

std::pair<double, double> xExtent(const dataSet& curve) {
  double low = 1e300, high = -1e300;
  for (const polyline& run : curve.runs) {
    for (const plotPoint& p : run) {
      low = std::min(low, p.x);
      high = std::max(high, p.x);
    }
  }
  return {low, high};
}

class Integrate : public ToolWindow {
 protected:
  void automaticOptions(bool on) {
    frame->autoOptionsCheck->SetValue(on);
    wxCommandEvent event(wxEVT_CHECKBOX, frame->autoOptionsCheck->GetId());
    event.SetInt(on ? 1 : 0);
    frame->autoOptionsCheck->ProcessWindowEvent(event);
  }
  void integrateFrom(const wxString& x, const wxString& y) {
    frame->initialXText->ChangeValue(x);
    frame->initialYText->ChangeValue(y);
    click(frame->integrateButton);
  }
};

// With automatic options the curve reaches one view width to either side of
// its initial point, and is integrated again for every new view.
TEST_F(Integrate, AutomaticCurvesSpanTheViewAndFollowIt) {
  plot("y = x^2");
  integrateFrom("1", "0");
  EXPECT_TRUE(messages.messages().empty());
  ASSERT_EQ(rowLabels(*frame), (Labels{"Integral (y = x^2)", "y = x^2"}));
  const GraphListItem row = *frame->recordOfRow(0);
  EXPECT_EQ(row.plotType, plotTypeCode(PlotType::PlotSolutionCurve));
  EXPECT_TRUE(row.automatic);
  EXPECT_EQ(row.x0, 1);
  EXPECT_EQ(row.y0, 0);
  EXPECT_EQ(frame->displayedList->GetItemTextColour(0), curveOfRow(0)->penColour);
  const GraphCoordSys& view = *frame->graphView;
  const double width = view.getVisibleXmax() - view.getVisibleXmin();
  EXPECT_NEAR(xExtent(*curveOfRow(0)).first, 1 - width, 1e-6);
  EXPECT_NEAR(xExtent(*curveOfRow(0)).second, 1 + width, 1e-6);
  for (const polyline& run : curveOfRow(0)->runs) {
    for (const plotPoint& p : run) EXPECT_NEAR(p.y, (p.x * p.x * p.x - 1) / 3, 1e-3) << p.x;
  }

  choose(curvix::ZoomOutCommand);
  EXPECT_NEAR(xExtent(*curveOfRow(0)).second, 1 + 2 * width, 1e-6);
}

TEST_F(Integrate, ManualCurvesTakeTheTypedOptionsAndKeepTheirExtent) {
  plot("dy/dx = -y");
  automaticOptions(false);
  frame->stepSizeText->ChangeValue("0.1");
  frame->stepsText->ChangeValue(" 10");
  frame->methodBox->SetSelection(0);
  integrateFrom("0", "1");
  EXPECT_TRUE(messages.messages().empty());
  ASSERT_EQ(rowLabels(*frame)[0], "Integral (dy/dx = -y)");
  EXPECT_FALSE(frame->recordOfRow(0)->automatic);
  EXPECT_NEAR(xExtent(*curveOfRow(0)).first, -1, 1e-9);
  EXPECT_NEAR(xExtent(*curveOfRow(0)).second, 1, 1e-9);
  for (const polyline& run : curveOfRow(0)->runs) {
    for (const plotPoint& p : run) EXPECT_NEAR(p.y, std::exp(-p.x), 1e-5);
  }
  choose(curvix::ZoomOutCommand);
  EXPECT_NEAR(xExtent(*curveOfRow(0)).second, 1, 1e-9);
}

// Only y = f(x) and dy/dx = f(x, y) are offered, and a point outside the
// function's domain gives no curve.
TEST_F(Integrate, APointWithoutACurveAddsNothing) {
  plot("y = sqrt(x)", "0");
  integrateFrom("-1", "0");
  EXPECT_EQ(frame->displayedList->GetItemCount(), 1);
  EXPECT_TRUE(messages.messages().empty());
  plot("x = y^2");
  EXPECT_EQ(frame->integrateChoice->GetCount(), 1u);
}

// A view narrower than a pixel has no step: no curve comes, and the curves
// there are stay as they were while the view has no width.
TEST_F(Integrate, AViewWithoutWidthIntegratesNothing) {
  plot("y = x");
  integrateFrom("0", "0");
  const std::vector<polyline> before = curveOfRow(0)->runs;
  frame->graphView->SetSize(wxSize(0, frame->graphView->GetSize().y));
  if (frame->graphView->GetClientSize().x > 0) GTEST_SKIP() << "the toolkit keeps the view at least a pixel wide";
  integrateFrom("1", "1");
  EXPECT_EQ(frame->displayedList->GetItemCount(), 2);
  frame->graphView->sendViewChangedEvent(-1);
  EXPECT_EQ(curveOfRow(0)->runs, before);
}

}  // namespace
