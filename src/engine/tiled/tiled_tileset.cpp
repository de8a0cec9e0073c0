/*
 * Builds a Tileset from its JSON and checks each value as it is read, refusing bad input with a
 * message that says where it stands. The tileset's own numbers are read first because the later
 * steps lean on them: the grid check divides by the columns, and each tile needs the tile count
 * for its id and the tile size for its collision shapes. The tiles are then sorted by id, which
 * also brings duplicates together.
 */
#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/tiled/tiled_limits.h"
#include "engine/tiled/tiled_readers.h"

namespace eng::tiled::detail {

namespace {

using nlohmann::json;

// Checks that the declared grid fits the declared picture size; without a picture or with a size
// left out there is nothing to compare. Columns must be above zero here, which read_tileset
// ensures before calling.
void check_tile_grid(const Tileset& ts, const std::string& where) {
  if (ts.image.empty() || ts.imagewidth == 0 || ts.imageheight == 0) return;
  // Rounds up so a part-filled last row counts: 10 tiles in 4 columns give (10 + 3) / 4 = 3 rows.
  const int64_t rows = (int64_t(ts.tilecount) + ts.columns - 1) / ts.columns;
  // The margin counts on both sides, the spacing only between tiles: 4 columns of 16 with margin 1
  // and spacing 2 need 2 + 64 + 6 = 72 pixels. The sums are 64-bit so large inputs cannot overflow
  // an int.
  const int64_t need_w = 2 * int64_t(ts.margin) + ts.columns * int64_t(ts.tilewidth) +
                         (ts.columns - 1) * int64_t(ts.spacing);
  const int64_t need_h =
      2 * int64_t(ts.margin) + rows * int64_t(ts.tileheight) + (rows - 1) * int64_t(ts.spacing);
  if (need_w > ts.imagewidth || need_h > ts.imageheight)
    refuse(fmt::format("{}: {} tiles in {} columns need a {}×{} picture, larger than its {}×{}",
                       where, ts.tilecount, ts.columns, need_w, need_h, ts.imagewidth,
                       ts.imageheight));
}

Tile read_tile(const json& tj, const Tileset& ts, const std::string& file,
               const std::string& where) {
  require_object(tj, "a tile", where);
  Tile t;
  // With a tileset picture the ids run from 0 to tilecount - 1. Without one they may have gaps, so
  // only the general limit bounds them.
  const int64_t last = ts.image.empty() ? limits::kTilesetTiles - 1 : ts.tilecount - 1;
  if (!tj.contains("id")) refuse(where + ": a tile without an id");
  t.id = int(int_member(tj, "id", 0, 0, limits::kId, where + ": a tile"));
  const std::string tw = fmt::format("{}: tile {}", where, t.id);
  if (t.id > last) refuse(tw + ": id outside the tileset");
  t.cls = read_class(tj);
  t.properties = read_properties(tj, tw);
  // A tile's own picture is read before its collision group, because its size widens the reach
  // allowed there.
  if (tj.contains("image")) {
    t.image = resolve_path(file, string_member(tj, "image", tw));
    t.image_width = int(int_member(tj, "imagewidth", 0, 0, limits::kImageSide, tw));
    t.image_height = int(int_member(tj, "imageheight", 0, 0, limits::kImageSide, tw));
  }
  if (tj.contains("objectgroup")) {
    const json& group = tj["objectgroup"];
    require_object(group, "a collision group", tw);
    // Collision shapes sit on the tile: one tile's size around it is already a slip.
    const double side = std::max({ts.tilewidth, ts.tileheight, t.image_width, t.image_height});
    // The largest side counts in both directions: a 16×16 tile with a 48×32 picture of its own
    // gets a reach built from 48.
    const Reach reach = detail::reach_around(side, side);
    for (const json& oj : list_member(group, "objects", tw))
      t.collision.push_back(read_object(oj, tw, reach));
  }
  return t;
}

}  // namespace

// `in_map` begins the messages of a tileset embedded in a map ("map …: ").
Tileset read_tileset(const json& j, const std::string& file, int firstgid,
                     const std::string& in_map) {
  require_object(j, "a tileset", in_map + file);
  Tileset ts;
  ts.firstgid = firstgid;
  ts.name = string_member(j, "name", in_map + "tileset " + file);
  // From here on messages use the tileset's name, or the file when it has none.
  const std::string where =
      fmt::format("{}tileset {}", in_map, ts.name.empty() ? file : shown(ts.name));
  ts.tilewidth = int(int_member(j, "tilewidth", 0, 0, limits::kTileSize, where));
  ts.tileheight = int(int_member(j, "tileheight", 0, 0, limits::kTileSize, where));
  ts.columns = int(int_member(j, "columns", 0, 0, limits::kTilesetColumns, where));
  ts.tilecount = int(int_member(j, "tilecount", 0, 0, limits::kTilesetTiles, where));
  ts.margin = int(int_member(j, "margin", 0, 0, limits::kTileSize, where));
  ts.spacing = int(int_member(j, "spacing", 0, 0, limits::kTileSize, where));
  ts.imagewidth = int(int_member(j, "imagewidth", 0, 0, limits::kImageSide, where));
  ts.imageheight = int(int_member(j, "imageheight", 0, 0, limits::kImageSide, where));
  if (j.contains("image")) ts.image = resolve_path(file, string_member(j, "image", where));
  // A missing size reads as 0, so this refuses absent values as well as zero ones.
  if (ts.tilewidth <= 0 || ts.tileheight <= 0)
    refuse(where + ": tile width and height must be positive");
  // Must come before check_tile_grid, which would otherwise divide by zero columns.
  if (!ts.image.empty() && (ts.columns <= 0 || ts.tilecount <= 0))
    refuse(where + ": a tileset picture needs its columns and tile count");
  check_tile_grid(ts, where);
  ts.properties = read_properties(j, where);
  const json& tiles = list_member(j, "tiles", where);
  if (tiles.size() > size_t(limits::kTilesetTiles))
    refuse(fmt::format("{}: more than {} tiles", where, limits::kTilesetTiles));
  for (const json& tj : tiles)
    ts.tiles.push_back(read_tile(tj, ts, file, where));
  // Sorting puts equal ids side by side, which the adjacent_find below relies on, and leaves the
  // result in id order whatever the file's order.
  std::sort(ts.tiles.begin(), ts.tiles.end(),
            [](const Tile& a, const Tile& b) { return a.id < b.id; });
  const auto twice = std::adjacent_find(ts.tiles.begin(), ts.tiles.end(),
                                        [](const Tile& a, const Tile& b) { return a.id == b.id; });
  if (twice != ts.tiles.end()) refuse(fmt::format("{}: tile {} is given twice", where, twice->id));
  // Counts the listed tiles when the file gives no count. With gaps in the ids this is not the
  // highest id plus one: ids 0 and 5 give 2.
  if (ts.image.empty() && ts.tilecount == 0) ts.tilecount = int(ts.tiles.size());
  return ts;
}

}  // namespace eng::tiled::detail
