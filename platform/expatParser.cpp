/*
 * Wraps one expat parser with limits. The constructor turns off parameter entities and sets
 * expat's amplification guards. setHandlers installs static trampolines that receive this object
 * as expat's user data and forward to the reader's handlers until a limit is breached. parseWhole
 * refuses an oversized text before parsing and stops at the first NUL when NULs are refused;
 * stopAt records either breach. errorText and stopReason prefer a recorded breach over expat's own
 * error.
 */
#include "platform/expatParser.h"

#include <algorithm>
#include <climits>

namespace platform {

xmlPosition currentPosition(XML_Parser parser) {
  return {static_cast<unsigned long long>(XML_GetCurrentLineNumber(parser)),
          static_cast<unsigned long long>(XML_GetCurrentColumnNumber(parser))};
}

namespace {

// Where `offset` falls in `text`, counted as expat counts.
xmlPosition positionOf(std::string_view text, std::size_t offset) {
  const std::string_view before = text.substr(0, offset);
  const std::size_t lineStart = before.rfind('\n');
  const auto line = static_cast<unsigned long long>(std::count(before.begin(), before.end(), '\n')) + 1;
  const auto column = static_cast<unsigned long long>(lineStart == std::string_view::npos ? offset
                                                                                           : offset - lineStart - 1);
  return {line, column};
}

}  // namespace

expatParser::expatParser(const xmlLimits& limits) : parser_(XML_ParserCreate(nullptr)), limits_(limits) {
  if (!parser_) return;
  XML_SetUserData(parser_, this);
  XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
  XML_SetBillionLaughsAttackProtectionActivationThreshold(parser_, limits_.entityOutputAllowance);
  XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser_, limits_.entityAmplification);
}

expatParser::~expatParser() {
  if (parser_) XML_ParserFree(parser_);
}

void expatParser::setHandlers(void* userData, XML_StartElementHandler start, XML_EndElementHandler end,
                              XML_CharacterDataHandler text) {
  userData_ = userData;
  start_ = start;
  end_ = end;
  text_ = text;
  if (!parser_) return;
  // The trampolines go in even without a start or end handler, since onStart and onEnd keep the
  // depth count that the nesting limit needs.
  XML_SetElementHandler(parser_, onStart, onEnd);
  // onText calls text_ without testing it, so it is installed only when a text handler was given.
  XML_SetCharacterDataHandler(parser_, text ? onText : nullptr);
}

void XMLCALL expatParser::onStart(void* self, const XML_Char* name, const XML_Char** attributes) {
  auto& p = *static_cast<expatParser*>(self);
  if (p.breached_ != xmlLimit::none) return;
  // depth_ counts open elements; with a nesting limit of 256, the 257th nested start stops the
  // parser and never reaches the reader.
  if (++p.depth_ > p.limits_.nesting) return p.stopAt(xmlLimit::nesting, currentPosition(p.parser_));
  if (p.start_) p.start_(p.userData_, name, attributes);
}

void XMLCALL expatParser::onEnd(void* self, const XML_Char* name) {
  auto& p = *static_cast<expatParser*>(self);
  --p.depth_;
  if (p.breached_ == xmlLimit::none && p.end_) p.end_(p.userData_, name);
}

void XMLCALL expatParser::onText(void* self, const XML_Char* text, int length) {
  auto& p = *static_cast<expatParser*>(self);
  if (p.breached_ == xmlLimit::none) p.text_(p.userData_, text, length);
}

void expatParser::stopAt(xmlLimit limit, xmlPosition where) {
  breached_ = limit;
  breachedAt_ = where;
  // Size and NUL breaches are found outside a running parse, where expat has nothing to stop.
  if (limit != xmlLimit::size && limit != xmlLimit::nulByte) XML_StopParser(parser_, XML_FALSE);
}

bool expatParser::parseWhole(std::string_view text) {
  if (!parser_) return false;
  // XML_Parse takes an int length, hence the INT_MAX bound beside the configured one.
  if (text.size() > limits_.textBytes || text.size() > static_cast<std::size_t>(INT_MAX)) {
    stopAt(xmlLimit::size, {});
    return false;
  }
  const std::size_t nul = limits_.refuseNulByte ? text.find('\0') : std::string_view::npos;
  const std::string_view readable = text.substr(0, nul);
  const bool whole = nul == std::string_view::npos;
  // With a NUL, only the bytes before it are parsed and isFinal is false, so an unclosed document
  // is not reported; the NUL is reported instead.
  if (XML_Parse(parser_, readable.data(), static_cast<int>(readable.size()), whole) != XML_STATUS_OK) {
    if (XML_GetErrorCode(parser_) == XML_ERROR_AMPLIFICATION_LIMIT_BREACH) {
      stopAt(xmlLimit::amplification, currentPosition(parser_));
    }
    return false;
  }
  if (!whole) {
    stopAt(xmlLimit::nulByte, positionOf(text, nul));
    return false;
  }
  return true;
}

xmlLimit expatParser::breachedLimit() const { return breached_; }

xmlPosition expatParser::stopPosition() const {
  if (breached_ != xmlLimit::none) return breachedAt_;
  return parser_ ? currentPosition(parser_) : xmlPosition{};
}

std::string expatParser::stopReason() const {
  switch (breached_) {
    case xmlLimit::size:
      return "a text larger than " + std::to_string(limits_.textBytes >> 20) + " MiB";
    case xmlLimit::nesting:
      return "elements nested deeper than " + std::to_string(limits_.nesting) + " levels";
    case xmlLimit::nulByte: return "a NUL byte";
    case xmlLimit::amplification:
    case xmlLimit::none: break;
  }
  if (!parser_) return "no XML parser could be created";
  const XML_LChar* message = XML_ErrorString(XML_GetErrorCode(parser_));
  return message ? message : "unknown XML error";
}

std::string expatParser::errorText() const {
  // A size breach has no position, since nothing was parsed.
  if (!parser_ || breached_ == xmlLimit::size) return stopReason();
  const xmlPosition where = stopPosition();
  std::string text = "line ";
  text += std::to_string(where.line);
  text += ", column ";
  // Adding 1 turns expat's 0-based column into the 1-based one editors show.
  text += std::to_string(where.column + 1);
  text += ": ";
  text += stopReason();
  return text;
}

}  // namespace platform
