#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/math/vec2.h"
#include "engine/physics/static_body_2d.h"
#include "game/state/stats_signals.h"

namespace eng {
class Area2D;
class CollisionShape2D;
class PointLight2D;
class Sprite2D;
}  // namespace eng

namespace game {

// One of the six desk chairs of a level, the only chairs a racer can ride. It never calls a
// racer: it announces where it stands and who is near on the bus, vanishes when a racer that
// was near takes it and comes back where its rider got off.
class Desk_chair : public eng::StaticBody2D {
 public:
  // `chair_id` 0..5 also chooses the colour its rider rolls in.
  explicit Desk_chair(int chair_id, std::string name = {});

  const int id;
  // Per racer (index id − 1): inside the nearness area and has not taken this chair since.
  std::array<bool, kRacerCount> player_near{};

  eng::CollisionShape2D* body_shape = nullptr;
  eng::Area2D* nearness_area = nullptr;
  eng::CollisionShape2D* nearness_shape = nullptr;
  eng::Sprite2D* sprite = nullptr;
  eng::PointLight2D* light = nullptr;

  void disappear(int chair, int player);
  void appear(int chair, eng::Vec2 _position);

  void _ready() override;

 private:
  void _on_body_entered(eng::Node* body);
  void _on_body_exited(eng::Node* body);
  void set_standing(bool on);
};

// The node names of the six chairs, by id: Desk_chair, Desk_chair1 ... Desk_chair5.
std::string desk_chair_name(int chair_id);

// Builds a chair with its body shape, nearness area, sprite and light.
std::unique_ptr<Desk_chair> make_desk_chair(int chair_id);

// The chair with that id in the subtree of `scene`, or nullptr.
Desk_chair* find_desk_chair(eng::Node* scene, int chair_id);

// The scene a node belongs to: its topmost ancestor below the tree's root (the node itself when
// it has no parent).
eng::Node* scene_root_of(eng::Node* node);

// Whether every racer of the chair's scene has started before the chair: a racer that starts
// later misses the chair's first announcement. Names each late racer on stderr.
bool racers_started_before(const Desk_chair& chair);

}  // namespace game
