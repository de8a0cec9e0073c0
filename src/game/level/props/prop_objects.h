#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/physics/shape.h"
#include "engine/tiled/tiled_map.h"
#include "game/level/level_builder.h"
#include "game/player/racer_body.h"

namespace eng {
class AnimatedSprite2D;
class Area2D;
class CollisionShape2D;
class Node;
class Node2D;
class PointLight2D;
class Sprite2D;
class StaticBody2D;
}  // namespace eng

// What the rest and service props, the scares and the decoration share: how a map object places
// a prop, how a prop is made solid, and how its pictures, bubbles and areas hang on it.
namespace game {

// How a prop's picture sits on its node: the picture's size and the point of the picture that is
// the node's position (its feet, for anything that stands in the depth-sorted layer).
struct PropFrame {
  eng::Vec2 size;
  eng::Vec2 anchor;
  // The sprite offset that puts the picture's anchor on the node.
  eng::Vec2 sprite_offset() const { return size / 2.0 - anchor; }
};

// Where a map object puts a prop: a tile object shows the picture exactly where the editor draws
// it, a point is the anchor itself, a rectangle's top-left corner is the picture's.
eng::Vec2 prop_position(const eng::tiled::Object& o, const PropFrame& frame);

// A prop body: on the walls layer, so racers slide along it like along furniture, seeing nothing.
void make_solid(eng::StaticBody2D& body);
// A box or a convex outline of the body, in the body's own space.
eng::CollisionShape2D* add_box(eng::Node& body, eng::Vec2 centre, eng::Vec2 half);
eng::CollisionShape2D* add_outline(eng::Node& body, std::vector<eng::Vec2> points);

// An area that sees the bodies on `mask` and is seen by nothing, with one shape at `at`.
eng::Area2D* add_detection_area(eng::Node& parent, std::string name, uint32_t mask,
                                eng::Shape shape, eng::Vec2 at = {});

// The prop's picture, placed by its frame.
eng::Sprite2D* add_picture(eng::Node& parent, std::string name, const std::string& picture,
                           const PropFrame& frame);
// A strip of frames of `frame_size` side by side, with named frame animations; hidden when
// `hidden`. The animations are (name, frames, fps, loop).
struct StripAnimation {
  const char* name;
  std::vector<int> frames;
  double fps = 4.0;
  bool loop = true;
};
eng::AnimatedSprite2D* add_strip(eng::Node& parent, std::string name, const std::string& picture,
                                 eng::Vec2 frame_size, int frame_count,
                                 const std::vector<StripAnimation>& animations);
// A mood bubble (Effects/Bubbles/<look>.png, 12 x 12) over a head at `at`, hidden.
eng::AnimatedSprite2D* add_bubble(eng::Node& parent, std::string name, const std::string& look,
                                  eng::Vec2 at);
eng::PointLight2D* add_light(eng::Node& parent, eng::Vec2 at, eng::Color color, double energy,
                             double radius);

// The racer behind a body on the racer layer (bit 1), only for the two players.
RacerBody* player_body_on_layer(eng::Node* body);

}  // namespace game
