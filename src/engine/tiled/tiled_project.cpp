/*
 * Reads the class declarations of a project file into classes_ and looks them up by name.
 * Project::load reads the file and hands the document to parse, which runs read_classes and turns
 * its exceptions into messages. read_classes builds one class at a time, using read_property for
 * each member; the object reader uses the same function, with the value made mandatory. Failure is
 * reported as false plus a text, and a failed load or parse leaves no classes behind.
 */
#include "engine/tiled/tiled_project.h"

#include <cmath>
#include <exception>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/json_file.h"
#include "engine/tiled/tiled_json.h"
#include "engine/tiled/tiled_limits.h"
#include "engine/tiled/tiled_members.h"

namespace eng::tiled {

using detail::shown;

namespace detail {

// Takes an empty text (all components zero), "#RRGGBB" or "#AARRGGBB", with alpha in front.
// "#80FF0000" gives v = 0x80FF0000, so alpha 128, red 255, green 0, blue 0; "#FF0000" gets alpha
// 255. Eight digits fill the 32 bits of `v` exactly. On failure `out` is left untouched.
bool parse_color(const std::string& text, Color& out) {
  if (text.empty()) {
    out = Color{0, 0, 0, 0};
    return true;
  }
  if (text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
  uint32_t v = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    int d = 0;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    v = v * 16 + uint32_t(d);
  }
  const uint8_t a = text.size() == 9 ? uint8_t(v >> 24) : 255;
  out = Color::rgba8(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), a);
  return true;
}

// On success only the value field that belongs to the type is set; the others keep their defaults.
// On failure `out` may be partly filled and `why` tells the reason, without naming the place,
// which the caller puts in front.
bool read_property(const nlohmann::json& j, Property& out, std::string& why, bool value_required) {
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
    why = "a property without a name";
    return false;
  }
  out = Property{};
  out.name = j["name"].get<std::string>();
  // Must precede j.value below, which throws when the member exists but is not a text. A missing
  // type means "string".
  if (j.contains("type") && !j["type"].is_string()) {
    why = fmt::format("property '{}' has a type that is not a text", shown(out.name));
    return false;
  }
  const std::string type = j.value("type", std::string("string"));
  if (type == "class") {
    why = fmt::format("property '{}' is a class value, which this game does not use",
                      shown(out.name));
    return false;
  }
  const auto t = parse_type(type);
  if (!t) {
    why = fmt::format("property '{}' has the unknown type '{}'", shown(out.name), shown(type));
    return false;
  }
  out.type = *t;
  // Object properties need a value; for a class member its absence means there is no default, and
  // `out` then carries just name and type.
  if (!j.contains("value")) {
    if (value_required) {
      why = fmt::format("property '{}' has no value", shown(out.name));
      return false;
    }
    return true;
  }
  const nlohmann::json& v = j["value"];
  auto bad = [&] {
    why = fmt::format("property '{}' of type {} holds {}", shown(out.name), type, shown_value(v));
    return false;
  };
  // Whole numbers become ids, counts and depths of the game's objects: 32 bits.
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  switch (out.type) {
    case PropertyType::Bool:
      if (!v.is_boolean()) return bad();
      out.b = v.get<bool>();
      break;
    case PropertyType::Int:
    case PropertyType::Object: {
      // The editor writes whole numbers; a float here is a hand edit, fine only when whole.
      if (!v.is_number()) return bad();
      // Meaningful for floats only; for whole numbers `d` is 0 and unused.
      const double d = v.is_number_float() ? v.get<double>() : 0.0;
      if (v.is_number_float() && (!std::isfinite(d) || d != std::floor(d))) return bad();
      // Each kind is compared in its own type, unsigned first because is_number_integer is true
      // for it as well. 4294967295 is refused here as above 2147483647, -5 passes as signed, 3.0
      // passes and becomes 3, and 3.5 was already refused above.
      if (v.is_number_unsigned() ? v.get<uint64_t>() > uint64_t(kHigh)
          : v.is_number_integer()
              ? v.get<int64_t>() < int64_t(kLow) || v.get<int64_t>() > int64_t(kHigh)
              : d < kLow || d > kHigh)
        return bad();
      out.i = v.is_number_float() ? int64_t(d) : v.get<int64_t>();
      break;
    }
    case PropertyType::Float:
      // Whole numbers count too: 3 is stored as 3.0.
      if (!v.is_number() || !std::isfinite(v.get<double>())) return bad();
      out.f = v.get<double>();
      break;
    case PropertyType::String:
    case PropertyType::File:
      if (!v.is_string()) return bad();
      out.s = v.get<std::string>();
      break;
    case PropertyType::Color:
      if (!v.is_string() || !parse_color(v.get<std::string>(), out.color)) return bad();
      break;
  }
  return true;
}

}  // namespace detail

const ClassMember* ClassType::member(std::string_view n) const {
  for (const ClassMember& m : members)
    if (m.name == n) return &m;
  return nullptr;
}

bool Project::load(const std::string& path, std::string& error) {
  // parse clears the list as well, but a file that cannot be read returns before reaching it, and
  // the classes of an earlier load must not survive that.
  classes_.clear();
  std::string why;
  const auto doc = read_json_file(path, limits::kFileBytes, limits::kJsonDepth, why);
  if (!doc) {
    error = fmt::format("project {}: {}", path, why);
    return false;
  }
  return parse(*doc, path, error);
}

bool Project::parse(const nlohmann::json& doc, const std::string& path, std::string& error) {
  classes_.clear();
  try {
    // Classes are added as they are read, so an error in the third leaves two in the list. The
    // clear at the end removes them, after a returned false and after an exception alike.
    if (read_classes(doc, path, error)) return true;
  } catch (const nlohmann::json::exception& e) {
    // Caught ahead of std::exception, its base class, which would otherwise take it. A class whose
    // name is a number ends up here, because value() throws on the wrong kind.
    error = fmt::format("project {}: malformed: {}", path, e.what());
  } catch (const std::exception& e) {
    error = fmt::format("project {}: cannot be read: {}", path, e.what());
  }
  classes_.clear();
  return false;
}

bool Project::read_classes(const nlohmann::json& doc, const std::string& path, std::string& error) {
  if (!doc.is_object()) {
    error = fmt::format("project {}: not a Tiled project", path);
    return false;
  }
  // A project without types is valid and declares no classes; apply_class then refuses every
  // object that names one.
  if (!doc.contains("propertyTypes")) return true;
  const nlohmann::json& types = doc["propertyTypes"];
  if (!types.is_array()) {
    error = fmt::format("project {}: propertyTypes is not a list", path);
    return false;
  }
  if (types.size() > size_t(limits::kClasses)) {
    error = fmt::format("project {}: more than {} types", path, limits::kClasses);
    return false;
  }
  for (const nlohmann::json& t : types) {
    // Entries of other kinds, such as enums, are skipped without a message.
    if (!t.is_object() || t.value("type", std::string()) != "class") continue;
    ClassType c;
    c.name = t.value("name", std::string());
    if (c.name.empty()) {
      error = fmt::format("project {}: a class without a name", path);
      return false;
    }
    // Searches the classes finished so far; `c` itself joins the list only after its members are
    // read.
    if (find_class(c.name)) {
      error = fmt::format("project {}: class '{}' is declared twice", path, shown(c.name));
      return false;
    }
    if (t.contains("members")) {
      if (!t["members"].is_array() || t["members"].size() > size_t(limits::kClassMembers)) {
        error = fmt::format("project {}: class '{}': members must be a list of at most {}", path,
                            shown(c.name), limits::kClassMembers);
        return false;
      }
      for (const nlohmann::json& m : t["members"]) {
        Property p;
        std::string why;
        if (!detail::read_property(m, p, why, false)) {
          error = fmt::format("project {}: class '{}': {}", path, shown(c.name), why);
          return false;
        }
        // read_property does not look at this key, so a member with a custom type over a plain
        // one, such as an enum stored as a string, would otherwise pass as that plain type.
        if (m.contains("propertyType")) {
          error = fmt::format("project {}: class '{}': member '{}' uses a custom type", path,
                              shown(c.name), shown(p.name));
          return false;
        }
        ClassMember member{p.name, p.type, std::nullopt};
        // The presence of the key decides, not the value: a default of 0, false or an empty text
        // is still a default, and only a member without the key is required.
        if (m.contains("value")) member.default_value = p;
        c.members.push_back(std::move(member));
      }
    }
    classes_.push_back(std::move(c));
  }
  return true;
}

// The pointer leads into classes_, so it is valid only until the next load or parse.
const ClassType* Project::find_class(std::string_view name) const {
  for (const ClassType& c : classes_)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace eng::tiled
