#pragma once

// XML texts that attack a reader rather than carry settings: shared by the
// tests of every reader of outside files.

#include <string>

namespace wxtest {

// Eleven levels of entities, each ten references to the one below: some
// 10^12 bytes once expanded, inside the element `wrapper` of root `root`.
inline std::string entityBomb(const std::string& root, const std::string& wrapper) {
  std::string text = "<?xml version='1.0'?><!DOCTYPE " + root + " [<!ENTITY a0 'aaaaaaaaaa'>";
  for (int i = 1; i < 12; ++i) {
    text += "<!ENTITY a" + std::to_string(i) + " '";
    for (int k = 0; k < 10; ++k) text += "&a" + std::to_string(i - 1) + ";";
    text += "'>";
  }
  return text + "]><" + root + "><" + wrapper + ">&a11;</" + wrapper + "></" + root + ">";
}

// `depth` open elements that never close.
inline std::string unclosedNesting(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<e>";
  return text;
}

}  // namespace wxtest
