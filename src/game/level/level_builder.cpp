/*
 * Builds a playable level out of a Tiled map. load_level reads the project and the map;
 * build_level adds the fixed nodes and lets Builder walk the layers, where an object's class picks
 * a factory from the level_classes table. A factory returns a node, or refuses with a message in
 * ctx.error that ends the build and reaches the caller as `error` beside a null level. Objects
 * that refer to others leave a link in ctx.links, run once the layers are built, since the object
 * they name may come later in the map.
 */
#include "game/level/level_builder.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>

#include <fmt/core.h>

#include "engine/path/path2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/camera2d.h"
#include "engine/render/light2d.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite2d.h"
#include "engine/tiled/tile_layer_image.h"
#include "engine/tiled/tiled_loader.h"
#include "engine/tiled/tiled_shapes.h"
#include "game/enemies/creature_classes.h"
#include "game/level/desk_chair.h"
#include "game/level/grid_racer.h"
#include "game/level/home_level.h"
#include "game/level/level_screens.h"
#include "game/level/props/decoration_classes.h"
#include "game/level/props/edge.h"
#include "game/level/props/hunt_classes.h"
#include "game/level/props/racing_rules_classes.h"
#include "game/level/props/rest_prop_classes.h"
#include "game/level/props/scare_classes.h"
#include "game/level/race_lines.h"
#include "game/level/racer_objects.h"
#include "game/player/player.h"
#include "game/player/player_pre0_2_2.h"
#include "game/state/layers.h"

namespace game {

namespace {

namespace tiled = eng::tiled;
namespace fs = std::filesystem;
using Factory = LevelClassFactory;

// A shape child placed relative to `owner`, whose own transform is `owner_xform` in map space.
void add_shape(eng::Node2D& owner, const tiled::PlacedShape& s,
               const eng::Transform2& owner_xform = {}) {
  // Brings the shape from map space into the owner's space. With the default owner_xform, an owner
  // at the origin, the shape keeps its map place.
  const eng::Transform2 local = owner_xform.affine_inverse() * s.xform;
  auto* cs = owner.add<eng::CollisionShape2D>("CollisionShape2D", s.shape);
  // Only position and rotation are taken over, so any scaling has to be in the shape itself
  // already, as make_tile_body does it.
  cs->position = local.origin;
  cs->rotation = local.get_rotation();
}

eng::Vec2 tile_centre(const tiled::Object& o) {
  // A tile object is placed by its bottom-left corner, so its centre lies half a width right and
  // half a height up in the object's own rotated space. A 16 by 24 object at (100, 50) without
  // rotation has its centre at (108, 38).
  return tiled::object_transform(o).xform({o.size.x / 2, -o.size.y / 2});
}

// The sprite of a tile object, hanging from its bottom-left corner like in the editor.
std::unique_ptr<eng::Sprite2D> tile_sprite(const tiled::Object& o, const tiled::Map& map,
                                           std::string& why) {
  const auto ref = map.resolve(o.gid);
  if (!ref) {
    why = "its tile is in no tileset";
    return nullptr;
  }
  auto sprite = std::make_unique<eng::Sprite2D>("Sprite");
  const tiled::Tileset& ts = *ref->tileset;
  const tiled::Tile* tile = ts.tile(ref->local_id);
  double w = ts.tilewidth, h = ts.tileheight;
  // A tileset without an image of its own is a collection of pictures: the tile names its picture
  // and brings its own size, since tilewidth and tileheight there are not the size of the single
  // tile. Otherwise the tile is a rectangle cut from the shared image.
  if (ts.image.empty()) {
    const std::string picture = tile ? tile->properties.get_string("picture") : std::string();
    if (picture.empty()) {
      why = "its tile names no picture";
      return nullptr;
    }
    sprite->set_texture(picture);
    if (tile) w = tile->image_width, h = tile->image_height;
    // A strip of frames shows one frame (its first unless the tile names another), as the
    // editor shows the cut picture.
    if (const int fw = tile ? int(tile->properties.get_int("frame_width")) : 0; fw > 0)
      sprite->region = {double(fw) * double(tile->properties.get_int("frame")), 0, double(fw), h};
  } else {
    sprite->set_texture(data_resource_name(ts.image));
    int x = 0, y = 0;
    ts.tile_rect(ref->local_id, x, y);
    sprite->region = {double(x), double(y), w, h};
  }
  sprite->centered = true;
  sprite->flip_h = ref->flip_h;
  sprite->flip_v = ref->flip_v;
  // Stretches the picture to the object's size: a 16 px wide tile drawn 32 px wide gets a scale of
  // 2. A picture without a size keeps the default scale instead of dividing by zero.
  if (w > 0 && h > 0) sprite->scale = {o.size.x / w, o.size.y / h};
  // The sprite is centred on its position, so this offset is what puts the parent's origin at the
  // picture's bottom-left corner.
  sprite->position = {o.size.x / 2, -o.size.y / 2};
  return sprite;
}

template <class P, std::unique_ptr<P> (*make)(int, std::string)>
std::unique_ptr<eng::Node> make_player_object(const tiled::Object& o, LevelBuildContext& ctx) {
  const int id = int(o.properties.get_int("id"));
  if (id != 1 && id != 2)
    return refuse_object(ctx, o, fmt::format("a player has id 1 or 2, not {}", id));
  // An unnamed object gets the racer's standard name. Lookups go by that name, such as the search
  // for Player1 in build_level and start_places in the hunt layout.
  auto p = make(id, o.name.empty() ? racer_name(id) : o.name);
  p->position = stand_point(o);
  return p;
}

// Every opponent class, current or earlier, stands on its grid spot until the opponents' own
// driving takes the class over (register_opponent_class).
template <RaceLinesNeeded needed>
std::unique_ptr<eng::Node> make_opponent_object(const tiled::Object& o, LevelBuildContext& ctx) {
  const int id = int(o.properties.get_int("id"));
  // Ids 1 and 2 belong to the players, so opponents start at 3 and end at kRacerCount.
  if (id < 3 || id > kRacerCount)
    return refuse_object(ctx, o, fmt::format("an opponent has id 3 to 7, not {}", id));
  auto r = make_grid_racer(id, o.name.empty() ? racer_name(id) : o.name);
  r->position = stand_point(o);
  // Hands over the addresses of the racer's own members, to be filled when the links run. They
  // stay good because returning the unique_ptr does not move the racer itself.
  link_race_lines_later(o, ctx, {&r->raceLineEasy, &r->raceLineNormal, &r->raceLineHard}, needed);
  return r;
}

Factory desk_chair_factory(int chair_id) {
  // The id is captured by value: the factory stays in the class table long after the loop that
  // made it.
  return [chair_id](const tiled::Object& o, LevelBuildContext&) -> std::unique_ptr<eng::Node> {
    auto c = make_desk_chair(chair_id);
    // A tile object's position is its corner, so it needs tile_centre; the other shapes go through
    // stand_point.
    c->position = o.shape == tiled::ShapeKind::Tile ? tile_centre(o) : stand_point(o);
    return c;
  };
}

// An area at the map's origin with the object's shape placed in it.
template <class Area>
std::unique_ptr<eng::Node> area_with_shape(std::unique_ptr<Area> area, const tiled::Object& o,
                                           LevelBuildContext& ctx) {
  std::string why;
  const auto shape = tiled::object_shape(o, why);
  if (!shape) return refuse_object(ctx, o, "its shape is " + why);
  // The area has no transform of its own, so the shape child carries the object's place and
  // rotation. The area node's position therefore says nothing about where the zone or line lies.
  add_shape(*area, *shape);
  return area;
}

Factory zone_factory(Arrow arrow) {
  return [arrow](const tiled::Object& o, LevelBuildContext& ctx) -> std::unique_ptr<eng::Node> {
    // An unnamed zone takes its class name, the same string that default_classes uses as its key.
    auto zone = make_direction_zone(arrow, o.name.empty() ? arrow_class_name(arrow) : o.name);
    zone->let_roll_active = o.properties.get_bool("let_roll_active");
    zone->checkpointNo = int(o.properties.get_int("checkpointNo"));
    zone->lastCheckpoint = o.properties.get_bool("lastCheckpoint");
    return area_with_shape(std::move(zone), o, ctx);
  };
}

std::unique_ptr<eng::Node> make_path_object(const tiled::Object& o, LevelBuildContext& ctx) {
  if (o.shape != tiled::ShapeKind::Polyline && o.shape != tiled::ShapeKind::Polygon)
    return refuse_object(ctx, o, "a path is a polyline or a polygon");
  // The points go into the curve in level space, so the path node itself has no transform.
  auto path = std::make_unique<eng::Path2D>(o.name);
  for (const eng::Vec2& p : tiled::object_points(o, o.shape == tiled::ShapeKind::Polygon))
    path->curve.add_point(p);
  return path;
}

std::unique_ptr<eng::Node> make_waypoints_object(const tiled::Object& o, LevelBuildContext& ctx) {
  if (o.shape != tiled::ShapeKind::Polyline && o.shape != tiled::ShapeKind::Polygon)
    return refuse_object(ctx, o, "the waypoints are a polyline or a polygon");
  auto w = std::make_unique<Waypoints>(o.name.empty() ? "Waypoints" : o.name);
  // The children are numbered in the map's drawing order, Point0 first. The parent sits at the
  // origin, so their positions are level coordinates.
  int i = 0;
  for (const eng::Vec2& p : tiled::object_points(o, false))
    w->add<eng::Node2D>(fmt::format("Point{}", i++))->position = p;
  return w;
}

std::unique_ptr<eng::Node> make_wall_object(const tiled::Object& o, LevelBuildContext& ctx) {
  auto body = std::make_unique<eng::StaticBody2D>(o.name.empty() ? "Wall" : o.name);
  // This layer is also how the hunt's walking grid recognises solids: solids_below passes over
  // static bodies without it.
  body->collision_layer = layers::kWalls;
  body->collision_mask = 0;
  return area_with_shape(std::move(body), o, ctx);
}

// A solid tile object: its picture, and the collision shapes of its tile scaled to the object.
template <class Body>
std::unique_ptr<eng::Node> make_tile_body(const tiled::Object& o, LevelBuildContext& ctx,
                                          const char* kind) {
  if (o.shape != tiled::ShapeKind::Tile)
    return refuse_object(ctx, o, fmt::format("{} is a tile object", kind));
  auto body = std::make_unique<Body>(o.name.empty() ? std::string(kind) : o.name);
  body->collision_layer = layers::kWalls;
  body->collision_mask = 0;
  // The body takes the object's corner and rotation, so the sprite and the shapes below are placed
  // in the object's own space. Tiled gives degrees and the node takes radians.
  body->position = o.position;
  body->rotation = o.rotation * std::numbers::pi / 180.0;
  std::string why;
  auto sprite = tile_sprite(o, ctx.map, why);
  if (!sprite) return refuse_object(ctx, o, why);
  // Needs no test of its own: tile_sprite has refused already if the gid does not resolve.
  const auto ref = ctx.map.resolve(o.gid);
  const tiled::Tile* tile = ref->tileset->tile(ref->local_id);
  if (!tile || tile->collision.empty())
    return refuse_object(ctx, o, "its tile has no collision shape");
  // Copied now because sprite is empty after the move into the body.
  const eng::Vec2 s = sprite->scale;
  const double h = o.size.y;
  body->add_child(std::move(sprite));
  for (const tiled::Object& c : tile->collision) {
    tiled::Object scaled = c;
    // A tile's collision shapes are measured from its top-left corner, while the body's origin is
    // at the bottom-left, so the object's height is subtracted after scaling. For a 16 px high
    // tile drawn 32 px high, a shape at y 4 lands at 8 - 32 = -24.
    scaled.position = {c.position.x * s.x, c.position.y * s.y - h};
    scaled.size = {c.size.x * s.x, c.size.y * s.y};
    // The points are relative to the shape's position, so they are scaled but not shifted.
    for (eng::Vec2& p : scaled.points)
      p = {p.x * s.x, p.y * s.y};
    const auto shape = tiled::object_shape(scaled, why);
    if (!shape) return refuse_object(ctx, o, "a collision shape of its tile is " + why);
    add_shape(*body, *shape);
  }
  // Zero leaves alone whatever value the body's class has set for itself.
  if (const int z = int(o.properties.get_int("z_index")); z != 0) body->z_index = z;
  return body;
}

std::unique_ptr<eng::Node> make_furniture_object(const tiled::Object& o, LevelBuildContext& ctx) {
  return make_tile_body<eng::StaticBody2D>(o, ctx, "Furniture");
}

std::unique_ptr<eng::Node> make_edge_object(const tiled::Object& o, LevelBuildContext& ctx) {
  return make_tile_body<edge>(o, ctx, "edge");
}

std::unique_ptr<eng::Node> make_decoration_object(const tiled::Object& o, LevelBuildContext& ctx) {
  const std::string name = o.name.empty() ? "Decoration" : o.name;
  std::unique_ptr<eng::Node2D> node;
  // A tile decoration gets a holder at its corner, so that it turns about that corner as in the
  // editor. Any other shape only marks a spot, and the picture named by the object is shown there.
  if (o.shape == tiled::ShapeKind::Tile) {
    auto holder = std::make_unique<eng::Node2D>(name);
    holder->position = o.position;
    holder->rotation = o.rotation * std::numbers::pi / 180.0;
    std::string why;
    auto sprite = tile_sprite(o, ctx.map, why);
    if (!sprite) return refuse_object(ctx, o, why);
    holder->add_child(std::move(sprite));
    node = std::move(holder);
  } else {
    const std::string picture = o.properties.get_string("picture");
    if (picture.empty())
      return refuse_object(ctx, o, "a decoration that is no tile names its picture");
    auto sprite = std::make_unique<eng::Sprite2D>(name);
    sprite->set_texture(picture);
    sprite->position = stand_point(o);
    node = std::move(sprite);
  }
  // Set on the outer node, so both forms are ordered and hidden the same way.
  node->z_index = int(o.properties.get_int("z_index"));
  node->visible = o.visible;
  return node;
}

std::unique_ptr<eng::Node> make_light_object(const tiled::Object& o, LevelBuildContext&) {
  auto light = std::make_unique<eng::PointLight2D>(o.name.empty() ? "Light" : o.name);
  light->position = stand_point(o);
  // Properties left out give a white light of energy 1 with a radius of 48. This factory does not
  // refuse an object.
  light->color = o.properties.get_color("color", {1, 1, 1, 1});
  light->energy = o.properties.get_float("energy", 1.0);
  light->radius = o.properties.get_float("radius", 48.0);
  return light;
}

// Maps the class names written in the map to factories; a key must match the object's class
// exactly. The add_ functions at the end fill the same table, so an entry they set under an
// existing name would replace the one made here.
std::map<std::string, Factory, std::less<>> default_classes() {
  std::map<std::string, Factory, std::less<>> t;
  t["Player"] = make_player_object<Player, make_player>;
  t[kPlayerPre0_2_2Class] = make_player_object<Player_pre0_2_2, make_player_pre0_2_2>;
  t["Opponent"] = make_opponent_object<RaceLinesNeeded::All>;
  t[kOpponentPre0_3_1_5Class] = make_opponent_object<RaceLinesNeeded::All>;
  t[kOpponentBackupClass] = make_opponent_object<RaceLinesNeeded::EasyOnly>;
  for (int k = 0; k < kDeskChairCount; ++k)
    t[desk_chair_name(k)] = desk_chair_factory(k);
  t["Start_Finish_Line"] = [](const tiled::Object& o, LevelBuildContext& ctx) {
    return area_with_shape(std::make_unique<Start_Finish_Line>(), o, ctx);
  };
  t["Mid_Race_Line"] = [](const tiled::Object& o, LevelBuildContext& ctx) {
    return area_with_shape(std::make_unique<Mid_Race_Line>(), o, ctx);
  };
  for (Arrow a : {Arrow::Down, Arrow::DownSplit, Arrow::Left, Arrow::LeftSplit, Arrow::Right,
                  Arrow::RightSplit, Arrow::Up, Arrow::UpSplit})
    t[arrow_class_name(a)] = zone_factory(a);
  t["Path"] = make_path_object;
  t["Waypoints"] = make_waypoints_object;
  t["Wall"] = make_wall_object;
  t["Furniture"] = make_furniture_object;
  t["edge"] = make_edge_object;
  t["Decoration"] = make_decoration_object;
  t["Light"] = make_light_object;
  add_racing_rules_classes(t);
  add_rest_prop_classes(t);
  add_scare_classes(t);
  add_decoration_classes(t);
  add_creature_classes(t);
  add_hunt_classes(t);
  return t;
}

// --- tile layers ------------------------------------------------------------------------------

const eng::Image* tileset_picture(const tiled::Tileset& ts, const tiled::Tile* tile) {
  // Used by the layer bake to find a tile's source picture. The tileset's shared image comes
  // first, then the tile's own; a null result means that there is neither.
  std::string name;
  if (!ts.image.empty())
    name = data_resource_name(ts.image);
  else if (tile)
    name = tile->properties.get_string("picture");
  if (name.empty()) return nullptr;
  return eng::pictures().image(eng::pictures().get(name));
}

// Walls of one tile layer: full-tile rectangles merged into runs along each row, any other
// collision shape of a tile placed by itself.
bool add_layer_walls(const tiled::Map& map, const tiled::Layer& layer, eng::Node& parent,
                     std::string& error) {
  auto body = std::make_unique<eng::StaticBody2D>(layer.name + "_walls");
  body->collision_layer = layers::kWalls;
  body->collision_mask = 0;
  const double tw = map.tilewidth, th = map.tileheight;
  // Only a single unrotated rectangle that covers exactly one map cell can join a run. A smaller,
  // shifted or larger one goes through the general path below.
  auto full_tile = [&](const tiled::Tile* t) {
    return t && t->collision.size() == 1 && t->collision[0].shape == tiled::ShapeKind::Rectangle &&
           t->collision[0].rotation == 0 && t->collision[0].position == eng::Vec2{} &&
           t->collision[0].size == eng::Vec2{tw, th};
  };
  for (int y = 0; y < layer.height; ++y) {
    int run_start = -1;
    // Ends the open run just before column `end` and does nothing when none is open. With 16 px
    // tiles, full tiles in columns 3 to 6 end at 7: w is 64 and the centre lies at x 3 * 16 + 32 =
    // 80, so one shape stands for four.
    auto close_run = [&](int end) {
      if (run_start < 0) return;
      const double w = (end - run_start) * tw;
      auto* cs = body->add<eng::CollisionShape2D>("CollisionShape2D",
                                                  eng::Shape::rectangle({w / 2, th / 2}));
      cs->position = {run_start * tw + w / 2 + layer.offset.x, y * th + th / 2 + layer.offset.y};
      run_start = -1;
    };
    for (int x = 0; x < layer.width; ++x) {
      const auto ref = map.resolve(layer.data[size_t(y) * size_t(layer.width) + size_t(x)]);
      const tiled::Tile* t = ref ? ref->tileset->tile(ref->local_id) : nullptr;
      // Comes before the flip test, so a flipped full tile is accepted: its rectangle looks the
      // same either way round.
      if (full_tile(t)) {
        if (run_start < 0) run_start = x;
        continue;
      }
      // Any other cell, empty or partly solid, breaks the run, so no wall is laid across it.
      close_run(x);
      if (!t || t->collision.empty()) continue;
      if (ref->flip_h || ref->flip_v || ref->flip_d) {
        error = fmt::format(
            "map {}: layer '{}': tile at {},{} has a collision shape and is "
            "flipped; walls must not be flipped",
            map.path, layer.name, x, y);
        return false;
      }
      for (const tiled::Object& c : t->collision) {
        tiled::Object placed = c;
        // The shape is given relative to its tile; adding the cell's corner and the layer's offset
        // puts it in the space of the body, which stays at its parent's origin.
        placed.position += eng::Vec2{x * tw, y * th} + layer.offset;
        std::string why;
        const auto shape = tiled::object_shape(placed, why);
        if (!shape) {
          error = fmt::format("map {}: tileset {}: tile {}: a collision shape is {}", map.path,
                              ref->tileset->name, t->id, why);
          return false;
        }
        add_shape(*body, *shape);
      }
    }
    // A run that reaches the right edge meets no breaking cell, so without this call its wall
    // would be lost.
    close_run(layer.width);
  }
  // A layer without solid tiles leaves no empty body behind.
  if (body->child_count() > 0) parent.add_child(std::move(body));
  return true;
}

void add_tile_layer(const tiled::Map& map, const tiled::Layer& layer, eng::Node& parent) {
  // The floor of a map is baked once and kept in the library; a restart reuses the picture, and
  // an emptied library gets it baked again.
  const std::string picture = fmt::format("{}#{}", map.path, layer.name);
  // The map's path and the layer's name form the key, so the tile layers of one map need distinct
  // names.
  eng::TextureId tex = eng::pictures().find(picture);
  if (!tex) tex = eng::pictures().put(picture, tiled::bake_tile_layer(map, layer, tileset_picture));
  auto* sprite = parent.add<eng::Sprite2D>(layer.name);
  sprite->texture = tex;
  sprite->centered = false;
  sprite->visible = layer.visible;
  sprite->z_index = int(layer.properties.get_int("z_index"));
}

// Walks the layer tree for build_level. It owns nothing, and after a false result build_level
// drops the half-built level.
struct Builder {
  const tiled::Map& map;
  LevelBuildContext& ctx;

  bool build_object(const tiled::Object& o, eng::Node& parent, eng::Vec2 offset) {
    auto& table = level_classes();
    if (o.cls.empty()) {
      refuse_object(ctx, o, "has no class");
      return false;
    }
    const auto it = table.find(o.cls);
    if (it == table.end()) {
      refuse_object(ctx, o, fmt::format("the game knows no class '{}'", o.cls));
      return false;
    }
    // The map is const and may be built from again, so the offset goes into a copy. An object at
    // (100, 100) in a layer offset by (0, 5) inside a group offset by (10, 0) is built at (110,
    // 105).
    tiled::Object placed = o;
    placed.position += offset;
    std::unique_ptr<eng::Node> node = it->second(placed, ctx);
    if (!node) {
      // Keeps the factory's own reason when it gave one; a bare null gets a general message, so a
      // failure does not go out without text.
      if (ctx.error.empty()) refuse_object(ctx, o, "could not be built");
      return false;
    }
    if (node->name().empty()) node->set_name(o.cls);
    // The pointer has to be taken before the node is moved into the tree. Links find their targets
    // through this table, by the object's id in the map.
    ctx.by_object_id[o.id] = node.get();
    parent.add_child(std::move(node));
    return true;
  }

  // Recurses through groups while adding up their offsets. Layers are handled in map order and the
  // first failure stops the walk.
  bool build_layers(const std::vector<tiled::Layer>& layers, eng::Node& parent, eng::Vec2 offset,
                    std::string& error) {
    for (const tiled::Layer& l : layers) {
      switch (l.kind) {
        case tiled::Layer::Kind::Tiles:
          add_tile_layer(map, l, parent);
          if (!add_layer_walls(map, l, parent, error)) return false;
          break;
        case tiled::Layer::Kind::Objects:
          // An object layer is a way of sorting the map in the editor; its objects belong to
          // the group around it, so racers, chairs and props share one depth-sorted layer.
          for (const tiled::Object& o : l.objects)
            if (!build_object(o, parent, offset + l.offset)) {
              error = ctx.error;
              return false;
            }
          break;
        case tiled::Layer::Kind::Group: {
          eng::Node2D* g = nullptr;
          if (l.cls.empty()) {
            g = parent.add<eng::Node2D>(l.name);
          } else if (const auto it = level_group_classes().find(l.cls);
                     it != level_group_classes().end()) {
            g = static_cast<eng::Node2D*>(parent.add_child(it->second(l)));
          } else {
            error = fmt::format("map {}: layer '{}': the game knows no group class '{}'", map.path,
                                l.name, l.cls);
            return false;
          }
          // These settings come from the layer and apply to plain and classed groups alike.
          g->y_sort = l.properties.get_bool("ysort");
          g->visible = l.visible;
          g->z_index = int(l.properties.get_int("z_index"));
          // The offset is passed down into the objects' positions and is not set on the group
          // node; doing both would shift them twice.
          if (!build_layers(l.layers, *g, offset + l.offset, error)) return false;
          break;
        }
        case tiled::Layer::Kind::Image: {
          auto* s = parent.add<eng::Sprite2D>(l.name);
          s->set_texture(data_resource_name(l.image));
          s->centered = false;
          // The sprite is not centred, so this is the image's top-left corner.
          s->position = offset + l.offset;
          s->visible = l.visible;
          break;
        }
      }
    }
    return true;
  }
};

// In racer id order, 1 to 7. The array's size is tied to kRacerCount; if that grows, the list must
// too, or the new entries would be null names.
constexpr std::array<const char*, kRacerCount> kTrackers{
    "P1PathFollow",  "P2PathFollow",  "AI1PathFollow", "AI2PathFollow",
    "AI3PathFollow", "AI4PathFollow", "AI5PathFollow"};

}  // namespace

// Returns a null that converts to any node pointer, so a factory can record its reason and give up
// in one return statement. The message names the map and the object, by name and id or by id alone
// when it is unnamed.
std::nullptr_t refuse_object(LevelBuildContext& ctx, const tiled::Object& o,
                             const std::string& why) {
  const std::string who = o.name.empty() ? fmt::format("object {}", o.id)
                                         : fmt::format("object '{}' (id {})", o.name, o.id);
  ctx.error = fmt::format("map {}: {}: {}", ctx.map.path, who, why);
  return nullptr;
}

std::string name_or(const tiled::Object& o, const char* fallback) {
  return o.name.empty() ? fallback : o.name;
}

// Complete only once the layers are built, which is why links, and not factories, should ask here.
// An unknown id gives nullptr, and the tree keeps ownership of the node.
eng::Node* LevelBuildContext::node_of(int object_id) const {
  const auto it = by_object_id.find(object_id);
  return it == by_object_id.end() ? nullptr : it->second;
}

std::map<std::string, LevelClassFactory, std::less<>>& level_classes() {
  // Built on first use and shared by later builds. The reference is writable, so a factory
  // replaced by a caller stays replaced for the levels built afterwards.
  static std::map<std::string, LevelClassFactory, std::less<>> table = default_classes();
  return table;
}

std::map<std::string, LevelGroupFactory, std::less<>>& level_group_classes() {
  // Filled once on first use, like the class table, but looked up by a group layer's class.
  static std::map<std::string, LevelGroupFactory, std::less<>> table = [] {
    std::map<std::string, LevelGroupFactory, std::less<>> t;
    add_decoration_groups(t);
    return t;
  }();
  return table;
}

std::string level_data_dir() {
  const std::string& dir = eng::pictures().data_dir();
  // Falls back to the source data folder fixed at compile time when the picture library has been
  // given none.
  return dir.empty() ? std::string(SWIVEL_SOURCE_DATA_DIR) : dir;
}

// Turns a file path into a name relative to the data folder, with forward slashes on any platform.
// Under a data folder /d, the path /d/levels/../tiles/a.png becomes tiles/a.png. Both paths are
// made canonical first so that such detours and links compare equal.
std::string data_resource_name(const std::string& path) {
  std::error_code ec;
  const fs::path base = fs::weakly_canonical(level_data_dir(), ec);
  const fs::path p = fs::weakly_canonical(path, ec);
  const fs::path rel = p.lexically_relative(base);
  // A path outside the data folder is returned as it came. The empty test has to come first, as an
  // empty path has no first part to look at.
  if (rel.empty() || *rel.begin() == "..") return path;
  return rel.generic_string();
}

const tiled::Project* level_project(std::string& error) {
  static std::string loaded_from;
  static tiled::Project project;
  static bool ok = false;
  const std::string path = (fs::path(level_data_dir()) / "swivel.tiled-project").string();
  // Loads the project once and again only when the data folder has changed.
  if (loaded_from != path) {
    loaded_from = path;
    ok = project.load(path, error);
    // Forgetting the path after a failure makes the next call load again and fill its own `error`,
    // instead of returning null without a reason.
    if (!ok) loaded_from.clear();
  }
  return ok ? &project : nullptr;
}

// The order matters: the layers create the objects, the links then connect them, and the path and
// Player1 are looked up by name after that. A failure at any stage returns null and frees what was
// built so far.
std::unique_ptr<Home_Level> build_level(const tiled::Map& map, std::string& error) {
  auto level = std::make_unique<Home_Level>(fs::path(map.path).stem().string());
  LevelBuildContext ctx{map, {}, {}, {}};

  auto* glow = level->add<eng::GlowEnvironment>("WorldEnvironment");
  glow->strength = map.properties.get_float("glow_strength", 1.0);
  auto* night = level->add<eng::CanvasModulate>("NightTint");
  night->color = map.properties.get_color("night_tint", {0.35f, 0.3f, 0.55f, 1});
  // Both tints start hidden. They exist in every built level, and Home_Level finds them by their
  // node names at start-up.
  night->visible = false;
  auto* secret = level->add<eng::CanvasModulate>("SecretSeasonTint");
  secret->color = map.properties.get_color("secret_tint", {1.0f, 0.8f, 0.9f, 1});
  secret->visible = false;
  auto* music = level->add<LevelMusic>("Music");
  music->stream = map.properties.get_string("music");

  Builder b{map, ctx};
  if (!b.build_layers(map.layers, *level, {}, error)) return nullptr;
  // By now all objects are in ctx.by_object_id, so a link may point forwards or backwards in the
  // map. The first link that fails ends the build with its message.
  for (auto& link : ctx.links)
    if (!link(ctx)) {
      error = ctx.error;
      return nullptr;
    }

  // Required in every map, because the progress trackers of all seven racers hang under this path.
  auto* path = dynamic_cast<eng::Path2D*>(level->find_child("RacingPathHard"));
  if (!path) {
    error = fmt::format("map {}: no path named RacingPathHard", map.path);
    return nullptr;
  }
  for (const char* t : kTrackers)
    path->add<eng::PathFollow2D>(t);

  // make_level_split looks this camera up by its name to give both split cameras the same limit.
  auto* camera = level->add<eng::Camera2D>("Camera2D");
  // Tiles times tile size gives pixels: a map 40 tiles wide with 16 px tiles ends at 640.
  camera->limit = {0, 0, double(map.width * map.tilewidth), double(map.height * map.tileheight)};
  // The link hangs under the player so that the camera follows it. Without a Player1 the level
  // still builds, with a camera that nothing moves.
  if (auto* p1 = dynamic_cast<eng::Node2D*>(level->find_child("Player1"))) {
    auto* link = p1->add<CameraLink>("CameraLink");
    link->set_camera(camera);
    camera->position = p1->position;
  }
  // Stored on the level as well as passed to the screens, because make_level_split reads it from
  // there for the two-player screens.
  level->hunt_length = map.properties.get_float("hunt_length", Home_Level::kDefaultHuntLength);
  add_level_screens(*level, level->hunt_length);
  return level;
}

// Reads levels/<name>.tmj below the data folder. The map lives only until this function returns,
// so nodes must not keep references into it; factories have to copy what they need from an object.
std::unique_ptr<Home_Level> load_level(const std::string& name, std::string& error) {
  const tiled::Project* project = level_project(error);
  if (!project) return nullptr;
  const std::string path = (fs::path(level_data_dir()) / "levels" / (name + ".tmj")).string();
  const auto map = tiled::load_map(path, project, error);
  if (!map) return nullptr;
  return build_level(*map, error);
}

}  // namespace game
