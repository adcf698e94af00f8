// GoogleTest main for tests of real windows: starts the toolkit on the display
// (Xvfb in the test script), makes every toolkit assertion a test failure and
// makes sure no modal dialog can block the run.

#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include "platform/gui/messageBox.h"

namespace {

class WxTestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

void failOnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message) {
  const std::string where = file.utf8_string();
  ADD_FAILURE_AT(where.c_str(), line) << "toolkit assertion failed in " << function.utf8_string() << ": "
                                      << condition.utf8_string() << " " << message.utf8_string();
}

// A modal dialog would wait for a user who is not there.
class RefuseModalDialogs : public wxModalDialogHook {
 protected:
  int Enter(wxDialog* dialog) override {
    ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_string() << "\"";
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

int failUnexpectedMessageBox(const wxString& text, const wxString& caption, long, wxWindow*) {
  ADD_FAILURE() << "unexpected message box \"" << caption.utf8_string() << "\": " << text.utf8_string();
  return wxCANCEL;
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // The toolkit takes ownership of the instance; the app macros would also
  // declare an accessor that nothing here calls.
  wxApp::SetInstance(new WxTestApp);
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "cannot start the toolkit: is a display (DISPLAY, Xvfb) available?\n");
    return 1;
  }
  wxSetAssertHandler(failOnAssert);
  delete wxLog::SetActiveTarget(new wxLogStderr);
  platform::setMessageBoxHandler(failUnexpectedMessageBox);
  RefuseModalDialogs refuseModalDialogs;
  refuseModalDialogs.Register();

  int result = 1;
  if (wxTheApp->CallOnInit()) {
    wxEventLoop loop;
    wxEventLoopActivator activator(&loop);
    result = RUN_ALL_TESTS();
  }
  wxTheApp->OnExit();
  refuseModalDialogs.Unregister();
  wxEntryCleanup();
  return result;
}
