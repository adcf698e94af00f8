/*
 * Tests readBoundedFile on regular files within and over a size limit, on folders, FIFOs, devices
 * and missing paths, and on a proc file whose stated size understates its content. A fixture gives
 * each test its own temporary folder, named from the process id and the test name, and removes it
 * afterwards.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/boundedFile.h"

namespace {

namespace fs = std::filesystem;
using platform::fileReadStatus;

// A folder of its own for each test, gone after it.
class BoundedFile : public ::testing::Test {
 protected:
  BoundedFile()
      : folder(fs::temp_directory_path() /
               ("boundedFile-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // Clearing first removes anything an earlier run with the same folder name left behind.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  ~BoundedFile() override { fs::remove_all(folder); }

  std::string write(const std::string& name, const std::string& content) const {
    const fs::path path = folder / name;
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  const fs::path folder;
};

TEST_F(BoundedFile, ReadsRegularFilesWithinTheLimitOnly) {
  const std::string fifo = (folder / "pipe.xml").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const struct {
    const char* what;
    std::string path;
    std::size_t limit;
    fileReadStatus status;
    std::string text;
  } cases[] = {
      {"a regular file", write("a.xml", std::string("<a>\0</a>", 8)), 100, fileReadStatus::read,
       std::string("<a>\0</a>", 8)},
      {"an empty file", write("empty.xml", ""), 100, fileReadStatus::read, ""},
      {"a file right at the limit", write("full.xml", "12345"), 5, fileReadStatus::read, "12345"},
      {"a file one byte over it", write("over.xml", "123456"), 5, fileReadStatus::tooLarge, ""},
      {"a folder", folder.string(), 100, fileReadStatus::notRegular, ""},
      {"a FIFO nobody writes into", fifo, 100, fileReadStatus::notRegular, ""},
      {"a device", "/dev/zero", 100, fileReadStatus::notRegular, ""},
      {"a missing file", (folder / "missing.xml").string(), 100, fileReadStatus::cannotOpen, ""},
      // Its size says 0 but reading gives more, as a file that grows after
      // its size was taken does.
      {"a file longer than its size says", "/proc/self/status", 64, fileReadStatus::tooLarge, ""},
  };
  // Each case checks both status and text, so a refused file must also come back with empty text.
  for (const auto& c : cases) {
    const platform::boundedFileText file = platform::readBoundedFile(c.path, c.limit);
    EXPECT_EQ(file.status, c.status) << c.what;
    EXPECT_EQ(file.text, c.text) << c.what;
  }
  // For a missing file, the system error number ENOENT is kept as well.
  EXPECT_EQ(platform::readBoundedFile((folder / "missing.xml").string(), 100).systemError, ENOENT);
}

TEST_F(BoundedFile, TheSizeOnDiskIsOnlyAFirstGuess) {
  struct stat status {};
  ASSERT_EQ(stat("/proc/self/status", &status), 0);
  // The case needs a proc file that reports size 0 yet yields text, so that reading is shown not
  // to stop at the stated size.
  ASSERT_EQ(status.st_size, 0) << "the case below needs a file whose size understates it";
  const platform::boundedFileText file = platform::readBoundedFile("/proc/self/status", 1 << 20);
  ASSERT_EQ(file.status, fileReadStatus::read);
  EXPECT_NE(file.text.find("Name:"), std::string::npos);
}

}  // namespace
