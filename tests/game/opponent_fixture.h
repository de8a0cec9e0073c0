#pragma once

// A walled room for opponent scene tests, run headless on the virtual clock. Each test fills the
// racers' layer itself (opponents first, desk chairs after, as a level orders them) and may lay
// race lines; the room registers as a scene so that a restart builds the same room again.
//
//   (16,16) +--------------------------------------------------+ (624,16)
//           |                 free floor                       |
//   (16,344)+--------------------------------------------------+ (624,344)

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/path/path2d.h"
#include "engine/physics/physics_world.h"
#include "game/enemies/opponent_blend_space.h"
#include "game/level/desk_chair.h"
#include "game/state/stats_signals.h"

namespace opponent_room {

inline constexpr const char* kSceneName = "Test/OpponentRoom";

// What the racers' layer and the room hold; called on every build (a restart too).
struct Content {
  eng::Node2D& room;
  eng::Node2D& racers;
  // A path in level space through `points`, closed into a loop unless `open`.
  eng::Path2D* add_line(const std::string& name, const std::vector<eng::Vec2>& points,
                        bool open = false);
  // An opponent riding `line` on every difficulty (nullptr: no line at all).
  game::OpponentBlendSpace* add_opponent(int id, eng::Vec2 at, eng::Path2D* line = nullptr);
  game::Desk_chair* add_chair(int chair_id, eng::Vec2 at);
  // A wall block of the given centre and half size.
  void add_wall(eng::Vec2 centre, eng::Vec2 half);
};

class Room : public ::testing::Test {
 protected:
  Room();
  ~Room() override;
  void SetUp() override;
  void TearDown() override;

  // Builds the room with `fill` as its content; tests set the run choices first.
  void start(std::function<void(Content&)> fill);
  void step(int frames = 1);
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
  game::OpponentBlendSpace* opponent(int id) const;
  game::Desk_chair* chair(int chair_id) const;

  std::filesystem::path dir;
  eng::PhysicsWorld world;
  eng::SceneTree tree;
  game::Stats_Signals* stats = nullptr;
  std::vector<std::string> log;  // bus messages the tests record

 private:
  struct InputLatches;
  std::unique_ptr<InputLatches> latches_;
};

}  // namespace opponent_room
