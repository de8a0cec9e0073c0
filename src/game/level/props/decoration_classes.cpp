/*
 * Fills two lookup tables that turn a map object's class name, or a layer's group class, into a
 * ready decoration node. A factory reads the object's properties over built-in defaults, checks
 * the settings that could break the prop, and hands ownership of the node to its caller; a null
 * result means nothing is built. The street and the skaters' crossing depend on other objects, so
 * their factories only create the node and push a link onto ctx.links. That link later searches
 * by_object_id for the vehicles or skaters and passes them on.
 */
#include "game/level/props/decoration_classes.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/core/timer.h"
#include "engine/render/light2d.h"
#include "engine/tiled/tiled_shapes.h"
#include "game/level/props/flickering_lights.h"
#include "game/level/props/season_decoration.h"
#include "game/level/props/traffic.h"

namespace game {

namespace {

namespace tiled = eng::tiled;

// A crossing needs a start and an end, so a polyline with fewer points builds nothing.
constexpr size_t kLeastCrossingPoints = 2;

// Last step for props that have a kFrame: the position is worked out from the object and that
// frame, so the caller must not set it beforehand. An unnamed object leaves the name the prop was
// built with.
template <class Prop>
std::unique_ptr<eng::Node> placed(std::unique_ptr<Prop> prop, const tiled::Object& o) {
  prop->position = prop_position(o, Prop::kFrame);
  if (!o.name.empty()) prop->set_name(o.name);
  return prop;
}

// Each property falls back on its own: a fireplace object that sets only `energy` to 0.5 still
// gets the default orange and radius 64.
PlacedLight light_of(const tiled::Object& o, eng::Color color, double energy, double radius) {
  return {o.properties.get_color("color", color), o.properties.get_float("energy", energy),
          o.properties.get_float("radius", radius)};
}

// A setting that must be above 0; refuses the object otherwise.
bool positive(const tiled::Object& o, LevelBuildContext& ctx,
              std::initializer_list<std::pair<const char*, double>> values) {
  // Written as !(v > 0) so that NaN is refused along with 0 and negative values. The first bad
  // value ends the check, so an object is refused with one message at most.
  for (const auto& [name, v] : values)
    if (!(v > 0)) {
      refuse_object(ctx, o, fmt::format("{} must be above 0, not {}", name, v));
      return false;
    }
  return true;
}

// A range of two settings that must not be upside down.
bool ordered(const tiled::Object& o, LevelBuildContext& ctx, const char* lo_name, double lo,
             const char* hi_name, double hi) {
  // Equal ends pass, which pins the value: 0.8 to 0.8 gives a light of constant energy.
  if (lo <= hi) return true;
  refuse_object(ctx, o, fmt::format("{} ({}) is above {} ({})", lo_name, lo, hi_name, hi));
  return false;
}

LevelClassFactory tree(int number) {
  // The number is captured by value because the factory lives on in the table long after this call
  // has returned.
  return [number](const tiled::Object& o, LevelBuildContext&) -> std::unique_ptr<eng::Node> {
    return placed(make_tree(number), o);
  };
}

// The tile a tile object shows, or nullptr.
const tiled::Tile* tile_of(const tiled::Object& o, const LevelBuildContext& ctx) {
  if (o.shape != tiled::ShapeKind::Tile) return nullptr;
  // A gid that resolves to no tileset yields nullptr, just like an object that is no tile, so
  // callers need a single null check.
  const auto ref = ctx.map.resolve(o.gid);
  return ref ? ref->tileset->tile(ref->local_id) : nullptr;
}

// A hedge tile shows the piece its tile names (`frame`); a point says it with `piece`.
std::unique_ptr<eng::Node> hedge(const tiled::Object& o, LevelBuildContext& ctx) {
  int piece = int(o.properties.get_int("piece", 1));
  // The tile wins over the object. `piece` is still the fallback when the tile has no `frame`: an
  // object with piece 3 on such a tile stays at 3.
  if (const tiled::Tile* t = tile_of(o, ctx)) piece = int(t->properties.get_int("frame", piece));
  return placed(make_hedge(piece, name_or(o, "Hedge")), o);
}

std::unique_ptr<eng::Node> grass(const tiled::Object& o, LevelBuildContext& ctx) {
  if (o.shape != tiled::ShapeKind::Rectangle)
    return refuse_object(ctx, o, "the grass background is a rectangle");
  // The size becomes the size of the background itself, so both sides must be above 0.
  if (!positive(o, ctx, {{"width", o.size.x}, {"height", o.size.y}})) return nullptr;
  auto g = std::make_unique<GrassBackground>(o.size, name_or(o, "GrassBackground"));
  // The rectangle's own position is used as it is; there is no picture frame to correct for,
  // unlike in placed().
  g->position = o.position;
  g->z_index = int(o.properties.get_int("z_index"));
  return g;
}

std::unique_ptr<eng::Node> car_light(const tiled::Object& o, LevelBuildContext&) {
  auto l = std::make_unique<Car_light>(name_or(o, "Car_light"));
  const PlacedLight p = light_of(o, {1.0f, 0.95f, 0.7f, 1}, 0.8, 40);
  // The light is a bare node without a kFrame, so it sits exactly on the object's position.
  l->position = o.position;
  l->color = p.color;
  l->energy = p.energy;
  l->radius = p.radius;
  return l;
}

std::unique_ptr<eng::Node> lamp_blue(const tiled::Object& o, LevelBuildContext&) {
  const PlacedLight p = light_of(o, {0.45f, 0.75f, 1.0f, 1}, 0.9, 56);
  return placed(make_lamp_blue(p.color, p.energy, p.radius), o);
}

std::unique_ptr<eng::Node> fire(const tiled::Object& o, LevelBuildContext& ctx) {
  auto f = make_fireplace(light_of(o, {1.0f, 0.6f, 0.3f, 1}, 0.8, 64));
  const auto& p = o.properties;
  // The fallbacks are the values the new prop already holds, which keeps the defaults in the class
  // alone.
  f->time = p.get_float("time", f->time);
  f->min_energy = p.get_float("min_energy", f->min_energy);
  f->max_energy = p.get_float("max_energy", f->max_energy);
  // Checked after the defaults are merged, since a single setting can clash with one: min_energy
  // 0.97 alone is refused because max_energy stays at 0.95. Returning here destroys the unplaced
  // prop.
  if (!positive(o, ctx, {{"time", f->time}}) ||
      !ordered(o, ctx, "min_energy", f->min_energy, "max_energy", f->max_energy))
    return nullptr;
  return placed(std::move(f), o);
}

std::unique_ptr<eng::Node> pumpkin(const tiled::Object& o, LevelBuildContext&) {
  return placed(make_burning_pumpkin(light_of(o, {1.0f, 0.55f, 0.2f, 1}, 0.9, 40)), o);
}

// Shared by both sets; Tv needs the pause and energy fields of Television and a kFrame of its own
// for placed().
template <class Tv>
std::unique_ptr<eng::Node> television(std::unique_ptr<Tv> tv, const tiled::Object& o,
                                      LevelBuildContext& ctx) {
  const auto& p = o.properties;
  tv->min_time = p.get_float("min_time", tv->min_time);
  tv->max_time = p.get_float("max_time", tv->max_time);
  tv->min_energy = p.get_float("min_energy", tv->min_energy);
  tv->max_energy = p.get_float("max_energy", tv->max_energy);
  // Only min_time is tested against 0, because the ordering check then keeps max_time above 0 as
  // well.
  if (!positive(o, ctx, {{"min_time", tv->min_time}}) ||
      !ordered(o, ctx, "min_time", tv->min_time, "max_time", tv->max_time) ||
      !ordered(o, ctx, "min_energy", tv->min_energy, "max_energy", tv->max_energy))
    return nullptr;
  return placed(std::move(tv), o);
}

std::unique_ptr<eng::Node> tv_qlm(const tiled::Object& o, LevelBuildContext& ctx) {
  return television(make_tv_qlm(light_of(o, TV_QLM::kStartColour, 0.5, 56)), o, ctx);
}

std::unique_ptr<eng::Node> tv_game(const tiled::Object& o, LevelBuildContext& ctx) {
  return television(make_tv_on_table_game(light_of(o, {0.6f, 0.8f, 1.0f, 1}, 0.5, 48)), o, ctx);
}

std::unique_ptr<eng::Node> xmas_tree(const tiled::Object& o, LevelBuildContext& ctx) {
  auto t = make_xmas_tree(light_of(o, {1, 1, 1, 1}, 0.6, 48));
  const auto& p = o.properties;
  t->blink_time = p.get_float("blink_time", t->blink_time);
  t->min_energy = p.get_float("min_energy", t->min_energy);
  t->max_energy = p.get_float("max_energy", t->max_energy);
  if (!positive(o, ctx, {{"blink_time", t->blink_time}}) ||
      !ordered(o, ctx, "min_energy", t->min_energy, "max_energy", t->max_energy))
    return nullptr;
  return placed(std::move(t), o);
}

std::unique_ptr<eng::Node> vehicle(const tiled::Object& o, LevelBuildContext& ctx) {
  // The object's name carries the kind, the direction and whether it is parked, so a name that
  // can't be read leaves nothing to build.
  const auto what = read_vehicle_name(o.name);
  if (!what)
    return refuse_object(
        ctx, o,
        "a vehicle's name says what it is and where it faces, as Vehicle_[Static_]<kind>_<right|"
        "left><n> with a kind the art draws");
  auto v = make_vehicle(o.name, *what);
  // make_vehicle already received the name, so only the position is left to set. cars() later
  // compares this position with its street.
  v->position = prop_position(o, Vehicle::kFrame);
  return v;
}

std::unique_ptr<eng::Node> cars(const tiled::Object& o, LevelBuildContext& ctx) {
  if (o.shape != tiled::ShapeKind::Rectangle)
    return refuse_object(ctx, o, "the street the cars drive is a rectangle");
  const double speed = o.properties.get_float("speed", 50);
  // Both values are checked here, while the object can still be refused; the link below no longer
  // checks them.
  if (!positive(o, ctx, {{"width", o.size.x}, {"speed", speed}})) return nullptr;
  auto anim = std::make_unique<Cars_anim>(name_or(o, "Cars_anim"));
  // The link keeps a plain pointer because ownership goes to the caller on return. The node must
  // therefore still exist when the links run.
  Cars_anim* raw = anim.get();
  const eng::Rect2 street{o.position, o.size};
  // Vehicles may be built after this object, so the search waits in a link. It takes those whose
  // position lies inside the street and skips parked ones.
  ctx.links.push_back([raw, street, speed](LevelBuildContext& c) {
    std::vector<Vehicle*> driving;
    for (const auto& [id, node] : c.by_object_id)
      if (auto* v = dynamic_cast<Vehicle*>(node);
          v && !v->what.parked && street.has_point(v->position))
        driving.push_back(v);
    // An empty list is passed on too; a street without vehicles is not refused.
    raw->set_drive(driving, street, speed);
    return true;
  });
  return anim;
}

std::unique_ptr<eng::Node> skater(const tiled::Object& o, LevelBuildContext& ctx) {
  // A skater's tile shows one look and says which; a point says it with `look`.
  std::string look = o.properties.get_string("look", Skater::kLooks[0]);
  // As with hedges, the tile's value wins and the object's own `look` is the fallback.
  if (const tiled::Tile* t = tile_of(o, ctx)) look = t->properties.get_string("look", look);
  // Only looks listed in kLooks are let through, because skaters() finds its crew by comparing
  // with the same list.
  if (std::find(Skater::kLooks.begin(), Skater::kLooks.end(), look) == Skater::kLooks.end())
    return refuse_object(ctx, o, fmt::format("no skater looks '{}'", look));
  return placed(make_skater(look, o.properties.get_bool("go_right"), name_or(o, "Skater")), o);
}

std::unique_ptr<eng::Node> skaters(const tiled::Object& o, LevelBuildContext& ctx) {
  if (o.shape != tiled::ShapeKind::Polyline)
    return refuse_object(ctx, o, "the skaters' crossing is a polyline");
  const std::vector<eng::Vec2> course = tiled::object_points(o, false);
  const double speed = o.properties.get_float("speed", 70);
  if (course.size() < kLeastCrossingPoints || !positive(o, ctx, {{"speed", speed}})) return nullptr;
  auto anim = std::make_unique<Skaters_anim_left_home4>(name_or(o, "Skaters_anim_left_home4"));
  // The timer is a child of the node, so it is owned and destroyed with it.
  anim->add<eng::Timer>("SkateTimer", 1.0, true);
  Skaters_anim_left_home4* raw = anim.get();
  // The object is copied into the link, since the reference `o` need not outlive this call and the
  // link still needs it for a refusal message.
  ctx.links.push_back([raw, obj = o, course, speed](LevelBuildContext& c) {
    // Slot i holds the skater with look kLooks[i], so the crew's order follows that list and not
    // the map. The first skater found with a look keeps the slot; a second one with the same look
    // is passed over.
    std::array<Skater*, 6> crew{};
    for (const auto& [id, node] : c.by_object_id)
      if (auto* s = dynamic_cast<Skater*>(node))
        for (size_t i = 0; i < crew.size(); ++i)
          if (!crew[i] && s->look == Skater::kLooks[i]) crew[i] = s;
    // One missing look fails the whole link before set_crossings, which therefore gets no null
    // skater.
    for (size_t i = 0; i < crew.size(); ++i)
      if (!crew[i]) {
        refuse_object(c, obj, fmt::format("no skater looks '{}'", Skater::kLooks[i]));
        return false;
      }
    raw->set_crossings(crew, course, speed);
    return true;
  });
  return anim;
}

std::unique_ptr<eng::Node> tuft(const tiled::Object& o, LevelBuildContext&) {
  auto t = make_dry_grass(name_or(o, "dry_grass"));
  t->position = prop_position(o, dry_grass::kFrame);
  return t;
}

std::unique_ptr<eng::Node2D> vehicles_group(const tiled::Layer& l) {
  return std::make_unique<Vehicles>(l.name);
}

}  // namespace

// The keys must match the class names written in the map exactly. Assigning through [] replaces an
// entry that already has the same key.
void add_decoration_classes(std::map<std::string, LevelClassFactory, std::less<>>& t) {
  // Tree kinds count from 1, so the keys run from Tree1 up to and including kKinds.
  for (int n = 1; n <= Tree::kKinds; ++n)
    t["Tree" + std::to_string(n)] = tree(n);
  t["Hedge"] = hedge;
  t["GrassBackground"] = grass;
  t["Car_light"] = car_light;
  t["Lamp_blue"] = lamp_blue;
  t["fireplace"] = fire;
  t["Burning_Pumpkin"] = pumpkin;
  t["TV_QLM"] = tv_qlm;
  t["TV_on_table_game"] = tv_game;
  t["XMas_tree"] = xmas_tree;
  t["Vehicle"] = vehicle;
  t["Cars_anim"] = cars;
  t["Skater"] = skater;
  t["Skaters_anim_left_home4"] = skaters;
  t["dry_grass"] = tuft;
}

void add_decoration_groups(std::map<std::string, LevelGroupFactory, std::less<>>& t) {
  t["Vehicles"] = vehicles_group;
}

}  // namespace game
