// libFuzzer entry: any failed check is a crash the fuzzer keeps.

#include <cstdio>
#include <cstdlib>

#include "graphmodel/fuzz/graphCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string problem = checkGraphInput(data, size);
  if (!problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    std::abort();
  }
  return 0;
}
