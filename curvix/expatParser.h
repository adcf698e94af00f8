#pragma once

// Owns one expat parser and frees it on every way out.

#include <expat.h>

#include <memory>

namespace curvix {

struct expatParserFree {
  void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
};

using expatParser = std::unique_ptr<XML_ParserStruct, expatParserFree>;

}  // namespace curvix
