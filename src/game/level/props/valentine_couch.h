#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/physics/static_body_2d.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class AnimatedSprite2D;
class Area2D;
class Sprite2D;
class Timer;
}  // namespace eng

namespace game {

class Player;

// The couch. Someone already sits on its left half and looks up when a racer comes by; a
// player on foot sits down on the right half with use and heals 2 energy a tick until it gets
// up again. The right half's seat is kept free of the couch's body, so a sitter placed there is
// inside no solid, and so is the spot 8 px above it where it gets up.
class valentine_couch : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{32, 16}, {16, 16}};
  static constexpr eng::Vec2 kSeat{8, -8};
  static constexpr eng::Vec2 kGetUp{0, -8};
  static constexpr eng::Vec2 kSitterSeat{-8, -8};
  static constexpr int kSittingFrame = 31;
  static constexpr int kLookingFrame = 22;
  static constexpr double kHealPerTick = 2.0;
  static constexpr double kHealWait = 0.25;

  explicit valentine_couch(std::string name = "valentine_couch");

  std::array<bool, 2> player_sat_down{};
  eng::Sprite2D* Char = nullptr;
  eng::AnimatedSprite2D* bubble_sad = nullptr;
  eng::AnimatedSprite2D* bubble_surprised = nullptr;
  eng::AnimatedSprite2D* bubble_love = nullptr;
  eng::Area2D* area = nullptr;
  eng::Timer* HealingTimer1 = nullptr;
  eng::Timer* HealingTimer2 = nullptr;
  // The character drawn for the sitter (1 to 17) and the sheet that shows it.
  int sitter = 0;

  void _ready() override;

  void position_player(Player* player);
  void timer_stop(int player_id, Player* player);
  void _on_HealingTimer1_timeout();
  void _on_HealingTimer2_timeout();

 private:
  void _on_body_entered(eng::Node* body);
  void _on_body_exited(eng::Node* body);
};

std::unique_ptr<valentine_couch> make_valentine_couch(double heal_wait = valentine_couch::kHealWait,
                                                      std::string name = "valentine_couch");

}  // namespace game
