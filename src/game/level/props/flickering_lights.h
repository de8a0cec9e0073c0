#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/vec2.h"
#include "engine/physics/static_body_2d.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class AnimatedSprite2D;
class PointLight2D;
}  // namespace eng

// Props whose one light flickers on a clock of its own: the fireplace, the burning pumpkin, two
// television sets and the Christmas tree. Each counts the drawn frames' time in `timer` and sets
// it back to 0 at every change. All draws come from the one shared generator.
namespace game {

// The flame's wobble: a base amount of 0.2 squared, a roll of 0.1 and the largest offset.
struct FlameWobble {
  static constexpr double kAmount = 0.2 * 0.2;
  static constexpr double kRoll = 0.1;
  eng::Vec2 max_offset{60, 35};
  double roll_spread = 1.0;    // the rotation's draw ranges over ±roll_spread
  double offset_spread = 0.5;  // the offset's draws over ±offset_spread
};

// Moves and turns a light round the spot the map placed it on.
void wobble(eng::PointLight2D& light, eng::Vec2 placed, const FlameWobble& w);

class FlickeringProp : public eng::StaticBody2D {
 public:
  using eng::StaticBody2D::StaticBody2D;
  double timer = 0;
  eng::PointLight2D* light = nullptr;
  eng::AnimatedSprite2D* sprite = nullptr;
  eng::Vec2 light_placed;  // where the map put the light

  void _ready() override;
};

class fireplace : public FlickeringProp {
 public:
  static constexpr PropFrame kFrame{{32, 24}, {16, 21}};
  explicit fireplace(std::string name = "fireplace");

  double time = 0.2;
  double min_energy = 0.7;
  double max_energy = 0.95;
  FlameWobble flame;

  void _process(double delta) override;
};

// Its light burns only at Halloween; the flame wobbles in every season.
class Burning_Pumpkin : public FlickeringProp {
 public:
  static constexpr PropFrame kFrame{{16, 16}, {8, 13}};
  static constexpr double kInterval = 0.1125;
  explicit Burning_Pumpkin(std::string name = "Burning_Pumpkin");

  FlameWobble flame{{60, 35}, 0.75, 0.75};

  void _ready() override;
  void _process(double delta) override;
};

// A television: the light's energy jumps after a pause between min_time and max_time.
class Television : public FlickeringProp {
 public:
  using FlickeringProp::FlickeringProp;
  double min_time = 0.1;
  double max_time = 0.25;
  double min_energy = 0.3;
  double max_energy = 0.65;

  void _ready() override;
  void _process(double delta) override;

 protected:
  virtual void after_energy() {}
};

// The living-room set whose light takes the colour of the picture on its screen.
class TV_QLM : public Television {
 public:
  static constexpr PropFrame kFrame{{32, 16}, {16, 14}};
  static constexpr int kScreenFrames = 32;
  static constexpr eng::Color kStartColour{0.41f, 0.91f, 0.9f, 1.0f};
  explicit TV_QLM(std::string name = "TV_QLM");

  void _ready() override;

 protected:
  void after_energy() override;
};

// The set on a table with a game running on it.
class TV_on_table_game : public Television {
 public:
  static constexpr PropFrame kFrame{{32, 24}, {16, 21}};
  explicit TV_on_table_game(std::string name = "TV_on_table_game");
};

// The Christmas tree: its lights blink in a new colour every blink_time.
class XMas_tree : public FlickeringProp {
 public:
  static constexpr PropFrame kFrame{{32, 48}, {16, 44}};
  explicit XMas_tree(std::string name = "XMas_tree");

  double blink_time = 0.25;
  double min_energy = 0.5;
  double max_energy = 0.65;

  void _ready() override;
  void _process(double delta) override;
};

// The light colour of TV_QLM for a frame of its screen picture, or nothing for a frame that
// leaves the colour as it is.
std::optional<eng::Color> tv_screen_colour(int frame);

// Complete props with their picture, body and light (energy and colour as the map places them).
struct PlacedLight {
  eng::Color color{1, 1, 1, 1};
  double energy = 1.0;
  double radius = 48.0;
};
std::unique_ptr<fireplace> make_fireplace(const PlacedLight& light);
std::unique_ptr<Burning_Pumpkin> make_burning_pumpkin(const PlacedLight& light);
std::unique_ptr<TV_QLM> make_tv_qlm(const PlacedLight& light);
std::unique_ptr<TV_on_table_game> make_tv_on_table_game(const PlacedLight& light);
std::unique_ptr<XMas_tree> make_xmas_tree(const PlacedLight& light);

}  // namespace game
