/*
 * Answers lookups on a map that is already filled in: properties by name, layers and objects by a
 * walk through the layer tree, tiles by gid. A gid goes through Map::resolve, which gives a
 * tileset and a local id, and Tileset::tile_rect turns that id into a pixel position in the
 * picture. Results are pointers into the vectors that hold the elements, so they stay valid only
 * while those vectors are unchanged. The lookups rely on tilesets sorted by firstgid and tiles
 * sorted by id; that order is not checked here.
 */
#include "engine/tiled/tiled_map.h"

#include <algorithm>
#include <array>

namespace eng::tiled {

namespace {
constexpr std::array<std::pair<PropertyType, std::string_view>, 7> kTypeNames{{
    {PropertyType::Bool, "bool"},
    {PropertyType::Int, "int"},
    {PropertyType::Float, "float"},
    {PropertyType::String, "string"},
    {PropertyType::Color, "color"},
    {PropertyType::File, "file"},
    {PropertyType::Object, "object"},
}};

// Depth first: a layer is compared before its children, and its whole subtree before its next
// sibling. With duplicate names the first in that order wins.
const Layer* find_layer_in(const std::vector<Layer>& layers, std::string_view name) {
  for (const Layer& l : layers) {
    if (l.name == name) return &l;
    if (const Layer* inner = find_layer_in(l.layers, name)) return inner;
  }
  return nullptr;
}

const Object* find_object_in(const std::vector<Layer>& layers, int id) {
  for (const Layer& l : layers) {
    for (const Object& o : l.objects)
      if (o.id == id) return &o;
    if (const Object* inner = find_object_in(l.layers, id)) return inner;
  }
  return nullptr;
}
}  // namespace

std::string_view type_name(PropertyType t) {
  for (const auto& [type, name] : kTypeNames)
    if (type == t) return name;
  return "?";
}

std::optional<PropertyType> parse_type(std::string_view name) {
  for (const auto& [type, n] : kTypeNames)
    if (n == name) return type;
  return std::nullopt;
}

const Property* Properties::find(std::string_view name) const {
  for (const Property& p : list_)
    if (p.name == name) return &p;
  return nullptr;
}

bool Properties::get_bool(std::string_view name, bool fallback) const {
  const Property* p = find(name);
  return p && p->type == PropertyType::Bool ? p->b : fallback;
}

int64_t Properties::get_int(std::string_view name, int64_t fallback) const {
  const Property* p = find(name);
  return p && p->type == PropertyType::Int ? p->i : fallback;
}

double Properties::get_float(std::string_view name, double fallback) const {
  const Property* p = find(name);
  if (!p) return fallback;
  if (p->type == PropertyType::Float) return p->f;
  // An Int widens, so 3 reads as 3.0. The other way does not hold: get_int on a Float gives the
  // fallback.
  if (p->type == PropertyType::Int) return double(p->i);
  return fallback;
}

std::string Properties::get_string(std::string_view name, std::string fallback) const {
  const Property* p = find(name);
  return p && (p->type == PropertyType::String || p->type == PropertyType::File) ? p->s : fallback;
}

Color Properties::get_color(std::string_view name, Color fallback) const {
  const Property* p = find(name);
  return p && p->type == PropertyType::Color ? p->color : fallback;
}

int Properties::get_object(std::string_view name) const {
  const Property* p = find(name);
  return p && p->type == PropertyType::Object ? int(p->i) : 0;
}

// A replaced property keeps its place in the list, and names stay unique, so the first match in
// find is the only one.
void Properties::set(Property p) {
  for (Property& q : list_)
    if (q.name == p.name) {
      q = std::move(p);
      return;
    }
  list_.push_back(std::move(p));
}

// Binary search, which needs `tiles` sorted by id. A null result can still mean a valid tile of
// the picture, one that has no entry of its own.
const Tile* Tileset::tile(int local_id) const {
  const auto it = std::lower_bound(tiles.begin(), tiles.end(), local_id,
                                   [](const Tile& t, int id) { return t.id < id; });
  return it != tiles.end() && it->id == local_id ? &*it : nullptr;
}

void Tileset::tile_rect(int local_id, int& x, int& y) const {
  // Keeps the division and remainder below from dividing by zero. With 4 columns, 16x16 tiles,
  // margin 1 and spacing 2, id 6 is column 2, row 1: x = 1 + 2 * 18 = 37, y = 1 + 18 = 19.
  const int cols = columns > 0 ? columns : 1;
  x = margin + (local_id % cols) * (tilewidth + spacing);
  y = margin + (local_id / cols) * (tileheight + spacing);
}

std::optional<Map::TileRef> Map::resolve(uint32_t gid) const {
  // The mask also drops kRotHex, which TileRef does not report. 0x80000005 becomes id 5 with
  // flip_h set.
  const uint32_t id = gid & kGidMask;
  if (id == 0) return std::nullopt;
  // Tilesets are sorted by firstgid; the last one that starts at or below the id owns it.
  const Tileset* owner = nullptr;
  for (const Tileset& ts : tilesets)
    if (uint32_t(ts.firstgid) <= id) owner = &ts;
  if (!owner) return std::nullopt;
  const int local = int(id - uint32_t(owner->firstgid));
  // Ids in a collection may have gaps, so the tile must be listed; a picture has every id below
  // tilecount. With tilesets starting at 1 and 11, id 12 is local tile 1 of the second.
  const bool known =
      owner->image.empty() ? owner->tile(local) != nullptr : local < owner->tilecount;
  if (!known) return std::nullopt;
  return TileRef{owner, local, (gid & kFlipH) != 0, (gid & kFlipV) != 0, (gid & kFlipD) != 0};
}

const Layer* Map::find_layer(std::string_view name) const {
  return find_layer_in(layers, name);
}

const Object* Map::find_object(int id) const {
  return find_object_in(layers, id);
}

}  // namespace eng::tiled
