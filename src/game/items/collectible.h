#pragma once

#include <memory>
#include <string>

#include "engine/core/node2d.h"

namespace eng {
class AnimatedSprite2D;
class AnimationPlayer;
class Area2D;
class Sprite2D;
class Timer;
}  // namespace eng

namespace game {

class RacerBody;

// What every pickup shares: it bobs ("float"), its `Pickup` area sees racer bodies, and it is
// taken at most once per appearance: the first valid touch marks it, so a second racer or a
// second physics step of the same frame finds nothing left.
class PickupBase : public eng::Node2D {
 public:
  explicit PickupBase(std::string name);

  eng::Area2D* Pickup = nullptr;
  eng::AnimationPlayer* animationPlayer = nullptr;
  eng::Node2D* look = nullptr;  // what "float" moves up and down

  bool taken() const { return taken_; }

  void _ready() override;
  virtual void _on_Pickup_body_entered(eng::Node* body) = 0;

 protected:
  bool taken_ = false;
};

// A pickup that lies dormant for `respawnTime` after it was taken, then comes back.
class RespawningPickup : public PickupBase {
 public:
  using PickupBase::PickupBase;

  double respawnTime = 30;
  eng::Timer* RespawnTimer = nullptr;

  void _ready() override;
  // Drawn under the floor, seen by nothing and seeing nothing, until the respawn.
  void go_dormant();
  void _on_RespawnTimer_timeout();
  bool ready() const { return !taken_; }
};

// The respawning pickup: 1 energy drink (players only), 2 turbo sneakers, 3 wheel shield (any
// racer); every other kind is inert.
class Collectible : public RespawningPickup {
 public:
  explicit Collectible(std::string name = "Collectible");

  int id = 1;
  double energy = 40;
  double turboTime = 3.0;

  void _ready() override;
  void _on_Pickup_body_entered(eng::Node* body) override;

 private:
  void energy_drink(int player);
  void turbo_sneakers(RacerBody& racer);
  void wheel_shield(RacerBody& racer);
};

// An energy drink that always fills player 2's energy, whoever touches it, silently.
class Collectible2 : public RespawningPickup {
 public:
  explicit Collectible2(std::string name = "Collectible2");
  double energy = 40;
  void _on_Pickup_body_entered(eng::Node* body) override;
};

// A food portion from the fast-food stand: fills a player's energy once and goes.
class CollectibleOnce : public PickupBase {
 public:
  explicit CollectibleOnce(std::string name = "Energy_ZeRuzu");
  double energy = 40;
  eng::AnimatedSprite2D* sprite = nullptr;
  void _ready() override;
  void _on_Pickup_body_entered(eng::Node* body) override;
};

// What turbo sneakers and a wheel shield write on any racer, players and opponents alike; the
// racer's own timers end them.
void give_turbo_sneakers(RacerBody& racer, double turboTime);
void give_wheel_shield(RacerBody& racer, double turboTime);

// Adds `amount` to player p's energy the way drinks and food do: untouched at the maximum;
// otherwise the sum through the setter, energy_not_zero, then the maximum if it went over.
// True when energy was added.
bool refill_player(int player, double amount, bool tell_energy_back);

// The picture of each kind of Collectible (empty for an inert kind).
std::string collectible_picture(int kind);

// Complete pickups: look, area, timers and the "float" animation.
std::unique_ptr<Collectible> make_collectible(int kind, std::string name = {});
std::unique_ptr<Collectible2> make_collectible2(std::string name = "Collectible2");
std::unique_ptr<CollectibleOnce> make_collectible_once(std::string name = "Energy_ZeRuzu");

}  // namespace game
