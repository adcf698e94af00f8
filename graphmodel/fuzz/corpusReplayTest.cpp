// Feeds every file of the committed fuzzing corpus through the fuzzer's checks.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "graphmodel/fuzz/graphCheck.h"

// Reads each regular file whole, in binary, so every byte reaches checkGraphInput unchanged. Each
// failing file is reported by name without stopping the loop.
TEST(GraphFuzzCorpusReplay, EveryInputPassesTheChecks) {
  const std::filesystem::path corpus = GRAPH_CORPUS_DIR;
  ASSERT_TRUE(std::filesystem::is_directory(corpus)) << corpus;
  int replayed = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string problem =
        checkGraphInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    EXPECT_TRUE(problem.empty()) << entry.path().filename() << ": " << problem;
    ++replayed;
  }
  // Fails when the directory held no regular files, which would otherwise pass with nothing
  // checked.
  EXPECT_GT(replayed, 0);
}
