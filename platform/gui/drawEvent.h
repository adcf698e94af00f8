#pragma once

// A command event that carries the device context being drawn on, typed,
// for owners that draw into a window's picture from an event handler.

#include <functional>
#include <utility>

#include <wx/event.h>

class wxDC;

namespace platform {

class DrawCommandEvent : public wxCommandEvent {
 public:
  DrawCommandEvent(wxEventType type, int id, wxDC* dc) : wxCommandEvent(type, id), dc_(dc) {}
  // The device context is made ready only when a handler asks for it: a
  // sender can then skip preparing a picture that nobody draws on.
  DrawCommandEvent(wxEventType type, int id, std::function<wxDC*()> prepare)
      : wxCommandEvent(type, id), prepare_(std::move(prepare)) {}

  wxDC* GetDC() const {
    if (prepare_) {
      dc_ = prepare_();
      prepare_ = nullptr;
    }
    return dc_;
  }
  wxEvent* Clone() const override { return new DrawCommandEvent(*this); }

 private:
  mutable wxDC* dc_ = nullptr;
  mutable std::function<wxDC*()> prepare_;
};

// The device context of a draw event reached through a plain command-event
// handler; null for an event that carries none.
inline wxDC* drawEventDC(const wxCommandEvent& event) {
  const auto* drawEvent = dynamic_cast<const DrawCommandEvent*>(&event);
  return drawEvent ? drawEvent->GetDC() : nullptr;
}

}  // namespace platform
