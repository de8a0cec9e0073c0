#pragma once

// A small walled room with two players and the six desk chairs, run headless on the virtual
// clock, for scene tests that drive the racers through input actions and bus messages.
//
//   (16,16) +------------------------------------------------+ (304,16)
//           |  chairs 0..5 along y = 40, x = 60, 100 ... 260  |
//           |  Player1 at (40, 100), Player2 at (40, 140)     |
//   (16,164)+------------------------------------------------+
//
// Walls are 16 px thick on every side; the floor inside is free of everything else.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/physics_world.h"
#include "game/level/desk_chair.h"
#include "game/player/player.h"
#include "game/state/stats_signals.h"

namespace arena {

inline constexpr const char* kSceneName = "Test/Arena";
inline constexpr eng::Vec2 kPlayer1Start{40, 100};
inline constexpr eng::Vec2 kPlayer2Start{40, 140};
eng::Vec2 chair_start(int chair_id);

// Registers the arena scene (once per program).
void register_scene();

// The room itself. Its start-up, like every level's, puts all seven racers on foot.
std::unique_ptr<eng::Node> make_arena();

// A fresh run: the global state node in its own user data folder, the physics world, the
// default controls and the arena as the current scene.
class Arena : public ::testing::Test {
 protected:
  Arena();
  ~Arena() override;
  void SetUp() override;
  void TearDown() override;

  // Builds the scene; tests that change the run choices (chair types, settings) do so first.
  void start();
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
  void press(const std::string& action, double strength = 1.0);
  void release(const std::string& action);
  // One press of an action, seen by exactly one physics step.
  void tap(const std::string& action);

  void allow_movement(bool on = true);
  eng::Node* scene() const { return tree.current_scene(); }
  game::Player* player(int id) const;
  game::Desk_chair* chair(int chair_id) const;

  // Takes chair `chair_id` for player `id` by the seat protocol: the chair reports it near,
  // the player uses. Returns whether the player rides it afterwards.
  bool mount(int id, int chair_id);
  // Puts a racer somewhere at once, as the couch and the pool do.
  void place(int id, eng::Vec2 where);

  std::filesystem::path dir;
  eng::PhysicsWorld world;
  eng::SceneTree tree;
  game::Stats_Signals* stats = nullptr;
  std::vector<std::string> messages;  // a log the tests may fill from bus subscriptions

 private:
  struct InputLatches;
  std::unique_ptr<InputLatches> latches_;
};

}  // namespace arena
