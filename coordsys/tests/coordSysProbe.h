#pragma once

// Test access to a coordSys window: its protected members, a way to hold
// records without the store operations, and pixel read-back of a drawing.

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>

#include "coordsys/coordSys.h"
#include "platform/gui/rasterMode.h"
#include "testing/wxTestSupport.h"

class coordSysProbe : public coordSys {
 public:
  explicit coordSysProbe(wxWindow* parent, wxSize size = wxSize(400, 300))
      : coordSys(parent, wxID_ANY, wxDefaultPosition, size, wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "panel") {}

  using coordSys::dataSets;
  using coordSys::defaultView;
  using coordSys::lastZoomView;
  using coordSys::markedPoints;
  using coordSys::savedZoomHistory;
  using coordSys::traceInterval;
  using coordSys::traceMode;
  using coordSys::tracePoint;
  using coordSys::tracePointSpacing;
  using coordSys::traceRun;
  using coordSys::tracedDataSetId;
  using coordSys::traceTimer;
  using coordSys::zoomBoxBitmap;
  using coordSys::zoomBoxDragging;
  using coordSys::zoomBoxSize;
  using coordSys::zoomBoxStart;
  using coordSys::zoomHistory;
  using coordSys::zoomBoxDC;

  int holdDataSet(dataSet set) {
    set.id = ++lastDataSetId;
    dataSets.push_back(set);
    return set.id;
  }
  void holdMarkedPoint(markedPoint point) {
    point.id = ++lastMarkedPointId;
    markedPoints.push_back(point);
  }
};

// Records the notifications that reach the frame, in order.
struct notificationLog {
  struct entry {
    wxEventType type;
    int value;
  };
  explicit notificationLog(wxWindow* frame) {
    for (wxEventType type : {coordSysViewChangedEvent, coordSysTraceDoneEvent, coordSysPropertiesChangedEvent,
                             coordSysZoomEvent}) {
      frame->Bind(wxEventTypeTag<wxCommandEvent>(type), [this](wxCommandEvent& event) {
        entries.push_back({event.GetEventType(), event.GetInt()});
        event.Skip();
      });
    }
  }
  int count(wxEventType type) const {
    int n = 0;
    for (const entry& e : entries) n += e.type == type ? 1 : 0;
    return n;
  }
  std::vector<entry> entries;
};

// A frame holding one probe window; destroyed with the fixture.
struct probeFrame {
  explicit probeFrame(wxSize size = wxSize(400, 300)) {
    frame = new wxFrame(nullptr, wxID_ANY, "coordSys");
    view = new coordSysProbe(frame, size);
  }
  ~probeFrame() { frame->Destroy(); }
  probeFrame(const probeFrame&) = delete;
  probeFrame& operator=(const probeFrame&) = delete;

  wxFrame* frame;
  coordSysProbe* view;
};

// A probe window shown at 400 x 300 with its view updated, the notifications
// that reach its frame from then on, and the message boxes it shows.
struct shownProbe {
  shownProbe() : log(f.frame) {
    f.frame->SetClientSize(400, 300);
    f.frame->Show();
    f.view->SetSize(400, 300);
    f.view->updateView();
    wxtest::flushEvents();
    log.entries.clear();
  }
  probeFrame f;
  notificationLog log;
  wxtest::MessageBoxRecorder messages;
};

// What `draw` leaves on a white memory DC of `size`, as the window would
// prepare the DC it creates.
inline wxImage renderToImage(coordSys& view, wxSize size, const std::function<void(wxDC&)>& draw) {
  wxBitmap bitmap(size.x, size.y, 24);
  {
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetLogicalFunction(platform::drawableRasterMode(view.logicalFunction));
    draw(dc);
  }
  return bitmap.ConvertToImage();
}

// Repaints the window and waits until the paint has been handled, so that the
// screen shows it; a fixed pause would be too short on a loaded machine.
inline bool waitForPaint(wxWindow& window) {
  auto paints = std::make_shared<int>(0);
  window.Bind(wxEVT_PAINT, [paints](wxPaintEvent& event) {
    ++*paints;
    event.Skip();
  });
  window.Refresh();
  window.Update();
  return wxtest::runEventLoopUntil([paints] { return *paints > 0; }, std::chrono::seconds(20));
}

// What the window shows on screen now.
inline wxImage screenshot(wxWindow& window) {
  const wxSize size = window.GetClientSize();
  wxBitmap shot(size.x, size.y, 24);
  {
    wxClientDC screen(&window);
    wxMemoryDC memory(shot);
    memory.Blit(0, 0, size.x, size.y, &screen, 0, 0);
  }
  return shot.ConvertToImage();
}

inline wxColour pixelAt(const wxImage& image, int x, int y) {
  return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}
