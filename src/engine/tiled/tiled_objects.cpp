/*
 * Turns the JSON of one map object into an Object: label, place, shape, points and properties.
 * read_object does the reading and takes the class name as it finds it; the check against the
 * project is a separate step, apply_class, which also fills in defaults and so belongs after any
 * merging of properties. Errors leave through refuse, which throws, so no half-read object is
 * returned. The `where` text grows on the way down, from the caller's prefix to the object's
 * label, so that a message can name its place.
 */
#include "engine/tiled/tiled_readers.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include <fmt/core.h>

#include "engine/tiled/tiled_json.h"
#include "engine/tiled/tiled_limits.h"

namespace eng::tiled::detail {

namespace {
using nlohmann::json;
}  // namespace

std::string resolve_path(const std::string& base_file, const std::string& rel) {
  namespace fs = std::filesystem;
  // Without this, an empty name would resolve to the directory of `base_file` instead of to
  // nothing.
  if (rel.empty()) return {};
  const fs::path p(rel);
  if (p.is_absolute()) return p.lexically_normal().string();
  // "maps/a/level.tmj" with "../tiles/x.tsj" gives "maps/tiles/x.tsj". The work is on the text
  // alone: the file need not exist and links are not followed.
  return (fs::path(base_file).parent_path() / p).lexically_normal().string();
}

std::string object_label(const Object& o) {
  return o.name.empty() ? fmt::format("object {}", o.id)
                        : fmt::format("object '{}' (id {})", shown(o.name), o.id);
}

Properties read_properties(const json& j, const std::string& where) {
  Properties props;
  const json& list = list_member(j, "properties", where);
  // Checked before the loop, which bounds its cost: the duplicate test scans all earlier
  // properties for each new one.
  if (list.size() > size_t(limits::kProperties))
    refuse(fmt::format("{}: more than {} properties", where, limits::kProperties));
  for (const json& pj : list) {
    Property p;
    std::string why;
    if (!detail::read_property(pj, p, why, true)) refuse(where + ": " + why);
    // Has to come before set, which would silently replace the earlier value.
    if (props.has(p.name))
      refuse(fmt::format("{}: property '{}' is given twice", where, shown(p.name)));
    props.set(std::move(p));
  }
  return props;
}

// The class check: see load_map.
void apply_class(const std::string& where, const std::string& cls, Properties& props,
                 const Project* project) {
  // Without a class or a project nothing is checked or filled in, and the properties stay as the
  // file gave them.
  if (cls.empty() || !project) return;
  const ClassType* c = project->find_class(cls);
  if (!c) refuse(fmt::format("{}: unknown class '{}'", where, shown(cls)));
  // Runs before the defaults are added, so a complaint here is about a property that was already
  // present. Types must match exactly: an int given for a declared float is refused, although
  // get_float would read it.
  for (const Property& p : props.all()) {
    const ClassMember* m = c->member(p.name);
    if (!m)
      refuse(fmt::format("{}: property '{}' is not declared by class '{}'", where, shown(p.name),
                         cls));
    if (m->type != p.type)
      refuse(fmt::format("{}: property '{}' is {}, class '{}' declares it {}", where, p.name,
                         type_name(p.type), cls, type_name(m->type)));
  }
  // Defaults are appended in the order of declaration, after the properties already there. If a
  // class declares `speed` with default 5 and `target` without one, an object giving only `target`
  // gains speed 5, while one giving only `speed` is refused.
  for (const ClassMember& m : c->members) {
    if (props.has(m.name)) continue;
    if (!m.default_value)
      refuse(
          fmt::format("{}: required property '{}' of class '{}' is missing", where, m.name, cls));
    props.set(*m.default_value);
  }
}

std::string read_class(const json& j) {
  // Newer files write "class"; objects, and files of older editors, write "type".
  if (j.contains("class") && j["class"].is_string()) return j["class"].get<std::string>();
  if (j.contains("type") && j["type"].is_string()) return j["type"].get<std::string>();
  return {};
}

namespace {

// Points relative to `origin`, each of which must land inside `reach`.
std::vector<Vec2> read_points(const json& arr, const std::string& where, Vec2 origin,
                              const Reach& reach) {
  if (!arr.is_array()) refuse(where + ": its points are not a list");
  // Tested before reserve, so the list's size cannot demand more memory than kPoints entries.
  if (arr.size() > size_t(limits::kPoints))
    refuse(fmt::format("{}: {} points, more than the {} a shape may have", where, arr.size(),
                       limits::kPoints));
  std::vector<Vec2> pts;
  pts.reserve(arr.size());
  const double inf = std::numeric_limits<double>::infinity();
  for (const json& p : arr) {
    require_object(p, "a point", where);
    // number_member would quietly read a missing coordinate as 0.
    if (!p.contains("x") || !p.contains("y")) refuse(where + ": a point without x or y");
    // Infinite limits let any finite number through; the real bound is the test below, on the sum
    // with the origin. With origin 100, 50 the point -30, 0 is tested as 70, 50, yet stored as
    // -30, 0.
    const Vec2 v{number_member(p, "x", 0, -inf, inf, where),
                 number_member(p, "y", 0, -inf, inf, where)};
    if (!reach.contains(origin + v))
      refuse(fmt::format("{}: a point at {}, {} lies far outside the map", where, origin.x + v.x,
                         origin.y + v.y));
    pts.push_back(v);
  }
  return pts;
}

}  // namespace

// Reads an object; the tile-object defaults (class and properties of its tile) are merged by
// the caller once the tilesets are known. Its place, size and points must lie within `reach`.
Object read_object(const json& j, const std::string& where_prefix, const Reach& reach) {
  require_object(j, "an object", where_prefix);
  Object o;
  // Id and name are read first, under the caller's prefix, because the label for all later
  // messages is made from them.
  o.id = int(int_member(j, "id", 0, 0, limits::kId, where_prefix));
  o.name = string_member(j, "name", where_prefix);
  const std::string where = where_prefix + ": " + object_label(o);
  if (j.contains("template"))
    refuse(where + ": uses a template; place the object itself (templates are not read)");
  o.cls = read_class(j);
  o.position = {number_member(j, "x", 0.0, reach.from.x, reach.to.x, where),
                number_member(j, "y", 0.0, reach.from.y, reach.to.y, where)};
  // Each size runs from 0 to the full extent of the reach, so a negative size is refused.
  o.size = {number_member(j, "width", 0.0, 0.0, reach.width(), where),
            number_member(j, "height", 0.0, 0.0, reach.height(), where)};
  o.rotation = number_member(j, "rotation", 0.0, -360.0, 360.0, where);
  o.visible = bool_member(j, "visible", true, where);
  // The first mark found decides: a gid wins over all others, and `"point": false` counts as
  // absent. With no mark the shape stays Rectangle.
  if (j.contains("gid")) {
    o.shape = ShapeKind::Tile;
    o.gid = detail::gid_value(j["gid"], where + ": its tile");
  } else if (bool_member(j, "point", false, where)) {
    o.shape = ShapeKind::Point;
  } else if (bool_member(j, "ellipse", false, where)) {
    o.shape = ShapeKind::Ellipse;
  } else if (j.contains("polygon")) {
    o.shape = ShapeKind::Polygon;
    o.points = read_points(j["polygon"], where, o.position, reach);
  } else if (j.contains("polyline")) {
    o.shape = ShapeKind::Polyline;
    o.points = read_points(j["polyline"], where, o.position, reach);
  }
  o.properties = read_properties(j, where);
  return o;
}

// The grid of a tileset picture must fit inside the picture's stated size.
}  // namespace eng::tiled::detail
