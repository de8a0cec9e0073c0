#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/render/camera2d.h"

namespace eng {
class AnimationPlayer;
class Sprite2D;
class ViewportView;
}  // namespace eng

namespace game {

class Home_Level;

// A split-screen camera: follows its target's position in the level every physics step, and
// stays where it is while it has none (or the target was freed).
// A half is too narrow to show the grid beside the half's corner texts with its player in the
// middle, so until the race starts the camera looks past the player, ahead and to the right,
// which leaves the player and the grid in the half's open left side; once the racers may move,
// it glides back onto its player.
class Camera_split : public eng::Camera2D {
 public:
  // Where the camera looks from its player until the start, and how fast it glides back.
  static constexpr eng::Vec2 kStartLook{56, -40};
  static constexpr double kGlideSpeed = 80;  // px per second

  explicit Camera_split(std::string name = "Camera_split") : eng::Camera2D(std::move(name)) {
    offset = kStartLook;
  }
  void set_target(eng::Node2D* t);
  eng::Node2D* target() const;
  void _physics_process(double delta) override;

 private:
  eng::Node2D* target_ = nullptr;
  eng::LifeWatch watch_;
  bool started_ = false;
};

// The two-player form of a level: the whole level once, seen in two views that follow one
// player each, with the two-player screens beside it and the trick-or-treat scare relay.
class Home_Level_split : public eng::Node {
 public:
  explicit Home_Level_split(std::string name = "Home_Level_split");

  Home_Level* level = nullptr;
  eng::ViewportView* view1 = nullptr;
  eng::ViewportView* view2 = nullptr;
  Camera_split* camera1 = nullptr;
  Camera_split* camera2 = nullptr;
  eng::AnimationPlayer* JumpScareAnim = nullptr;
  eng::Sprite2D* ghostFace = nullptr;
  std::optional<uint32_t> token;

  void jumpscare(int player_id, uint32_t _token);
  void spawnGhost();

  void _ready() override;
};

// The level of a scene: the scene itself for one player, the level in the first view for two;
// nullptr for any other scene.
Home_Level* level_of_scene(eng::Node* scene);

// The split scene around a built level (its own name becomes Home_Level).
std::unique_ptr<Home_Level_split> make_level_split(std::unique_ptr<Home_Level> level);

}  // namespace game
