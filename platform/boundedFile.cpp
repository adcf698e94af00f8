/*
 * Opens the path without blocking and checks through fstat that it is a regular file no larger
 * than the limit. It then reads the file in 64 KiB chunks and refuses it as soon as the text read
 * would pass the limit. openFile closes the descriptor on every return, and failed builds the
 * empty result each refusal returns.
 */
#include "platform/boundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace platform {

namespace {

// Closes a file descriptor when it goes.
class openFile {
 public:
  explicit openFile(int fd) : fd_(fd) {}
  ~openFile() {
    if (fd_ >= 0) close(fd_);
  }
  openFile(const openFile&) = delete;
  openFile& operator=(const openFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// O_NONBLOCK keeps open from waiting on a FIFO with no writer, and O_CLOEXEC keeps the descriptor
// out of programs started later.
int openWithoutBlocking(const std::string& path) {
  int fd = -1;
  do {
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

boundedFileText failed(fileReadStatus status, int systemError = 0) {
  boundedFileText result;
  result.status = status;
  result.systemError = systemError;
  return result;
}

}  // namespace

boundedFileText readBoundedFile(const std::string& path, std::size_t limit) {
  const openFile file(openWithoutBlocking(path));
  if (file.fd() < 0) return failed(fileReadStatus::cannotOpen, errno);
  struct stat status {};
  if (fstat(file.fd(), &status) != 0) return failed(fileReadStatus::cannotRead, errno);
  if (!S_ISREG(status.st_mode)) return failed(fileReadStatus::notRegular);
  if (static_cast<unsigned long long>(status.st_size) > limit) return failed(fileReadStatus::tooLarge);

  boundedFileText result;
  try {
    result.text.reserve(static_cast<std::size_t>(status.st_size));
    // The size is only a first guess: the file may grow, and some (those
    // of /proc) give 0 whatever they hold.
    char chunk[1 << 16];
    for (;;) {
      const ssize_t got = read(file.fd(), chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return failed(fileReadStatus::cannotRead, errno);
      if (got == 0) break;
      // Comparing against limit minus size cannot overflow, because size never passes limit.
      // Example: limit 100, 90 held, 20 got gives 20 > 10, so tooLarge.
      if (static_cast<std::size_t>(got) > limit - result.text.size()) return failed(fileReadStatus::tooLarge);
      result.text.append(chunk, static_cast<std::size_t>(got));
    }
  } catch (const std::bad_alloc&) {
    return failed(fileReadStatus::noMemory);
  }
  result.status = fileReadStatus::read;
  return result;
}

}  // namespace platform
