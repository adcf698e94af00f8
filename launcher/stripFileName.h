#pragma once

#include <string>

namespace launcher {

// Cuts `path` in place after its folder part, at the last "/"; returns whether
// it cut. The folder keeps no trailing "/", except the root: "/launcher" gives
// "/". A name without any "/" is cut to the empty string (true); "/" and the
// empty path stay as they are (false). Only "/" separates: UTF-8 never holds
// that byte inside a character, and backslash and colon are ordinary
// characters of a file name here.
bool stripFileName(std::string& path);

}  // namespace launcher
