/*
 * Runs a ghost that drifts after racers and fades away on its own. make_ghost builds the node
 * tree, whose child names must match the ones _ready looks up. From then on two things run side by
 * side: each physics step steers toward the body the detection zone holds or brakes, and the
 * `fade` animation drives alpha through set_alpha and finally calls death_end. A catch can end the
 * ghost earlier; both ends go through queue_free.
 */
#include "game/enemies/halloween/ghost_blend_space.h"

#include <array>
#include <variant>

#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/random.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "game/enemies/halloween/player_detection_zone.h"
#include "game/player/racer_body.h"
#include "game/state/bus/pickups.h"
#include "game/state/layers.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

constexpr const char* kSheet = "Enemies/Halloween/Ghost.png";
constexpr int kFramesPerFacing = 2;
constexpr double kFloatFps = 4.0;
constexpr double kBodyRadius = 5;
constexpr double kSightRadius = 64;
constexpr double kCatchRadius = 6;
constexpr double kLightRadius = 40;
constexpr double kFadeIn = 0.5, kFadeOut = 0.8;
// Drawn with its tail at the body, so it floats a little above the floor it haunts.
constexpr eng::Vec2 kSpriteOffset{0, -6};

// The float drawings by facing, in the sheet's order, with their blend points.
struct Facing {
  const char* animation;
  eng::Vec2 point;
};
constexpr std::array<Facing, 4> kFacings{{
    {"float_down", {0, 1}},
    {"float_left", {-1, 0}},
    {"float_right", {1, 0}},
    {"float_up", {0, -1}},
}};

// Builds one facing's loop: two frames at 4 per second make 0.5 s, with keys at 0 and 0.25. Facing
// 2 starts at frame 4, so it shows frames 4 and 5. The keys are ints, the type the `frame` binding
// in make_ghost accepts.
eng::Animation float_animation(int first_frame) {
  eng::Animation a;
  a.loop = true;
  a.length = kFramesPerFacing / kFloatFps;
  eng::PropertyTrack& t = a.add_property_track("frame", eng::Interpolation::Step);
  for (int i = 0; i < kFramesPerFacing; ++i)
    t.add_key(i / kFloatFps, first_frame + i);
  return a;
}

// In, a while of haunting, out; its last key ends the ghost.
eng::Animation fade_animation() {
  eng::Animation a;
  a.length = kGhostLife;
  a.add_property_key("alpha", 0.0, 0.0);
  a.add_property_key("alpha", kFadeIn, 1.0);
  // With a life of 12 s, full strength lasts from 0.5 s to 11.2 s, and the last 0.8 s fade to
  // nothing.
  a.add_property_key("alpha", kGhostLife - kFadeOut, 1.0);
  a.add_property_key("alpha", kGhostLife, 0.0);
  a.add_method_key(kGhostLife, "death_end");
  return a;
}

}  // namespace

GhostBlendSpace::GhostBlendSpace(std::string name) : eng::KinematicBody2D(std::move(name)) {
  // A ghost floats through walls and furniture and is nothing the racers' areas see.
  collision_layer = 0;
  // With an empty mask move_and_slide meets nothing; the racers are found by the two child areas
  // alone.
  collision_mask = 0;
}

void GhostBlendSpace::_ready() {
  GhostSprites = get<eng::Node2D>("GhostSprites");
  light = get<eng::PointLight2D>("Light2D");
  animationPlayer = get<eng::AnimationPlayer>("AnimationPlayer");
  animationPlayer2 = get<eng::AnimationPlayer>("AnimationPlayer2");
  animationTree = get<eng::AnimationTree>("AnimationTree");
  PlayerDetectionZone = get<halloween::PlayerDetectionZone>("PlayerDetectionZone");
  CatchArea = get<eng::Area2D>("CatchArea");

  if (animationTree) animationTree->set_active(true);
  // The shared generator keeps its one seed: a seeded run repeats.
  const float r = float(eng::rng().randf_range(0.2, 0.5));
  const float g = float(eng::rng().randf_range(0.4, 1.0));
  const float b = float(eng::rng().randf_range(0.6, 1.0));
  tint = {r, g, b, 1.0f};
  if (GhostSprites) GhostSprites->modulate = tint;
  if (light) {
    light->color = tint;
    // Read before the fade starts, because set_alpha overwrites energy with a share of this value.
    light_energy_ = light->energy;
    light->enabled = true;
  }
  if (const Stats_Signals* s = stats(); s && s->bigChairModeActive) scale = {2, 2};
  if (PlayerDetectionZone) PlayerDetectionZone->exclude_body(this);
  if (CatchArea) {
    CatchArea->exclude_body(this);
    CatchArea->body_entered.connect(this,
                                    [this](eng::Node* body) { _on_CatchArea_body_entered(body); });
  }
  if (animationPlayer2) {
    // Both bindings are made before play, so `fade` finds its property and its method from the
    // first key on.
    animationPlayer2->bind_property("alpha", [this](const eng::AnimValue& v) {
      if (const double* a = std::get_if<double>(&v)) set_alpha(*a);
    });
    animationPlayer2->bind_method("death_end", [this] { death_end(); });
    animationPlayer2->play("fade");
  }
}

// Scales the tint's alpha and the light together: at alpha 0.5 a light of 0.8 shines at 0.4. The
// start energy is the factor, so repeated calls do not compound.
void GhostBlendSpace::set_alpha(double alpha) {
  if (GhostSprites) GhostSprites->modulate = tint.with_alpha(float(alpha));
  if (light) light->energy = light_energy_ * alpha;
}

void GhostBlendSpace::accelerate_towards_point(eng::Vec2 point, double delta) {
  const eng::Vec2 direction = global_position().direction_to(point);
  // The change of velocity is capped, so the ghost swings round in a curve instead of turning on
  // the spot. From rest it needs 75 / 200 = 0.375 s to reach full speed.
  velocity = eng::move_toward(velocity, direction * MAX_SPEED, ACCELERATION * delta);
  if (animationTree) {
    animationTree->set("parameters/float/blend_position", velocity);
    animationTree->travel("float");
  }
}

void GhostBlendSpace::_physics_process(double delta) {
  // player() gives nullptr once the followed body is freed, and the ghost then brakes like one
  // that lost sight.
  auto* chased =
      PlayerDetectionZone ? dynamic_cast<eng::Node2D*>(PlayerDetectionZone->player()) : nullptr;
  if (chased)
    accelerate_towards_point(chased->global_position(), delta);
  else
    velocity = eng::move_toward(velocity, {}, FRICTION * delta);
  velocity = move_and_slide(velocity);
}

void GhostBlendSpace::death_end() {
  queue_free();
}

void GhostBlendSpace::_on_CatchArea_body_entered(eng::Node* body) {
  // The second test covers a ghost whose fade ended in this same step: it no longer reports a
  // catch.
  if (caught_ || is_queued_for_deletion()) return;
  const RacerBody* racer = racer_on_layers(body, layers::kRacer);
  // Opponents are on the racer layer too, so the zone may chase them, but touching one neither
  // reports nor ends the ghost.
  if (!racer || (racer->id != 1 && racer->id != 2)) return;
  caught_ = true;
  if (Stats_Signals* s = stats()) s->bus.pickups.ghost_encounter.emit(racer->id);
  queue_free();
}

std::unique_ptr<GhostBlendSpace> make_ghost(std::string name) {
  auto ghost = std::make_unique<GhostBlendSpace>(std::move(name));
  ghost->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kBodyRadius));
  auto* sprites = ghost->add<eng::Node2D>("GhostSprites");
  auto* sprite = sprites->add<eng::Sprite2D>("Sprite");
  sprite->set_texture(kSheet);
  // Four facings of two frames each make eight columns.
  sprite->hframes = int(kFacings.size()) * kFramesPerFacing;
  sprite->offset = kSpriteOffset;
  auto* light = ghost->add<eng::PointLight2D>("Light2D");
  // Stays dark until _ready has tinted it and switched it on.
  light->enabled = false;
  light->radius = kLightRadius;
  light->energy = 0.8;

  auto* player = ghost->add<eng::AnimationPlayer>("AnimationPlayer");
  for (size_t i = 0; i < kFacings.size(); ++i)
    player->add_animation(kFacings[i].animation, float_animation(int(i) * kFramesPerFacing));
  player->bind_property("frame", [sprite](const eng::AnimValue& v) {
    if (const int* f = std::get_if<int>(&v)) sprite->frame = *f;
  });
  auto* tree = ghost->add<eng::AnimationTree>("AnimationTree");
  tree->set_player(player);
  eng::AnimationStateMachine& machine = tree->state_machine();
  machine.set_library(&player->library());
  machine.add_blend_space("float");
  for (const Facing& f : kFacings)
    machine.add_blend_point("float", f.point, f.animation);
  machine.travel("float");

  ghost->add<eng::AnimationPlayer>("AnimationPlayer2")->add_animation("fade", fade_animation());

  auto* zone = ghost->add<halloween::PlayerDetectionZone>("PlayerDetectionZone");
  zone->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kSightRadius));
  auto* catcher = ghost->add<eng::Area2D>("CatchArea");
  catcher->collision_layer = 0;
  catcher->collision_mask = layers::kRacer;
  catcher->set_monitorable(false);
  catcher->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kCatchRadius));
  return ghost;
}

}  // namespace game
