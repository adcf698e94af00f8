#pragma once

// A command event that carries the device context being drawn on, typed,
// for owners that draw into a window's picture from an event handler.

#include <wx/event.h>

class wxDC;

namespace platform {

class DrawCommandEvent : public wxCommandEvent {
 public:
  DrawCommandEvent(wxEventType type, int id, wxDC* dc) : wxCommandEvent(type, id), dc_(dc) {}

  wxDC* GetDC() const { return dc_; }
  wxEvent* Clone() const override { return new DrawCommandEvent(*this); }

 private:
  wxDC* dc_;
};

// The device context of a draw event reached through a plain command-event
// handler; null for an event that carries none.
inline wxDC* drawEventDC(const wxCommandEvent& event) {
  const auto* drawEvent = dynamic_cast<const DrawCommandEvent*>(&event);
  return drawEvent ? drawEvent->GetDC() : nullptr;
}

}  // namespace platform
