#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/process.h"

namespace {

namespace fs = std::filesystem;

class ReadLinkTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "readLinkTarget-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path folder;
};

// A target of `length` bytes made of folder names, as a long path would be.
std::string targetOfLength(std::size_t length) {
  std::string target;
  while (target.size() < length) {
    target += target.size() % 60 == 59 ? '/' : static_cast<char>('a' + target.size() % 26);
  }
  return target;
}

// Lengths at either side of every power of two a growing buffer passes, and
// the longest link the system stores: a cut or an over-read shows as a mismatch.
TEST_F(ReadLinkTarget, ReadsTargetsOfEveryLengthWhole) {
  std::vector<std::size_t> lengths{1, 99, 100, 101, 300, 4095};
  for (std::size_t power = 16; power <= 2048; power *= 2) lengths.insert(lengths.end(), {power - 1, power, power + 1});
  for (std::size_t length : lengths) {
    const std::string target = targetOfLength(length);
    const fs::path link = folder / std::to_string(length);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0) << length;
    EXPECT_EQ(platform::readLinkTarget(link.string()), target) << "target of " << length << " bytes";
  }
}

TEST_F(ReadLinkTarget, GivesNothingForWhatIsNoLink) {
  const fs::path plainFile = folder / "plain";
  std::ofstream(plainFile) << "text";
  EXPECT_EQ(platform::readLinkTarget(plainFile.string()), std::nullopt);
  EXPECT_EQ(platform::readLinkTarget((folder / "missing").string()), std::nullopt);
}

}  // namespace
