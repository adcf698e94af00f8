#pragma once

// Texts that readers of outside XML must refuse quickly and without filling
// the memory, shared by the tests of every reader.

#include <string>
#include <vector>

namespace wxtest {

// A document type in which entity a11 stands for 10^11 characters, through
// eleven levels of ten references each.
inline std::string nestedEntityDoctype(const std::string& root) {
  std::string doctype = "<!DOCTYPE " + root + " [<!ENTITY a0 'aaaaaaaaaa'>";
  for (int i = 1; i < 12; ++i) {
    doctype += "<!ENTITY a" + std::to_string(i) + " '";
    for (int k = 0; k < 10; ++k) doctype += "&a" + std::to_string(i - 1) + ";";
    doctype += "'>";
  }
  return doctype + "]>";
}

// The nested entities expanded inside the element `wrapper` of root `root`.
inline std::string entityBomb(const std::string& root, const std::string& wrapper) {
  return "<?xml version='1.0'?>" + nestedEntityDoctype(root) + "<" + root + "><" + wrapper + ">&a11;</" +
         wrapper + "></" + root + ">";
}

// A document type with one entity, a, of 50,000 characters: its references
// make a text grow quadratically with its size.
inline std::string largeEntityDoctype(const std::string& root) {
  return "<!DOCTYPE " + root + " [<!ENTITY a '" + std::string(50'000, 'x') + "'>]>";
}

// "&a;" again and again, `bytes` long.
inline std::string repeatedReferences(std::size_t bytes) {
  std::string references;
  references.reserve(bytes + 3);
  while (references.size() < bytes) references += "&a;";
  return references;
}

// `depth` open elements that never close.
inline std::string unclosedNesting(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<e>";
  return text;
}

// One text over each of the limits every reader shares, with the words its
// refusal names. Each is a document of root `root` whose `before` (elements
// a reader keeps) comes first; the excess sits in element `wrapper`.
struct limitBreach {
  const char* limit;
  std::string text;
  const char* named;
};

inline std::vector<limitBreach> overEachSharedLimit(const std::string& root, const std::string& before,
                                                    const std::string& wrapper) {
  const std::string open = "<" + root + ">" + before;
  const std::string close = "</" + root + ">";
  constexpr int tooDeep = 10'000;
  std::string deep = open;
  for (int i = 0; i < tooDeep; ++i) deep += "<e>";
  deep += "<" + wrapper + ">1</" + wrapper + ">";
  for (int i = 0; i < tooDeep; ++i) deep += "</e>";
  return {
      {"too large", open + "<" + wrapper + ">" + std::string(16 * 1024 * 1024, ' ') + "</" + wrapper + ">" + close,
       "16 MiB"},
      {"too deep", deep + close, "nested deeper than 256 levels"},
      {"entity amplification",
       nestedEntityDoctype(root) + open + "<" + wrapper + ">&a11;</" + wrapper + ">" + close, "amplification"},
      {"a NUL byte", open + "<" + wrapper + ">a" + std::string(1, '\0') + "b</" + wrapper + ">" + close,
       "a NUL byte"},
  };
}

}  // namespace wxtest
