// Loading a graph file of 5 MiB: the time of `load` (reading the file and
// parsing it) and the peak heap it needs beyond what was in use before,
// counting the XML parser's own allocations as well as ours.

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "curvix/graphFileReader.h"

// Every allocation of the process, the XML parser's included, goes through
// these, so the peak covers the whole load.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void __libc_free(void*);
}

namespace {
long long liveBytes = 0;
long long peakBytes = 0;

void* counted(void* p) {
  if (p) {
    liveBytes += static_cast<long long>(malloc_usable_size(p));
    if (liveBytes > peakBytes) peakBytes = liveBytes;
  }
  return p;
}

void uncount(void* p) {
  if (p) liveBytes -= static_cast<long long>(malloc_usable_size(p));
}
}  // namespace

extern "C" {
void* malloc(std::size_t size) { return counted(__libc_malloc(size)); }
void* calloc(std::size_t count, std::size_t size) { return counted(__libc_calloc(count, size)); }
void* realloc(void* p, std::size_t size) {
  uncount(p);
  return counted(__libc_realloc(p, size));
}
void free(void* p) {
  uncount(p);
  __libc_free(p);
}
}

namespace {

constexpr std::size_t fileSize = 5 * 1024 * 1024;

// A graph file as a teacher would write one, with equations repeated until
// it reaches the size.
std::string graphFileText() {
  std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<graph>\n"
      "  <defaulttool>tangent</defaulttool>\n  <anglemode>0</anglemode>\n"
      "  <animatedrawing>1</animatedrawing>\n"
      "  <instructions>Move the curve with the slide.&#13;Then find the tangent at x = 1.</instructions>\n"
      "  <tooloptions>\n"
      "    <definiteintegral><start>0</start><end>3.5</end><intervals>40</intervals><method>2</method>"
      "</definiteintegral>\n"
      "    <integral><stepsize>0.05</stepsize><maxsteps>400</maxsteps><autosteps>0</autosteps></integral>\n"
      "  </tooloptions>\n"
      "  <gridProperties><xmin>-6</xmin><xmax>6</xmax><ymin>-4</ymin><ymax>4</ymax></gridProperties>\n";
  for (int i = 0; text.size() < fileSize - 300; ++i) {
    const std::string n = std::to_string(i % 97);
    text += "  <equation>\n    <min>-2*pi</min>\n    <max>2*pi</max>\n    <base>y = sin(x) + " + n +
            "</base>\n    <movebase>0</movebase>\n    <x>1.5</x>\n    <y>-0.25</y>\n"
            "    y = sin(x - 1.5)\n      - 0.25 + " + n + "\n  </equation>\n";
  }
  text += "</graph>\n";
  text.append(fileSize - text.size() - 1, ' ');
  text += '\n';
  return text;
}

void loadGraphFile(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("graphfile-bench-" + std::to_string(getpid()) + ".xml");
  std::ofstream(path, std::ios::binary) << graphFileText();

  std::size_t equations = 0;
  long long peak = 0;
  for (auto _ : state) {
    const long long before = liveBytes;
    peakBytes = before;
    GraphFileReader reader;
    if (!reader.load(path.string())) state.SkipWithError(reader.failureMessage().c_str());
    equations = reader.equations.size();
    peak = peakBytes - before;
  }
  std::filesystem::remove(path);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileSize));
  state.counters["equations"] = static_cast<double>(equations);
  state.counters["peakMiB"] = static_cast<double>(peak) / (1024 * 1024);
  state.counters["peakPerFileByte"] = static_cast<double>(peak) / static_cast<double>(fileSize);
}
BENCHMARK(loadGraphFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
