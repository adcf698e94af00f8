// The limits every XML reader shares, as the parser applies them before any
// handler sees the text.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/expatParser.h"
#include "testing/hostileXml.h"

namespace {

// Records the element events a reader's handlers would see.
struct recordedEvents {
  // Each event in arrival order: "<name" for a start, "/name" for an end, and the character data
  // as given.
  std::vector<std::string> events;

  static void XMLCALL start(void* self, const XML_Char* name, const XML_Char**) {
    static_cast<recordedEvents*>(self)->events.push_back(std::string("<") + name);
  }
  static void XMLCALL end(void* self, const XML_Char* name) {
    static_cast<recordedEvents*>(self)->events.push_back(std::string("/") + name);
  }
  static void XMLCALL text(void* self, const XML_Char* data, int length) {
    // Character data arrives without a terminator, so its length is taken from the handler's
    // argument.
    static_cast<recordedEvents*>(self)->events.push_back(std::string(data, static_cast<std::size_t>(length)));
  }
};

struct parseResult {
  bool parsed;
  // Which shared limit stopped the parse; none when the parse succeeded or stopped for another
  // reason.
  platform::xmlLimit limit;
  std::string error;
  std::vector<std::string> events;
};

parseResult parse(const std::string& text, const platform::xmlLimits& limits = platform::xmlReadLimits) {
  platform::expatParser parser(limits);
  // Failing here marks the calling test, because the helper runs inside it.
  EXPECT_TRUE(parser.isValid());
  recordedEvents recorded;
  parser.setHandlers(&recorded, recordedEvents::start, recordedEvents::end, recordedEvents::text);
  const bool parsed = parser.parseWhole(text);
  return {parsed, parser.breachedLimit(), parser.errorText(), recorded.events};
}

std::string nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "<e>";
  for (int i = 0; i < depth; ++i) text += "</e>";
  return text;
}

TEST(ExpatParser, EachSharedLimitIsNamedWhereItStops) {
  using platform::xmlLimit;
  const struct {
    const char* what;
    std::string text;
    bool parsed;
    xmlLimit limit;
    const char* error;
  } cases[] = {
      {"well-formed", "<a>b</a>", true, xmlLimit::none, nullptr},
      {"not well-formed", "<a>\n<b></a>", false, xmlLimit::none, "line 2, column 6: mismatched tag"},
      {"nested right to the limit", nested(256), true, xmlLimit::none, nullptr},
      {"one level deeper", "<a>\n  " + nested(256) + "</a>", false, xmlLimit::nesting,
       "line 2, column 768: elements nested deeper than 256 levels"},
      {"too deep and never closed", wxtest::unclosedNesting(200'000), false, xmlLimit::nesting,
       "line 1, column 769: elements nested deeper than 256 levels"},
      {"a NUL byte", std::string("<a>\nxy\0</a>", 10), false, xmlLimit::nulByte, "line 2, column 3: a NUL byte"},
      {"a NUL byte after the document", std::string("<a/>\0", 5), false, xmlLimit::nulByte,
       "line 1, column 5: a NUL byte"},
      {"UTF-16", std::string("\xFF\xFE<\0a\0/\0>\0", 10), false, xmlLimit::nulByte, nullptr},
      {"an error before the NUL byte", std::string("<a></b>\0", 8), false, xmlLimit::none,
       "line 1, column 6: mismatched tag"},
      {"entity amplification", wxtest::entityBomb("a", "b"), false, xmlLimit::amplification, nullptr},
      {"a text one byte over the size", "<a>" + std::string(16 * 1024 * 1024 - 6, ' ') + "</a>", false,
       xmlLimit::size, "a text larger than 16 MiB"},
  };
  for (const auto& c : cases) {
    const parseResult r = parse(c.text);
    EXPECT_EQ(r.parsed, c.parsed) << c.what;
    EXPECT_EQ(r.limit, c.limit) << c.what;
    if (c.error) {
      EXPECT_EQ(r.error, c.error) << c.what;
    }
  }
  EXPECT_NE(parse(wxtest::entityBomb("a", "b")).error.find("amplification"), std::string::npos);
  // "<a>" and "</a>" add seven bytes around the spaces. With 7 fewer than 16 MiB of spaces the
  // text is exactly 16 MiB and is read; the table's case with 6 fewer is one byte over.
  EXPECT_TRUE(parse("<a>" + std::string(16 * 1024 * 1024 - 7, ' ') + "</a>").parsed) << "right at the size";
  // Entities as such are accepted; only growth past the allowance in xmlReadLimits is refused.
  EXPECT_TRUE(parse("<!DOCTYPE a [<!ENTITY d '&#176;'>]><a>90&d;</a>").parsed) << "a small entity";
}

TEST(ExpatParser, HandlersSeeNothingPastALimit) {
  // Level 1 is a, and the <e> levels 2 to 256 reach the handlers. The element that would be level
  // 257, and everything after it, never does.
  const parseResult deep = parse("<a>x" + nested(300) + "</a>");
  std::vector<std::string> expected = {"<a", "x"};
  for (int i = 1; i < 256; ++i) expected.push_back("<e");
  EXPECT_EQ(deep.events, expected);
  // Events up to the NUL byte are delivered; the refusal comes at the NUL itself.
  const parseResult beforeNul = parse(std::string("<a><b/>c\0", 9));
  EXPECT_EQ(beforeNul.events, (std::vector<std::string>{"<a", "<b", "/b", "c"}));
  // A text over the size is refused before any of it is parsed, so not even a first event appears.
  EXPECT_TRUE(parse(std::string(16 * 1024 * 1024 + 1, ' ')).events.empty());
}

TEST(ExpatParser, TheLimitsRecordIsTheOneApplied) {
  platform::xmlLimits small = platform::xmlReadLimits;
  // Under these limits, "<a><b/></a>" is 11 bytes and 2 deep. "<a><b><c/></b></a>" is 18 bytes,
  // within the size, but 3 deep. "<a>" with ten spaces and "<b/></a>" makes 21 bytes, which is
  // over 20.
  small.textBytes = 20;
  small.nesting = 2;
  small.refuseNulByte = false;
  EXPECT_EQ(parse("<a><b/></a>", small).limit, platform::xmlLimit::none);
  EXPECT_EQ(parse("<a><b><c/></b></a>", small).limit, platform::xmlLimit::nesting);
  EXPECT_EQ(parse("<a>          <b/></a>", small).limit, platform::xmlLimit::size);
  // With NUL refusal off, the UTF-16 text parses, NUL bytes and all.
  const parseResult utf16 = parse(std::string("\xFF\xFE<\0a\0/\0>\0", 10), small);
  EXPECT_TRUE(utf16.parsed) << utf16.error;
}

}  // namespace
