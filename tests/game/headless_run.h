#pragma once

// What every scene test fixture sets up before its room: a user data folder of its own, the
// game's generated pictures and sounds, the physics world, the default controls and the global
// state node, on the virtual clock with the input latches consumed as the program's loop does.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "game/level/desk_chair.h"
#include "game/state/stats_signals.h"

namespace headless {

// A wall block on the walls layer that bumps everything and looks for nothing.
void add_wall(eng::Node& parent, const char* name, eng::Vec2 centre, eng::Vec2 half);

// The four walls of `thick` px just outside the floor from (left, top) to (right, bottom),
// named north, south, west and east in that order.
struct Room_walls {
  double left, top, right, bottom, thick;
  const char* names[4];
};
void add_room_walls(eng::Node& parent, const Room_walls& walls);

class Run : public ::testing::Test {
 protected:
  // The save folder is a fresh test folder tagged `prefix`.
  void open_run(const std::string& prefix);

  // Runs whole frames of 1/60 s (one physics step each).
  void step(int frames = 1);
  // Runs frames until `done` holds or `limit` frames have gone; true if it held.
  template <class Pred>
  bool step_until(Pred done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      step();
    }
    return done();
  }

  void allow_movement(bool on = true) { stats->allow_movement.fill(on); }
  eng::Node* scene() const { return tree.current_scene(); }
  game::Desk_chair* chair(int chair_id) const;

  std::filesystem::path dir;
  eng::PhysicsWorld world;
  eng::SceneTree tree;
  game::Stats_Signals* stats = nullptr;

 private:
  // Consumes the per-step and per-frame input latches at the loop's fixed points.
  struct InputLatches : eng::LoopListener {
    explicit InputLatches(eng::InputMap& m) : map(m) {}
    void after_physics_step() override { map.end_physics_step(); }
    void end_frame() override { map.end_frame(); }
    eng::InputMap& map;
  };
  std::unique_ptr<InputLatches> latches_;
};

}  // namespace headless
