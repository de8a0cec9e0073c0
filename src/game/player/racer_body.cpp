/*
 * Filters a body by its collision layers before racer_of checks its type and id; a failed test
 * gives nullptr.
 */
#include "game/player/racer_body.h"

#include "engine/physics/collision_object_2d.h"
#include "engine/physics/layers.h"

namespace game {

RacerBody* racer_on_layers(eng::Node* body, uint32_t layers) {
  auto* object = dynamic_cast<eng::CollisionObject2D*>(body);
  if (!object || !eng::layers_meet(object->collision_layer, layers)) return nullptr;
  return racer_of(body);
}

}  // namespace game
