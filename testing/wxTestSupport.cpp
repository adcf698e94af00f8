/*
 * Runs the active event loop for tests, and swaps in handlers that record message boxes and file
 * selectors or script modal dialogs. Each handler object saves the handler it replaces and puts it
 * back when destroyed, so nested objects must be destroyed in reverse order.
 */
#include "testing/wxTestSupport.h"

#include <utility>

#include <wx/app.h>
#include <wx/defs.h>
#include <wx/evtloop.h>

namespace wxtest {

bool runEventLoopUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  // The condition is checked before any dispatching, so one already true returns true at once,
  // even with a zero timeout.
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    wxTheApp->ProcessPendingEvents();
    if (loop->Pending())
      loop->Dispatch();
    else
      loop->DispatchTimeout(5);
    loop->ProcessIdle();
  }
  return true;
}

void flushEvents() {
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  // The cap of 100 rounds stops idle handlers that keep asking for more from hanging the test.
  for (int round = 0; round < 100; ++round) {
    wxTheApp->ProcessPendingEvents();
    bool busy = false;
    while (loop->Pending()) {
      loop->Dispatch();
      busy = true;
    }
    // Another round runs while idle processing wants more or it queued new pending events.
    busy = loop->ProcessIdle() || busy || wxTheApp->HasPendingEvents();
    if (!busy) return;
  }
}

MessageBoxRecorder::MessageBoxRecorder(int answer) : answer_(answer) {
  previous_ = platform::setMessageBoxHandler(
      [this](const wxString& text, const wxString& caption, long style, wxWindow* parent) {
        messages_.push_back({caption, text, style, parent});
        return answer_;
      });
}

MessageBoxRecorder::~MessageBoxRecorder() { platform::setMessageBoxHandler(previous_); }

ModalDialogScript::ModalDialogScript(platform::ModalDialogHandler script) {
  previous_ = platform::setModalDialogHandler([this, script = std::move(script)](wxDialog& dialog) {
    // Counts every dialog shown, including dialogs the script declines.
    ++runs_;
    return script(dialog);
  });
}

ModalDialogScript::~ModalDialogScript() { platform::setModalDialogHandler(previous_); }

FileSelectorRecorder::FileSelectorRecorder(const wxString& answer) : answer_(answer) {
  previous_ = platform::setFileSelectorHandler(
      [this](const wxString& message, const wxString& wildcard, int flags, wxWindow*) {
        requests_.push_back({message, wildcard, flags});
        return answer_;
      });
}

FileSelectorRecorder::~FileSelectorRecorder() { platform::setFileSelectorHandler(previous_); }

}  // namespace wxtest
