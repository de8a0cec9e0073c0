/*
 * Builds a present as a solid box with a separate pickup area and decides at start-up whether the
 * box stays solid. In the present hunt the area's signal leads a racer's touch to gather, which
 * sets taken_ and frees the node.
 */
#include "game/items/xmas_present.h"

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite2d.h"
#include "game/items/hunt_pickup.h"
#include "game/items/pickup_parts.h"
#include "game/player/racer_body.h"
#include "game/state/layers.h"

namespace game {

namespace {

// The box stands on the bottom 8 px of its 12 px picture; the pickup reaches a little further.
constexpr eng::Vec2 kBoxHalf{5, 4};
// Centre 2 and half height 4 span y from -2 to 6, the lower 8 px of a picture reaching from -6 to
// 6.
constexpr eng::Vec2 kBoxCentre{0, 2};
constexpr double kPickupRadius = 8;

}  // namespace

XMas_present::XMas_present(std::string name) : eng::StaticBody2D(std::move(name)) {
  collision_layer = layers::kWalls;
  collision_mask = 0;
}

void XMas_present::_ready() {
  Pickup = get<eng::Area2D>("Pickup");
  solid = get<eng::CollisionShape2D>("CollisionShape2D");
  // The mode is looked at once here for the solid shape, while each touch asks for it again.
  if (hunt_running(HuntItem::Present) && solid) solid->set_disabled_deferred(true);
  if (Pickup)
    Pickup->body_entered.connect(this, [this](eng::Node* b) { _on_Pickup_body_entered(b); });
}

void XMas_present::_on_Pickup_body_entered(eng::Node* body) {
  // A freed present can still report a touch in the same step; taken_ turns it away.
  if (taken_ || !hunt_running(HuntItem::Present)) return;
  if (const RacerBody* racer = racer_on_layers(body, layers::kRacer))
    gather(*this, HuntItem::Present, racer->id, taken_);
}

std::unique_ptr<XMas_present> make_xmas_present(std::string name) {
  auto present = std::make_unique<XMas_present>(std::move(name));
  present->add<eng::Sprite2D>("Sprite")->set_texture("Level/Xmas/present.png");
  present->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::rectangle(kBoxHalf))
      ->position = kBoxCentre;
  add_pickup_area(*present, kPickupRadius)->set_monitorable(false);
  return present;
}

}  // namespace game
