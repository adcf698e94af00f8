#pragma once

// One attribute of a figure-file element, as the reader hands it on: the name
// lower-cased (ASCII letters only), the value whole, decoded from UTF-8.

#include <string>

#include <wx/string.h>

struct xmlAttribute {
  std::string name;
  wxString value;
};
