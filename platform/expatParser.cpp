#include "platform/expatParser.h"

#include <climits>

namespace platform {

expatParser::expatParser() : parser_(XML_ParserCreate(nullptr)) {}

expatParser::~expatParser() {
  if (parser_) XML_ParserFree(parser_);
}

bool expatParser::parseWhole(std::string_view text) {
  if (!parser_ || text.size() > static_cast<std::size_t>(INT_MAX)) return false;
  return XML_Parse(parser_, text.data(), static_cast<int>(text.size()), 1) == XML_STATUS_OK;
}

std::string expatParser::errorText() const {
  if (!parser_) return "no XML parser could be created";
  const XML_LChar* message = XML_ErrorString(XML_GetErrorCode(parser_));
  // expat counts columns from 0, editors from 1.
  std::string text = "line ";
  text += std::to_string(XML_GetCurrentLineNumber(parser_));
  text += ", column ";
  text += std::to_string(XML_GetCurrentColumnNumber(parser_) + 1);
  text += ": ";
  text += message ? message : "unknown XML error";
  return text;
}

}  // namespace platform
