/*
 * Builds the looping bob animation and the racer-sensing pickup area for items lying out.
 */
#include "game/items/pickup_parts.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/state/layers.h"

namespace game {

eng::Animation bob_animation(double height, double period) {
  eng::Animation a;
  a.loop = true;
  a.length = period;
  eng::PropertyTrack& t = a.add_property_track("look_y", eng::Interpolation::Linear);
  t.add_key(0.0, 0.0);
  // Up is negative y. With height 1.5 and period 1.6 the keys are 0, -1.5 at 0.8 s and 0 at 1.6 s;
  // equal ends let the loop restart without a jump.
  t.add_key(period / 2, -height);
  t.add_key(period, 0.0);
  return a;
}

eng::Area2D* add_pickup_area(eng::Node& item, double radius) {
  auto* area = item.add<eng::Area2D>("Pickup");
  area->collision_layer = 0;
  area->collision_mask = layers::kRacer;
  area->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(radius));
  return area;
}

}  // namespace game
