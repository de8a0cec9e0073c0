#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/vec2.h"
#include "engine/physics/static_body_2d.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class Area2D;
class Timer;
}  // namespace eng

namespace game {

class Player;

// The paddling pool. A player on foot near it gets in with use, paddles about inside its rim
// and heals 2 energy a tick; use again puts it back where it came to the pool. Its body is only
// the rim, so a swimmer placed in the water is inside no solid and stays there.
class Pool_yellow : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{48, 48}, {24, 16}};
  // Where a swimmer is put, from the pool's position.
  static constexpr eng::Vec2 kSwimSpot{0, 16};
  static constexpr double kHealPerTick = 2.0;
  static constexpr double kHealWait = 0.25;

  explicit Pool_yellow(std::string name = "Pool_yellow");

  std::array<bool, 2> playerInPool{};
  eng::Vec2 playerOriginPos1;
  eng::Vec2 playerOriginPos2;
  eng::Area2D* area = nullptr;
  eng::Timer* HealingTimer1 = nullptr;
  eng::Timer* HealingTimer2 = nullptr;

  void _ready() override;

  void position_player(Player* player, int id);
  void timer_stop(int player_id, Player* player);
  void _on_HealingTimer1_timeout();
  void _on_HealingTimer2_timeout();

 private:
  void _on_body_entered(eng::Node* body);
  void _on_body_exited(eng::Node* body);
};

// A complete pool: picture, rim, area and the two healing timers with `heal_wait` seconds.
std::unique_ptr<Pool_yellow> make_pool_yellow(double heal_wait = Pool_yellow::kHealWait,
                                              std::string name = "Pool_yellow");

// Adds `amount` to a player's energy the way the pool and the couch heal: capped at its maximum,
// both written through the setter.
void heal_player(int player_id, double amount);

}  // namespace game
