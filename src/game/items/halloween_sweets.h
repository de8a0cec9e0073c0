#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/physics/area_2d.h"

namespace eng {
class AnimationPlayer;
class Node2D;
class PointLight2D;
class Sprite2D;
}  // namespace eng

namespace game {

// A Halloween sweet for trick or treat: a bonbon or a lolly in two random colours with a light
// of the same colour, lying out as a pickup area. A racer's touch draws a number: one touch in
// ten lets a ghost out instead (a jump scare, a scream, and a ghost beside the sweet), otherwise
// a player gathers the sweet. Gathering it and letting its ghost out exclude each other: the
// first of the two ends the sweet. Outside trick or treat it is scenery.
class Halloween_Sweets : public eng::Area2D {
 public:
  explicit Halloween_Sweets(std::string name = "Halloween_Sweets");

  // Names the sweet in the split screen's scare relay.
  uint32_t token = 0;
  int look = 0;  // 0 bonbon, 1 lolly
  eng::Node2D* bonbon = nullptr;
  eng::Node2D* lolly = nullptr;
  eng::PointLight2D* light = nullptr;
  eng::AnimationPlayer* JumpScareAnim = nullptr;
  eng::Sprite2D* ghostFace = nullptr;

  // Gathered, or its ghost is out: the sweet is on its way.
  bool gone() const { return gone_; }

  void _ready() override;
  void _on_Halloween_Sweets_body_entered(eng::Node* body);
  // Called by the jump scare "default" when the ghost comes out.
  void spawnGhost();
  // The split screen's scare reached its moment for the sweet holding `_token`.
  void spawnGhost2p(uint32_t _token);

 private:
  bool gone_ = false;
};

// Draws (1 to 100) at or below this let a ghost out.
inline constexpr int kGhostDraw = 10;

// The sweet with both looks, its light, its jump scare and the face it shows.
std::unique_ptr<Halloween_Sweets> make_halloween_sweets(std::string name = "Halloween_Sweets");

}  // namespace game
