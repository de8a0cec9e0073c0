/*
 * Turns map objects into hunt items. One template wraps a make function and a fallback name into a
 * factory, which names the item after its object, or after the fallback if the object has no name,
 * and puts it at the object's middle.
 */
#include "game/level/props/hunt_classes.h"

#include <memory>

#include "engine/tiled/tiled_shapes.h"
#include "game/items/easter_egg.h"
#include "game/items/halloween_sweets.h"
#include "game/items/xmas_present.h"

namespace game {

namespace {

namespace tiled = eng::tiled;

eng::Vec2 item_point(const tiled::Object& o) {
  // A tile object's local origin is its bottom-left corner, so its middle has a negative y: 16 x
  // 16 gives (8, -8).
  if (o.shape == tiled::ShapeKind::Tile)
    return tiled::object_transform(o).xform({o.size.x / 2, -o.size.y / 2});
  if (o.shape == tiled::ShapeKind::Point) return o.position;
  return tiled::object_transform(o).xform(o.size * 0.5);
}

template <class Item>
LevelClassFactory item_factory(std::unique_ptr<Item> (*make)(std::string), const char* fallback) {
  return
      [make, fallback](const tiled::Object& o, LevelBuildContext&) -> std::unique_ptr<eng::Node> {
        auto item = make(o.name.empty() ? fallback : o.name);
        item->position = item_point(o);
        return item;
      };
}

}  // namespace

void add_hunt_classes(std::map<std::string, LevelClassFactory, std::less<>>& t) {
  t["Easter_egg"] = item_factory(&make_easter_egg, "Easter_egg");
  t["Halloween_Sweets"] = item_factory(&make_halloween_sweets, "Halloween_Sweets");
  t["XMas_present"] = item_factory(&make_xmas_present, "XMas_present");
}

}  // namespace game
