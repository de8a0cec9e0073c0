#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/physics/area_2d.h"

namespace game {

// The lines and zones only report: each entry is judged by itself and goes out on the bus.
// In the collect modes they take themselves out of the level at start-up.

// Every racer body sits on layer bit 1; opponents also on bit 6. Lines and zones test layers
// as the race rules say, and read the id only through the racer-body interface.
class RaceLine : public eng::Area2D {
 public:
  using eng::Area2D::Area2D;
  void _ready() override;

 protected:
  virtual void _on_body_entered(eng::Node* body) = 0;
};

class Start_Finish_Line : public RaceLine {
 public:
  explicit Start_Finish_Line(std::string name = "Start_Finish_Line");

 protected:
  void _on_body_entered(eng::Node* body) override;
};

class Mid_Race_Line : public RaceLine {
 public:
  explicit Mid_Race_Line(std::string name = "Mid_Race_Line");

 protected:
  void _on_body_entered(eng::Node* body) override;
};

enum class Arrow { Down, DownSplit, Left, LeftSplit, Right, RightSplit, Up, UpSplit };

// One of the eight direction zones; they differ only in the arrow they announce.
class DirectionZone : public RaceLine {
 public:
  DirectionZone(Arrow arrow, std::string name);

  const Arrow arrow;
  bool let_roll_active = false;
  int checkpointNo = 1;
  bool lastCheckpoint = false;

  void _ready() override;

 protected:
  void _on_body_entered(eng::Node* body) override;
  void _on_body_exited(eng::Node* body);
};

class direction_down : public DirectionZone {
 public:
  explicit direction_down(std::string n = "direction_down")
      : DirectionZone(Arrow::Down, std::move(n)) {}
};
class direction_down_split : public DirectionZone {
 public:
  explicit direction_down_split(std::string n = "direction_down_split")
      : DirectionZone(Arrow::DownSplit, std::move(n)) {}
};
class direction_left : public DirectionZone {
 public:
  explicit direction_left(std::string n = "direction_left")
      : DirectionZone(Arrow::Left, std::move(n)) {}
};
class direction_left_split : public DirectionZone {
 public:
  explicit direction_left_split(std::string n = "direction_left_split")
      : DirectionZone(Arrow::LeftSplit, std::move(n)) {}
};
class direction_right : public DirectionZone {
 public:
  explicit direction_right(std::string n = "direction_right")
      : DirectionZone(Arrow::Right, std::move(n)) {}
};
class direction_right_split : public DirectionZone {
 public:
  explicit direction_right_split(std::string n = "direction_right_split")
      : DirectionZone(Arrow::RightSplit, std::move(n)) {}
};
class direction_up : public DirectionZone {
 public:
  explicit direction_up(std::string n = "direction_up") : DirectionZone(Arrow::Up, std::move(n)) {}
};
class direction_up_split : public DirectionZone {
 public:
  explicit direction_up_split(std::string n = "direction_up_split")
      : DirectionZone(Arrow::UpSplit, std::move(n)) {}
};

// The class name of each arrow ("direction_left_split"), and a zone of that class.
const char* arrow_class_name(Arrow a);
std::unique_ptr<DirectionZone> make_direction_zone(Arrow a, std::string name);

// An ordered list of points. Nothing in the game follows it (the opponents ride their race
// lines); it keeps the list and announces it once at start-up.
class Waypoints : public eng::Node2D {
 public:
  explicit Waypoints(std::string name = "Waypoints") : eng::Node2D(std::move(name)) {}
  std::vector<eng::Vec2> waypoints;
  eng::Signal<const std::vector<eng::Vec2>&> waypoints_announced;
  void _ready() override;
};

}  // namespace game
