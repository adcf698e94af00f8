#pragma once

// Reads a whole regular file of bounded size, as every reader of outside files
// needs: a FIFO, device or folder named like one is refused without blocking,
// and a file that grows while it is read is held to the limit all the same.

#include <cstddef>
#include <string>

namespace platform {

enum class fileReadStatus {
  read,
  cannotOpen,  // systemError says why
  notRegular,  // a folder, FIFO, device or socket
  tooLarge,    // over the limit, by its size or by what reading it gave
  cannotRead,  // systemError says why
  noMemory,
};

struct boundedFileText {
  fileReadStatus status = fileReadStatus::cannotOpen;
  int systemError = 0;  // the errno of a failed open or read
  std::string text;     // the whole file when read, else empty
};

// `path` as the file system takes its bytes.
boundedFileText readBoundedFile(const std::string& path, std::size_t limit);

}  // namespace platform
