// The notifications of coordSys. The six event types are made at start-up in
// this order. A view-changed or zoom notification that a handler causes while
// one of its kind is being handled is not nested: it is sent once after that
// handler returns, and one caused during that second sending is dropped.

#include "coordsys/coordSysEvents.h"

#include "coordsys/coordSys.h"

wxDEFINE_EVENT(coordSysViewChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(coordSysTraceDoneEvent, wxCommandEvent);
wxDEFINE_EVENT(coordSysDrawBackgroundEvent, platform::DrawCommandEvent);
wxDEFINE_EVENT(coordSysDrawForegroundEvent, platform::DrawCommandEvent);
wxDEFINE_EVENT(coordSysPropertiesChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(coordSysZoomEvent, wxCommandEvent);

void coordSys::sendViewChangedEvent(int code) {
  if (sendingViewChanged) {
    viewChangedPending = true;
    pendingViewChangedCode = code;
    return;
  }
  sendingViewChanged = true;
  viewChangedPending = false;
  wxCommandEvent event(coordSysViewChangedEvent, GetId());
  event.SetInt(code);
  GetEventHandler()->ProcessEvent(event);
  // Once only: a handler that changes the view on every notification would
  // otherwise never let the window return.
  if (viewChangedPending) {
    viewChangedPending = false;
    wxCommandEvent again(coordSysViewChangedEvent, GetId());
    again.SetInt(pendingViewChangedCode);
    GetEventHandler()->ProcessEvent(again);
    viewChangedPending = false;
  }
  sendingViewChanged = false;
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
  if (sendingZoom) {
    zoomPending = true;
    pendingZoomView = view;
    return;
  }
  sendingZoom = true;
  zoomPending = false;
  // The payload points to a member, so it outlives the caller's rectangle.
  lastZoomView = view;
  wxCommandEvent event(coordSysZoomEvent, GetId());
  event.SetClientData(&lastZoomView);
  GetEventHandler()->ProcessEvent(event);
  if (zoomPending) {
    zoomPending = false;
    lastZoomView = pendingZoomView;
    wxCommandEvent again(coordSysZoomEvent, GetId());
    again.SetClientData(&lastZoomView);
    GetEventHandler()->ProcessEvent(again);
    zoomPending = false;
  }
  sendingZoom = false;
}
