// The window-test harness itself: message seam, event-loop helper, assertion
// and modal-dialog guards, shown on a tiny window.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include "platform/gui/messageBox.h"
#include "testing/wxTestSupport.h"

namespace {

// A frame with one button that reports through the message seam.
class GreetingFrame : public wxFrame {
 public:
  GreetingFrame() : wxFrame(nullptr, wxID_ANY, "Greeting") {
    button = new wxButton(this, wxID_OK, "Greet");
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
      // Goes through the message seam, so under a recorder no window opens and answer holds what
      // the recorder returned.
      answer = platform::showMessageBox("Hello there.", "Greeting", wxOK | wxICON_INFORMATION, this);
    }, wxID_OK);
  }
  wxButton* button;
  int answer = 0;
};

// Builds a button event and sends it through the button; as a command event it rises to the parent
// frame, where the Bind for wxID_OK handles it.
void click(wxButton* button) {
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->ProcessWindowEvent(event);
}

TEST(WindowHarness, MessageBoxesGoToTheRecorder) {
  auto* frame = new GreetingFrame;
  frame->Show();
  // A box shown while this recorder is alive is recorded and answered with wxCANCEL instead of
  // opening.
  wxtest::MessageBoxRecorder recorder(wxCANCEL);
  click(frame->button);
  ASSERT_EQ(recorder.messages().size(), 1u);
  EXPECT_EQ(recorder.messages()[0].caption, "Greeting");
  EXPECT_EQ(recorder.messages()[0].text, "Hello there.");
  EXPECT_EQ(recorder.messages()[0].style, wxOK | wxICON_INFORMATION);
  EXPECT_EQ(frame->answer, wxCANCEL);
  frame->Destroy();
  wxtest::flushEvents();
}

TEST(WindowHarness, EventLoopRunsTimersAndDeferredCalls) {
  auto* frame = new GreetingFrame;
  frame->Show();
  wxTimer timer;
  bool fired = false;
  timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { fired = true; });
  timer.StartOnce(30);
  bool called = false;
  frame->CallAfter([&] { called = true; });
  // The timer needs 30 ms and the deferred call needs one pass of the loop; the loop runs until
  // both flags are set or the default time runs out.
  EXPECT_TRUE(wxtest::runEventLoopUntil([&] { return fired && called; }));
  // A condition that never holds gives false once 20 ms have passed, instead of hanging.
  EXPECT_FALSE(wxtest::runEventLoopUntil([] { return false; }, std::chrono::milliseconds(20)));
  frame->Destroy();
  wxtest::flushEvents();
}

TEST(WindowHarness, ToolkitAssertionsFailTheTest) {
  // The toolkit assertion becomes a nonfatal test failure that carries its message.
  EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate"), "deliberate");
}

TEST(WindowHarness, UnexpectedDialogsFailInsteadOfBlocking) {
  // No recorder is active here, so the box fails the test with its caption in the message instead
  // of waiting for a user.
  EXPECT_NONFATAL_FAILURE(platform::showMessageBox("text", "Stray", wxOK), "Stray");
  EXPECT_NONFATAL_FAILURE(
      {
        wxMessageDialog dialog(nullptr, "modal", "Modal");
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
      },
      "Modal");
}

}  // namespace
