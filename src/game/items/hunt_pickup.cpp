/*
 * Holds what the seasonal hunt items share: matching a kind of item to the season and the race
 * mode, and carrying out a player's pickup. A pickup runs from gather through announce_pickup,
 * which emits the bus message and plays a chime whose pitch is kept on the global state node. The
 * tint and the bob for items lying out are made here as well.
 */
#include "game/items/hunt_pickup.h"

#include <variant>

#include "engine/anim/animation_player.h"
#include "engine/core/node2d.h"
#include "engine/core/random.h"
#include "game/items/pickup_parts.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/pickups.h"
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

// Needs the global state node to exist; announce_pickup tests for it before calling. The result is
// a reference, so the caller's increase is stored on that node.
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

void gather(eng::Node& item, HuntItem kind, int player_id, bool& gone) {
  if (player_id != 1 && player_id != 2) return;
  // Set before the announcement, so a second touch in the same step finds the item gone although
  // the node is freed later.
  gone = true;
  announce_pickup(&item, kind, player_id);
  item.queue_free();
}

eng::Color random_pickup_colour() {
  auto part = [] { return float(eng::rng().randf_range(kTintLow, 1.0)); };
  // Separate declarators fix the draw order as red, green, blue; as function arguments the calls
  // could run in any order.
  const float r = part(), g = part(), b = part();
  return {r, g, b, 1.0f};
}

void add_bob(eng::AnimationPlayer& player, eng::Node2D& look) {
  player.add_animation("float", bob_animation(kBobHeight, kBobPeriod));
  // The binding holds `look` by reference, so that node must live as long as the player can still
  // run "float".
  player.bind_property("look_y", [&look](const eng::AnimValue& v) {
    if (const double* y = std::get_if<double>(&v)) look.position = eng::Vec2{look.position.x, *y};
  });
  player.autoplay = "float";
}

}  // namespace game
