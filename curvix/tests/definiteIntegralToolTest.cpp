// The Definite Integral tool as the window shows it: its sum, its bars and
// its row.

#include <vector>

#include "curvix/tests/toolWindowFixture.h"

namespace {

using Labels = std::vector<wxString>;

class DefiniteIntegral : public ToolWindow {
 protected:
  void fill(const wxString& start, const wxString& end, const wxString& intervals, int type) {
    frame->defIntStartText->ChangeValue(start);
    frame->defIntEndText->ChangeValue(end);
    frame->defIntIntervalsText->ChangeValue(intervals);
    frame->defIntTypeBox->SetSelection(type);
  }
};

// The sums, bars and refusals are tested on the session; the window shows
// the sum and the bars at once, even when drawing slowly.
TEST_F(DefiniteIntegral, TheSumIsShownAndItsBarsAppearAtOnce) {
  plot("y = x");
  fill("0", "1", "4", 0);
  frame->drawSlowly = true;
  click(frame->defIntIntegralButton);
  frame->drawSlowly = false;
  EXPECT_TRUE(messages.messages().empty());
  EXPECT_EQ(frame->defIntResult->GetLabel(), "Integral = 0.375");
  ASSERT_EQ(rowLabels(*frame), (Labels{"Def Integral (y = x)", "y = x"}));
  EXPECT_FALSE(frame->graphView->isTracing());
  EXPECT_EQ(curveOfRow(0)->getPointCount(), 4);
  EXPECT_EQ(frame->displayedList->GetItemTextColour(0), curveOfRow(0)->penColour);
}

}  // namespace
