#pragma once

// The six notifications of a coordSys window. Each is a command event with the
// window's id, processed synchronously by the window and then its parents.
// The two draw events are DrawCommandEvents that carry the device context.

#include <wx/event.h>

#include "platform/gui/drawEvent.h"

wxDECLARE_EVENT(coordSysViewChangedEvent, wxCommandEvent);
wxDECLARE_EVENT(coordSysTraceDoneEvent, wxCommandEvent);
wxDECLARE_EVENT(coordSysDrawBackgroundEvent, platform::DrawCommandEvent);
wxDECLARE_EVENT(coordSysDrawForegroundEvent, platform::DrawCommandEvent);
wxDECLARE_EVENT(coordSysPropertiesChangedEvent, wxCommandEvent);
wxDECLARE_EVENT(coordSysZoomEvent, wxCommandEvent);
