#pragma once

// What GTK itself made of the windows, for checks that wx's own state cannot
// show: where a widget is really drawn, the room a text field's entry gives
// its text, and the warnings and criticals GLib prints. The toolkit's headers
// are not installed, so the few functions are looked up in the running
// process, where wx has loaded them.

#include <string>
#include <utility>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/textctrl.h>
#include <wx/window.h>

namespace gtkprobe {

// The allocation GTK gave the window's outer widget: where it is drawn, in
// the coordinates its parent window's children share.
wxRect allocation(wxWindow& window);

// The part of a one-line field in which its text is drawn.
wxRect textArea(wxTextCtrl& field);

// The widget with the keyboard focus in `window`'s top-level window, as GTK
// sees it; null for none. wx does not know every one: a choice's focus lies
// in a button of its own.
const void* focusWidget(wxWindow& window);
// Whether that widget is the window's own or lies inside it.
bool holdsFocus(wxWindow& window);

// While alive, every GLib warning and critical of the process, from any log
// domain, is recorded (and still printed).
class WarningRecorder {
 public:
  WarningRecorder();
  ~WarningRecorder();
  WarningRecorder(const WarningRecorder&) = delete;
  WarningRecorder& operator=(const WarningRecorder&) = delete;

  const std::vector<std::string>& messages() const { return messages_; }
  void add(std::string message) { messages_.push_back(std::move(message)); }

 private:
  std::vector<std::string> messages_;
};

}  // namespace gtkprobe
