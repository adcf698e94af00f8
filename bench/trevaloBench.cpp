// Trevalo's figure browser under the test display: constructing it over a
// folder of 100 figure files (the library, copied until there are 100),
// which loads every file and previews the first; and one preview alone
// (load and a 200 x 125 picture) of each library figure.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "coordsys/coordSys.h"
#include "figure/geom_figure.h"
#include "trevalo/figureFolders.h"
#include "trevalo/geomBrowser.h"

namespace {

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

std::vector<wxString> library() { return trevalo::figureFilesIn(TREVALO_THEOREMS_DIR); }

// A folder of `count` figure files, the library's files over and over.
class CopiedLibrary {
 public:
  explicit CopiedLibrary(int count)
      : folder(std::filesystem::temp_directory_path() / ("bench-trevalo-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder);
    const std::vector<wxString> files = library();
    for (int i = 0; i < count; ++i) {
      const std::string source(files[static_cast<std::size_t>(i) % files.size()].fn_str());
      std::filesystem::copy_file(source, folder / ("figure-" + std::to_string(1000 + i) + ".xml"),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  ~CopiedLibrary() { std::filesystem::remove_all(folder); }
  wxString path() const { return wxString(folder.string() + "/"); }

 private:
  std::filesystem::path folder;
};

void BM_BrowserOverCopiedLibrary(benchmark::State& state) {
  const CopiedLibrary copies(static_cast<int>(state.range(0)));
  std::size_t listed = 0;
  for (auto _ : state) {
    GeomBrowser browser(nullptr, wxID_ANY, "Select a geometry figure to load", wxDefaultPosition, wxDefaultSize,
                        wxDEFAULT_DIALOG_STYLE, "dialogBox", {copies.path()}, nullptr);
    listed = browser.figureList->GetCount();
    benchmark::DoNotOptimize(browser.preview);
  }
  state.counters["files"] = static_cast<double>(state.range(0));
  state.counters["titles listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_BrowserOverCopiedLibrary)->Arg(100)->Unit(benchmark::kMillisecond);

// As the browser previews: a hidden view in the preview defaults, the file
// loaded into a figure bound to it, the picture of the last step.
void BM_Preview(benchmark::State& state) {
  const wxString path = library()[static_cast<std::size_t>(state.range(0))];
  auto* frame = new wxFrame(nullptr, wxID_ANY, "bench");
  auto* view = new coordSys(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                            wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE, "previewView");
  view->equalScaling = true;
  view->setAxesStyle(0);
  view->setXmin(-7);
  view->setXmax(7);
  view->setYmin(-5);
  view->setYmax(5);
  view->gridStyle = 0;
  view->Hide();
  {
    geom_figure figure(view);
    for (auto _ : state) {
      figure.loadFile(path);
      benchmark::DoNotOptimize(figure.renderBitmap(GeomBrowser::previewWidth, GeomBrowser::previewHeight, 0));
    }
    state.SetLabel(std::filesystem::path(path.utf8_string()).filename().string());
    state.counters["objects"] = static_cast<double>(figure.getObjects().size());
  }
  frame->Destroy();
}
BENCHMARK(BM_Preview)->DenseRange(0, static_cast<int>(library().size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  wxApp::SetInstance(new BenchApp);
  if (!wxEntryStart(argc, argv)) return 1;
  wxTheApp->CallOnInit();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
