/*
 * Drives props whose tentacles react to players passing by. Both kinds are built alike and differ
 * in type, node names and picture. The enter and exit handlers share the encounter count, which
 * decides the animation, the fear and the reset. Method keys at the end of "appear" and "lurking"
 * call back into the prop to start the next animation, so the handlers start a chain and need not
 * follow it. _ready has to bind the frame property and both methods before that chain can work.
 */
#include "game/level/props/tentacles.h"

#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_player.h"
#include "engine/physics/area_2d.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/layers.h"

namespace game {

namespace {

// Sheet frames: 0 shut, 1 lid open, 2 to 4 the tentacles coming up, 5 the other sway.
constexpr int kSheetFrames = 6;
// Measured from the shared centre, the circle reaches 16 px past the box at the sides (22 - 6),
// leaving room to be detected without touching the prop.
constexpr double kAreaRadius = 22;
constexpr eng::Vec2 kMiddle{0, -7};
constexpr eng::Vec2 kFootprintHalf{6, 8};

struct Key {
  double time;
  int frame;
};

eng::Animation& frame_animation(eng::AnimationLibrary& lib, const char* name, double length,
                                std::initializer_list<Key> keys, bool loop = false) {
  eng::Animation& a = lib.add(name);
  a.length = length;
  a.loop = loop;
  a.add_property_track("frame", eng::Interpolation::Step);
  for (const Key& k : keys)
    a.add_property_key("frame", k.time, k.frame);
  return a;
}

// The tentacles' animations; "appear" hands over to "lurking", which settles into
// "hanging_around" until they go down.
eng::AnimationLibrary tentacle_animations() {
  eng::AnimationLibrary lib;
  frame_animation(lib, "open", 0.3, {{0.0, 0}, {0.15, 1}});
  // It begins on frame 1, where "open" stopped, and frame 4 holds from 0.3 s until the key at 0.4
  // s calls lurking().
  frame_animation(lib, "appear", 0.4, {{0.0, 1}, {0.1, 2}, {0.2, 3}, {0.3, 4}})
      .add_method_key(0.4, "lurking");
  frame_animation(lib, "lurking", 1.0, {{0.0, 4}, {0.25, 5}, {0.5, 4}, {0.75, 5}})
      .add_method_key(1.0, "hanging_around");
  // This sways at half the pace of "lurking" and has no method key, so it loops until another
  // animation is played.
  frame_animation(lib, "hanging_around", 1.0, {{0.0, 4}, {0.5, 5}}, true);
  // The rise is run backwards down to frame 0, which leaves the prop shut and ready for the next
  // "open".
  frame_animation(lib, "disappear", 0.5, {{0.0, 4}, {0.1, 3}, {0.2, 2}, {0.3, 1}, {0.4, 0}});
  return lib;
}

// Being a template, it hands back the concrete type it was given. The sprite node takes its name
// from the prop, the same field _ready uses to find it.
template <class Prop>
std::unique_ptr<Prop> build(std::unique_ptr<Prop> prop, const std::string& picture) {
  auto* sprite = add_strip(*prop, prop->sprite_name, picture, TentacleProp::kFrame.size,
                           kSheetFrames, {{"default", {0, 1, 2, 3, 4, 5}, 1.0, false}});
  sprite->offset = TentacleProp::kFrame.sprite_offset();
  add_box(*prop, kMiddle, kFootprintHalf);
  add_detection_area(*prop, "playerDetection", layers::kRacer, eng::Shape::circle(kAreaRadius),
                     kMiddle);
  prop->template add<eng::AnimationPlayer>("AnimationPlayer")->library() = tentacle_animations();
  return prop;
}

}  // namespace

TentacleProp::TentacleProp(std::string name, std::string sprite_node)
    : eng::StaticBody2D(std::move(name)), sprite_name(std::move(sprite_node)) {
  make_solid(*this);
}

void TentacleProp::_ready() {
  sprite = get<eng::AnimatedSprite2D>(sprite_name);
  animationPlayer = get<eng::AnimationPlayer>("AnimationPlayer");
  playerDetection = get<eng::Area2D>("playerDetection");
  if (animationPlayer) {
    animationPlayer->stop();
    animationPlayer->bind_property("frame", [this](const eng::AnimValue& v) {
      if (sprite && std::holds_alternative<int>(v)) sprite->set_frame(std::get<int>(v));
    });
    animationPlayer->bind_method("lurking", [this] { lurking(); });
    animationPlayer->bind_method("hanging_around", [this] { hanging_around(); });
  }
  if (sprite) {
    // The sprite's own playback is stopped because the AnimationPlayer sets its frames; two
    // sources would overwrite each other.
    sprite->stop();
    sprite->set_frame(0);
  }
  encounter = 0;
  if (playerDetection) {
    playerDetection->body_entered.connect(
        this, [this](eng::Node* b) { _on_playerDetection_body_entered(b); });
    playerDetection->body_exited.connect(
        this, [this](eng::Node* b) { _on_playerDetection_body_exited(b); });
  }
}

void TentacleProp::lurking() {
  if (animationPlayer) animationPlayer->play("lurking");
}

void TentacleProp::hanging_around() {
  if (animationPlayer) animationPlayer->play("hanging_around");
}

void TentacleProp::_on_playerDetection_body_entered(eng::Node* body) {
  RacerBody* p = player_body_on_layer(body);
  if (!p) return;
  // Entries are counted, not different players: one player coming three times and two players
  // taking turns advance it alike.
  ++encounter;
  if (encounter == 1) {
    if (animationPlayer) animationPlayer->play("open");
  } else if (encounter == 2) {
    if (animationPlayer) animationPlayer->play("appear");
    play_one_shot(this, "TentacleSound");
    p->fear();
  } else if (encounter == 3) {
    p->fear();
  }
}

void TentacleProp::_on_playerDetection_body_exited(eng::Node* body) {
  RacerBody* p = player_body_on_layer(body);
  if (!p) return;
  p->noFear();
  // Leaving after the first or second entry keeps the lid or the tentacles as they are. After the
  // third, the first player to leave resets the count even if another is still inside; that one's
  // later exit then only ends its fear, unless new entries have brought the count above 2 again.
  if (encounter > 2) {
    if (animationPlayer) animationPlayer->play("disappear");
    encounter = 0;
  }
}

std::unique_ptr<toilet_tentacles> make_toilet_tentacles(std::string name) {
  return build(std::make_unique<toilet_tentacles>(std::move(name)),
               "Level/Props/monster_toilet.png");
}

std::unique_ptr<trash_tentacles> make_trash_tentacles(std::string name) {
  return build(std::make_unique<trash_tentacles>(std::move(name)),
               "Level/Props/monster_trashbin.png");
}

}  // namespace game
