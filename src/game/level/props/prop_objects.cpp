/*
 * Supplies the parts that props are put together from: placing by map object, collision, detection
 * areas, pictures, animated strips, bubbles and lights. The add functions create a child under the
 * given parent, set it up and hand back a plain pointer for further changes. They keep no state of
 * their own, so a prop may call them in the order it likes its children in.
 */
#include "game/level/props/prop_objects.h"

#include <fmt/core.h>

#include "engine/anim/animated_sprite2d.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "engine/tiled/tiled_shapes.h"
#include "game/player/racer_body.h"
#include "game/state/layers.h"

namespace game {

namespace tiled = eng::tiled;

eng::Vec2 prop_position(const tiled::Object& o, const PropFrame& frame) {
  const eng::Transform2 at = tiled::object_transform(o);
  switch (o.shape) {
    case tiled::ShapeKind::Point:
      return o.position;
    case tiled::ShapeKind::Tile:
      // A tile's origin is its bottom-left corner, so the picture's height comes off: a 48 x 48
      // frame with anchor (24, 16) gives (24, -32). A rectangle starts at its top-left corner and
      // gives (24, 16) below.
      return at.xform({frame.anchor.x, frame.anchor.y - frame.size.y});
    default:
      return at.xform(frame.anchor);
  }
}

void make_solid(eng::StaticBody2D& body) {
  body.collision_layer = layers::kWalls;
  body.collision_mask = 0;
}

eng::CollisionShape2D* add_box(eng::Node& body, eng::Vec2 centre, eng::Vec2 half) {
  auto* cs = body.add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::rectangle(half));
  cs->position = centre;
  return cs;
}

eng::CollisionShape2D* add_outline(eng::Node& body, std::vector<eng::Vec2> points) {
  return body.add<eng::CollisionShape2D>("CollisionShape2D",
                                         eng::Shape::polygon(std::move(points)));
}

eng::Area2D* add_detection_area(eng::Node& parent, std::string name, uint32_t mask,
                                eng::Shape shape, eng::Vec2 at) {
  auto* area = parent.add<eng::Area2D>(std::move(name));
  area->collision_layer = 0;
  area->collision_mask = mask;
  area->set_monitorable(false);
  // The offset goes on the shape and not on the area, so the area's own origin stays on the
  // parent.
  area->add<eng::CollisionShape2D>("CollisionShape2D", std::move(shape))->position = at;
  return area;
}

eng::Sprite2D* add_picture(eng::Node& parent, std::string name, const std::string& picture,
                           const PropFrame& frame) {
  auto* sprite = parent.add<eng::Sprite2D>(std::move(name));
  sprite->set_texture(picture);
  // A 48 x 48 frame with anchor (24, 16) gives (0, 8): the centred picture moves down 8 px, which
  // brings its anchor onto the node.
  sprite->offset = frame.sprite_offset();
  return sprite;
}

eng::AnimatedSprite2D* add_strip(eng::Node& parent, std::string name, const std::string& picture,
                                 eng::Vec2 frame_size, int frame_count,
                                 const std::vector<StripAnimation>& animations) {
  auto* s = parent.add<eng::AnimatedSprite2D>(std::move(name));
  s->sheet = eng::SpriteSheet{picture, int(frame_size.x), int(frame_size.y), frame_count, 1};
  auto frames = std::make_shared<eng::SpriteFrames>();
  for (const StripAnimation& a : animations)
    frames->add(a.name, eng::FrameAnimation{a.frames, a.fps, a.loop});
  s->set_frames(std::move(frames));
  // The first animation in the list becomes the current one, so its order matters; with an empty
  // list none is chosen.
  if (!animations.empty()) s->set_animation(animations.front().name);
  return s;
}

eng::AnimatedSprite2D* add_bubble(eng::Node& parent, std::string name, const std::string& look,
                                  eng::Vec2 at) {
  auto* b = add_strip(parent, std::move(name), "Effects/Bubbles/" + look + ".png", {12, 12}, 1,
                      {{"default", {0}, 1.0, true}});
  b->position = at;
  // It starts hidden, so whoever wants the mood seen must show it.
  b->visible = false;
  return b;
}

eng::PointLight2D* add_light(eng::Node& parent, eng::Vec2 at, eng::Color color, double energy,
                             double radius) {
  auto* light = parent.add<eng::PointLight2D>("Light2D");
  light->position = at;
  light->color = color;
  light->energy = energy;
  light->radius = radius;
  return light;
}

// Null comes back for a body that is no racer on that layer and for racers with other ids, so
// callers need one check to cover both cases.
RacerBody* player_body_on_layer(eng::Node* body) {
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  return r && (r->id == 1 || r->id == 2) ? r : nullptr;
}

}  // namespace game
