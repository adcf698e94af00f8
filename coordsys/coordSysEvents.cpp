// The notifications of coordSys. The six event types are made at start-up in
// this order. A view-changed or zoom notification that a handler causes while
// one of its kind is being handled is not nested (see reentryGuard).

#include "coordsys/coordSysEvents.h"

#include "coordsys/coordSys.h"

wxDEFINE_EVENT(coordSysViewChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(coordSysTraceDoneEvent, wxCommandEvent);
wxDEFINE_EVENT(coordSysDrawBackgroundEvent, platform::DrawCommandEvent);
wxDEFINE_EVENT(coordSysDrawForegroundEvent, platform::DrawCommandEvent);
wxDEFINE_EVENT(coordSysPropertiesChangedEvent, wxCommandEvent);
wxDEFINE_EVENT(coordSysZoomEvent, wxCommandEvent);

void coordSys::sendViewChangedEvent(int code) {
  viewChangedGuard.send(code, [this](int sentCode) {
    wxCommandEvent event(coordSysViewChangedEvent, GetId());
    event.SetInt(sentCode);
    GetEventHandler()->ProcessEvent(event);
  });
}

void coordSys::sendTraceDoneEvent(int dataSetId) {
  wxCommandEvent event(coordSysTraceDoneEvent, GetId());
  event.SetInt(dataSetId);
  GetEventHandler()->ProcessEvent(event);
}

bool coordSys::sendDrawBackgroundEvent(wxDC* dc) {
  platform::DrawCommandEvent event(coordSysDrawBackgroundEvent, GetId(), dc);
  return GetEventHandler()->ProcessEvent(event);
}

void coordSys::sendDrawForegroundEvent(wxDC* dc) {
  platform::DrawCommandEvent event(coordSysDrawForegroundEvent, GetId(), dc);
  GetEventHandler()->ProcessEvent(event);
}

bool coordSys::sendDrawForegroundEvent(const std::function<wxDC*()>& prepare) {
  bool asked = false;
  platform::DrawCommandEvent event(coordSysDrawForegroundEvent, GetId(), [&]() {
    asked = true;
    return prepare();
  });
  GetEventHandler()->ProcessEvent(event);
  return asked;
}

void coordSys::sendPropertiesChangedEvent() {
  wxCommandEvent event(coordSysPropertiesChangedEvent, GetId());
  GetEventHandler()->ProcessEvent(event);
}

void coordSys::sendZoomEvent(const viewRect& view) {
  zoomGuard.send(view, [this](const viewRect& sentView) {
    // The payload points to a member, so it outlives the caller's rectangle.
    lastZoomView = sentView;
    wxCommandEvent event(coordSysZoomEvent, GetId());
    event.SetClientData(&lastZoomView);
    GetEventHandler()->ProcessEvent(event);
  });
}
