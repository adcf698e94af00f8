#pragma once

// Texts that readers of outside XML must refuse quickly and without filling
// the memory, shared by the tests of every reader.

#include <string>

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

}  // namespace wxtest
