/*
 * Runs a food stand whose employee wakes when a player enters the order area and dozes off again
 * when one leaves. Entering sets playerEntered, which decides whether a giveFood signal from the
 * bus is served. Serving queues a new portion beside the stand in the level and raises foodCount;
 * the FoodCollected signal lowers it again, which frees room under the limit. The make function
 * has to give the children the names that _ready looks up.
 */
#include "game/level/props/ze_ruzu.h"

#include "engine/anim/animated_sprite2d.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "game/items/collectible.h"
#include "game/level/props/season_now.h"
#include "game/player/player.h"
#include "game/player/racer_effects.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/props.h"
#include "game/state/layers.h"

namespace game {

namespace {

// The stand: its back wall and awning, the employee in the window, then the counter in front.
constexpr eng::Vec2 kEmployeeAt{0, -2};
constexpr eng::Vec2 kBubbleAt{10, -16};
// The body spans y -16 to 12 and the order area y 14 to 38, so the area starts 2 px beyond the
// solid part.
constexpr eng::Vec2 kBodyCentre{0, -2}, kBodyHalf{24, 14};
// The order area lies in front of the counter and holds the spot where portions land.
constexpr eng::Vec2 kOrderCentre{0, 26}, kOrderHalf{20, 12};
constexpr eng::Color kLampColour{1.0f, 0.78f, 0.45f, 1.0f};
constexpr double kLampEnergy = 0.8, kLampRadius = 56;

// Dark when there is no season and at Easter, lit in every other season.
bool lamp_lit(Season s) {
  return s != Season::None && s != Season::Easter;
}

}  // namespace

ZeRUZU::ZeRUZU(std::string name) : eng::StaticBody2D(std::move(name)) {
  make_solid(*this);
}

void ZeRUZU::_ready() {
  orderArea = get<eng::Area2D>("orderArea");
  Employee = get<eng::AnimatedSprite2D>("Employee");
  bubble_sleep = get<eng::AnimatedSprite2D>("Employee/bubble_sleep");
  bubble_exclamation = get<eng::AnimatedSprite2D>("Employee/bubble_exclamation");
  bubble_talk = get<eng::AnimatedSprite2D>("Employee/bubble_talk");
  light = get<eng::PointLight2D>("Light2D");
  // Needs the sprite and bubble pointers fetched above, and puts the stand in the same state as
  // when a player leaves.
  fall_asleep();
  playerEntered = false;
  foodCount = 0;
  // The season is read once here; a later change does not reach the lamp through this class.
  if (light) light->enabled = lamp_lit(season_now());
  if (Stats_Signals* s = stats()) {
    s->bus.props.giveFood.connect_method(this, &ZeRUZU::giveFood);
    s->bus.props.FoodCollected.connect_method(this, &ZeRUZU::foodCollected);
  }
  if (orderArea) {
    orderArea->body_entered.connect(this, [this](eng::Node* b) { _on_orderArea_body_entered(b); });
    orderArea->body_exited.connect(this, [this](eng::Node* b) { _on_orderArea_body_exited(b); });
  }
}

void ZeRUZU::_on_orderArea_body_entered(eng::Node* body) {
  // Both steps filter: a body that fails the layer test or is not a Player leaves the stand
  // asleep.
  auto* p = dynamic_cast<Player*>(player_body_on_layer(body));
  if (!p) return;
  playerEntered = true;
  p->nearFood = true;
  if (Employee) Employee->play("awake");
  reset_effect(bubble_sleep);
  show_effect(bubble_exclamation);
}

void ZeRUZU::_on_orderArea_body_exited(eng::Node* body) {
  auto* p = dynamic_cast<Player*>(player_body_on_layer(body));
  if (!p) return;
  playerEntered = false;
  p->nearFood = false;
  fall_asleep();
}

void ZeRUZU::fall_asleep() {
  if (Employee) {
    Employee->play("sleeping");
    // Starts each nap from its first frame.
    Employee->set_frame(0);
  }
  show_effect(bubble_sleep);
  reset_effect(bubble_exclamation);
  reset_effect(bubble_talk);
}

// The portion is added and put on its spot in one deferred call, after this physics step and
// before the next overlap pass, so it is never seen anywhere but on its spot.
void ZeRUZU::giveFood() {
  // The signal names no stand, so playerEntered is what ties it to this one. With five portions
  // out a sixth is served; with six the call does nothing, not even ring the bell.
  if (!playerEntered || foodCount >= kMostOut || !tree()) return;
  eng::Node* parent_node = parent();
  auto* holder = dynamic_cast<eng::Node2D*>(parent_node);
  if (!holder) return;
  // Worked out now and carried into the deferred call by value: a stand at (100, 60) serves at
  // (100, 92).
  const eng::Vec2 spot = global_position() + kServeSpot;
  tree()->call_deferred(this, [holder, spot] {
    auto portion = make_collectible_once();
    // add_child takes ownership, so the portion is reached through the returned pointer from here
    // on. It is placed only once it has a parent, since a global position depends on the parent's.
    auto* raw = static_cast<CollectibleOnce*>(holder->add_child(std::move(portion)));
    raw->set_global_position(spot);
  });
  reset_effect(bubble_exclamation);
  show_effect(bubble_talk);
  // Counted at once and not in the deferred call, so several uses before that call runs cannot
  // exceed the limit.
  ++foodCount;
  play_one_shot(this, "OrderBellSound");
}

void ZeRUZU::foodCollected() {
  // The signal does not say whose portion was taken, so the guard keeps the count from going below
  // zero.
  if (foodCount > 0) --foodCount;
}

std::unique_ptr<ZeRUZU> make_ze_ruzu(std::string name) {
  auto stand = std::make_unique<ZeRUZU>(std::move(name));
  add_picture(*stand, "Sprite", "Level/Props/ZeRUZU.png", ZeRUZU::kFrame);
  // Added between the back picture and the counter, because later siblings are drawn over earlier
  // ones.
  auto* employee = add_strip(*stand, "Employee", "Level/Props/ZeRUZU_employee.png", {24, 24}, 4,
                             {{"sleeping", {0, 1}, 1.0, true}, {"awake", {2, 3}, 3.0, true}});
  employee->position = kEmployeeAt;
  for (const char* look : {"sleep", "exclamation", "talk"})
    add_bubble(*employee, std::string("bubble_") + look, look, kBubbleAt);
  add_picture(*stand, "Counter", "Level/Props/ZeRUZU_counter.png", ZeRUZU::kFrame);
  add_box(*stand, kBodyCentre, kBodyHalf);
  add_detection_area(*stand, "orderArea", layers::kRacer, eng::Shape::rectangle(kOrderHalf),
                     kOrderCentre);
  add_light(*stand, {0, -8}, kLampColour, kLampEnergy, kLampRadius);
  return stand;
}

}  // namespace game
