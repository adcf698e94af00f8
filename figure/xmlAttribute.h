#pragma once

// One attribute of a figure-file element, as the reader hands it on: the name
// lower-cased (ASCII letters only) and the value whole, both in UTF-8. Values
// that an object keeps as text become wxStrings there.

#include <string>

struct xmlAttribute {
  std::string name;
  std::string value;
};
