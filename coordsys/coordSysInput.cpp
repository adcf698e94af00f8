// The event table of coordSys. Painting, resizing and erasing are here; the
// mouse, keys, timer, menu and update-UI entries come with zooming, tracing
// and tool tips.

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "coordsys/coordSys.h"
#include "platform/gui/rasterMode.h"

wxBEGIN_EVENT_TABLE(coordSys, wxWindow)
  EVT_PAINT(coordSys::onPaint)
  EVT_SIZE(coordSys::onSize)
  EVT_ERASE_BACKGROUND(coordSys::onEraseBackground)
wxEND_EVENT_TABLE()

void coordSys::onPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxRasterOperationMode rasterMode = platform::drawableRasterMode(logicalFunction);
  dc.SetLogicalFunction(rasterMode);
  // TODO(zoom box): while a zoom rectangle is dragged, paint the snapshot and
  // the dashed rectangle instead of the view.
  if (!doubleBuffered) {
    drawAll(dc);
    return;
  }
  const wxSize size = GetSize();
  // A bitmap needs at least one pixel; a collapsed window has nothing to show.
  if (size.x <= 0 || size.y <= 0) return;
  wxBitmap bitmap(size.x, size.y);
  wxMemoryDC buffer(bitmap);
  buffer.Clear();
  buffer.SetLogicalFunction(rasterMode);
  drawAll(buffer);
  dc.Blit(0, 0, size.x, size.y, &buffer, 0, 0, wxCOPY);
}

// These settings make the visible range depend on the window's size.
void coordSys::onSize(wxSizeEvent&) {
  if (equalScaling || originAlwaysViewable || axesAlwaysViewable) {
    updateView();
    sendViewChangedEvent(-1);
  }
}

// With double buffering the paint covers the whole window; erasing first
// would only flicker.
void coordSys::onEraseBackground(wxEraseEvent& event) {
  if (!doubleBuffered) event.Skip();
}
