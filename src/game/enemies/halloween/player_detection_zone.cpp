/*
 * Holds the one body the ghost follows. Entry overwrites it with the newcomer and exit clears it
 * whichever body left, so with two inside the first exit empties the zone until another entry. A
 * life watch taken on entry makes player() return nullptr once the body is freed.
 */
#include "game/enemies/halloween/player_detection_zone.h"

#include "game/state/layers.h"

namespace game::halloween {

PlayerDetectionZone::PlayerDetectionZone(std::string name) : eng::Area2D(std::move(name)) {
  // Racer bodies only; the ghost that carries the zone excludes its own body.
  collision_layer = 0;
  collision_mask = layers::kRacer;
  set_monitorable(false);
}

eng::Node* PlayerDetectionZone::player() const {
  return watch_.expired() ? nullptr : player_;
}

void PlayerDetectionZone::_ready() {
  body_entered.connect(this, [this](eng::Node* b) { _on_PlayerDetectionZone_body_entered(b); });
  body_exited.connect(this, [this](eng::Node* b) { _on_PlayerDetectionZone_body_exited(b); });
}

void PlayerDetectionZone::_on_PlayerDetectionZone_body_entered(eng::Node* body) {
  player_ = body;
  watch_ = body ? body->watch() : eng::LifeWatch{};
}

void PlayerDetectionZone::_on_PlayerDetectionZone_body_exited(eng::Node*) {
  player_ = nullptr;
  watch_ = {};
}

}  // namespace game::halloween
