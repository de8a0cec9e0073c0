#pragma once

// The real program in this process, headless and muted, opened at the title.

#include <memory>
#include <string>

#include "engine/core/scene_tree.h"
#include "game/app/game_app.h"

namespace e2e {

// The program on `tree` with its saves in `user_dir`, started at the title; nullptr (with
// `error`) when it does not start.
inline std::unique_ptr<game::GameApp> start_at_title(eng::SceneTree& tree,
                                                     const std::string& user_dir,
                                                     std::string& error) {
  game::Options o;
  o.headless = true;
  o.mute = true;
  o.user_data_dir = user_dir;
  o.scene = "UI/Title";
  auto app = std::make_unique<game::GameApp>(tree, o, SWIVEL_TEST_DATA_DIR);
  if (!app->start(error)) return nullptr;
  return app;
}

}  // namespace e2e
