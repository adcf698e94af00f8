// Painting and view updates of a coordSys window, under the test display:
// a full drawAll beside the bare DrawLines of the same curves, and updateView.

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "coordsys/coordSys.h"
#include "platform/gui/rasterMode.h"

namespace {

// The memory bitmap, the view's draw size and the window size all use these, so each benchmark
// paints the same 1000 x 800 area.
constexpr int width = 1000;
constexpr int height = 800;
// There is one colour per curve that benchView builds. BM_BareDrawLines indexes this array by
// polyline, which matches the set only because each set holds exactly one run.
const wxColour curveColours[] = {*wxBLUE, *wxRED, *wxGREEN, wxColour(128, 0, 128), wxColour(255, 128, 0),
                                 wxColour(0, 128, 128), wxColour(128, 128, 0), *wxBLACK, wxColour(255, 0, 255)};

// Nine curves of 1001 points over the default view, and 100 marked points.
class benchView : public coordSys {
 public:
  explicit benchView(wxWindow* parent)
      : coordSys(parent, wxID_ANY, wxDefaultPosition, wxSize(width, height),
                 wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "panel") {
    // The view is sized and updated before any data is added, so every benchmark starts from this
    // size.
    setDrawSize(width, height);
    updateView();
    for (int c = 0; c < 9; ++c) {
      dataSet set;
      set.penColour = curveColours[c];
      polyline run;
      for (int i = 0; i <= 1000; ++i) {
        // x runs from -5 to 5 in steps of 0.01. The amplitude grows with c: curve 0 has amplitude
        // 1, and curve 8 has amplitude 1 + 8 * 0.4 = 4.2, shifted left by 8.
        const double x = -5 + 10.0 * i / 1000;
        run.push_back({x, (1 + c * 0.4) * std::sin(x + c)});
      }
      set.runs.push_back(run);
      // Ids come from the view's own counter, so each set gets the next unused id.
      set.id = ++lastDataSetId;
      dataSets.push_back(set);
    }
    for (int i = 0; i < 100; ++i) {
      markedPoint point;
      // The marked points span x from -4.9 to -4.9 + 0.098 * 99 = 4.802.
      point.x = -4.9 + 0.098 * i;
      point.y = std::cos(point.x);
      point.id = ++lastMarkedPointId;
      markedPoints.push_back(point);
    }
  }
  const std::vector<dataSet>& sets() const { return dataSets; }
};

struct benchWindow {
  benchWindow() : frame(new wxFrame(nullptr, wxID_ANY, "bench")), view(new benchView(frame)) {}
  // Only the frame is destroyed; the view goes with it as its child window.
  ~benchWindow() { frame->Destroy(); }
  wxFrame* frame;
  benchView* view;
};

void BM_DrawAll(benchmark::State& state) {
  benchWindow window;
  wxBitmap bitmap(width, height);
  wxMemoryDC dc(bitmap);
  for (auto _ : state) {
    dc.Clear();
    // The raster mode is set again on every pass because the view's logicalFunction is mapped
    // through drawableRasterMode, as in a normal paint.
    dc.SetLogicalFunction(platform::drawableRasterMode(window.view->logicalFunction));
    window.view->drawAll(dc);
  }
}
BENCHMARK(BM_DrawAll)->Unit(benchmark::kMillisecond);

// The curves alone, already in pixels, with the same pens.
void BM_BareDrawLines(benchmark::State& state) {
  benchWindow window;
  std::vector<std::vector<wxPoint>> pixels;
  for (const dataSet& set : window.view->sets()) {
    for (const polyline& run : set.runs) {
      std::vector<wxPoint> line;
      // Points are converted to pixels once, outside the timed loop, so the loop times only pens
      // and DrawLines.
      for (const plotPoint& p : run) line.push_back(window.view->toPixel(p));
      pixels.push_back(line);
    }
  }
  wxBitmap bitmap(width, height);
  wxMemoryDC dc(bitmap);
  for (auto _ : state) {
    dc.Clear();
    for (std::size_t c = 0; c < pixels.size(); ++c) {
      dc.SetPen(wxPen(curveColours[c], 2));
      dc.DrawLines(static_cast<int>(pixels[c].size()), pixels[c].data());
    }
  }
}
BENCHMARK(BM_BareDrawLines)->Unit(benchmark::kMillisecond);

void BM_UpdateView(benchmark::State& state) {
  benchWindow window;
  // Arg(0) and Arg(1) time updateView with equalScaling off and on.
  window.view->equalScaling = state.range(0) != 0;
  for (auto _ : state) window.view->updateView();
}
BENCHMARK(BM_UpdateView)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
