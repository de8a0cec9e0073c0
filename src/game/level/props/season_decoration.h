#pragma once

#include <memory>
#include <string>

#include "engine/core/node2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/light2d.h"
#include "game/level/props/edge.h"
#include "game/level/props/prop_objects.h"

namespace eng {
class Sprite2D;
}

// Decoration that changes with the season at start-up: trees, hedges and the garden's grass
// take their Christmas pictures at Christmas; car lights burn at Halloween and Christmas; the
// blue lamp goes dark when there is no season.
namespace game {

// Tree1 to Tree5: one of five trees, told apart by `number`.
class Tree : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{32, 40}, {16, 37}};
  static constexpr int kKinds = 5;

  explicit Tree(int number, std::string name = {});

  const int number;
  eng::Sprite2D* sprite = nullptr;

  void _ready() override;
  std::string picture(bool christmas) const;
};

// A piece of hedge: a soft border of the route like a kerb or a fence. `piece` is the frame of
// the hedge picture it shows: 0 left end, 1 middle, 2 right end, 3 a single bush.
class Hedge : public edge {
 public:
  static constexpr PropFrame kFrame{{16, 16}, {8, 14}};
  static constexpr const char* kPicture = "Hedge_spritesheet.png";
  static constexpr const char* kChristmasPicture = "Hedge_spritesheet_xmas.png";

  explicit Hedge(int piece = 1, std::string name = "Hedge");

  const int piece;
  eng::Sprite2D* sprite = nullptr;

  void _ready() override;
};

// The grass behind a garden: its picture repeated over the rectangle it covers.
class GrassBackground : public eng::Node2D {
 public:
  static constexpr const char* kPicture = "floor_grass_background4.png";
  static constexpr const char* kChristmasPicture = "floor_grass_background4_xmas.png";

  explicit GrassBackground(eng::Vec2 size, std::string name = "GrassBackground");

  const eng::Vec2 size;
  std::string picture = kPicture;

  void _ready() override;
  void _draw(eng::Canvas& canvas) override;
};

// A car's headlight, or any light the map marks as one.
class Car_light : public eng::PointLight2D {
 public:
  explicit Car_light(std::string name = "Car_light");
  void _ready() override;
};

// A standing lamp with a blue light.
class Lamp_blue : public eng::StaticBody2D {
 public:
  static constexpr PropFrame kFrame{{16, 24}, {8, 21}};

  explicit Lamp_blue(std::string name = "Lamp_blue");

  eng::PointLight2D* light = nullptr;
  void _ready() override;
};

std::unique_ptr<Tree> make_tree(int number);
std::unique_ptr<Hedge> make_hedge(int piece, std::string name = "Hedge");
std::unique_ptr<Lamp_blue> make_lamp_blue(eng::Color color, double energy, double radius,
                                          std::string name = "Lamp_blue");

}  // namespace game
