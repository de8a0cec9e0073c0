/*
 * Builds the paddling pool and runs the healing in it. The area notes where a player came near and
 * announces it on the bus; the get_in_pool signal then runs position_player, which starts that
 * player's timer, and timeouts add energy through heal_player until no_heal runs timer_stop.
 * Flags, timers and return points are kept per player, so two swimmers do not disturb each other.
 * _ready finds the area and timers by name, so they must be added under those names first.
 */
#include "game/level/props/pool_yellow.h"

#include <cmath>
#include <numbers>

#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite2d.h"
#include "game/player/player.h"
#include "game/player/racer_effects.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/props.h"
#include "game/state/layers.h"

namespace game {

namespace {

// The rim: a ring of thin pieces around the water, so the swimmer's 4 px body moves in the
// water and cannot leave it. The water's middle is 8 px below the pool's position.
constexpr eng::Vec2 kWaterCentre{0, 8};
constexpr double kRimInnerX = 19, kRimInnerY = 18, kRimThickness = 4;
constexpr int kRimPieces = 16;
// The area reaches past the rim, so a racer walking up to the pool is near it before it touches.
constexpr double kAreaRadius = 34;

eng::Vec2 on_ellipse(double rx, double ry, double angle) {
  return kWaterCentre + eng::Vec2{rx * std::cos(angle), ry * std::sin(angle)};
}

// The ring is hollow and so not convex, which is why it is cut into 16 four-cornered pieces of
// 22.5 degrees. Piece 0 starts with the corners (19, 8) and (23, 8), and neighbours share an edge,
// which leaves no gap to slip through.
void add_rim(Pool_yellow& pool) {
  const double step = 2 * std::numbers::pi / kRimPieces;
  for (int i = 0; i < kRimPieces; ++i) {
    const double a0 = i * step, a1 = (i + 1) * step;
    const double ox = kRimInnerX + kRimThickness, oy = kRimInnerY + kRimThickness;
    add_outline(pool, {on_ellipse(kRimInnerX, kRimInnerY, a0), on_ellipse(ox, oy, a0),
                       on_ellipse(ox, oy, a1), on_ellipse(kRimInnerX, kRimInnerY, a1)});
  }
}

Player* player_of(eng::Node* body) {
  return dynamic_cast<Player*>(player_body_on_layer(body));
}

}  // namespace

// The sum is written first and read back for the check: at 99 of 100, a heal of 2 asks for 101,
// and if that stands the second write brings it to 100. Other ids, or no stats, change nothing.
void heal_player(int player_id, double amount) {
  Stats_Signals* s = stats();
  if (!s || (player_id != 1 && player_id != 2)) return;
  s->set_energy(player_id, s->energy(player_id) + amount);
  if (s->energy(player_id) > s->max_energy(player_id))
    s->set_energy(player_id, s->max_energy(player_id));
}

Pool_yellow::Pool_yellow(std::string name) : eng::StaticBody2D(std::move(name)) {
  make_solid(*this);
}

void Pool_yellow::_ready() {
  area = get<eng::Area2D>("Area2D");
  HealingTimer1 = get<eng::Timer>("HealingTimer1");
  HealingTimer2 = get<eng::Timer>("HealingTimer2");
  playerInPool.fill(false);
  if (Stats_Signals* s = stats()) {
    s->bus.props.get_in_pool.connect_method(this, &Pool_yellow::position_player);
    s->bus.props.no_heal.connect_method(this, &Pool_yellow::timer_stop);
  }
  if (area) {
    area->body_entered.connect(this, [this](eng::Node* b) { _on_body_entered(b); });
    area->body_exited.connect(this, [this](eng::Node* b) { _on_body_exited(b); });
  }
  if (HealingTimer1) HealingTimer1->timeout.connect(this, [this] { _on_HealingTimer1_timeout(); });
  if (HealingTimer2) HealingTimer2->timeout.connect(this, [this] { _on_HealingTimer2_timeout(); });
}

void Pool_yellow::_on_body_entered(eng::Node* body) {
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!r) return;
  // The area's radius of 34 is larger than the rim's outer 23 x 22, so the point kept here lies
  // outside the rim and is a fit place to climb out to. It is the parent-space position, which
  // timer_stop writes back to the same field.
  if (Player* p = player_of(body)) (p->id == 1 ? playerOriginPos1 : playerOriginPos2) = p->position;
  if (Stats_Signals* s = stats()) s->bus.props.nearPool.emit(r->id);
}

void Pool_yellow::_on_body_exited(eng::Node* body) {
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!r) return;
  if (Stats_Signals* s = stats()) s->bus.props.awayFromPool.emit(r->id);
}

void Pool_yellow::position_player(Player* player, int id) {
  if (!player) return;
  // An id other than 1 or 2 gets no flag, timer or effects, but the player is still moved into the
  // water.
  if (id == 1 || id == 2) {
    playerInPool[size_t(id - 1)] = true;
    if (eng::Timer* t = id == 1 ? HealingTimer1 : HealingTimer2) t->start();
    show_effect(player->water);
    show_effect(player->smileBubble);
    play_one_shot(this, "PoolSplashSound");
  }
  player->set_global_position(global_position() + kSwimSpot);
}

// Whoever the pool serves stops healing and loses the splash and the smile whatever else is
// true; only the way back out needs the swimmer still near the pool.
void Pool_yellow::timer_stop(int player_id, Player* player) {
  if (!player || (player_id != 1 && player_id != 2)) return;
  const size_t i = size_t(player_id - 1);
  // The flag makes a repeated no_heal harmless: the second one ends here and neither resets the
  // effects again nor moves the player back.
  if (!playerInPool[i]) return;
  playerInPool[i] = false;
  if (eng::Timer* t = player_id == 1 ? HealingTimer1 : HealingTimer2) t->stop();
  reset_effect(player->water);
  reset_effect(player->smileBubble);
  if (player->is_near_pool) player->position = player_id == 1 ? playerOriginPos1 : playerOriginPos2;
}

void Pool_yellow::_on_HealingTimer1_timeout() {
  // A timeout that arrives after timer_stop finds the flag cleared and heals nobody.
  if (playerInPool[0]) heal_player(1, kHealPerTick);
}

void Pool_yellow::_on_HealingTimer2_timeout() {
  if (playerInPool[1]) heal_player(2, kHealPerTick);
}

std::unique_ptr<Pool_yellow> make_pool_yellow(double heal_wait, std::string name) {
  auto pool = std::make_unique<Pool_yellow>(std::move(name));
  add_picture(*pool, "Sprite", "Level/Props/Pool_yellow.png", Pool_yellow::kFrame);
  add_rim(*pool);
  add_detection_area(*pool, "Area2D", layers::kRacer, eng::Shape::circle(kAreaRadius),
                     kWaterCentre);
  // With the default wait of 0.25 s and 2 energy a tick, a swimmer gains 8 energy a second.
  pool->add<eng::Timer>("HealingTimer1", heal_wait);
  pool->add<eng::Timer>("HealingTimer2", heal_wait);
  return pool;
}

}  // namespace game
