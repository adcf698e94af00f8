#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include <wx/string.h>

#include "platform/gui/messageBox.h"

namespace wxtest {

// Runs the toolkit's event loop (timers, deferred calls, idle handling) until
// `condition` holds; false when `timeout` passed first.
bool runEventLoopUntil(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Processes what is pending now (deferred calls, queued and idle events).
void flushEvents();

// While alive, every message box of the programs is recorded instead of shown
// and answered with `answer`.
class MessageBoxRecorder {
 public:
  struct Message {
    wxString caption;
    wxString text;
    long style;
    wxWindow* parent;
  };

  explicit MessageBoxRecorder(int answer = wxOK);
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  void setAnswer(int answer) { answer_ = answer; }
  const std::vector<Message>& messages() const { return messages_; }
  void clear() { messages_.clear(); }

 private:
  int answer_;
  std::vector<Message> messages_;
  platform::MessageBoxHandler previous_;
};

}  // namespace wxtest
