/*
 * Runs the desk chairs that racers can ride. A chair reports its position and the racers near it
 * on the seating bus, and listens there for chairs being taken and given back, acting only on its
 * own id. The player_near flags link the two sides: the nearness area sets them, and disappear
 * accepts a racer only while its flag is set. The helpers at the end search a scene for chairs and
 * check the start order of its racers.
 */
#include "game/level/desk_chair.h"

#include <cassert>
#include <cstdio>

#include "art/palette.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "game/player/racer_body.h"
#include "game/state/bus/seating.h"
#include "game/state/layers.h"

namespace game {

namespace {

// Indexed by chair id, as are the art colours used for the light, so the orders must agree.
constexpr std::array<const char*, kDeskChairCount> kChairPictures{
    "Level/Desk_chair.png",        "Level/Desk_chair_green.png", "Level/Desk_chair_red.png",
    "Level/Desk_chair_yellow.png", "Level/Desk_chair_blue.png",  "Level/Desk_chair_violet.png"};

// The chair is 16 px wide; its body is small enough that a racer 8 px below its centre is free,
// its nearness area reaches a racer standing right beside it.
constexpr double kBodyHalf = 3.0;
constexpr double kNearRadius = 14.0;
constexpr double kLightRadius = 20.0;
constexpr double kLightEnergy = 0.35;

}  // namespace

std::string desk_chair_name(int chair_id) {
  return chair_id == 0 ? "Desk_chair" : "Desk_chair" + std::to_string(chair_id);
}

Desk_chair::Desk_chair(int chair_id, std::string name)
    : eng::StaticBody2D(name.empty() ? desk_chair_name(chair_id) : std::move(name)), id(chair_id) {
  collision_layer = layers::kDeskChair;
  collision_mask = 0;
}

void Desk_chair::_ready() {
  body_shape = get<eng::CollisionShape2D>("CollisionShape2D");
  nearness_area = get<eng::Area2D>("Area2D");
  nearness_shape = get<eng::CollisionShape2D>("Area2D/CollisionShape2D");
  sprite = get<eng::Sprite2D>("Sprite");
  light = get<eng::PointLight2D>("Light2D");
  player_near.fill(false);
  Stats_Signals* s = stats();
  // Without the global state node the chair keeps its body but joins no bus and announces nothing.
  if (!s) return;
  if (light && !is_lit(s->seasonEvent)) light->enabled = false;
  if (s->bigChairModeActive) scale = {2, 2};
  s->bus.seating.chairInUse.connect_method(this, &Desk_chair::disappear);
  s->bus.seating.chairUnused.connect_method(this, &Desk_chair::appear);
  if (nearness_area) {
    nearness_area->body_entered.connect(this, [this](eng::Node* b) { _on_body_entered(b); });
    nearness_area->body_exited.connect(this, [this](eng::Node* b) { _on_body_exited(b); });
  }
  // The level must place its racers before its chairs.
  [[maybe_unused]] const bool in_order = racers_started_before(*this);
  // With NDEBUG the assert disappears, but the check above still runs and names the late racers on
  // stderr.
  assert(in_order && "racers must come before desk chairs in the level");
  s->bus.seating.chairPosition.emit(id, global_position());
}

void Desk_chair::_on_body_entered(eng::Node* body) {
  RacerBody* racer = racer_on_layers(body, layers::kAnyRacer);
  if (!racer) return;
  // Racer ids start at 1, so racer 1 uses index 0. The flag is set before the message goes out, so
  // a racer that answers by taking the chair at once is already accepted by disappear.
  player_near[size_t(racer->id - 1)] = true;
  if (Stats_Signals* s = stats()) s->bus.seating.nearChair.emit(id, racer->id);
}

void Desk_chair::_on_body_exited(eng::Node* body) {
  RacerBody* racer = racer_on_layers(body, layers::kAnyRacer);
  if (!racer) return;
  player_near[size_t(racer->id - 1)] = false;
  if (Stats_Signals* s = stats()) s->bus.seating.awayFromChair.emit(id, racer->id);
}

void Desk_chair::disappear(int chair, int player) {
  // The order of the tests matters: valid_racer must pass before the id becomes an index. A racer
  // that was not near cannot make the chair vanish.
  if (chair != id || !valid_racer(player) || !player_near[size_t(player - 1)]) return;
  // Cleared at once, so a repeated message for the same racer does nothing until it enters the
  // area again.
  player_near[size_t(player - 1)] = false;
  hide();
  set_standing(false);
}

void Desk_chair::appear(int chair, eng::Vec2 _position) {
  if (chair != id) return;
  // The chair moves before its shapes come back on, so the racers then reported as entering are
  // those near the new place, not the old one.
  set_global_position(_position);
  if (Stats_Signals* s = stats()) s->bus.seating.chairPosition.emit(id, _position);
  show();
  set_standing(true);
}

// Both switches wait for the end of the step; switching the nearness area off reports every
// racer inside as leaving, switching it on reports them as entering.
void Desk_chair::set_standing(bool on) {
  if (body_shape) body_shape->set_disabled_deferred(!on);
  if (nearness_shape) nearness_shape->set_disabled_deferred(!on);
}

std::unique_ptr<Desk_chair> make_desk_chair(int chair_id) {
  auto chair = std::make_unique<Desk_chair>(chair_id);
  chair->add<eng::CollisionShape2D>("CollisionShape2D",
                                    eng::Shape::rectangle({kBodyHalf, kBodyHalf}));
  auto* sprite = chair->add<eng::Sprite2D>("Sprite");
  // An id outside 0 to 5 still yields a working chair, but without a picture and with the light's
  // default colour.
  if (chair_id >= 0 && chair_id < kDeskChairCount)
    sprite->set_texture(kChairPictures[size_t(chair_id)]);
  auto* area = chair->add<eng::Area2D>("Area2D");
  area->collision_layer = 0;
  area->collision_mask = layers::kAnyRacer;
  area->set_monitorable(false);
  area->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kNearRadius));
  // A small glow in the chair's own colour: six full-strength white lights standing close
  // together turned the night of the seasons into a white blot.
  auto* light = chair->add<eng::PointLight2D>("Light2D");
  light->radius = kLightRadius;
  light->energy = kLightEnergy;
  if (chair_id >= 0 && chair_id < kDeskChairCount) {
    const eng::Rgba c = art::rgba(art::kChairColours[size_t(chair_id)].base);
    light->color = eng::Color::rgba8(c.r, c.g, c.b);
  }
  return chair;
}

eng::Node* scene_root_of(eng::Node* node) {
  if (!node) return nullptr;
  const eng::Node* root = node->tree() ? node->tree()->root() : nullptr;
  // Climbs until the parent is the tree's root: from root, Level, Racers, Desk_chair it returns
  // Level. Outside a tree `root` is null and the climb ends at the ancestor without a parent.
  while (node->parent() && node->parent() != root)
    node = node->parent();
  return node;
}

bool racers_started_before(const Desk_chair& chair) {
  bool ok = true;
  eng::for_each_in_tree(scene_root_of(const_cast<Desk_chair*>(&chair)), [&](eng::Node* n) {
    // A racer that is not ready yet counts as late. The walk goes on after the first one, so each
    // late racer gets its own line.
    if (!dynamic_cast<RacerBody*>(n) || n->is_ready()) return;
    std::fprintf(stderr, "level error: racer '%s' starts after desk chair '%s'\n",
                 n->name().c_str(), chair.name().c_str());
    ok = false;
  });
  return ok;
}

Desk_chair* find_desk_chair(eng::Node* scene, int chair_id) {
  if (!scene) return nullptr;
  Desk_chair* found = nullptr;
  eng::for_each_in_tree(scene, [&](eng::Node* n) {
    auto* c = dynamic_cast<Desk_chair*>(n);
    // If two chairs share an id, the first one in the walk wins.
    if (!found && c && c->id == chair_id) found = c;
  });
  return found;
}

}  // namespace game
