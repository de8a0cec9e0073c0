#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/math/vec2.h"

// Strict reads of the members of a Tiled JSON object, for the map, tileset and project readers.
// A member of the wrong kind, a whole number with a fraction, a number that is not finite or
// lies outside its range refuses the file: nothing is truncated, wrapped or guessed.
namespace eng::tiled::detail {

// Thrown inside the readers only and caught at their border, where it becomes the message.
struct Refusal {
  std::string message;
};

[[noreturn]] void refuse(std::string message);

// A name from a file as a message shows it: on one line, and cut when very long.
std::string shown(std::string_view name);
// A value from a file as a message shows it: numbers and short texts as they are, lists and
// objects by their kind.
std::string shown_value(const nlohmann::json& value);

// Absent members give the fallback; `where` begins the message of a refusal.
int64_t int_member(const nlohmann::json& j, std::string_view key, int64_t fallback, int64_t lo,
                   int64_t hi, const std::string& where);
double number_member(const nlohmann::json& j, std::string_view key, double fallback, double lo,
                     double hi, const std::string& where);
bool bool_member(const nlohmann::json& j, std::string_view key, bool fallback,
                 const std::string& where);
std::string string_member(const nlohmann::json& j, std::string_view key, const std::string& where);
// A list member by reference (the empty list when absent), so nested layers are walked, never
// copied.
const nlohmann::json& list_member(const nlohmann::json& j, std::string_view key,
                                  const std::string& where);
// Refuses anything but a JSON object; `what` names it ("a layer", "an object").
void require_object(const nlohmann::json& j, std::string_view what, const std::string& where);

// A tile id with its flip bits, as layers and tile objects hold it.
uint32_t gid_value(const nlohmann::json& v, const std::string& where);

// The area a map's objects and offsets may reach: the map and one map's size around it. Farther
// out is a slip of the hand or a damaged file, never a level.
struct Reach {
  Vec2 from;
  Vec2 to;
  bool contains(Vec2 p) const {
    return p.x >= from.x && p.x <= to.x && p.y >= from.y && p.y <= to.y;
  }
  double width() const { return to.x - from.x; }
  double height() const { return to.y - from.y; }
};
Reach reach_around(double width, double height);

}  // namespace eng::tiled::detail
