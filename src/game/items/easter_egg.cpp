#include "game/items/easter_egg.h"

#include "engine/anim/animation_player.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite2d.h"
#include "game/items/hunt_pickup.h"
#include "game/items/pickup_parts.h"
#include "game/player/racer_body.h"
#include "game/state/layers.h"

namespace game {

namespace {

constexpr double kPickupRadius = 7;
// The shell's parts, drawn in this order, each with its own tint.
constexpr const char* kParts[] = {"top", "bottom", "pattern"};

}  // namespace

Easter_egg::Easter_egg(std::string name) : eng::StaticBody2D(std::move(name)) {
  // A body that nothing bumps into and that looks for nothing: the egg only lies there.
  collision_layer = 0;
  collision_mask = 0;
}

void Easter_egg::_ready() {
  Pickup = get<eng::Area2D>("Pickup");
  top = get<eng::Sprite2D>("Look/top");
  bottom = get<eng::Sprite2D>("Look/bottom");
  pattern = get<eng::Sprite2D>("Look/pattern");
  if (in_season(HuntItem::Egg))
    for (eng::Sprite2D* part : {top, bottom, pattern})
      if (part) part->modulate = random_pickup_colour();
  if (Pickup)
    Pickup->body_entered.connect(this, [this](eng::Node* b) { _on_Pickup_body_entered(b); });
}

void Easter_egg::_on_Pickup_body_entered(eng::Node* body) {
  if (taken_ || !hunt_running(HuntItem::Egg)) return;
  if (const RacerBody* racer = racer_on_layers(body, layers::kRacer))
    gather(*this, HuntItem::Egg, racer->id, taken_);
}

std::unique_ptr<Easter_egg> make_easter_egg(std::string name) {
  auto egg = std::make_unique<Easter_egg>(std::move(name));
  auto* look = egg->add<eng::Node2D>("Look");
  // The dark rim under the tinted parts keeps its own colours.
  look->add<eng::Sprite2D>("rim")->set_texture("Level/Easter/egg_rim.png");
  for (const char* part : kParts)
    look->add<eng::Sprite2D>(part)->set_texture(std::string("Level/Easter/egg_") + part + ".png");
  add_pickup_area(*egg, kPickupRadius)->set_monitorable(false);
  add_bob(*egg->add<eng::AnimationPlayer>("AnimationPlayer"), *look);
  return egg;
}

}  // namespace game
