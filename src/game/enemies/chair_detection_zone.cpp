/*
 * Remembers which desk chairs stand inside the area. The enter and exit signals, connected in
 * _ready, fill and empty a slot indexed by the chair's id, and chair() reads it back; a life watch
 * beside the pointer makes a chair freed while inside read as nullptr.
 */
#include "game/enemies/chair_detection_zone.h"

#include "game/level/desk_chair.h"
#include "game/state/layers.h"

namespace game {

namespace {

bool valid_slot(int chair_id) {
  return chair_id >= 0 && chair_id < ChairDetectionZone::kSlots;
}

}  // namespace

ChairDetectionZone::ChairDetectionZone(std::string name) : eng::Area2D(std::move(name)) {
  collision_layer = 0;
  collision_mask = layers::kDeskChair;
  set_monitorable(false);
}

void ChairDetectionZone::_ready() {
  body_entered.connect(this, [this](eng::Node* b) { _on_ChairDetectionZone_body_entered(b); });
  body_exited.connect(this, [this](eng::Node* b) { _on_ChairDetectionZone_body_exited(b); });
}

Desk_chair* ChairDetectionZone::chair(int chair_id) const {
  if (!valid_slot(chair_id)) return nullptr;
  const Slot& s = slots_[size_t(chair_id)];
  return s.watch.expired() ? nullptr : s.chair;
}

void ChairDetectionZone::_on_ChairDetectionZone_body_entered(eng::Node* body) {
  auto* c = dynamic_cast<Desk_chair*>(body);
  if (!c || !valid_slot(c->id)) return;
  // A second chair with the same id replaces the first, whose later exit then leaves the slot
  // alone.
  slots_[size_t(c->id)] = {c, c->watch()};
}

void ChairDetectionZone::_on_ChairDetectionZone_body_exited(eng::Node* body) {
  auto* c = dynamic_cast<Desk_chair*>(body);
  if (!c || !valid_slot(c->id)) return;
  // Only the chair that holds the slot empties it.
  if (slots_[size_t(c->id)].chair == c) slots_[size_t(c->id)] = {};
}

}  // namespace game
