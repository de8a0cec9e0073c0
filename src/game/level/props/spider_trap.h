#pragma once

#include <memory>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/signal.h"
#include "engine/math/rect2.h"
#include "engine/physics/static_body_2d.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class AnimatedSprite2D;
class Area2D;
class CollisionShape2D;
class Timer;
}  // namespace eng

namespace game {

class FearArea;
class SoftCollisionSpider;

// The big spider: a body with a push-away area that shoves racers with strength 10 and a fear
// area that frightens them. The trap it lives in switches all three on and off.
class Big_Spider : public eng::StaticBody2D {
 public:
  static constexpr int kSheetFrames = 10;

  explicit Big_Spider(std::string name = "Big_Spider");

  eng::CollisionShape2D* bodyShape = nullptr;
  eng::AnimatedSprite2D* sprite = nullptr;
  SoftCollisionSpider* PushAwayArea = nullptr;
  FearArea* fearArea = nullptr;
  eng::AnimationPlayer* animationPlayer = nullptr;

  void _ready() override;
};

// A chimney that hides the big spider. Anything crossing its trigger brings the spider out; it
// sits for a moment, then walks its course (the level's run animation moves it and ends the run
// with backToOrigin), and the trap can be sprung again once the spider is back in hiding.
class trap_spider : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{32, 32}, {16, 16}};
  // Where the spider rests, relative to the trap.
  static constexpr eng::Vec2 kRestPosition{0, 23};
  static constexpr double kIdleWait = 1.0;

  explicit trap_spider(std::string name = "trap_spider");

  bool isActive = false;
  Big_Spider* spider = nullptr;
  eng::Area2D* SpiderTrigger = nullptr;
  eng::Timer* IdleTimer = nullptr;

  // Sent when the spider starts walking.
  eng::Signal<> runDown;

  void _ready() override;

  void walkLeft();
  void backToOrigin();
  void _on_SpiderTrigger_body_entered(eng::Node* body);
  void _on_IdleTimer_timeout();

 private:
  // The spider's body and both its areas, on or off at the end of the step.
  void switch_spider(bool on);
};

// What the trigger of a trap is: its rectangle relative to the trap and the layers it sees.
struct SpiderTriggerShape {
  eng::Rect2 rect{{-32, 24}, {64, 48}};
  uint32_t mask = 0;  // 0: racer bodies
};

std::unique_ptr<trap_spider> make_trap_spider(const SpiderTriggerShape& trigger = {},
                                              double idle_wait = trap_spider::kIdleWait,
                                              std::string name = "trap_spider");

// The spider's run in one level: "run_down" moves it along the first leg of its course and hands
// over to "run_left" for the rest, which tells the trap to walk left as it starts and to put the
// spider back when it ends.
class Spider_anim_track4 : public eng::AnimationPlayer {
 public:
  explicit Spider_anim_track4(std::string name = "Spider_anim_track4");

  // Sent by "run_left" as it starts.
  eng::Signal<> walkLeft;

  // Moves the trap's spider from now on; each run's points are in the trap's space, the first one
  // at the spider's rest position.
  void set_trap(trap_spider* trap);
  trap_spider* trap() const;
  // The two animations of a course of at least three points (level space) at `speed` px/s.
  void set_course(const std::vector<eng::Vec2>& points, double speed);

  void _on_Chimney_white_runDown();
  void runLeft();

 private:
  trap_spider* trap_ = nullptr;
  eng::LifeWatch trap_watch_;
};

}  // namespace game
