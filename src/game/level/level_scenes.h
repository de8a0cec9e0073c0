#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Node;
}

namespace game {

// Registers Level/Home_LevelN and Level/Home_LevelN_split for every data/levels/Home_LevelN.tmj
// that exists (N = 0..4), so a new home needs a map and no code.
void register_level_scenes();

// The scenes themselves. A map that cannot be built gives no scene, and its message stays in
// level_refusal() for whoever tried to open it: the start-up reports it and ends, the scene
// tree's fallback shows it. The split form raises a one-player race mode to 100 (a split scene
// opened directly is a two-player race).
std::unique_ptr<eng::Node> make_level_scene(int track);
std::unique_ptr<eng::Node> make_split_level_scene(int track);

// Why the last level scene could not be built, naming the map and what in it is wrong; empty
// when the last one was built.
const std::string& level_refusal();

// The track a level scene's registered name (or its short form) races on: 2 for
// "Level/Home_Level2" and "Home_Level2_split"; nothing for any other scene.
std::optional<int> level_scene_track(std::string_view scene_name);

}  // namespace game
