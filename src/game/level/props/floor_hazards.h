#pragma once

#include <memory>
#include <string>

#include "engine/math/rect2.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/shape.h"

namespace eng {
class Timer;
}

namespace game {

// A floor patch that tells a racer on a desk chair that its chair rolled onto it or off it. The
// patch keeps no state: each entry and exit is judged by the seat code and wheel shield of that
// moment, and the racer changes its own handling.
class FloorPatch : public eng::Area2D {
 public:
  explicit FloorPatch(std::string name);

  // What the patch looks like: `picture` stretched over `picture_rect` (area space), a strip of
  // `frames` frames side by side shown at `fps`.
  std::string picture;
  eng::Rect2 picture_rect;
  int frames = 1;
  double fps = 2.0;

  void _ready() override;
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

  void _on_body_entered(eng::Node* body);
  void _on_body_exited(eng::Node* body);

 protected:
  virtual void entered(int chair, int player_id) = 0;
  virtual void left(int chair, int player_id) = 0;

 private:
  double time_ = 0.0;
};

// Slows a chair down.
class Carpet : public FloorPatch {
 public:
  explicit Carpet(std::string name = "Carpet") : FloorPatch(std::move(name)) {}

 protected:
  void entered(int chair, int player_id) override;
  void left(int chair, int player_id) override;
};

// Takes the grip away.
class water_puddle : public FloorPatch {
 public:
  explicit water_puddle(std::string name = "water_puddle") : FloorPatch(std::move(name)) {}

 protected:
  void entered(int chair, int player_id) override;
  void left(int chair, int player_id) override;
};

// Sucks 40 energy out of a player that comes in, once, then rests for each player on its own
// until that player's timer has run out.
class LeechingArea : public eng::Area2D {
 public:
  static constexpr double kDrain = 40.0;
  static constexpr double kRearmTime = 10.0;

  explicit LeechingArea(std::string name = "LeechingArea");

  bool leeching1 = true;
  bool leeching2 = true;
  eng::Timer* EnergyAbsorberTimer1 = nullptr;
  eng::Timer* EnergyAbsorberTimer2 = nullptr;
  // Where the area shows itself, in area space.
  eng::Rect2 look_rect;

  void _ready() override;
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

  void _on_LeechingArea_body_entered(eng::Node* body);
  void _on_EnergyAbsorberTimer1_timeout();
  void _on_EnergyAbsorberTimer2_timeout();

 private:
  double time_ = 0.0;
};

// The three hazards with one shape centred on their own origin, as a level or a test places
// them. Their looks cover the shape's bounds.
std::unique_ptr<Carpet> make_carpet(eng::Shape shape,
                                    std::string picture = "Level/Props/Carpet.png",
                                    std::string name = "Carpet");
std::unique_ptr<water_puddle> make_water_puddle(eng::Shape shape,
                                                std::string name = "water_puddle");
std::unique_ptr<LeechingArea> make_leeching_area(eng::Shape shape,
                                                 std::string name = "LeechingArea");

// The rectangle around a shape, in the shape's own space.
eng::Rect2 shape_bounds(const eng::Shape& shape);

}  // namespace game
