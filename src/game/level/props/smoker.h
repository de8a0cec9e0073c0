#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/physics/static_body_2d.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class AnimationPlayer;
class Area2D;
class Sprite2D;
class Timer;
}  // namespace eng

namespace game {

class Player;

// The smoker in the garden. A racer walking by is told it is near; a player who then uses it is
// held still for the length of a check, with a love bubble, while the lid is open. Each player
// has a check of its own: the second player asking while the first one's check runs is checked
// as well, each is released when its own check ends, and the lid closes with the last one.
class Smoker : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{32, 24}, {16, 20}};
  static constexpr double kCheckWait = 2.0;

  explicit Smoker(std::string name = "Smoker");

  // The player whose check began last (1 at start-up).
  int player_id = 1;
  // Per player: a check of that player runs.
  std::array<bool, 2> checking{};

  eng::Area2D* CheckFoodArea = nullptr;
  eng::AnimationPlayer* animationPlayer = nullptr;
  eng::Sprite2D* sprite = nullptr;
  eng::Timer* CheckFoodTimer1 = nullptr;
  eng::Timer* CheckFoodTimer2 = nullptr;

  void _ready() override;

  void checkingFood(Player* player);
  void _on_CheckFoodTimer_timeout(int checked_id);

 private:
  void _on_CheckFoodArea_body_entered(eng::Node* body);
};

std::unique_ptr<Smoker> make_smoker(double check_wait = Smoker::kCheckWait,
                                    std::string name = "Smoker");

}  // namespace game
