/*
 * Table-driven checks of the UTF-8 helpers that count, cut, strip, shorten, encode and sanitise
 * text. The expected values work in code points rather than bytes, and bytes or values that form
 * no character turn into U+FFFD, written here as EF BF BD.
 */
#include "engine/text/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace eng {
namespace {

TEST(Utf8Text, LengthAndTruncateInCodePoints) {
  struct Case {
    std::string text;
    size_t length;
    size_t cut;
    std::string truncated;
  };
  const Case cases[] = {
      {"", 0, 3, ""},
      {"Anna", 4, 2, "An"},
      {"Jürgen", 6, 2, "Jü"},
      {"Юрий", 4, 3, "Юри"},
      {"ゆうた", 3, 1, "ゆ"},
      {"🚀a", 2, 1, "🚀"},
      {"a👩‍👩‍👧", 6, 2, "a👩"},  // a family emoji is several code points
      {"Jürgen", 6, 10, "Jürgen"},
      {"x", 1, 0, ""},
      {"a\xffz", 3, 2, "a\xEF\xBF\xBD"},  // an invalid byte is one character
  };
  for (const auto& c : cases) {
    EXPECT_EQ(utf8_length(c.text), c.length) << c.text;
    EXPECT_EQ(utf8_truncate(c.text, c.cut), c.truncated) << c.text;
  }
  // The ü takes two bytes, so seven bytes stand against the six code points in the table.
  EXPECT_EQ(std::string("Jürgen").size(), 7u);
}

TEST(Utf8Text, StripControlsAndLineBreaks) {
  struct Case {
    std::string text;
    std::string stripped;
  };
  // The nul row gives its length of 5 explicitly, since a string built from a bare literal would
  // end at the zero byte.
  const Case cases[] = {
      {"Jürgen", "Jürgen"},
      {"a\nb\r\nc", "abc"},
      {"tab\there", "tabhere"},
      {std::string("nul\0x", 5), "nulx"},
      {"del\x7f!", "del!"},
      {"c1\xC2\x85x", "c1x"},                              // U+0085 next line
      {"para\xE2\x80\xA8graph\xE2\x80\xA9", "paragraph"},  // U+2028, U+2029
      {"Юрий 🚀 ゆうた", "Юрий 🚀 ゆうた"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(utf8_strip_controls(c.text), c.stripped) << c.text;
}

TEST(Utf8Text, PopBackRemovesAWholeCharacter) {
  EXPECT_EQ(utf8_pop_back("Jü"), "J");
  EXPECT_EQ(utf8_pop_back("a🚀"), "a");
  EXPECT_EQ(utf8_pop_back("Юр"), "Ю");
  EXPECT_EQ(utf8_pop_back("x"), "");
  EXPECT_EQ(utf8_pop_back(""), "");
}

TEST(Utf8Text, EncodeAndSanitize) {
  EXPECT_EQ(utf8_encode(U'ü'), "ü");
  EXPECT_EQ(utf8_encode(U'ゆ'), "ゆ");
  EXPECT_EQ(utf8_encode(0x1F680), "🚀");
  // A surrogate half and the value just past U+10FFFF are not encodable characters.
  EXPECT_EQ(utf8_encode(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(utf8_encode(0x110000), "\xEF\xBF\xBD");
  EXPECT_EQ(utf8_sanitize("ok ü"), "ok ü");
  EXPECT_EQ(utf8_sanitize("\xC3"), "\xEF\xBF\xBD");  // cut inside a character
}

}  // namespace
}  // namespace eng
