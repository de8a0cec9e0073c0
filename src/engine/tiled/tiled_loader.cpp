#include "engine/tiled/tiled_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/tiled/tiled_json.h"

namespace eng::tiled {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Thrown inside the loader only, caught at its border and turned into the message.
struct Refusal {
  std::string message;
};

[[noreturn]] void refuse(std::string message) {
  throw Refusal{std::move(message)};
}

std::string resolve_path(const std::string& base_file, const std::string& rel) {
  if (rel.empty()) return {};
  const fs::path p(rel);
  if (p.is_absolute()) return p.lexically_normal().string();
  return (fs::path(base_file).parent_path() / p).lexically_normal().string();
}

std::optional<json> read_json(const std::string& path, std::string& error, const char* what) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = fmt::format("{} {}: cannot be opened", what, path);
    return std::nullopt;
  }
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) {
    error = fmt::format("{} {}: not valid JSON", what, path);
    return std::nullopt;
  }
  return doc;
}

std::string object_label(const Object& o) {
  return o.name.empty() ? fmt::format("object {}", o.id)
                        : fmt::format("object '{}' (id {})", o.name, o.id);
}

Properties read_properties(const json& j, const std::string& where) {
  Properties props;
  if (!j.contains("properties")) return props;
  if (!j["properties"].is_array()) refuse(where + ": properties is not a list");
  for (const json& pj : j["properties"]) {
    Property p;
    std::string why;
    if (!detail::read_property(pj, p, why, true)) refuse(where + ": " + why);
    if (props.has(p.name)) refuse(fmt::format("{}: property '{}' is given twice", where, p.name));
    props.set(std::move(p));
  }
  return props;
}

// The class check: see load_map.
void apply_class(const std::string& where, const std::string& cls, Properties& props,
                 const Project* project) {
  if (cls.empty() || !project) return;
  const ClassType* c = project->find_class(cls);
  if (!c) refuse(fmt::format("{}: unknown class '{}'", where, cls));
  for (const Property& p : props.all()) {
    const ClassMember* m = c->member(p.name);
    if (!m)
      refuse(fmt::format("{}: property '{}' is not declared by class '{}'", where, p.name, cls));
    if (m->type != p.type)
      refuse(fmt::format("{}: property '{}' is {}, class '{}' declares it {}", where, p.name,
                         type_name(p.type), cls, type_name(m->type)));
  }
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

std::vector<Vec2> read_points(const json& arr, const std::string& where) {
  if (!arr.is_array()) refuse(where + ": its points are not a list");
  std::vector<Vec2> pts;
  pts.reserve(arr.size());
  for (const json& p : arr)
    pts.push_back({p.at("x").get<double>(), p.at("y").get<double>()});
  return pts;
}

// Reads an object; the tile-object defaults (class and properties of its tile) are merged by
// the caller once the tilesets are known.
Object read_object(const json& j, const std::string& where_prefix) {
  Object o;
  o.id = j.value("id", 0);
  o.name = j.value("name", std::string());
  const std::string where = where_prefix + ": " + object_label(o);
  if (j.contains("template"))
    refuse(where + ": uses a template; place the object itself (templates are not read)");
  o.cls = read_class(j);
  o.position = {j.value("x", 0.0), j.value("y", 0.0)};
  o.size = {j.value("width", 0.0), j.value("height", 0.0)};
  o.rotation = j.value("rotation", 0.0);
  o.visible = j.value("visible", true);
  if (j.contains("gid")) {
    o.shape = ShapeKind::Tile;
    o.gid = j["gid"].get<uint32_t>();
  } else if (j.value("point", false)) {
    o.shape = ShapeKind::Point;
  } else if (j.value("ellipse", false)) {
    o.shape = ShapeKind::Ellipse;
  } else if (j.contains("polygon")) {
    o.shape = ShapeKind::Polygon;
    o.points = read_points(j["polygon"], where);
  } else if (j.contains("polyline")) {
    o.shape = ShapeKind::Polyline;
    o.points = read_points(j["polyline"], where);
  }
  o.properties = read_properties(j, where);
  return o;
}

Tileset read_tileset(const json& j, const std::string& file, int firstgid) {
  Tileset ts;
  ts.firstgid = firstgid;
  ts.name = j.value("name", std::string());
  const std::string where = fmt::format("tileset {}", ts.name.empty() ? file : ts.name);
  ts.tilewidth = j.value("tilewidth", 0);
  ts.tileheight = j.value("tileheight", 0);
  ts.columns = j.value("columns", 0);
  ts.tilecount = j.value("tilecount", 0);
  ts.margin = j.value("margin", 0);
  ts.spacing = j.value("spacing", 0);
  ts.imagewidth = j.value("imagewidth", 0);
  ts.imageheight = j.value("imageheight", 0);
  if (j.contains("image")) ts.image = resolve_path(file, j["image"].get<std::string>());
  if (ts.tilewidth <= 0 || ts.tileheight <= 0)
    refuse(where + ": tile width and height must be positive");
  if (!ts.image.empty() && (ts.columns <= 0 || ts.tilecount <= 0))
    refuse(where + ": a tileset picture needs its columns and tile count");
  ts.properties = read_properties(j, where);
  if (j.contains("tiles")) {
    for (const json& tj : j["tiles"]) {
      Tile t;
      t.id = tj.at("id").get<int>();
      const std::string tw = fmt::format("{}: tile {}", where, t.id);
      if (t.id < 0 || (ts.tilecount > 0 && t.id >= ts.tilecount && !ts.image.empty()))
        refuse(tw + ": id outside the tileset");
      t.cls = read_class(tj);
      t.properties = read_properties(tj, tw);
      if (tj.contains("image")) {
        t.image = resolve_path(file, tj["image"].get<std::string>());
        t.image_width = tj.value("imagewidth", 0);
        t.image_height = tj.value("imageheight", 0);
      }
      if (tj.contains("objectgroup"))
        for (const json& oj : tj["objectgroup"].value("objects", json::array()))
          t.collision.push_back(read_object(oj, tw));
      ts.tiles.push_back(std::move(t));
    }
  }
  if (ts.image.empty() && ts.tilecount == 0) ts.tilecount = int(ts.tiles.size());
  return ts;
}

std::vector<uint32_t> read_tile_data(const json& lj, const std::string& where, size_t expected) {
  if (lj.contains("chunks")) refuse(where + ": infinite maps are not supported");
  const std::string encoding = lj.value("encoding", std::string("csv"));
  if (encoding != "csv")
    refuse(where + ": tile data in " + encoding + "; save the map with the CSV layer format");
  const json& d = lj.at("data");
  if (!d.is_array()) refuse(where + ": tile data is not a list");
  std::vector<uint32_t> data;
  data.reserve(d.size());
  for (const json& v : d)
    data.push_back(v.get<uint32_t>());
  if (data.size() != expected)
    refuse(fmt::format("{}: {} tiles for a {}-tile layer", where, data.size(), expected));
  return data;
}

struct Context {
  const std::string& path;
  const Project* project;
  Map& map;
};

void check_object(Object& o, const Context& ctx, const std::string& where_prefix) {
  const std::string where = where_prefix + ": " + object_label(o);
  if (o.shape == ShapeKind::Tile) {
    const auto ref = ctx.map.resolve(o.gid);
    if (!ref) refuse(fmt::format("{}: tile {} is in no tileset", where, o.gid & kGidMask));
    // A tile object takes its tile's class; the tile's own properties describe the tile (its
    // picture), not the object, and stay on the tile.
    if (const Tile* t = ref->tileset->tile(ref->local_id); t && o.cls.empty()) o.cls = t->cls;
  }
  if ((o.shape == ShapeKind::Polygon && o.points.size() < 3) ||
      (o.shape == ShapeKind::Polyline && o.points.size() < 2))
    refuse(where + ": too few points for its shape");
  apply_class(where, o.cls, o.properties, ctx.project);
}

Layer read_layer(const json& lj, const Context& ctx) {
  Layer l;
  l.id = lj.value("id", 0);
  l.name = lj.value("name", std::string());
  l.cls = lj.value("class", std::string());
  l.visible = lj.value("visible", true);
  l.opacity = lj.value("opacity", 1.0);
  l.offset = {lj.value("offsetx", 0.0), lj.value("offsety", 0.0)};
  const std::string where = fmt::format("map {}: layer '{}'", ctx.path, l.name);
  l.properties = read_properties(lj, where);
  apply_class(where, l.cls, l.properties, ctx.project);
  const std::string type = lj.value("type", std::string());
  if (type == "tilelayer") {
    l.kind = Layer::Kind::Tiles;
    l.width = lj.value("width", 0);
    l.height = lj.value("height", 0);
    if (l.width != ctx.map.width || l.height != ctx.map.height)
      refuse(where + ": a tile layer must have the map's size");
    l.data = read_tile_data(lj, where, size_t(l.width) * size_t(l.height));
    for (uint32_t gid : l.data)
      if ((gid & kGidMask) != 0 && !ctx.map.resolve(gid))
        refuse(fmt::format("{}: tile {} is in no tileset", where, gid & kGidMask));
  } else if (type == "objectgroup") {
    l.kind = Layer::Kind::Objects;
    for (const json& oj : lj.value("objects", json::array())) {
      Object o = read_object(oj, where);
      check_object(o, ctx, where);
      l.objects.push_back(std::move(o));
    }
  } else if (type == "group") {
    l.kind = Layer::Kind::Group;
    for (const json& inner : lj.value("layers", json::array()))
      l.layers.push_back(read_layer(inner, ctx));
  } else if (type == "imagelayer") {
    l.kind = Layer::Kind::Image;
    l.image = resolve_path(ctx.path, lj.value("image", std::string()));
  } else {
    refuse(fmt::format("{}: unknown layer type '{}'", where, type));
  }
  return l;
}

void check_object_refs(const Map& map, const std::vector<Layer>& layers, const std::string& path) {
  for (const Layer& l : layers) {
    for (const Object& o : l.objects)
      for (const Property& p : o.properties.all())
        if (p.type == PropertyType::Object && p.i != 0 && !map.find_object(int(p.i)))
          refuse(
              fmt::format("map {}: layer '{}': {}: property '{}' names object {}, which the "
                          "map does not hold",
                          path, l.name, object_label(o), p.name, p.i));
    check_object_refs(map, l.layers, path);
  }
}

}  // namespace

std::optional<Tileset> load_tileset(const std::string& path, std::string& error) {
  auto doc = read_json(path, error, "tileset");
  if (!doc) return std::nullopt;
  try {
    Tileset ts = read_tileset(*doc, path, 1);
    ts.source = path;
    return ts;
  } catch (const Refusal& r) {
    error = r.message;
  } catch (const json::exception& e) {
    error = fmt::format("tileset {}: malformed: {}", path, e.what());
  }
  return std::nullopt;
}

std::optional<Map> load_map(const std::string& path, const Project* project, std::string& error) {
  auto doc = read_json(path, error, "map");
  if (!doc) return std::nullopt;
  return parse_map(*doc, path, project, error);
}

std::optional<Map> parse_map(const json& doc, const std::string& path, const Project* project,
                             std::string& error) {
  try {
    if (!doc.is_object() || doc.value("type", std::string()) != "map")
      refuse(fmt::format("map {}: not a Tiled map", path));
    Map map;
    map.path = path;
    if (doc.value("orientation", std::string("orthogonal")) != "orthogonal")
      refuse(fmt::format("map {}: only orthogonal maps are supported", path));
    if (doc.value("infinite", false))
      refuse(fmt::format("map {}: infinite maps are not supported", path));
    map.width = doc.value("width", 0);
    map.height = doc.value("height", 0);
    map.tilewidth = doc.value("tilewidth", 0);
    map.tileheight = doc.value("tileheight", 0);
    if (map.width <= 0 || map.height <= 0 || map.tilewidth <= 0 || map.tileheight <= 0)
      refuse(fmt::format("map {}: its size and tile size must be positive", path));
    map.cls = doc.value("class", std::string());
    if (doc.contains("backgroundcolor") &&
        !detail::parse_color(doc["backgroundcolor"].get<std::string>(), map.backgroundcolor))
      refuse(fmt::format("map {}: bad background colour", path));
    map.properties = read_properties(doc, fmt::format("map {}", path));
    apply_class(fmt::format("map {}", path), map.cls, map.properties, project);

    for (const json& tj : doc.value("tilesets", json::array())) {
      const int firstgid = tj.at("firstgid").get<int>();
      if (firstgid <= 0) refuse(fmt::format("map {}: a tileset starts at gid {}", path, firstgid));
      if (tj.contains("source")) {
        const std::string src = resolve_path(path, tj["source"].get<std::string>());
        if (fs::path(src).extension() != ".tsj" && fs::path(src).extension() != ".json")
          refuse(fmt::format("map {}: tileset {} is not a JSON tileset (.tsj)", path, src));
        std::string why;
        auto ts = load_tileset(src, why);
        if (!ts) refuse(fmt::format("map {}: {}", path, why));
        ts->firstgid = firstgid;
        map.tilesets.push_back(std::move(*ts));
      } else {
        map.tilesets.push_back(read_tileset(tj, path, firstgid));
      }
    }
    std::sort(map.tilesets.begin(), map.tilesets.end(),
              [](const Tileset& a, const Tileset& b) { return a.firstgid < b.firstgid; });

    const Context ctx{path, project, map};
    for (const json& lj : doc.value("layers", json::array()))
      map.layers.push_back(read_layer(lj, ctx));
    check_object_refs(map, map.layers, path);
    return map;
  } catch (const Refusal& r) {
    error = r.message;
  } catch (const json::exception& e) {
    error = fmt::format("map {}: malformed: {}", path, e.what());
  }
  return std::nullopt;
}

}  // namespace eng::tiled
