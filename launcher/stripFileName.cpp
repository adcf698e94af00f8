/*
 * Truncates the path at its last "/", keeping the root's own separator when that is the only one.
 */
#include "launcher/stripFileName.h"

namespace launcher {

bool stripFileName(std::string& path) {
  const std::size_t lastSeparator = path.rfind('/');
  const std::size_t cut = lastSeparator == std::string::npos ? 0 : lastSeparator;
  // Only an empty path reaches this test true, which also keeps front() from reading an empty
  // string.
  if (cut == path.size()) return false;
  if (cut == 0 && path.front() == '/') {
    if (path.size() == 1) return false;
    path.resize(1);  // the root keeps its separator
    return true;
  }
  path.resize(cut);
  return true;
}

}  // namespace launcher
