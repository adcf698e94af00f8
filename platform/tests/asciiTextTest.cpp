#include <gtest/gtest.h>

#include "platform/asciiText.h"

namespace {

TEST(AsciiText, DigitsAreTheTenAsciiOnes) {
  struct Case {
    char32_t character;
    bool digit;
  } cases[] = {
      {U'0', true},  {U'5', true},       {U'9', true},       {U'/', false},      {U':', false},
      {U' ', false}, {U'a', false},      {U'\0', false},
      {U'\u0660', false},  // ARABIC-INDIC DIGIT ZERO
      {U'\uFF10', false},  // FULLWIDTH DIGIT ZERO
      {U'\u00B2', false},  // SUPERSCRIPT TWO
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::isDigit(c.character), c.digit) << static_cast<unsigned>(c.character);
    if (c.character < 0x80) {
      EXPECT_EQ(platform::isDigit(static_cast<char>(c.character)), c.digit);
    }
  }
  // Bytes of UTF-8 sequences are negative chars where char is signed.
  for (char byte : {'\xD9', '\xB0', '\xFF', '\x80'}) EXPECT_FALSE(platform::isDigit(byte)) << int(byte);
}

}  // namespace
