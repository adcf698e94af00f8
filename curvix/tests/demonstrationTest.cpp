// The demonstration file the launcher opens: it loads, and every one of its
// equations plots. The run ends with a picture of the window with some of
// them plotted, for a person to look at; grabbing the screen stops this
// toolkit from repainting the program's windows, so it comes last, in a
// program of its own.

#include "curvix/commandIds.h"
#include "curvix/tests/mainWindowFixture.h"

namespace {

class Demonstration : public testing::Test {
 protected:
  ~Demonstration() override { closeMainWindow(frame); }

  wxtest::AngleModeGuard radians{0};
  GraphFrame* frame = openMainWindow(CURVIX_DEMODATA_DIR "/231.xml");
};

TEST_F(Demonstration, LoadsWithItsToolViewAndInstructions) {
  EXPECT_TRUE(frame->fileMode);
  EXPECT_EQ(frame->expressionBox->GetCount(), 12u);
  EXPECT_EQ(frame->expressionBox->GetValue(), "y = (x^3 - 12x)/8");
  EXPECT_EQ(frame->shownToolSizer, frame->toolSizers[4]) << "the Tangent tool";
  EXPECT_TRUE(frame->toolBar->GetToolState(curvix::TangentTool));
  EXPECT_EQ(frame->graphView->getXmin(), -8);
  EXPECT_EQ(frame->graphView->getXmax(), 8);
  EXPECT_EQ(frame->graphView->getYmin(), -6);
  EXPECT_EQ(frame->graphView->getYmax(), 6);
  EXPECT_TRUE(frame->instructionsText->IsShown());
  EXPECT_TRUE(frame->drawSlowly);
  EXPECT_EQ(frame->animationMethod, 0);
  EXPECT_EQ(frame->defIntEndText->GetValue(), "3.142");
  EXPECT_TRUE(frame->autoOptionsCheck->GetValue());
}

// Each entry gets its row on top, the last one after its base's row; the
// tools each have a function to offer.
TEST_F(Demonstration, EveryEntryPlotsWithoutAMessage) {
  frame->drawSlowly = false;
  wxtest::MessageBoxRecorder recorder;
  for (unsigned entry = 0; entry < frame->expressionBox->GetCount(); ++entry) {
    const wxString text = frame->expressionBox->GetString(entry);
    plotEntry(*frame, entry);
    ASSERT_GT(frame->displayedList->GetItemCount(), 0);
    EXPECT_TRUE(frame->displayedList->GetItemText(0).StartsWith(text)) << text;
  }
  EXPECT_TRUE(recorder.messages().empty());
  EXPECT_EQ(frame->displayedList->GetItemCount(), 13) << "twelve entries and one base";
  for (wxChoice* choice : frame->functionChoices()) EXPECT_GT(choice->GetCount(), 0u) << choice->GetName();
  EXPECT_EQ(frame->findRow("y = sqrt(x) {x>0}"), 9);
  EXPECT_EQ(frame->findRow("x = y^2 - 4 {-2.5<y<2.5}"), 7);
  EXPECT_EQ(frame->findRow("r = 2 + 2cos(t) {0<t<2pi}"), 5);
  EXPECT_TRUE(frame->graphView->animating) << "the last entry's slide";
}

class DemonstrationPicture : public Demonstration {};

TEST_F(DemonstrationPicture, WritesAPictureOfTheWindow) {
  frame->drawSlowly = false;
  for (unsigned entry : {0u, 1u, 2u, 6u, 9u}) plotEntry(*frame, entry);
  writeWindowPicture(*frame, CURVIX_PICTURE_DIR, "curvix-main-window.png");
}

}  // namespace
