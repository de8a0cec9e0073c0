/*
 * Frightens racers for as long as they are inside the area. Entry saves powerModifier under the
 * racer's id and then overwrites it; exit puts it back and empties the entry.
 */
#include "game/enemies/fear_area.h"

#include "game/player/racer_body.h"
#include "game/state/layers.h"

namespace game {

FearArea::FearArea(std::string name) : eng::Area2D(std::move(name)) {
  collision_layer = 0;
  collision_mask = layers::kRacer;
  set_monitorable(false);
}

void FearArea::_ready() {
  body_entered.connect(this, [this](eng::Node* b) { _on_FearArea_body_entered(b); });
  body_exited.connect(this, [this](eng::Node* b) { _on_FearArea_body_exited(b); });
}

void FearArea::_on_FearArea_body_entered(eng::Node* body) {
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!r) return;
  r->fear();
  kept[size_t(r->id - 1)] = r->powerModifier;
  r->powerModifier = kFrightenedModifier;
}

void FearArea::_on_FearArea_body_exited(eng::Node* body) {
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!r) return;
  r->noFear();
  std::optional<int>& before = kept[size_t(r->id - 1)];
  // An exit without a saved entry leaves powerModifier as it is. In with 300, the racer reads 800
  // inside and 300 again outside.
  if (before) r->powerModifier = *before;
  before.reset();
}

}  // namespace game
