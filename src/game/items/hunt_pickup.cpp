#include "game/items/hunt_pickup.h"

#include <variant>

#include "engine/anim/animation_player.h"
#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "engine/physics/collision_object_2d.h"
#include "game/player/racer_body.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/pickups.h"
#include "game/state/layers.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

constexpr double kPitchStep = 0.05;
constexpr float kTintLow = 0.3f;
constexpr double kBobHeight = 1.5;
constexpr double kBobPeriod = 1.6;

}  // namespace

RaceMode hunt_mode(HuntItem item) {
  switch (item) {
    case HuntItem::Egg:
      return RaceMode::EggHunt;
    case HuntItem::Sweet:
      return RaceMode::TrickOrTreat;
    case HuntItem::Present:
      return RaceMode::PresentHunt;
  }
  return RaceMode::EggHunt;
}

bool in_season(HuntItem item) {
  const Stats_Signals* s = stats();
  return s && collect_mode(s->seasonEvent) == hunt_mode(item);
}

bool hunt_running(HuntItem item) {
  const Stats_Signals* s = stats();
  return s && is_collect(s->race_mode) && one_player_form(s->race_mode) == hunt_mode(item);
}

RacerBody* racer_on_racer_layer(eng::Node* body) {
  auto* object = dynamic_cast<eng::CollisionObject2D*>(body);
  if (!object || (object->collision_layer & layers::kRacer) == 0) return nullptr;
  return racer_of(body);
}

double& chime_pitch(HuntItem item, int player_id) {
  Stats_Signals& s = *stats();
  const bool two = player_id == 2;
  switch (item) {
    case HuntItem::Egg:
      return two ? s.eggSoundPitch2 : s.eggSoundPitch1;
    case HuntItem::Sweet:
      return two ? s.sweetsSoundPitch2 : s.sweetsSoundPitch1;
    case HuntItem::Present:
      break;
  }
  return two ? s.presentSoundPitch2 : s.presentSoundPitch1;
}

void announce_pickup(eng::Node* from, HuntItem item, int player_id) {
  Stats_Signals* s = stats();
  if (!s || (player_id != 1 && player_id != 2)) return;
  PickupMessages& bus = s->bus.pickups;
  switch (item) {
    case HuntItem::Egg:
      bus.egg_collected.emit(player_id);
      break;
    case HuntItem::Sweet:
      bus.sweet_collected.emit(player_id);
      break;
    case HuntItem::Present:
      bus.present_collected.emit(player_id);
      break;
  }
  double& pitch = chime_pitch(item, player_id);
  play_one_shot(from, "EasterEggPickupSound", pitch);
  pitch += kPitchStep;
}

eng::Color random_pickup_colour() {
  auto part = [] { return float(eng::rng().randf_range(kTintLow, 1.0)); };
  const float r = part(), g = part(), b = part();
  return {r, g, b, 1.0f};
}

void add_bob(eng::AnimationPlayer& player, eng::Node2D& look) {
  eng::Animation a;
  a.loop = true;
  a.length = kBobPeriod;
  eng::PropertyTrack& t = a.add_property_track("look_y", eng::Interpolation::Linear);
  t.add_key(0.0, 0.0);
  t.add_key(kBobPeriod / 2, -kBobHeight);
  t.add_key(kBobPeriod, 0.0);
  player.add_animation("float", std::move(a));
  player.bind_property("look_y", [&look](const eng::AnimValue& v) {
    if (const double* y = std::get_if<double>(&v)) look.position.y = *y;
  });
  player.autoplay = "float";
}

}  // namespace game
