/*
 * Runs a desk with three monitors that react when the PC is used while a racer is near. Entering
 * or leaving the area emits nearPC and updates playerNear; the usePC signal then leads to
 * new_follower, which checks that flag. When the reaction ends, each monitor goes back to its idle
 * animation. The factory and _ready depend on the same child names.
 */
#include "game/level/props/computer_rozezer.h"

#include "engine/anim/animated_sprite2d.h"
#include "engine/physics/area_2d.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/props.h"
#include "game/state/layers.h"

namespace game {

namespace {

constexpr std::array<const char*, 3> kMonitorNames{"Monitor", "Monitor2", "Monitor3"};
// Paired by index with kMonitorNames, so both lists must keep the same order and length.
constexpr std::array<eng::Vec2, 3> kMonitorAt{{{-13, -7}, {0, -8}, {13, -7}}};
constexpr eng::Vec2 kBodyCentre{0, 0}, kBodyHalf{23, 8};
// The chair side of the desk, where the streamer would sit.
constexpr eng::Vec2 kAreaCentre{0, 20}, kAreaHalf{22, 10};

}  // namespace

Computer_Rozezer::Computer_Rozezer(std::string name) : eng::StaticBody2D(std::move(name)) {
  make_solid(*this);
}

void Computer_Rozezer::_ready() {
  area = get<eng::Area2D>("Area2D");
  for (size_t i = 0; i < monitors.size(); ++i) {
    monitors[i] = get<eng::AnimatedSprite2D>(kMonitorNames[i]);
    // A monitor that is not found stays null, and new_follower skips it too.
    if (!monitors[i]) continue;
    monitors[i]->play("default");
    // The lambda captures this one monitor, so the shared handler knows which animation ended.
    eng::AnimatedSprite2D* m = monitors[i];
    m->animation_finished.connect(this, [this, m] { _on_monitor_animation_finished(m); });
  }
  playerNear = false;
  if (Stats_Signals* s = stats())
    s->bus.props.usePC.connect_method(this, &Computer_Rozezer::new_follower);
  if (area) {
    area->body_entered.connect(this, [this](eng::Node* b) { _on_body_entered(b); });
    area->body_exited.connect(this, [this](eng::Node* b) { _on_body_exited(b); });
  }
}

void Computer_Rozezer::_on_body_entered(eng::Node* body) {
  // Bodies that do not count as racers on this layer neither emit the signal nor touch the flag.
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!r) return;
  if (Stats_Signals* s = stats()) s->bus.props.nearPC.emit(true, r->id);
  playerNear = true;
}

// One flag for everyone: whoever leaves clears it, even with another racer still at the desk.
void Computer_Rozezer::_on_body_exited(eng::Node* body) {
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!r) return;
  if (Stats_Signals* s = stats()) s->bus.props.nearPC.emit(false, r->id);
  playerNear = false;
}

void Computer_Rozezer::new_follower() {
  // The signal says nothing about which desk is meant, so the flag keeps desks with no racer near
  // from reacting.
  if (!playerNear) return;
  for (eng::AnimatedSprite2D* m : monitors)
    if (m) m->play("newFollower");
  play_one_shot(this, "NewFollowerSound");
}

void Computer_Rozezer::_on_monitor_animation_finished(eng::AnimatedSprite2D* monitor) {
  // Only the end of the reaction restarts the idle animation; the end of another one changes
  // nothing.
  if (monitor->animation() == "newFollower") monitor->play("default");
}

std::unique_ptr<Computer_Rozezer> make_computer_rozezer(std::string name) {
  auto pc = std::make_unique<Computer_Rozezer>(std::move(name));
  add_picture(*pc, "Sprite", "Level/Props/Computer_Rozezer.png", Computer_Rozezer::kFrame);
  for (size_t i = 0; i < kMonitorNames.size(); ++i) {
    // Frames 0 and 1 idle in a loop; the reaction plays 2 to 5 and repeats 4 and 5 once. It must
    // not loop, or it would never finish and hand back to "default".
    auto* m = add_strip(
        *pc, kMonitorNames[i], "Level/Props/Monitor.png", {16, 12}, 6,
        {{"default", {0, 1}, 2.0, true}, {"newFollower", {2, 3, 4, 5, 4, 5}, 6.0, false}});
    m->position = kMonitorAt[i];
  }
  add_box(*pc, kBodyCentre, kBodyHalf);
  // The area spans y 10 to 30 and the solid body y -8 to 8, so a racer can enter it without being
  // stopped by the desk.
  add_detection_area(*pc, "Area2D", layers::kRacer, eng::Shape::rectangle(kAreaHalf), kAreaCentre);
  return pc;
}

}  // namespace game
