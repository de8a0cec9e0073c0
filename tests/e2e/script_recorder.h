#pragma once

// Records the input script of a whole run in this process: the menus' part, kept in a file,
// plays as it stands, and each frame a driver adds what it presses for the race or the hunt,
// so that the real program can then replay the whole.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/core/scene_tree.h"
#include "game/app/input_script.h"

namespace e2e {

// Writes the script lines of frame `f` (press, release, key, quit) into `lines`.
using FrameDriver = std::function<void(int64_t f, std::ostream& lines)>;

// Plays `menu_script` (read from `menus`) on the tree with the lines `drive` writes for each
// frame, and returns `menus` followed by every driven line once a driven "quit" ends the run.
// Empty when `max_frames` pass without one (`error` left as it was) or when a driven line does
// not read (`error` says why).
inline std::string record_run(eng::SceneTree& tree, const std::string& menus,
                              const game::InputScript& menu_script, int64_t max_frames,
                              const FrameDriver& drive, std::string& error) {
  std::ostringstream script;
  script << menus;
  for (int64_t f = 0; f < max_frames; ++f) {
    std::ostringstream lines;
    drive(f, lines);
    const auto part = game::InputScript::parse(lines.str(), "driven", tree.input(), error);
    if (!part) return {};
    menu_script.apply(f, tree);
    part->apply(f, tree);
    script << lines.str();
    if (part->quits_after(f)) return script.str();
    tree.frame(eng::SceneTree::kPhysicsDt);
  }
  return {};
}

}  // namespace e2e
