#include "game/enemies/player_detection_zone.h"

#include "engine/physics/collision_object_2d.h"
#include "game/player/racer_body.h"
#include "game/state/layers.h"

namespace game {

namespace {

// The racer id of a body on the racer layer, or nothing for any other body.
std::optional<int> racer_id_on_layer(eng::Node* body) {
  const auto* object = dynamic_cast<const eng::CollisionObject2D*>(body);
  if (!object || !eng::layers_meet(object->collision_layer, layers::kRacer)) return std::nullopt;
  const auto* racer = dynamic_cast<const RacerBody*>(body);
  if (!racer) return std::nullopt;
  return racer->id;
}

bool is_player_id(int id) {
  return id == 1 || id == 2;
}

}  // namespace

PlayerDetectionZone::PlayerDetectionZone(std::string name) : eng::Area2D(std::move(name)) {
  // Player bodies only: the opponents share their layer and are told apart by id.
  collision_layer = 0;
  collision_mask = layers::kRacer;
  set_monitorable(false);
}

void PlayerDetectionZone::_ready() {
  body_entered.connect(this, [this](eng::Node* b) { _on_PlayerDetectionZone_body_entered(b); });
  body_exited.connect(this, [this](eng::Node* b) { _on_PlayerDetectionZone_body_exited(b); });
}

void PlayerDetectionZone::_on_PlayerDetectionZone_body_entered(eng::Node* body) {
  const std::optional<int> id = racer_id_on_layer(body);
  if (!id || !is_player_id(*id)) return;
  player = body;
  player_id = id;
}

// A body that leaves is reported while it still lives, also when it is freed inside the zone,
// so the zone never keeps a racer that is gone.
void PlayerDetectionZone::_on_PlayerDetectionZone_body_exited(eng::Node* body) {
  const std::optional<int> id = racer_id_on_layer(body);
  if (!id || id != player_id) return;
  player = nullptr;
  player_id.reset();
}

}  // namespace game
