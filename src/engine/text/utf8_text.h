#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// UTF-8 helpers for names and text fields, which count and cut in code points, not bytes, so a
// name such as "Jürgen" or "Юрий" is as long as it looks and is never cut inside a character.
// Invalid bytes count as one character each and come out as U+FFFD.

// Replaces each invalid sequence by U+FFFD.
std::string utf8_sanitize(std::string_view text);
size_t utf8_length(std::string_view text);
// The first `max_code_points` characters.
std::string utf8_truncate(std::string_view text, size_t max_code_points);
// Drops control characters (C0, DEL, C1), line breaks and the line/paragraph separators, as a
// one-line field or a name label needs.
std::string utf8_strip_controls(std::string_view text);
// Removes the last character (backspace in a text field).
std::string utf8_pop_back(std::string_view text);
// Encodes one code point; surrogates and values past U+10FFFF give U+FFFD.
std::string utf8_encode(char32_t code_point);

}  // namespace eng
