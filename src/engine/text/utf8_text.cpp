/*
 * Does its work on a sanitised copy: the functions that take text call utf8_sanitize first and
 * only then walk the result with the unchecked iterators. Those iterators do no validation and
 * could step past the end on a cut-off sequence, so that order must hold in any function added
 * here.
 */
#include "engine/text/utf8_text.h"

#include <iterator>

#include <utf8.h>

namespace eng {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_control(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

std::string utf8_sanitize(std::string_view text) {
  if (utf8::is_valid(text.begin(), text.end())) return std::string(text);
  std::string out;
  // Only a first guess: U+FFFD takes three bytes, so replacing single bytes can make the result
  // longer than the input.
  out.reserve(text.size());
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out), kReplacement);
  return out;
}

size_t utf8_length(std::string_view text) {
  const std::string valid = utf8_sanitize(text);
  return size_t(utf8::unchecked::distance(valid.begin(), valid.end()));
}

std::string utf8_truncate(std::string_view text, size_t max_code_points) {
  const std::string valid = utf8_sanitize(text);
  auto it = valid.begin();
  for (size_t n = 0; n < max_code_points && it != valid.end(); ++n)
    utf8::unchecked::next(it);
  return std::string(valid.begin(), it);
}

std::string utf8_strip_controls(std::string_view text) {
  const std::string valid = utf8_sanitize(text);
  std::string out;
  out.reserve(valid.size());
  for (auto it = valid.begin(); it != valid.end();) {
    const auto start = it;
    const char32_t c = utf8::unchecked::next(it);
    if (!is_control(c)) out.append(start, it);
  }
  return out;
}

std::string utf8_pop_back(std::string_view text) {
  std::string valid = utf8_sanitize(text);
  // prior() steps back without a bounds check, so empty text has to leave before it.
  if (valid.empty()) return valid;
  auto it = valid.end();
  utf8::unchecked::prior(it);
  valid.erase(it, valid.end());
  return valid;
}

std::string utf8_encode(char32_t code_point) {
  // The unchecked append would write these as invalid UTF-8.
  if ((code_point >= 0xD800 && code_point <= 0xDFFF) || code_point > 0x10FFFF) {
    code_point = kReplacement;
  }
  std::string out;
  utf8::unchecked::append(code_point, std::back_inserter(out));
  return out;
}

}  // namespace eng
