/*
 * Reads Tiled's JSON maps and tilesets and gives up on the whole document at the first thing that
 * does not fit. Readers report a failure through refuse(), and guarded() at the entry points turns
 * the Refusal, or another standard exception, into the error text and an empty result. Order
 * matters in a map: its size comes first because the reach and the layer sizes are measured
 * against it, then the tilesets because gids resolve against them, then the layers, and last the
 * references between objects.
 */
#include "engine/tiled/tiled_loader.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <unordered_set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/json_file.h"
#include "engine/tiled/tiled_json.h"
#include "engine/tiled/tiled_limits.h"
#include "engine/tiled/tiled_readers.h"

namespace eng::tiled {

namespace {

namespace fs = std::filesystem;
using detail::apply_class;
using detail::bool_member;
using detail::int_member;
using detail::list_member;
using detail::number_member;
using detail::object_label;
using detail::Reach;
using detail::read_object;
using detail::read_properties;
using detail::read_tileset;
using detail::Refusal;
using detail::refuse;
using detail::require_object;
using detail::resolve_path;
using detail::shown;
using detail::string_member;
using nlohmann::json;

// A failed file read comes back as text in why, not as a Refusal, so callers run this outside
// guarded() and return at once when it gives nothing.
std::optional<json> read_json(const std::string& path, std::string& error, const char* what) {
  std::string why;
  auto doc = read_json_file(path, limits::kFileBytes, limits::kJsonDepth, why);
  if (!doc) error = fmt::format("{} {}: {}", what, path, why);
  return doc;
}

std::vector<uint32_t> read_tile_data(const json& lj, const std::string& where, size_t expected) {
  if (lj.contains("chunks")) refuse(where + ": infinite maps are not supported");
  // Tiled writes CSV layer data as a plain JSON array and may leave the encoding out, so a missing
  // one counts as CSV.
  const std::string encoding =
      lj.contains("encoding") ? string_member(lj, "encoding", where) : std::string("csv");
  if (encoding != "csv")
    refuse(where + ": tile data in " + shown(encoding) +
           "; save the map with the CSV layer format");
  if (!lj.contains("data")) refuse(where + ": a tile layer without tile data");
  const json& d = lj["data"];
  if (!d.is_array()) refuse(where + ": tile data is not a list");
  // The count has to be exact: bake_tile_layer indexes the data by row × width + column with no
  // check of its own.
  if (d.size() != expected)
    refuse(fmt::format("{}: {} tiles for a {}-tile layer", where, d.size(), expected));
  std::vector<uint32_t> data;
  data.reserve(d.size());
  for (const json& v : d)
    data.push_back(detail::gid_value(v, where));
  return data;
}

// What read_layer carries through its recursion. The counters run across all groups, so the limits
// hold for the map as a whole. The path and the map are held by reference and must outlive the
// context.
struct Context {
  const std::string& path;
  const Project* project;
  Map& map;
  Reach reach;
  int tile_layers = 0;
  int objects = 0;
};

// Also true for an empty list, where all_of never calls the test and front() is not touched;
// check_object has refused lists that short before it asks.
bool all_on_one_spot(const std::vector<Vec2>& pts) {
  return std::all_of(pts.begin(), pts.end(), [&](Vec2 p) { return p == pts.front(); });
}

void check_object(Object& o, const Context& ctx, const std::string& where_prefix) {
  const std::string where = where_prefix + ": " + object_label(o);
  if (o.shape == ShapeKind::Tile) {
    const auto ref = ctx.map.resolve(o.gid);
    // The mask takes the flip bits off, so the message shows the plain tile number.
    if (!ref) refuse(fmt::format("{}: tile {} is in no tileset", where, o.gid & kGidMask));
    // A tile object takes its tile's class; the tile's own properties describe the tile (its
    // picture), not the object, and stay on the tile.
    if (const Tile* t = ref->tileset->tile(ref->local_id); t && o.cls.empty()) o.cls = t->cls;
  }
  if ((o.shape == ShapeKind::Polygon && o.points.size() < 3) ||
      (o.shape == ShapeKind::Polyline && o.points.size() < 2))
    refuse(where + ": too few points for its shape");
  // A path of no length is one that racers following it would divide by.
  if ((o.shape == ShapeKind::Polygon || o.shape == ShapeKind::Polyline) &&
      all_on_one_spot(o.points))
    refuse(where + ": all its points lie on one spot");
  // Comes last so that a class taken over from the tile is the one applied.
  apply_class(where, o.cls, o.properties, ctx.project);
}

// Reads the members every layer shares, then those of its type. A group calls this again for its
// inner layers with the same context and a depth one higher.
Layer read_layer(const json& lj, Context& ctx, int depth) {
  const std::string map_where = fmt::format("map {}", ctx.path);
  require_object(lj, "a layer", map_where);
  Layer l;
  // The name is read first, under a vaguer label for its own errors, so that later messages can
  // say which layer they mean.
  l.name = string_member(lj, "name", map_where + ": a layer");
  const std::string where = fmt::format("map {}: layer '{}'", ctx.path, shown(l.name));
  l.id = int(int_member(lj, "id", 0, 0, limits::kId, where));
  l.cls = string_member(lj, "class", where);
  l.visible = bool_member(lj, "visible", true, where);
  l.opacity = number_member(lj, "opacity", 1.0, 0.0, 1.0, where);
  // An offset may reach half of reach.to in either direction. It needs a bound because
  // bake_tile_layer casts it to int, which is undefined for a double outside int's range.
  const double reach_w = ctx.reach.to.x / 2, reach_h = ctx.reach.to.y / 2;
  l.offset = {number_member(lj, "offsetx", 0.0, -reach_w, reach_w, where),
              number_member(lj, "offsety", 0.0, -reach_h, reach_h, where)};
  l.properties = read_properties(lj, where);
  apply_class(where, l.cls, l.properties, ctx.project);
  const std::string type = string_member(lj, "type", where);
  if (type == "tilelayer") {
    l.kind = Layer::Kind::Tiles;
    // Counted before the tiles are read, so the ninth tile layer is refused without copying its
    // data.
    if (++ctx.tile_layers > limits::kTileLayers)
      refuse(fmt::format("map {}: more than {} tile layers", ctx.path, limits::kTileLayers));
    l.width = int(int_member(lj, "width", 0, 0, limits::kMapTiles, where));
    l.height = int(int_member(lj, "height", 0, 0, limits::kMapTiles, where));
    if (l.width != ctx.map.width || l.height != ctx.map.height)
      refuse(where + ": a tile layer must have the map's size");
    l.data = read_tile_data(lj, where, size_t(l.width) * size_t(l.height));
    // A gid of 0 under the mask is an empty cell. Any other must resolve now, since
    // bake_tile_layer silently skips the ones that do not.
    for (uint32_t gid : l.data)
      if ((gid & kGidMask) != 0 && !ctx.map.resolve(gid))
        refuse(fmt::format("{}: tile {} is in no tileset", where, gid & kGidMask));
  } else if (type == "objectgroup") {
    l.kind = Layer::Kind::Objects;
    const json& objects = list_member(lj, "objects", where);
    // The cap of one past the limit keeps the sum small and still trips the check: at most 20000
    // so far plus 20001 gives 40001, well inside an int.
    ctx.objects += int(std::min(objects.size(), size_t(limits::kObjects) + 1));
    if (ctx.objects > limits::kObjects)
      refuse(fmt::format("map {}: more than {} objects", ctx.path, limits::kObjects));
    for (const json& oj : objects) {
      Object o = read_object(oj, where, ctx.reach);
      check_object(o, ctx, where);
      l.objects.push_back(std::move(o));
    }
  } else if (type == "group") {
    l.kind = Layer::Kind::Group;
    // Top-level layers have depth 0, so sixteen nested groups pass and a seventeenth, at depth 16,
    // is refused. This also bounds the recursion of the two walks over the finished layers below.
    if (depth >= limits::kGroupDepth)
      refuse(fmt::format("{}: groups nest deeper than {} levels", where, limits::kGroupDepth));
    for (const json& inner : list_member(lj, "layers", where))
      l.layers.push_back(read_layer(inner, ctx, depth + 1));
  } else if (type == "imagelayer") {
    l.kind = Layer::Kind::Image;
    l.image = resolve_path(ctx.path, string_member(lj, "image", where));
  } else {
    refuse(fmt::format("{}: unknown layer type '{}'", where, shown(type)));
  }
  return l;
}

void collect_object_ids(const std::vector<Layer>& layers, std::unordered_set<int>& ids) {
  for (const Layer& l : layers) {
    for (const Object& o : l.objects)
      ids.insert(o.id);
    collect_object_ids(l.layers, ids);
  }
}

// Walks the layers as collect_object_ids does and refuses the map at the first property naming an
// id outside the set. A value of 0 names no object and passes.
void check_object_refs(const std::unordered_set<int>& ids, const std::vector<Layer>& layers,
                       const std::string& path) {
  for (const Layer& l : layers) {
    for (const Object& o : l.objects)
      for (const Property& p : o.properties.all())
        if (p.type == PropertyType::Object && p.i != 0 && !ids.count(int(p.i)))
          refuse(
              fmt::format("map {}: layer '{}': {}: property '{}' names object {}, which the "
                          "map does not hold",
                          path, shown(l.name), object_label(o), p.name, p.i));
    check_object_refs(ids, l.layers, path);
  }
}

void read_map_size(const json& doc, Map& map, const std::string& path) {
  const std::string where = fmt::format("map {}", path);
  map.width = int(int_member(doc, "width", 0, 0, limits::kMapTiles, where));
  map.height = int(int_member(doc, "height", 0, 0, limits::kMapTiles, where));
  map.tilewidth = int(int_member(doc, "tilewidth", 0, 0, limits::kTileSize, where));
  map.tileheight = int(int_member(doc, "tileheight", 0, 0, limits::kTileSize, where));
  // The missing-member default of 0 given above ends here, so an absent size is refused like a
  // zero one.
  if (map.width <= 0 || map.height <= 0 || map.tilewidth <= 0 || map.tileheight <= 0)
    refuse(fmt::format("map {}: its size and tile size must be positive", path));
  // Each number can be within its own limit and the product still too large: 300 tiles of 16 px
  // make 4800 pixels, past the 4096 allowed.
  const int64_t w = int64_t(map.width) * map.tilewidth, h = int64_t(map.height) * map.tileheight;
  if (w > limits::kMapPixels || h > limits::kMapPixels)
    refuse(fmt::format("map {}: {}×{} pixels, larger than the {} a side a map may have", path, w, h,
                       limits::kMapPixels));
}

void read_tilesets(const json& doc, Map& map, const std::string& path) {
  const std::string where = fmt::format("map {}", path);
  const json& list = list_member(doc, "tilesets", where);
  if (list.size() > size_t(limits::kTilesets))
    refuse(fmt::format("{}: more than {} tilesets", where, limits::kTilesets));
  for (const json& tj : list) {
    require_object(tj, "a tileset", where);
    if (!tj.contains("firstgid")) refuse(where + ": a tileset without its firstgid");
    const int firstgid = int(int_member(tj, "firstgid", 0, 0, kGidMask, where));
    if (firstgid <= 0) refuse(fmt::format("map {}: a tileset starts at gid {}", path, firstgid));
    if (tj.contains("source")) {
      const std::string src = resolve_path(path, string_member(tj, "source", where));
      if (fs::path(src).extension() != ".tsj" && fs::path(src).extension() != ".json")
        refuse(fmt::format("map {}: tileset {} is not a JSON tileset (.tsj)", path, src));
      // load_tileset has its own guard and hands failure back as text, so it is raised again here
      // as a refusal of the map, with the map's path in front.
      std::string why;
      auto ts = load_tileset(src, why);
      if (!ts) refuse(fmt::format("map {}: {}", path, why));
      // load_tileset reads every file with firstgid 1, because the number belongs to the map and
      // not to the tileset. Without this line all external tilesets would claim the same gids.
      ts->firstgid = firstgid;
      map.tilesets.push_back(std::move(*ts));
    } else {
      map.tilesets.push_back(read_tileset(tj, path, firstgid, where + ": "));
    }
  }
  // Puts the tilesets in ascending firstgid order, whatever order the file lists them in, before
  // any gid is resolved.
  std::sort(map.tilesets.begin(), map.tilesets.end(),
            [](const Tileset& a, const Tileset& b) { return a.firstgid < b.firstgid; });
}

Map read_map(const json& doc, const std::string& path, const Project* project) {
  // contains() has to come before the lookup, as operator[] on a const json is undefined for a
  // missing key.
  if (!doc.is_object() || !doc.contains("type") || doc["type"] != "map")
    refuse(fmt::format("map {}: not a Tiled map", path));
  const std::string where = fmt::format("map {}", path);
  Map map;
  map.path = path;
  const std::string orientation = string_member(doc, "orientation", where);
  if (!orientation.empty() && orientation != "orthogonal")
    refuse(fmt::format("map {}: only orthogonal maps are supported", path));
  if (bool_member(doc, "infinite", false, where))
    refuse(fmt::format("map {}: infinite maps are not supported", path));
  read_map_size(doc, map, path);
  map.cls = string_member(doc, "class", where);
  if (doc.contains("backgroundcolor") &&
      !detail::parse_color(string_member(doc, "backgroundcolor", where), map.backgroundcolor))
    refuse(fmt::format("map {}: bad background colour", path));
  map.properties = read_properties(doc, where);
  apply_class(where, map.cls, map.properties, project);
  read_tilesets(doc, map, path);

  // Built only now because the reach needs the map's size, and the layers resolve their gids
  // through ctx.map, whose tilesets must be complete and sorted.
  Context ctx{
      path, project, map,
      detail::reach_around(double(map.width) * map.tilewidth, double(map.height) * map.tileheight)};
  for (const json& lj : list_member(doc, "layers", where))
    map.layers.push_back(read_layer(lj, ctx, 0));
  // References wait until all layers are read, since an object may name one in a later layer or in
  // another group.
  std::unordered_set<int> ids;
  collect_object_ids(map.layers, ids);
  check_object_refs(ids, map.layers, path);
  return map;
}

// Every way a reader can fail becomes the one message; nothing escapes.
template <class Read>
auto guarded(const std::string& what, const std::string& path, std::string& error, Read read)
    -> std::optional<decltype(read())> {
  // A Refusal carries its finished message and is passed on unchanged. json::exception derives
  // from std::exception, so it must be caught ahead of it to keep its own wording.
  try {
    return read();
  } catch (const Refusal& r) {
    error = r.message;
  } catch (const json::exception& e) {
    error = fmt::format("{} {}: malformed: {}", what, path, e.what());
  } catch (const std::exception& e) {
    error = fmt::format("{} {}: cannot be read: {}", what, path, e.what());
  }
  return std::nullopt;
}

}  // namespace

std::optional<Tileset> load_tileset(const std::string& path, std::string& error) {
  auto doc = read_json(path, error, "tileset");
  if (!doc) return std::nullopt;
  return guarded("tileset", path, error, [&] {
    Tileset ts = read_tileset(*doc, path, 1);
    ts.source = path;
    return ts;
  });
}

std::optional<Map> load_map(const std::string& path, const Project* project, std::string& error) {
  auto doc = read_json(path, error, "map");
  if (!doc) return std::nullopt;
  return parse_map(*doc, path, project, error);
}

// Takes a document already in memory. The path is still needed, both for messages and to resolve
// the tileset and image paths the map names.
std::optional<Map> parse_map(const json& doc, const std::string& path, const Project* project,
                             std::string& error) {
  return guarded("map", path, error, [&] { return read_map(doc, path, project); });
}

}  // namespace eng::tiled
