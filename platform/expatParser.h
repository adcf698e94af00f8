#pragma once

// An expat parser owned by a scope, for every reader of XML text (settings,
// graph files, figure files): freed on every path out, and one way to parse a
// whole text and to describe what went wrong.

#include <expat.h>

#include <string>
#include <string_view>

namespace platform {

class expatParser {
 public:
  // A parser that takes the encoding from the document's declaration (none
  // is forced). Creation can fail for want of memory: test with isValid().
  expatParser();
  ~expatParser();
  expatParser(const expatParser&) = delete;
  expatParser& operator=(const expatParser&) = delete;

  bool isValid() const { return parser_ != nullptr; }
  XML_Parser get() const { return parser_; }

  // Parses `text` as the whole document, in one call. False on an XML error,
  // on a stop from a handler and for a text beyond expat's int length.
  bool parseWhole(std::string_view text);

  // What stopped the last parse, with the line and column where expat
  // stopped: "line 3, column 7: mismatched tag".
  std::string errorText() const;

 private:
  XML_Parser parser_;
};

}  // namespace platform
