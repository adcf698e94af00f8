#pragma once

// Trevalo's windows made as the program makes them, and the events that a
// user's clicks, keys and mouse moves send them.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/listbox.h>
#include <wx/menu.h>

#include "testing/wxTestSupport.h"
#include "trevalo/geomFrame.h"

namespace trevalo::test {

// While alive, the program's command line is `arguments` (the program's own
// name first).
class CommandLine {
 public:
  explicit CommandLine(std::vector<std::string> arguments) {
    for (const wxString& a : wxTheApp->argv.GetArguments()) saved.push_back(a.utf8_string());
    set(std::move(arguments));
  }
  ~CommandLine() { set(saved); }
  CommandLine(const CommandLine&) = delete;
  CommandLine& operator=(const CommandLine&) = delete;

 private:
  static void set(std::vector<std::string> arguments) {
    std::vector<char*> pointers;
    for (std::string& a : arguments) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    wxTheApp->argc = static_cast<int>(arguments.size());
    wxTheApp->argv.Init(wxTheApp->argc, pointers.data());
  }
  std::vector<std::string> saved;
};

// The main window as start-up makes it with these arguments, shown and laid
// out, its browser pointed at `folders`.
inline GeomFrame* openMainFrame(const std::vector<std::string>& arguments = {}) {
  std::vector<std::string> commandLine = {"trevalo"};
  commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
  const CommandLine line(commandLine);
  auto* frame = new GeomFrame(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE);
  frame->Show();
  wxtest::runEventLoopUntil([frame] { return frame->view->GetClientSize().x > 0; });
  return frame;
}

inline void destroy(wxWindow* window) {
  if (!wxPendingDelete.Member(window)) window->Destroy();
  wxtest::flushEvents();
}

inline void click(wxButton* button) {
  wxCommandEvent event(wxEVT_BUTTON, button->GetId());
  event.SetEventObject(button);
  button->ProcessWindowEvent(event);
}

// A menu item chosen: a check item changes its tick first.
inline void choose(GeomFrame* frame, int id) {
  wxMenu* menu = nullptr;
  wxMenuItem* item = frame->menuBar->FindItem(id, &menu);
  ASSERT_NE(item, nullptr) << "menu item " << id;
  if (item->IsCheck()) item->Check(!item->IsChecked());
  menu->SendEvent(id, item->IsCheckable() ? item->IsChecked() : -1);
}

// A row of a list box clicked, or double-clicked.
inline void selectRow(wxListBox* list, int row, wxEventType type = wxEVT_LISTBOX) {
  list->SetSelection(row);
  wxCommandEvent event(type, list->GetId());
  event.SetEventObject(list);
  event.SetInt(row);
  event.SetString(list->GetString(static_cast<unsigned>(row)));
  list->ProcessWindowEvent(event);
}

inline std::vector<std::string> rows(const wxListBox* list) {
  std::vector<std::string> texts;
  for (unsigned i = 0; i < list->GetCount(); ++i) texts.push_back(list->GetString(i).utf8_string());
  return texts;
}

// Mouse events at a pixel of a window, as the toolkit sends them.
inline void mouse(wxWindow* window, wxEventType type, wxPoint at, bool leftDown) {
  wxMouseEvent event(type);
  event.SetEventObject(window);
  event.SetId(window->GetId());
  event.SetPosition(at);
  event.SetLeftDown(leftDown);
  window->GetEventHandler()->ProcessEvent(event);
}

inline void press(wxWindow* window, wxPoint at) { mouse(window, wxEVT_LEFT_DOWN, at, true); }
inline void dragTo(wxWindow* window, wxPoint at) { mouse(window, wxEVT_MOTION, at, true); }
inline void hover(wxWindow* window, wxPoint at) { mouse(window, wxEVT_MOTION, at, false); }
inline void release(wxWindow* window, wxPoint at) { mouse(window, wxEVT_LEFT_UP, at, false); }

}  // namespace trevalo::test
