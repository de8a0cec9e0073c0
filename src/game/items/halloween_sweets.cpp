/*
 * Runs a sweet from its building to its removal. The factory gives the child nodes fixed names,
 * and _ready finds them by those names, picks the look and the tints and connects the signals. A
 * racer's touch then either hands the sweet to gather or starts the scare, which ends in
 * spawnGhost: through the sweet's own animation, or with two players through the bus and the
 * token. Both ends set gone_ and test it first, so one shuts out the other.
 */
#include "game/items/halloween_sweets.h"

#include <array>
#include <variant>

#include "engine/anim/animation_player.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_size.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "game/enemies/halloween/ghost_blend_space.h"
#include "game/items/hunt_pickup.h"
#include "game/level/hunt_level.h"
#include "game/player/racer_body.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/pickups.h"
#include "game/state/layers.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

constexpr double kPickupRadius = 7;
constexpr double kLightRadius = 24;
constexpr double kLightEnergy = 0.6;
constexpr int kScareLayer = 5;
// The face fills the middle of the screen for a moment, then the ghost comes out.
constexpr double kScareLength = 1.0;
// Has to lie within kScareLength, or the keys that hide the face and call spawnGhost would not be
// reached.
constexpr double kGhostComesAt = 0.8;
// Where the ghost appears: one of the four diagonals, 48 px out.
constexpr std::array<eng::Vec2, 4> kGhostOffsets{{{48, 48}, {48, -48}, {-48, -48}, {-48, 48}}};

// Each name serves twice, as the child node that _ready looks up under "Look" and as part of the
// picture path: "bonbon" with "base" gives Items/Halloween/bonbon_base.png.
constexpr const char* kLooks[] = {"bonbon", "lolly"};

}  // namespace

Halloween_Sweets::Halloween_Sweets(std::string name) : eng::Area2D(std::move(name)) {
  collision_layer = 0;
  collision_mask = layers::kRacer;
  set_monitorable(false);
}

void Halloween_Sweets::_ready() {
  bonbon = get<eng::Node2D>("Look/bonbon");
  lolly = get<eng::Node2D>("Look/lolly");
  light = get<eng::PointLight2D>("Light2D");
  JumpScareAnim = get<eng::AnimationPlayer>("JumpScareAnim");
  ghostFace = get<eng::Sprite2D>("JumpScareLayer/GhostFace");

  if (ghostFace) ghostFace->hide();
  Stats_Signals* s = stats();
  const bool season = in_season(HuntItem::Sweet);
  // Out of season the token stays 0 and the look stays the bonbon. In season the draws come in a
  // fixed order, token, look, then three parts for each tint; changing it shifts every later draw
  // of a repeatable run.
  if (season) {
    token = eng::rng().randi();
    look = int(eng::rng().randi_range(0, 1));
  }
  const eng::Color base = season ? random_pickup_colour() : eng::Color{};
  const eng::Color pattern = season ? random_pickup_colour() : eng::Color{};
  eng::Node2D* shown = look == 0 ? bonbon : lolly;
  eng::Node2D* hidden = look == 0 ? lolly : bonbon;
  if (hidden) hidden->hide();
  if (shown) {
    if (auto* b = shown->get<eng::Sprite2D>("base")) b->modulate = base;
    if (auto* p = shown->get<eng::Sprite2D>("pattern")) p->modulate = pattern;
  }
  if (light) {
    light->color = base;
    // The browser build with touch control runs on phones: no light for each sweet there.
    if (s && s->setting_int(save_keys::kTouchActive) == 1 && s->html == 1) light->enabled = false;
  }
  body_entered.connect(this, [this](eng::Node* b) { _on_Halloween_Sweets_body_entered(b); });
  // Every sweet hears this message, so spawnGhost2p compares the token to find the one it is meant
  // for.
  if (s) s->bus.pickups.ghost_spawn2p.connect(this, [this](uint32_t t) { spawnGhost2p(t); });
  if (JumpScareAnim) {
    // The names "ghost_visible" and "spawnGhost" must match the keys the factory puts into
    // "default"; these bindings tie those keys to this sweet.
    JumpScareAnim->bind_property("ghost_visible", [this](const eng::AnimValue& v) {
      if (const bool* on = std::get_if<bool>(&v); on && ghostFace) ghostFace->visible = *on;
    });
    JumpScareAnim->bind_method("spawnGhost", [this] { spawnGhost(); });
  }
}

void Halloween_Sweets::_on_Halloween_Sweets_body_entered(eng::Node* body) {
  if (gone_ || !hunt_running(HuntItem::Sweet)) return;
  const RacerBody* racer = racer_on_layers(body, layers::kRacer);
  if (!racer) return;
  // Every racer draws, opponents too, before its id is looked at.
  const int draw = int(eng::rng().randi_range(1, 100));
  // A draw of 10 starts the scare, 11 gathers. The scare leaves gone_ false until the ghost comes,
  // so a touch before then draws again and may still gather the sweet; the pending spawnGhost then
  // finds gone_ set and does nothing.
  if (draw <= kGhostDraw) {
    Stats_Signals* s = stats();
    if (s && is_two_players(s->race_mode))
      s->bus.pickups.ghost_encounter2p.emit(racer->id, token);
    else if (JumpScareAnim)
      JumpScareAnim->play("default");
    play_one_shot(this, "ScreamSound");
    return;
  }
  // An opponent may get here too, but gather ignores ids other than 1 and 2, so the sweet stays.
  gather(*this, HuntItem::Sweet, racer->id, gone_);
}

void Halloween_Sweets::spawnGhost() {
  if (gone_) return;
  gone_ = true;
  auto ghost = make_ghost();
  const eng::Vec2 offset = kGhostOffsets[size_t(eng::rng().randi_range(0, 3))];
  // A sweet at (100, 60) with the offset {48, -48} puts its ghost at (148, 12). The sum is in
  // global coordinates, hence the to_local below.
  const eng::Vec2 at = global_position() + offset;
  // The ghost goes beside the racers and not under the sweet, which is freed below and would take
  // its children with it. If no layer is found, the ghost is dropped and the sweet goes all the
  // same.
  eng::Node2D* layer = tree() ? hunt_racers_layer(tree()->current_scene()) : nullptr;
  if (!layer) layer = dynamic_cast<eng::Node2D*>(parent());
  if (layer) {
    ghost->position = layer->to_local(at);
    layer->add_child_deferred(std::move(ghost));
  }
  queue_free();
}

void Halloween_Sweets::spawnGhost2p(uint32_t _token) {
  if (_token == token) spawnGhost();
}

std::unique_ptr<Halloween_Sweets> make_halloween_sweets(std::string name) {
  auto sweet = std::make_unique<Halloween_Sweets>(std::move(name));
  sweet->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kPickupRadius));
  auto* look = sweet->add<eng::Node2D>("Look");
  for (const char* kind : kLooks) {
    auto* l = look->add<eng::Node2D>(kind);
    // The dark rim under the tinted parts keeps its own colours.
    for (const char* part : {"rim", "base", "pattern"})
      l->add<eng::Sprite2D>(part)->set_texture(std::string("Items/Halloween/") + kind + "_" + part +
                                               ".png");
  }
  auto* light = sweet->add<eng::PointLight2D>("Light2D");
  light->radius = kLightRadius;
  light->energy = kLightEnergy;
  // The bob moves only the "Look" node, so the pickup circle stays still.
  add_bob(*sweet->add<eng::AnimationPlayer>("AnimationPlayer"), *look);

  auto* layer = sweet->add<eng::CanvasLayer>("JumpScareLayer");
  layer->layer = kScareLayer;
  auto* face = layer->add<eng::Sprite2D>("GhostFace");
  face->set_texture("Enemies/Halloween/ghost_face.png");
  face->position = eng::kCanvasSize / 2.0;
  face->visible = false;
  auto* anim = sweet->add<eng::AnimationPlayer>("JumpScareAnim");
  eng::Animation& a = anim->add_animation("default");
  a.length = kScareLength;
  a.add_property_key("ghost_visible", 0.0, true);
  a.add_property_key("ghost_visible", kGhostComesAt, false);
  a.add_method_key(kGhostComesAt, "spawnGhost");
  return sweet;
}

}  // namespace game
