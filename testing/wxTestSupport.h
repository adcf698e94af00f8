#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include <wx/image.h>
#include <wx/string.h>
#include <wx/toplevel.h>

#include "platform/gui/fileSelector.h"
#include "platform/gui/messageBox.h"
#include "platform/gui/modalDialog.h"

namespace wxtest {

// Runs the toolkit's event loop (timers, deferred calls, idle handling) until
// `condition` holds; false when `timeout` passed first.
bool runEventLoopUntil(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Processes what is pending now (deferred calls, queued and idle events).
void flushEvents();

// Writes a picture of a top-level window, menus and tool bar included, as a
// PNG file for a person to look at; false when it could not be drawn or
// written. The window is drawn offscreen, so other windows on the display
// never show in it.
bool saveWindowPicture(wxTopLevelWindow& window, const wxString& path);

// What the window's own paint shows in its client area, drawn offscreen like
// saveWindowPicture; an invalid image when it could not be drawn.
wxImage drawnClientImage(wxWindow& window);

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

// While alive, every dialog that the programs run modally is handed to
// `script` in place of a user; its answer is the dialog's result. The script
// ends the dialog by its own handlers (a button clicked, a row chosen) and
// returns dialog.GetReturnCode(), or returns a code of its own.
class ModalDialogScript {
 public:
  explicit ModalDialogScript(platform::ModalDialogHandler script);
  ~ModalDialogScript();
  ModalDialogScript(const ModalDialogScript&) = delete;
  ModalDialogScript& operator=(const ModalDialogScript&) = delete;

  int runs() const { return runs_; }

 private:
  int runs_ = 0;
  platform::ModalDialogHandler previous_;
};

// While alive, every file selector is recorded instead of shown and answered
// with `answer` (empty: the user cancelled).
class FileSelectorRecorder {
 public:
  struct Request {
    wxString message;
    wxString wildcard;
    int flags;
  };

  explicit FileSelectorRecorder(const wxString& answer = wxString());
  ~FileSelectorRecorder();
  FileSelectorRecorder(const FileSelectorRecorder&) = delete;
  FileSelectorRecorder& operator=(const FileSelectorRecorder&) = delete;

  const std::vector<Request>& requests() const { return requests_; }

 private:
  wxString answer_;
  std::vector<Request> requests_;
  platform::FileSelectorHandler previous_;
};

}  // namespace wxtest
