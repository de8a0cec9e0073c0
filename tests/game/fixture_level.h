#pragma once

// A small map of tests/fixtures/levels, built by the game's own level builder from the game's
// project file and run headless on the virtual clock: the props stand in it exactly as a home
// would place them. Two players and four of the game's opponents (race mode 100 with opponents on,
// which has no countdown); nobody moves until a test allows it.

#include <string>

#include "engine/core/node2d.h"
#include "game/level/home_level.h"
#include "game/level/level_builder.h"
#include "game/player/player.h"
#include "headless_run.h"

namespace fixture_level {

class FixtureLevel : public headless::Run {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens tests/fixtures/levels/<map>.tmj as the current scene with the run state set before.
  void start(const std::string& map);

  // The first live node of that name or class in the scene.
  eng::Node* find(const std::string& name) const;
  template <class T>
  T* find_as(const std::string& name) const {
    return dynamic_cast<T*>(find(name));
  }
  game::Player* player(int id) const;
  eng::Node2D* racer(int id) const;
  // Puts a racer somewhere at once, as the pool and the couch do.
  void place(int id, eng::Vec2 where);
  // Lets the two players move and holds the opponents where they are.
  void players_only();
  // Opens a prop map with only the players free and every racer standing in a row along its
  // south side (y 280), away from the props, for one frame.
  void start_players_in_a_row(const std::string& map);
  // Walks up to a prop: the racer stands there and the prop's area has seen it.
  void come_to(int id, eng::Vec2 where);

  void press(const std::string& action);
  void release(const std::string& action);
  // One press of an action, seen by exactly one physics step, then `frames` frames.
  void tap(const std::string& action, int frames = 2);

  game::Home_Level* level = nullptr;
};

}  // namespace fixture_level
