// The event table of coordSys: mouse (zoom box and marked-point tool tips),
// keys, painting, resizing, the trace timer, erasing, menu commands and
// update-UI queries.

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/tooltip.h>

#include "coordsys/coordSys.h"
#include "platform/gui/rasterMode.h"
#include "platform/numberText.h"

wxBEGIN_EVENT_TABLE(coordSys, wxWindow)
  EVT_KEY_DOWN(coordSys::onKeyDown)
  EVT_LEFT_UP(coordSys::onLeftUp)
  EVT_LEFT_DOWN(coordSys::onLeftDown)
  EVT_PAINT(coordSys::onPaint)
  EVT_SIZE(coordSys::onSize)
  EVT_TIMER(1, coordSys::onTimer)
  EVT_MOTION(coordSys::onMotion)
  EVT_ERASE_BACKGROUND(coordSys::onEraseBackground)
  EVT_MENU(wxID_ANY, coordSys::onMenu)
  EVT_UPDATE_UI(wxID_ANY, coordSys::onUpdateUI)
wxEND_EVENT_TABLE()

namespace {

// A bitmap needs at least one pixel.
wxSize bitmapSize(wxSize size) { return {std::max(1, size.x), std::max(1, size.y)}; }

}  // namespace

void coordSys::onLeftDown(wxMouseEvent& event) {
  if (!isZoomBoxMode() || zoomBoxDragging) return;
  zoomBoxDragging = true;
  zoomBoxStart = event.GetPosition();
  zoomBoxSize = wxSize(0, 0);
  takeZoomBoxSnapshot();
}

// The snapshot is drawn, not read back from the screen: a window's pixels
// cannot be read on every display system, and overlapping windows or tool
// tips would be caught in it.
void coordSys::takeZoomBoxSnapshot() {
  dropZoomBoxSnapshot();
  const wxSize size = bitmapSize(GetSize());
  zoomBoxBitmap = std::make_unique<wxBitmap>(size.x, size.y);
  zoomBoxDC->SelectObject(*zoomBoxBitmap);
  zoomBoxDC->SetBackground(*wxWHITE_BRUSH);
  zoomBoxDC->Clear();
  zoomBoxDC->SetLogicalFunction(platform::drawableRasterMode(logicalFunction));
  drawAll(*zoomBoxDC);
}

void coordSys::dropZoomBoxSnapshot() {
  if (!zoomBoxBitmap) return;
  zoomBoxDC->SelectObject(wxNullBitmap);
  zoomBoxBitmap.reset();
}

void coordSys::onMotion(wxMouseEvent& event) {
  if (zoomBoxDragging) {
    zoomBoxSize = wxSize(event.GetPosition().x - zoomBoxStart.x, event.GetPosition().y - zoomBoxStart.y);
    Refresh(false);
    Update();
    return;
  }
  const int index = markedPointAt(event.GetPosition());
  const int id = index < 0 ? 0 : markedPoints[static_cast<std::size_t>(index)].id;
  // The tip changes only when another point is under the pointer: setting it
  // on every motion would make it flicker.
  if (id == toolTipPointId) return;
  toolTipPointId = id;
  if (index < 0) {
    UnsetToolTip();
    return;
  }
  const markedPoint& point = markedPoints[static_cast<std::size_t>(index)];
  const wxString text = wxString::FromUTF8(platform::formatGeneral(point.x, 5)) + ", " +
                        wxString::FromUTF8(platform::formatGeneral(point.y, 5));
  SetToolTip("(" + text + ")\n---------------------\n" + point.label);
}

int coordSys::markedPointAt(wxPoint pixel) const {
  const coordsys::viewTransform view = transform();
  for (std::size_t i = 0; i < markedPoints.size(); ++i) {
    const markedPoint& point = markedPoints[i];
    const double dx = view.toPixelX(point.x) - static_cast<double>(pixel.x);
    const double dy = view.toPixelY(point.y) - static_cast<double>(pixel.y);
    if (std::sqrt(dx * dx + dy * dy) <= point.size) return static_cast<int>(i);
  }
  return -1;
}

// A release without a press in zoom-box mode has no rectangle to zoom to.
void coordSys::onLeftUp(wxMouseEvent& event) {
  if (!isZoomBoxMode() || !zoomBoxDragging) return;
  const wxPoint start = zoomBoxStart;
  cancelZoomBox();
  dropZoomBoxSnapshot();
  const wxPoint end = event.GetPosition();
  const double x1 = toWorldX(end.x);
  const double y1 = toWorldY(end.y);
  if (end == start) {
    zoomInAt(x1, y1);
    return;
  }
  const double x0 = toWorldX(start.x);
  const double y0 = toWorldY(start.y);
  setView(std::min(x0, x1), std::max(x0, x1), std::min(y0, y1), std::max(y0, y1));
}

void coordSys::onPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxRasterOperationMode rasterMode = platform::drawableRasterMode(logicalFunction);
  dc.SetLogicalFunction(rasterMode);
  const wxSize size = GetSize();
  if (zoomBoxDragging && zoomBoxBitmap) {
    paintZoomBox(dc, size);
    return;
  }
  if (!doubleBuffered) {
    drawAll(dc);
    return;
  }
  // A collapsed window has nothing to show.
  if (size.x <= 0 || size.y <= 0) return;
  updateScenePicture(rasterMode);
  // The foreground goes onto a copy of the kept picture; when no owner asks
  // to draw one, the kept picture goes to the window as it is.
  const bool foregroundDrawn = sendDrawForegroundEvent([&]() -> wxDC* {
    paintBuffer.fitTo(size);
    wxMemoryDC& buffer = paintBuffer.dc();
    copyScenePicture(buffer);
    buffer.SetLogicalFunction(rasterMode);
    return &buffer;
  });
  wxMemoryDC& shown = foregroundDrawn ? paintBuffer.dc() : scenePicture.dc();
  dc.Blit(0, 0, size.x, size.y, &shown, 0, 0, wxCOPY);
}

// The snapshot taken at the press with the dashed rectangle over it; the
// view is not drawn again while the rectangle follows the pointer.
void coordSys::paintZoomBox(wxDC& dc, wxSize size) {
  const wxSize area = bitmapSize(size);
  auto drawRectangle = [this](wxDC& target) {
    target.SetPen(*wxBLACK_DASHED_PEN);
    target.SetBrush(*wxTRANSPARENT_BRUSH);
    target.DrawRectangle(zoomBoxStart.x, zoomBoxStart.y, zoomBoxSize.x, zoomBoxSize.y);
  };
  if (!doubleBuffered) {
    dc.Blit(0, 0, area.x, area.y, zoomBoxDC.get(), 0, 0, wxCOPY);
    drawRectangle(dc);
    return;
  }
  paintBuffer.fitTo(area);
  wxMemoryDC& buffer = paintBuffer.dc();
  buffer.SetLogicalFunction(wxCOPY);
  buffer.Blit(0, 0, area.x, area.y, zoomBoxDC.get(), 0, 0, wxCOPY);
  drawRectangle(buffer);
  dc.Blit(0, 0, area.x, area.y, &buffer, 0, 0, wxCOPY);
}

// These settings make the visible range depend on the window's size.
void coordSys::onSize(wxSizeEvent&) {
  if (equalScaling || originAlwaysViewable || axesAlwaysViewable) {
    stopTraceForViewChange();
    updateView();
    sendViewChangedEvent(-1);
  }
}

// A key handled here goes no further: a frame around the view may have the
// same key as a menu accelerator, which would act a second time.
void coordSys::onKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  bool handled = true;
  if (event.ControlDown() && key == 'C') {
    copyToClipboard();
  } else if (zoomKeysDisabled) {
    handled = false;
  } else if (key == WXK_F2) {
    startZoomBox();
  } else if (key == WXK_F3) {
    zoomOut();
  } else if (key == WXK_F4) {
    defaultZoom();
  } else if (key == WXK_ESCAPE && isZoomBoxMode()) {
    cancelZoomBox();
  } else {
    handled = false;
  }
  if (!handled) event.Skip();
}

// With double buffering the paint covers the whole window; erasing first
// would only flicker.
void coordSys::onEraseBackground(wxEraseEvent& event) {
  if (!doubleBuffered) event.Skip();
}

void coordSys::onMenu(wxCommandEvent& event) {
  if (event.GetId() == wxID_COPY) {
    copyToClipboard();
  } else {
    event.Skip();
  }
}

void coordSys::onUpdateUI(wxUpdateUIEvent& event) {
  switch (event.GetId()) {
    case wxID_COPY:
      event.Enable(true);
      break;
    case wxID_CUT:
    case wxID_PASTE:
    case wxID_CLEAR:
    case wxID_SELECTALL:
      event.Enable(false);
      break;
    default:
      event.Skip();
      break;
  }
}
