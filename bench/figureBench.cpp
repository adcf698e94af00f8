// The figure model: reading a large figure file, keeping figures of stand-in
// objects and of real points and circles up to date, and the angle reduction
// that every arc test uses, on the fixed-scale test view; and, on a display
// (run it under xvfb-run), what a user's drag costs: one drag step of a figure
// painted with the view's grid, a hover over texts, and a paint after a long
// traced drag.

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "coordsys/coordSys.h"
#include "figure/geom_arc.h"
#include "figure/geom_figure.h"
#include "figure/geom_point.h"
#include "figure/geometry.h"
#include "figure/testsupport/fakeFigureView.h"
#include "figure/tests/standInObject.h"

namespace {

// Groups of ten objects of every kind, each built on the group before, with
// labels, colours and a few steps: about 1.1 MB for 10,000 objects.
std::string generatedFigure(int objects) {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<geomfigure title=\"Generated\">\n"
                     "<categories><category name=\"Benchmark\"/></categories>\n"
                     "<gridProperties><xmin>-10</xmin><xmax>10</xmax></gridProperties>\n";
  const auto add = [&text](const std::string& element) { text += element + "\n"; };
  for (int base = 1; base + 9 <= objects; base += 10) {
    const auto id = [base](int k) { return std::to_string(base + k); };
    const auto ref = [](const std::string& i) { return "<parent ref=\"" + i + "\"/>"; };
    const std::string x = std::to_string((base % 97) * 0.1 - 4.8);
    add("<point id=\"" + id(0) + "\" x=\"" + x + "\" y=\"1.25\" label=\"A\" colour=\"#3366cc\"/>");
    add("<point id=\"" + id(1) + "\" x=\"2.5\" y=\"-1\" label=\"B\"/>");
    add("<point id=\"" + id(2) + "\" constraint=\"midpoint\" label=\"M (%.2f, %.2f)\" labeldata=\"xy\">" + ref(id(0)) +
        ref(id(1)) + "</point>");
    add("<line id=\"" + id(3) + "\" constraint=\"pt2pt\" type=\"ray\" decoration=\"tick\">" + ref(id(0)) + ref(id(1)) +
        "</line>");
    add("<arc id=\"" + id(4) + "\" constraint=\"centreradius\" colour=\"steel blue\">" + ref(id(2)) + ref(id(1)) +
        "</arc>");
    add("<point id=\"" + id(5) + "\" constraint=\"locus\" locus=\"circle\" x=\"0\" y=\"3\">" + ref(id(4)) + "</point>");
    add("<angle id=\"" + id(6) + "\" constraint=\"3pts\" label=\"%.1f°\">" + ref(id(0)) + ref(id(5)) + ref(id(1)) +
        "</angle>");
    add("<line id=\"" + id(7) + "\" constraint=\"perpendicular\" x2=\"1\" y2=\"1\">" + ref(id(5)) + ref(id(2)) +
        "</line>");
    add("<text id=\"" + id(8) + "\" type=\"anglesum\" x=\"-6\" y=\"4\" label=\"Σ = %.0f°\">" + ref(id(6)) + "</text>");
    add("<point id=\"" + id(9) + "\" constraint=\"rotation\">" + ref(id(0)) + ref(id(2)) +
        "<param val=\"1.5707963267948966\"/></point>");
  }
  text += "<steps>\n";
  for (int s = 0; s < 10; ++s)
    text += "<step drawto=\"" + std::to_string((s + 1) * objects / 10) + "\"><description>Step " + std::to_string(s) +
            "</description><changeattr id=\"1\" name=\"label\" from=\"A\" to=\"A" + std::to_string(s) +
            "\"/></step>\n";
  text += "</steps>\n</geomfigure>\n";
  return text;
}

void parseFigure(benchmark::State& state) {
  const std::string text = generatedFigure(static_cast<int>(state.range(0)));
  fakeFigureView view;
  geom_figure figure;
  figure.setView(&view);
  for (auto _ : state) {
    if (!figure.parse(text)) state.SkipWithError("the generated figure did not parse");
  }
  state.counters["objects"] = static_cast<double>(figure.getObjects().size());
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(parseFigure)->Arg(10'000)->Unit(benchmark::kMillisecond);

void loadFigureFile(benchmark::State& state) {
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("bench-figure-" + std::to_string(getpid()) + ".xml");
  std::ofstream(file) << generatedFigure(static_cast<int>(state.range(0)));
  fakeFigureView view;
  geom_figure figure;
  figure.setView(&view);
  for (auto _ : state) {
    if (!figure.loadFile(file.string())) state.SkipWithError("the generated figure did not load");
  }
  std::filesystem::remove(file);
  state.counters["objects"] = static_cast<double>(figure.getObjects().size());
}
BENCHMARK(loadFigureFile)->Arg(10'000)->Unit(benchmark::kMillisecond);

// After the first object moved: the whole figure updated, or only what the
// change reaches; the time and the update() calls of one pass.
void keepUpToDate(benchmark::State& state, bool lattice, bool whole) {
  standInFigure f;
  const auto n = static_cast<std::size_t>(state.range(0));
  lattice ? f.buildLattice(n) : f.buildChain(n);
  f.figure.updateAll();
  f.clearCounts();
  double seed = 0;
  for (auto _ : state) {
    f.objects.front()->seed = ++seed;
    if (whole) {
      f.figure.updateAll();
    } else {
      f.figure.propagateUpdate(f.objects.front());
    }
  }
  state.counters["updates"] = static_cast<double>(f.updates()) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(keepUpToDate, updateAll_chain, false, true)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(keepUpToDate, updateAll_lattice, true, true)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(keepUpToDate, propagate_chain, false, false)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(keepUpToDate, propagate_lattice, true, false)->Arg(50)->Arg(200)->Arg(1000);

// A real object that counts the calls of its update().
template <typename Object>
class countedObject : public Object {
 public:
  explicit countedObject(long& calls_) : calls(calls_) {}
  bool update() override {
    ++calls;
    return Object::update();
  }

 private:
  long& calls;
};

// Figures of real points and circles, built as the reader builds them:
// attributes, parents, one update each.
struct realFigure {
  realFigure() { figure.setView(&view); }

  template <typename Object>
  Object& add(const std::vector<xmlAttribute>& attributes, const std::vector<geom_obj*>& parents = {}) {
    auto object = std::make_unique<countedObject<Object>>(updateCalls);
    object->setFigure(&figure);
    object->readAttributes(attributes);
    for (geom_obj* parent : parents) object->addParent(parent);
    object->update();
    Object& kept = *object;
    figure.addObject(std::move(object));
    return kept;
  }
  geom_point& freePoint(double x, double y) { return add<geom_point>({{"x", std::to_string(x)}, {"y", std::to_string(y)}}); }
  geom_point& midpoint(geom_point& a, geom_point& b) { return add<geom_point>({{"constraint", "midpoint"}}, {&a, &b}); }

  // Each point the midpoint of the one before and one free point.
  void buildChain(int n) {
    geom_point* previous = &freePoint(-5, 1);
    geom_point& fixed = freePoint(5, -1);
    first = previous;
    for (int k = 2; k < n; ++k) previous = &midpoint(*previous, fixed);
  }
  // Rows four wide, each point the midpoint of two points of the row above.
  void buildLattice(int n) {
    constexpr int width = 4;
    std::vector<geom_point*> points;
    for (int k = 0; k < n; ++k) {
      if (k < width) {
        points.push_back(&freePoint(k - 1.5, k % 2));
      } else {
        const int above = k - width;
        const int rowStart = above - above % width;
        points.push_back(&midpoint(*points[above], *points[rowStart + (above % width + 1) % width]));
      }
    }
    first = points.front();
  }
  // Circle k is the "diameter" circle of two points held on circle k - 1: a
  // walk along every path would update circle k 2^k times.
  void buildArcChain(int n) {
    first = &freePoint(0, 0);
    geom_point& onFirst = freePoint(4, 0);
    geom_arc* circle = &add<geom_arc>({{"constraint", "centreradius"}}, {first, &onFirst});
    for (int k = 3; k + 3 <= n; k += 3) {
      const plotPoint c = circle->getCentre();
      const double r = circle->getRadius();
      std::vector<geom_obj*> ends;
      for (const plotPoint at : {plotPoint{c.x + r, c.y}, plotPoint{c.x, c.y + r}})
        ends.push_back(&add<geom_point>({{"constraint", "locus"}, {"locus", "circle"}, {"x", std::to_string(at.x)},
                                         {"y", std::to_string(at.y)}},
                                        {circle}));
      circle = &add<geom_arc>({{"constraint", "diameter"}}, ends);
    }
  }

  fakeFigureView view;
  geom_figure figure;
  geom_point* first = nullptr;
  long updateCalls = 0;
};

enum class realShape { chain, lattice, arcChain };

// A drag of the first free point, back and forth, then the update of the
// whole figure: the time and the update() calls of one pass.
void dragAndUpdate(benchmark::State& state, realShape shape) {
  realFigure f;
  const int n = static_cast<int>(state.range(0));
  if (shape == realShape::chain) f.buildChain(n);
  if (shape == realShape::lattice) f.buildLattice(n);
  if (shape == realShape::arcChain) f.buildArcChain(n);
  f.figure.updateAll();
  f.updateCalls = 0;
  double step = 0.5;
  for (auto _ : state) {
    const plotPoint from = f.first->getPosition();
    f.first->drag(from.x, from.y, from.x + step, from.y);
    step = -step;
    f.figure.updateAll();
  }
  state.counters["objects"] = static_cast<double>(f.figure.getObjects().size());
  state.counters["updates"] = static_cast<double>(f.updateCalls) / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(dragAndUpdate, midpointChain, realShape::chain)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(dragAndUpdate, midpointLattice, realShape::lattice)->Arg(50)->Arg(200)->Arg(1000);
BENCHMARK_CAPTURE(dragAndUpdate, diameterArcChain, realShape::arcChain)->Arg(50)->Arg(200)->Arg(1000);

void updateMillionChain(benchmark::State& state) {
  standInFigure f;
  f.buildChain(1'000'000);
  for (auto _ : state) {
    f.objects.front()->seed += 1;
    f.figure.updateAll();
  }
}
BENCHMARK(updateMillionChain)->Unit(benchmark::kMillisecond)->Iterations(3);

void reduceAngle(benchmark::State& state, double angle) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(angle);
    benchmark::DoNotOptimize(normalizeAngle(angle));
  }
}
BENCHMARK_CAPTURE(reduceAngle, one, 1.0);
BENCHMARK_CAPTURE(reduceAngle, huge, 1e300);

// Set once the toolkit has started on a display.
bool onDisplay = false;

// A hidden coordSys of 700 x 500 pixels over x -10..10 and a figure bound to
// it, as the program shows one, with a bitmap to paint into.
struct shownFigure {
  explicit shownFigure(const std::string& text)
      : frame(new wxFrame(nullptr, wxID_ANY, "bench")),
        window(new coordSys(frame, wxID_ANY, wxDefaultPosition, wxSize(700, 500), 0, "view")),
        bitmap(700, 500, 24),
        dc(bitmap) {
    window->setXRange(-10, 10);
    window->setYRange(-7, 7);
    window->setDrawSize(700, 500);
    window->updateView();
    figure = std::make_unique<geom_figure>(window);
    parsed = figure->parse(text);
  }
  ~shownFigure() {
    figure.reset();
    dc.SelectObject(wxNullBitmap);
    frame->Destroy();
  }
  shownFigure(const shownFigure&) = delete;
  shownFigure& operator=(const shownFigure&) = delete;

  // What a repaint of the view draws: grid, axes and trace marks, kept by
  // the view across paints, then the figure.
  void paint() {
    window->paintScene(dc);
    figure->draw(dc, 0, 0);
  }

  wxFrame* frame;
  coordSys* window;
  wxBitmap bitmap;
  wxMemoryDC dc;
  std::unique_ptr<geom_figure> figure;
  bool parsed = false;
};

// One motion event of a drag: the grabbed point moves, the figure updates
// and the view repaints, over a figure of 100 objects of every class with
// labels.
void dragStep(benchmark::State& state) {
  if (!onDisplay) return state.SkipWithError("needs a display");
  shownFigure shown(generatedFigure(100));
  if (!shown.parsed) return state.SkipWithError("the generated figure did not parse");
  geom_obj* grabbed = shown.figure->findObject(1);
  shown.figure->setDragObject(grabbed);
  double x = -4.7;
  double step = 0.01;
  for (auto _ : state) {
    if (x > 4 || x < -4.8) step = -step;
    shown.figure->dragObject(x, 1.25, x + step, 1.25);
    x += step;
    shown.figure->updateAll();
    shown.paint();
  }
  state.counters["objects"] = static_cast<double>(shown.figure->getObjects().size());
}
BENCHMARK(dragStep)->Unit(benchmark::kMillisecond);

// The hit test of one mouse motion over a figure of 20 measurement texts,
// where none is hit, so that every label is measured.
void hoverOverTexts(benchmark::State& state) {
  if (!onDisplay) return state.SkipWithError("needs a display");
  std::string text = "<geomfigure><point id='1' x='0' y='0'/><point id='2' x='3' y='1'/>"
                     "<line id='3' constraint='pt2pt'><parent ref='1'/><parent ref='2'/></line>";
  for (int i = 0; i < 20; ++i)
    text += "<text type='lengthsum' x='" + std::to_string(-9 + i * 0.9) + "' y='" + std::to_string(6 - i * 0.6) +
            "' label='length " + std::to_string(i) + " = %.3f'><parent ref='3'/></text>";
  text += "</geomfigure>";
  shownFigure shown(text);
  if (!shown.parsed) return state.SkipWithError("the figure did not parse");
  const double tolerance = shown.window->toWorldLengthX(2);
  for (auto _ : state) benchmark::DoNotOptimize(shown.figure->hitTest(5, -5, tolerance));
}
BENCHMARK(hoverOverTexts)->Unit(benchmark::kMicrosecond);

// A repaint after 10,000 drag steps of a traced point: every step that moved
// it left a mark, which every paint draws; steps that left it where it was
// (the mouse held still) left none.
void paintAfterTracedDrag(benchmark::State& state, bool moving) {
  if (!onDisplay) return state.SkipWithError("needs a display");
  shownFigure shown("<geomfigure><point id='1' x='0' y='0' trace='true' label='P'/></geomfigure>");
  if (!shown.parsed) return state.SkipWithError("the figure did not parse");
  auto& point = *static_cast<geom_point*>(shown.figure->findObject(1));
  for (int i = 0; i < 10'000; ++i) {
    const double t = moving ? i : 0;
    point.setPosition(8 * std::cos(t * 0.001), 5 * std::sin(t * 0.0017));
    shown.figure->updateAll();
    shown.figure->draw(shown.dc, 0, 0);
  }
  for (auto _ : state) shown.paint();
  // Mark ids count every mark the view was given, from 1.
  markedPoint probe;
  state.counters["marks"] = shown.window->addMarkedPoint(probe) - 1;
}
BENCHMARK_CAPTURE(paintAfterTracedDrag, moving, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paintAfterTracedDrag, standingStill, false)->Unit(benchmark::kMillisecond);

class benchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

}  // namespace

// The toolkit starts when a display answers; without one the benchmarks of
// the figure on screen are skipped.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new benchApp);
  const bool started = wxEntryStart(argc, argv);
  onDisplay = started && wxTheApp->CallOnInit();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (onDisplay) wxTheApp->OnExit();
  if (started) wxEntryCleanup();
  return 0;
}
