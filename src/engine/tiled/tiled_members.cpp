/*
 * Looks up a member of a JSON object, checks its kind and converts it, or ends the read by
 * throwing a Refusal. An absent member gives a fallback or an empty value instead. Text from the
 * document passes through shown or shown_value before it enters a message built here. The only
 * state kept between calls is one constant empty list.
 */
#include "engine/tiled/tiled_members.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/text/utf8_text.h"

namespace eng::tiled::detail {

namespace {

using nlohmann::json;

constexpr size_t kShownLength = 60;

// A non-object and a missing key both give nullptr, so the readers below would return their
// fallbacks for a `j` of the wrong kind. Where that matters, require_object has to run first.
const json* member(const json& j, std::string_view key) {
  if (!j.is_object()) return nullptr;
  const auto it = j.find(std::string(key));
  return it == j.end() ? nullptr : &*it;
}

}  // namespace

void refuse(std::string message) {
  throw Refusal{std::move(message)};
}

std::string shown(std::string_view name) {
  const std::string line = utf8_strip_controls(utf8_sanitize(name));
  // The limit is compared with utf8_length, not with the byte count. A text of exactly 60 stays
  // whole; a longer one is cut and gets the ellipsis.
  if (utf8_length(line) <= kShownLength) return line;
  return utf8_truncate(line, kShownLength) + "…";
}

std::string shown_value(const json& value) {
  if (value.is_string()) return "\"" + shown(value.get_ref<const std::string&>()) + "\"";
  if (value.is_array()) return "a list";
  if (value.is_object()) return "an object";
  return value.dump();
}

int64_t int_member(const json& j, std::string_view key, int64_t fallback, int64_t lo, int64_t hi,
                   const std::string& where) {
  const json* v = member(j, key);
  if (!v) return fallback;
  // refuse never returns; the declared return type only lets the branches write `return bad()`.
  auto bad = [&]() -> int64_t {
    refuse(fmt::format("{}: '{}' must be a whole number from {} to {}, not {}", where, key, lo, hi,
                       shown_value(*v)));
  };
  // Must come before the signed test, because is_number_integer is true for unsigned values too.
  // 18446744073709551615 read as int64_t would turn into -1; compared unsigned, it is refused as
  // too large.
  if (v->is_number_unsigned()) {
    const uint64_t u = v->get<uint64_t>();
    if (u > uint64_t(hi)) return bad();
    return int64_t(u);
  }
  if (v->is_number_integer()) {
    const int64_t i = v->get<int64_t>();
    if (i < lo || i > hi) return bad();
    return i;
  }
  if (v->is_number_float()) {
    // The editor writes whole numbers; 3.0 from a hand edit still means 3, 72.5 means nothing.
    const double d = v->get<double>();
    if (!std::isfinite(d) || d != std::floor(d) || d < double(lo) || d > double(hi)) return bad();
    return int64_t(d);
  }
  return bad();
}

double number_member(const json& j, std::string_view key, double fallback, double lo, double hi,
                     const std::string& where) {
  const json* v = member(j, key);
  if (!v) return fallback;
  // Any other kind becomes NaN, so the isfinite test refuses it together with real non-finite
  // values. NaN would pass both range comparisons, which are false for it. Callers may pass
  // infinite limits to accept any finite number.
  const double d = v->is_number() ? v->get<double>() : std::nan("");
  if (!std::isfinite(d) || d < lo || d > hi)
    refuse(fmt::format("{}: '{}' must be a number from {} to {}, not {}", where, key, lo, hi,
                       shown_value(*v)));
  return d;
}

bool bool_member(const json& j, std::string_view key, bool fallback, const std::string& where) {
  const json* v = member(j, key);
  if (!v) return fallback;
  if (!v->is_boolean())
    refuse(fmt::format("{}: '{}' must be true or false, not {}", where, key, shown_value(*v)));
  return v->get<bool>();
}

std::string string_member(const json& j, std::string_view key, const std::string& where) {
  const json* v = member(j, key);
  if (!v) return {};
  if (!v->is_string())
    refuse(fmt::format("{}: '{}' must be a text, not {}", where, key, shown_value(*v)));
  return v->get<std::string>();
}

const json& list_member(const json& j, std::string_view key, const std::string& where) {
  // Static, so the returned reference outlives the call. A list that is present is returned by
  // reference into `j`, which must outlive its use.
  static const json kEmpty = json::array();
  const json* v = member(j, key);
  if (!v) return kEmpty;
  if (!v->is_array())
    refuse(fmt::format("{}: '{}' must be a list, not {}", where, key, shown_value(*v)));
  return *v;
}

void require_object(const json& j, std::string_view what, const std::string& where) {
  if (!j.is_object())
    refuse(fmt::format("{}: {} that is {}, not a JSON object", where, what, shown_value(j)));
}

uint32_t gid_value(const json& v, const std::string& where) {
  // The full 32 bits are needed, since flips sit at the top: tile 5 flipped horizontally is
  // 2147483653. The parser stores non-negative whole numbers as unsigned; the signed test below
  // covers values set from code. Unlike int_member, a float such as 5.0 is refused.
  if (v.is_number_unsigned() && v.get<uint64_t>() <= UINT32_MAX) return uint32_t(v.get<uint64_t>());
  if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= int64_t(UINT32_MAX))
    return uint32_t(v.get<int64_t>());
  refuse(fmt::format("{}: {} is no tile id (a whole number from 0 to {})", where, shown_value(v),
                     UINT32_MAX));
}

// A 640x480 map gives -640, -480 to 1280, 960, so Reach::width() is 1920, three map widths.
Reach reach_around(double width, double height) {
  return {{-width, -height}, {2 * width, 2 * height}};
}

}  // namespace eng::tiled::detail
