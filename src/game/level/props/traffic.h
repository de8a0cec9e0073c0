#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/core/node2d.h"
#include "engine/math/rect2.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/sprite2d.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class AnimatedSprite2D;
class Timer;
}  // namespace eng

// What passes by the homes: the traffic on the street and the skateboarders in the park.
namespace game {

// What a vehicle's name says: its picture's kind ("red", "blue2", "Van_black" ...), whether it
// heads right, whether it is parked ("Static" in the name). Nothing for a name that names no
// vehicle the art draws.
struct VehicleName {
  std::string kind;
  bool right = true;
  bool parked = false;
};
std::optional<VehicleName> read_vehicle_name(std::string_view name);
// The kinds of vehicle the art draws.
const std::vector<std::string>& vehicle_kinds();

// One vehicle of the street ("Vehicle_Static_Van_black_left1": a parked black van facing left).
class Vehicle : public eng::Node2D {
 public:
  static constexpr PropFrame kFrame{{48, 24}, {24, 20}};
  Vehicle(std::string name, VehicleName what);

  const VehicleName what;
  eng::AnimatedSprite2D* sprite = nullptr;

  void _ready() override;
};

// The street's depth-sorted group of vehicles: at start-up each plays "right" or "left", the way
// its name says it faces.
class Vehicles : public eng::Node2D {
 public:
  explicit Vehicles(std::string name = "Vehicles");
  void _ready() override;
};

// Drives the vehicles that are not parked along the street, round and round: each leaves the
// stretch at one end and comes back in at the other ("all_cars_driving", started at start-up).
class Cars_anim : public eng::AnimationPlayer {
 public:
  explicit Cars_anim(std::string name = "Cars_anim");
  // One looping drive of every vehicle given, along `street` (level space) at `speed` px/s.
  void set_drive(const std::vector<Vehicle*>& vehicles, eng::Rect2 street, double speed);
  size_t driven() const { return driven_.size(); }
  void _ready() override;

 private:
  std::vector<std::pair<Vehicle*, eng::LifeWatch>> driven_;
};

// A skateboarder standing about in the park until its turn to cross.
class Skater : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{24, 24}, {12, 21}};
  static constexpr std::array<const char*, 6> kLooks{"brownskin", "char13",    "char14",
                                                     "char2",     "greenhair", "robot"};
  Skater(std::string skater_look, bool goes_right, std::string name = "Skater");

  const std::string look;
  const bool go_right;
  eng::AnimatedSprite2D* sprite = nullptr;

  void _ready() override;
};

// Sends one of the six skaters across after a pause of 1 to 5 whole seconds, one at a time.
class Skaters_anim_left_home4 : public eng::AnimationPlayer {
 public:
  explicit Skaters_anim_left_home4(std::string name = "Skaters_anim_left_home4");

  eng::Timer* SkateTimer = nullptr;

  // One crossing per look along `course` (level space) at `speed` px/s; each skater goes back to
  // where it stood and the next pause begins when its crossing ends.
  void set_crossings(const std::array<Skater*, 6>& skaters, const std::vector<eng::Vec2>& course,
                     double speed);

  void _ready() override;
  void start_timer();
  void _on_SkateTimer_timeout();

 private:
  std::array<std::pair<Skater*, eng::LifeWatch>, 6> skaters_{};
};

// A tuft of dry grass, one of four looks drawn at start-up, with its shadow fitted to it.
class dry_grass : public eng::Sprite2D {
 public:
  static constexpr PropFrame kFrame{{16, 16}, {8, 14}};
  static constexpr int kLooks = 4;
  explicit dry_grass(std::string name = "dry_grass");
  eng::Sprite2D* shadow = nullptr;
  void _ready() override;
};

std::unique_ptr<Vehicle> make_vehicle(std::string name, VehicleName what);
std::unique_ptr<Skater> make_skater(std::string look, bool go_right, std::string name);
std::unique_ptr<dry_grass> make_dry_grass(std::string name = "dry_grass");

}  // namespace game
