#pragma once

#include <memory>
#include <string>

#include "game/app/command_line.h"

namespace eng {
class SceneTree;
class PhysicsWorld;
}  // namespace eng

namespace game {

class Stats_Signals;

// Puts the game on a scene tree: the global nodes, the physics world, the picture generator,
// translations and fonts, and every scene the game registers; then starts the first scene.
class GameApp {
 public:
  GameApp(eng::SceneTree& tree, const Options& options, std::string data_dir);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Starts the scene the options name, or the title. False with one message in `error` when it
  // cannot: an unknown name (the known scenes listed; exit code 2) or a level whose map cannot
  // be built (one line naming the map; exit code 1).
  bool start(std::string& error);
  // The exit code a failed start ends the program with.
  int start_exit_code() const { return start_exit_code_; }
  Stats_Signals& stats() const { return *stats_; }
  const std::string& data_dir() const { return data_dir_; }

 private:
  void apply_run_state_options();

  eng::SceneTree& tree_;
  Options options_;
  std::string data_dir_;
  std::unique_ptr<eng::PhysicsWorld> physics_;
  Stats_Signals* stats_ = nullptr;
  int start_exit_code_ = 0;
};

// The scenes of the game and the opponents that drive themselves; calling it again registers
// the same again.
void register_game_scenes();

}  // namespace game
