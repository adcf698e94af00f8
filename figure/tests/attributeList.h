#pragma once

// Attribute lists for object tests, written as name-value pairs.

#include <initializer_list>
#include <utility>
#include <vector>

#include "figure/xmlAttribute.h"

inline std::vector<xmlAttribute> attributes(std::initializer_list<std::pair<const char*, const char*>> pairs) {
  std::vector<xmlAttribute> list;
  for (const auto& [name, value] : pairs) list.push_back({name, value});
  return list;
}
