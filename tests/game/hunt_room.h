#pragma once

// The hunt room of tests/fixtures/levels: one room with the seven racers along its south wall, a
// closet nobody gets into, and one egg, one sweet and one present in its middle (the Easter,
// halloween and Xmas groups), built by the game's level builder and run headless on the virtual
// clock, alone or as the split screen. Every racer may move from the first frame.

#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "game/level/home_level.h"
#include "game/level/home_level_split.h"
#include "game/state/race_mode.h"
#include "game/state/season.h"
#include "headless_run.h"
#include "support/live_nodes.h"

namespace hunt_room {

inline constexpr eng::Vec2 kItemSpot{240, 200};
inline constexpr eng::Vec2 kAway{240, 260};

class HuntRoom : public headless::Run {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the room (or its split form for a two-player mode) in that mode and season.
  void start(game::RaceMode mode, game::Season season);

  eng::Node* find(const std::string& name) const;
  template <class T>
  T* find_as(const std::string& name) const {
    return dynamic_cast<T*>(find(name));
  }
  eng::Node2D* racer(int id) const { return level ? level->racer(id) : nullptr; }
  void place(int id, eng::Vec2 where);
  // Every node of that class below the scene that is not on its way out.
  template <class T>
  std::vector<T*> all() const {
    return test_support::live_nodes_below<T>(scene());
  }

  game::Home_Level* level = nullptr;
  game::Home_Level_split* split = nullptr;
  // The bus messages of the hunts, in order: "egg 1", "sweet 2", "present 1", "ghost 1",
  // "scare2p 2", "spawn2p".
  std::vector<std::string> heard;
};

}  // namespace hunt_room
