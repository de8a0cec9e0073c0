/*
 * Runs a smoker that holds players still while it checks them. A racer entering the area causes
 * nearSmoker to be sent, and checkFood on the same bus leads to checkingFood, which stops the
 * player, opens the lid and starts that player's own timer. The timeout ends the check, sends
 * awayFromSmoker and normally gives movement back. Both steps share the checking array, where slot
 * id - 1 belongs to a player.
 */
#include "game/level/props/smoker.h"

#include "engine/anim/animation_player.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite2d.h"
#include "game/player/player.h"
#include "game/player/racer_effects.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/props.h"
#include "game/state/layers.h"

namespace game {

namespace {

constexpr int kClosedFrame = 0;
constexpr int kOpenFrames[] = {1, 2};
constexpr double kLidTime = 0.15;
constexpr double kAreaRadius = 22;
constexpr eng::Vec2 kBarrelCentre{0, -8}, kBarrelHalf{13, 6};

// The lid: "open" lifts it and lets the smoke out, "close" drops it.
eng::AnimationLibrary lid_animations() {
  eng::AnimationLibrary lib;
  // Frame 1 shows from 0 s and frame 2 from 0.15 s to the end at 0.3 s; step interpolation keeps
  // the frame numbers whole.
  eng::Animation& open = lib.add("open");
  open.length = 2 * kLidTime;
  open.add_property_track("frame", eng::Interpolation::Step);
  open.add_property_key("frame", 0.0, kOpenFrames[0]);
  open.add_property_key("frame", kLidTime, kOpenFrames[1]);
  // The lid drops through the half-way frame 1, and the closed frame's key lies exactly on the
  // animation's end at 0.15 s.
  eng::Animation& close = lib.add("close");
  close.length = kLidTime;
  close.add_property_track("frame", eng::Interpolation::Step);
  close.add_property_key("frame", 0.0, kOpenFrames[0]);
  close.add_property_key("frame", kLidTime, kClosedFrame);
  return lib;
}

}  // namespace

Smoker::Smoker(std::string name) : eng::StaticBody2D(std::move(name)) {
  make_solid(*this);
}

void Smoker::_ready() {
  CheckFoodArea = get<eng::Area2D>("CheckFoodArea");
  animationPlayer = get<eng::AnimationPlayer>("AnimationPlayer");
  sprite = get<eng::Sprite2D>("Sprite");
  CheckFoodTimer1 = get<eng::Timer>("CheckFoodTimer1");
  CheckFoodTimer2 = get<eng::Timer>("CheckFoodTimer2");
  player_id = 1;
  checking.fill(false);
  if (animationPlayer && sprite)
    animationPlayer->bind_property("frame", [this](const eng::AnimValue& v) {
      if (std::holds_alternative<int>(v)) sprite->frame = std::get<int>(v);
    });
  if (Stats_Signals* s = stats())
    s->bus.props.checkFood.connect_method(this, &Smoker::checkingFood);
  if (CheckFoodArea)
    CheckFoodArea->body_entered.connect(
        this, [this](eng::Node* b) { _on_CheckFoodArea_body_entered(b); });
  if (CheckFoodTimer1)
    CheckFoodTimer1->timeout.connect(this, [this] { _on_CheckFoodTimer_timeout(1); });
  if (CheckFoodTimer2)
    CheckFoodTimer2->timeout.connect(this, [this] { _on_CheckFoodTimer_timeout(2); });
}

// Nothing is sent when a racer walks off again: it stays near the smoker until a check of it
// ends.
void Smoker::_on_CheckFoodArea_body_entered(eng::Node* body) {
  // The id is passed on for whichever racer the layer test accepts; the limit to players 1 and 2
  // is applied in checkingFood.
  if (RacerBody* r = racer_on_layers(body, layers::kRacer))
    if (Stats_Signals* s = stats()) s->bus.props.nearSmoker.emit(r->id);
}

void Smoker::checkingFood(Player* player) {
  Stats_Signals* s = stats();
  // The id must be tested before it is used as an index: the arrays have slots for ids 1 and 2,
  // and id 0 would wrap round to a huge size_t.
  if (!s || !player || (player->id != 1 && player->id != 2)) return;
  player_id = player->id;
  checking[size_t(player_id - 1)] = true;
  // Within this class only the timeout handler gives movement back, so a started check relies on
  // its timer.
  s->allow_movement[size_t(player_id - 1)] = false;
  if (animationPlayer) animationPlayer->play("open");
  show_effect(player->loveBubble);
  if (eng::Timer* t = player_id == 1 ? CheckFoodTimer1 : CheckFoodTimer2) t->start();
  play_one_shot(this, "SmokerSound");
}

// A player that finished during its check stays held: the results screen holds it still.
void Smoker::_on_CheckFoodTimer_timeout(int checked_id) {
  Stats_Signals* s = stats();
  const size_t i = size_t(checked_id - 1);
  // A timeout without a running check is ignored, so it cannot free a player that something else
  // is holding.
  if (!s || !checking[i]) return;
  checking[i] = false;
  s->bus.props.awayFromSmoker.emit(checked_id);
  if (s->playersFinished[i] != 1) s->allow_movement[i] = true;
  // The slot was cleared above, so this sees only checks still running. With a 2 s wait and
  // players asking at 0 s and 1 s, the timeout at 2 s leaves the lid open and the one at 3 s
  // closes it.
  if (!checking[0] && !checking[1] && animationPlayer) animationPlayer->play("close");
}

std::unique_ptr<Smoker> make_smoker(double check_wait, std::string name) {
  auto smoker = std::make_unique<Smoker>(std::move(name));
  auto* sprite = add_picture(*smoker, "Sprite", "Level/Props/Smoker.png", Smoker::kFrame);
  sprite->hframes = 3;
  add_box(*smoker, kBarrelCentre, kBarrelHalf);
  // The circle shares the barrel's centre and reaches 9 px past its sides (22 - 13), so a racer
  // kept out by the box can still be noticed.
  add_detection_area(*smoker, "CheckFoodArea", layers::kRacer, eng::Shape::circle(kAreaRadius),
                     kBarrelCentre);
  smoker->add<eng::AnimationPlayer>("AnimationPlayer")->library() = lid_animations();
  smoker->add<eng::Timer>("CheckFoodTimer1", check_wait, true);
  smoker->add<eng::Timer>("CheckFoodTimer2", check_wait, true);
  return smoker;
}

}  // namespace game
