// The notifications of coordSys. The six event types are made at start-up in
// this order; the two guarded senders drop a notification of their kind that
// a handler would cause while the first is still being handled.

#include "coordsys/coordSysEvents.h"

#include "coordsys/coordSys.h"

wxDEFINE_EVENT(coordSysViewChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(coordSysTraceDoneEvent, wxCommandEvent);
wxDEFINE_EVENT(coordSysDrawBackgroundEvent, platform::DrawCommandEvent);
wxDEFINE_EVENT(coordSysDrawForegroundEvent, platform::DrawCommandEvent);
wxDEFINE_EVENT(coordSysPropertiesChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(coordSysZoomEvent, wxCommandEvent);

void coordSys::sendViewChangedEvent(int code) {
  static bool sending = false;
  if (sending) return;
  sending = true;
  wxCommandEvent event(coordSysViewChangedEvent, GetId());
  event.SetInt(code);
  GetEventHandler()->ProcessEvent(event);
  sending = false;
}

void coordSys::sendTraceDoneEvent(int dataSetId) {
  wxCommandEvent event(coordSysTraceDoneEvent, GetId());
  event.SetInt(dataSetId);
  GetEventHandler()->ProcessEvent(event);
}

void coordSys::sendDrawBackgroundEvent(wxDC* dc) {
  platform::DrawCommandEvent event(coordSysDrawBackgroundEvent, GetId(), dc);
  GetEventHandler()->ProcessEvent(event);
}

void coordSys::sendDrawForegroundEvent(wxDC* dc) {
  platform::DrawCommandEvent event(coordSysDrawForegroundEvent, GetId(), dc);
  GetEventHandler()->ProcessEvent(event);
}

void coordSys::sendPropertiesChangedEvent() {
  wxCommandEvent event(coordSysPropertiesChangedEvent, GetId());
  GetEventHandler()->ProcessEvent(event);
}

void coordSys::sendZoomEvent(const viewRect& view) {
  static bool sending = false;
  if (sending) return;
  sending = true;
  // The payload points to a member, so it outlives the caller's rectangle.
  lastZoomView = view;
  wxCommandEvent event(coordSysZoomEvent, GetId());
  event.SetClientData(&lastZoomView);
  GetEventHandler()->ProcessEvent(event);
  sending = false;
}
