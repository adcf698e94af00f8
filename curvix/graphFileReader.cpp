#include "curvix/graphFileReader.h"

#include <expat.h>

enum class GraphFileReader::Element : std::uint8_t { other };

bool GraphFileReader::load(const std::string& path) {
  return fail(Failure::cannotOpen, "can't open file '" + path + "'");
}

bool GraphFileReader::parse(std::string_view) { return fail(Failure::malformed, "not well-formed"); }

void GraphFileReader::startElement(void*, const char*, const char**) {}
void GraphFileReader::endElement(void*, const char*) {}
void GraphFileReader::characterData(void*, const char*, int) {}
void GraphFileReader::store(Element) {}

bool GraphFileReader::fail(Failure why, std::string message) {
  failure_ = why;
  failureMessage_ = std::move(message);
  return false;
}
