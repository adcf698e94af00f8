#pragma once

// An expat parser owned by a scope, for every reader of XML text (settings,
// graph files, figure files): freed on every path out, held to one set of
// limits, and one way to parse a whole text and to describe what went wrong.

#include <expat.h>

#include <string>
#include <string_view>

#include "platform/xmlLimits.h"

namespace platform {

// Which limit stopped the last parse.
enum class xmlLimit { none, size, nesting, amplification, nulByte };

// Lines count from 1, columns from 0, as expat counts them.
struct xmlPosition {
  unsigned long long line = 0;
  unsigned long long column = 0;
};

// Where `parser` stands now: in a handler, the event being handled, so that
// a reader can place an error of its own.
xmlPosition currentPosition(XML_Parser parser);

class expatParser {
 public:
  // A parser that takes the encoding from the document's declaration (none
  // is forced) and reads nothing outside the document. Creation can fail for
  // want of memory: test with isValid().
  explicit expatParser(const xmlLimits& limits = xmlReadLimits);
  ~expatParser();
  expatParser(const expatParser&) = delete;
  expatParser& operator=(const expatParser&) = delete;

  bool isValid() const { return parser_ != nullptr; }
  XML_Parser get() const { return parser_; }

  // The reader's handlers, each called with `userData`; none is called for
  // an element over the nesting limit, nor after it.
  void setHandlers(void* userData, XML_StartElementHandler start, XML_EndElementHandler end,
                   XML_CharacterDataHandler text);

  // Parses `text` as the whole document, in one call. False on an XML error,
  // on a stop from a handler and on a breached limit.
  bool parseWhole(std::string_view text);

  xmlLimit breachedLimit() const;
  // Where the last parse stopped, and why: "mismatched tag", "elements nested
  // deeper than 256 levels", "a NUL byte".
  xmlPosition stopPosition() const;
  std::string stopReason() const;
  // Both, with columns counted from 1 as editors count them:
  // "line 3, column 7: mismatched tag".
  std::string errorText() const;

 private:
  static void XMLCALL onStart(void* self, const XML_Char* name, const XML_Char** attributes);
  static void XMLCALL onEnd(void* self, const XML_Char* name);
  static void XMLCALL onText(void* self, const XML_Char* text, int length);
  void stopAt(xmlLimit limit, xmlPosition where);

  XML_Parser parser_;
  xmlLimits limits_;
  void* userData_ = nullptr;
  XML_StartElementHandler start_ = nullptr;
  XML_EndElementHandler end_ = nullptr;
  XML_CharacterDataHandler text_ = nullptr;
  int depth_ = 0;
  xmlLimit breached_ = xmlLimit::none;
  xmlPosition breachedAt_;
};

}  // namespace platform
