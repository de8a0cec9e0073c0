#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"

// Maps made with the Tiled editor, in its JSON formats (.tmj maps, .tsj tilesets, the
// .tiled-project file that declares the object classes). Nothing here knows what a class means;
// the loader only makes sure every object carries the properties its class declares, each with
// the declared type, so the code that builds a scene from the map never has to guess.
namespace eng::tiled {

enum class PropertyType { Bool, Int, Float, String, Color, File, Object };

std::string_view type_name(PropertyType t);
std::optional<PropertyType> parse_type(std::string_view name);

struct Property {
  std::string name;
  PropertyType type = PropertyType::String;
  bool b = false;
  int64_t i = 0;  // Int, and the referenced object id of Object (0 = none)
  double f = 0.0;
  std::string s;  // String and File
  Color color{0, 0, 0, 0};
};

// Properties of one map, layer, tile or object, in the order the file gives them.
class Properties {
 public:
  const Property* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // Typed reads with a fallback for an absent property (or one of another type).
  bool get_bool(std::string_view name, bool fallback = false) const;
  int64_t get_int(std::string_view name, int64_t fallback = 0) const;
  double get_float(std::string_view name, double fallback = 0.0) const;
  std::string get_string(std::string_view name, std::string fallback = {}) const;
  Color get_color(std::string_view name, Color fallback = {}) const;
  int get_object(std::string_view name) const;

  // Replaces a property of the same name, or appends it.
  void set(Property p);
  const std::vector<Property>& all() const { return list_; }
  bool empty() const { return list_.empty(); }

 private:
  std::vector<Property> list_;
};

enum class ShapeKind { Rectangle, Ellipse, Point, Polygon, Polyline, Tile };

struct Object {
  int id = 0;
  std::string name;
  std::string cls;  // the object's class ("type" in older files)
  Vec2 position;    // top-left for rectangles and ellipses, bottom-left for tiles
  Vec2 size;
  double rotation = 0.0;  // degrees, clockwise, around `position`
  bool visible = true;
  ShapeKind shape = ShapeKind::Rectangle;
  std::vector<Vec2> points;  // polygon and polyline, relative to `position`
  uint32_t gid = 0;          // tile objects, flip bits included
  Properties properties;
};

// Tile ids in layers and tile objects carry their flips in the top bits.
inline constexpr uint32_t kFlipH = 0x80000000u;
inline constexpr uint32_t kFlipV = 0x40000000u;
inline constexpr uint32_t kFlipD = 0x20000000u;  // anti-diagonal: swap x and y first
inline constexpr uint32_t kRotHex = 0x10000000u;
inline constexpr uint32_t kGidMask = 0x0FFFFFFFu;

struct Tile {
  int id = 0;  // local id in its tileset
  std::string cls;
  Properties properties;
  std::vector<Object> collision;  // shapes in tile pixels, from the tile's top-left
  // Collection tilesets: one picture per tile.
  std::string image;  // path as resolved on disk
  int image_width = 0;
  int image_height = 0;
};

struct Tileset {
  int firstgid = 1;
  std::string name;
  std::string source;  // the .tsj file it came from; empty when embedded
  int tilewidth = 0;
  int tileheight = 0;
  int columns = 0;
  int tilecount = 0;
  int margin = 0;
  int spacing = 0;
  std::string image;  // path as resolved on disk; empty for a collection of pictures
  int imagewidth = 0;
  int imageheight = 0;
  Properties properties;
  std::vector<Tile> tiles;  // only tiles with something of their own, sorted by id

  const Tile* tile(int local_id) const;
  // Where tile `local_id` sits in the tileset picture.
  void tile_rect(int local_id, int& x, int& y) const;
};

struct Layer {
  enum class Kind { Tiles, Objects, Group, Image };
  Kind kind = Kind::Tiles;
  int id = 0;
  std::string name;
  std::string cls;
  bool visible = true;
  double opacity = 1.0;
  Vec2 offset;
  Properties properties;
  // Tiles
  int width = 0;
  int height = 0;
  std::vector<uint32_t> data;
  // Objects
  std::vector<Object> objects;
  // Group
  std::vector<Layer> layers;
  // Image
  std::string image;
};

struct Map {
  std::string path;
  int width = 0;
  int height = 0;
  int tilewidth = 0;
  int tileheight = 0;
  std::string cls;
  Color backgroundcolor{0, 0, 0, 0};
  Properties properties;
  std::vector<Tileset> tilesets;
  std::vector<Layer> layers;

  struct TileRef {
    const Tileset* tileset = nullptr;
    int local_id = 0;
    bool flip_h = false;
    bool flip_v = false;
    bool flip_d = false;
  };
  // The tileset tile behind a gid (flips stripped and reported); nothing for 0 or an unknown id.
  std::optional<TileRef> resolve(uint32_t gid) const;

  // The first layer of that name anywhere in the layer tree, or nullptr.
  const Layer* find_layer(std::string_view name) const;
  // The object with that id anywhere in the map, or nullptr.
  const Object* find_object(int id) const;
};

}  // namespace eng::tiled
