// Trevalo's figure browser under the test display: constructing it over a
// folder of 100 figure files (the library, copied until there are 100),
// which loads every file and previews the first; and one preview alone
// (load and a 200 x 125 picture) of each library figure.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "trevalo/figureFolders.h"
#include "trevalo/geomBrowser.h"

namespace {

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

// As the browser shows the figure a user selects: the hidden view put back
// to the preview defaults, the file loaded, the picture of its last step.
void BM_Preview(benchmark::State& state) {
  const wxString path = library()[static_cast<std::size_t>(state.range(0))];
  const GeomFigureEntry entry("figure", path, {});
  GeomBrowser browser(nullptr, wxID_ANY, "Select a geometry figure to load", wxDefaultPosition, wxDefaultSize,
                      wxDEFAULT_DIALOG_STYLE, "dialogBox", {}, nullptr);
  for (auto _ : state) {
    browser.showPreview(entry);
    benchmark::DoNotOptimize(browser.preview);
  }
  state.SetLabel(std::filesystem::path(path.utf8_string()).filename().string());
  state.counters["objects"] = static_cast<double>(browser.figure.getObjects().size());
}
BENCHMARK(BM_Preview)->DenseRange(0, static_cast<int>(library().size()) - 1)->Unit(benchmark::kMillisecond);

}  // namespace
