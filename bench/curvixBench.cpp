// Curvix's main window under the test display, its graph 1920 x 1080 pixels,
// drawing slowly off: the time from pressing Plot to the curve painted, one
// zoom that samples nine listed functions again and repaints, beside a bare
// blit of a bitmap of the graph's size to a window, and the tools from a
// button press or a click to the result painted.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "curvix/commandIds.h"
#include "curvix/graphFrame.h"

namespace {

constexpr int viewWidth = 1920;
constexpr int viewHeight = 1080;

void handlePending() {
  for (int round = 0; round < 50 && (wxTheApp->HasPendingEvents() || wxTheApp->Pending()); ++round) {
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->Pending()) wxTheApp->Dispatch();
  }
}

// A shown main window whose graph has the benchmark's size.
struct benchWindow {
  benchWindow() : frame(new GraphFrame(nullptr, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE)) {
    frame->Show();
    for (int attempt = 0; attempt < 20 && frame->graphView->GetClientSize() != wxSize(viewWidth, viewHeight); ++attempt) {
      frame->SetSize(frame->GetSize() + wxSize(viewWidth, viewHeight) - frame->graphView->GetClientSize());
      for (int i = 0; i < 20; ++i) handlePending();
    }
    frame->drawSlowly = false;
    handlePending();
  }
  ~benchWindow() {
    frame->Destroy();
    handlePending();
  }

  void command(wxEventType type, int id) {
    wxCommandEvent event(type, id);
    frame->ProcessWindowEvent(event);
  }
  void plot(const char* text) {
    frame->expressionBox->ChangeValue(text);
    command(wxEVT_BUTTON, curvix::PlotButtonId);
  }
  // Whatever is waiting to be painted, painted now.
  void paint() { frame->graphView->Update(); }
  // A left-button release on the graph at (x, y), as the mouse sends it.
  void clickAt(double x, double y) {
    wxMouseEvent release(wxEVT_LEFT_UP);
    release.SetPosition(wxPoint(frame->graphView->toPixelX(x), frame->graphView->toPixelY(y)));
    frame->graphView->ProcessWindowEvent(release);
  }

  GraphFrame* frame;
};

void BM_PlotToPainted(benchmark::State& state, const char* equation) {
  benchWindow window;
  if (window.frame->graphView->GetClientSize() != wxSize(viewWidth, viewHeight)) {
    state.SkipWithError("the graph could not be given its size");
    return;
  }
  for (auto _ : state) {
    window.plot(equation);
    window.paint();
    state.PauseTiming();
    if (window.frame->displayedList->GetItemCount() != 1) state.SkipWithError("the equation did not plot");
    window.command(wxEVT_BUTTON, curvix::ClearAllButtonId);
    window.paint();
    handlePending();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_PlotToPainted, sine, "y = sin(x)")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlotToPainted, circle, "x^2 + y^2 = 9")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlotToPainted, slopeField, "dy/dx = x + y")->Unit(benchmark::kMillisecond);

// Zoom out and back to the default view in turn; each is one zoom.
void BM_ZoomResamplesNineFunctions(benchmark::State& state) {
  benchWindow window;
  for (const char* equation : {"y = sin(x)", "y = x^2 - 3", "x = y^2", "x^2 + y^2 = 9", "r = 3sin(5t)",
                               "x = 2cos(t); y = 2sin(3t)", "dy/dx = x + y", "y = exp(x/2)", "y = 1/x"}) {
    window.plot(equation);
  }
  if (window.frame->displayedList->GetItemCount() != 9) {
    state.SkipWithError("not all nine functions plotted");
    return;
  }
  window.paint();
  handlePending();
  bool out = true;
  for (auto _ : state) {
    window.command(wxEVT_MENU, out ? curvix::ZoomOutCommand : curvix::DefaultZoomCommand);
    window.paint();
    out = !out;
  }
}
BENCHMARK(BM_ZoomResamplesNineFunctions)->Unit(benchmark::kMillisecond);

// The reference for a repaint of the graph: a kept bitmap of its size blitted
// to the graph window in its paint, with nothing drawn.
void BM_BareBlitToWindow(benchmark::State& state) {
  // Made before the window, so that they outlive any paint it still gets.
  wxBitmap picture(viewWidth, viewHeight);
  wxMemoryDC source(picture);
  source.SetBackground(*wxWHITE_BRUSH);
  source.Clear();
  source.DrawLine(0, 0, viewWidth, viewHeight);
  int paints = 0;
  benchWindow window;
  coordSys* target = window.frame->graphView;
  if (target->GetClientSize() != wxSize(viewWidth, viewHeight)) {
    state.SkipWithError("the graph could not be given its size");
    return;
  }
  // Taken here, the paint never reaches the window's own drawing.
  target->Bind(wxEVT_PAINT, [&source, &paints, target](wxPaintEvent&) {
    wxPaintDC dc(target);
    dc.Blit(0, 0, viewWidth, viewHeight, &source, 0, 0, wxCOPY);
    ++paints;
  });
  for (auto _ : state) {
    target->Refresh(false);
    target->Update();
  }
  if (paints < static_cast<int>(state.iterations())) state.SkipWithError("not every refresh painted");
}
BENCHMARK(BM_BareBlitToWindow)->Unit(benchmark::kMillisecond);

// A tool that adds a row: its Display button or a click, to the new curve
// painted; the row goes again between the timed runs.
void BM_ToolAddingACurve(benchmark::State& state, const char* function, int tool, bool byClick) {
  benchWindow window;
  window.plot(function);
  window.command(wxEVT_MENU, tool);
  window.paint();
  handlePending();
  for (auto _ : state) {
    if (byClick) {
      window.clickAt(0.5, 0.5);
    } else {
      window.command(wxEVT_BUTTON, curvix::Deriv2ButtonId);
    }
    window.paint();
    state.PauseTiming();
    if (window.frame->displayedList->GetItemCount() != 2) state.SkipWithError("the tool added no curve");
    window.command(wxEVT_BUTTON, curvix::RemoveButtonId);
    window.paint();
    handlePending();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_ToolAddingACurve, secondDerivativeDisplay, "y = sin(3x) * x^2", curvix::Deriv2Tool, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ToolAddingACurve, automaticIntegrateClick, "dy/dx = x - y", curvix::IntegrateTool, true)
    ->Unit(benchmark::kMillisecond);

// A tool that marks a point: the click to the marker painted; the markers
// go again between the timed runs.
void BM_ClickMarkingAPoint(benchmark::State& state, std::vector<const char*> functions, int tool, double x,
                           double y) {
  benchWindow window;
  for (const char* function : functions) window.plot(function);
  window.command(wxEVT_MENU, tool);
  window.paint();
  handlePending();
  for (auto _ : state) {
    window.clickAt(x, y);
    window.paint();
    state.PauseTiming();
    if (window.frame->graphView->markers().size() != 1) state.SkipWithError("the click marked nothing");
    window.frame->graphView->clearMarkedPoints();
    window.frame->graphView->Refresh();
    window.paint();
    handlePending();
    state.ResumeTiming();
  }
}
BENCHMARK_CAPTURE(BM_ClickMarkingAPoint, solver, std::vector<const char*>{"y = x^3 - 2x"}, curvix::SolverTool, 1.3,
                  0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClickMarkingAPoint, intersection, std::vector<const char*>{"y = cos(x)", "x^2 + y^2 = 4"},
                  curvix::IntersectTool, 1.5, 0.5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ClickMarkingAPoint, optimum, std::vector<const char*>{"y = x^3 - 2x"}, curvix::OptimumTool, 0.7,
                  -1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
