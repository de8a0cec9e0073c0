#pragma once

// The race screens, pause menu and results screen in a small scene of their own, run headless
// on the virtual clock with the global state node in a fresh user data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/storage/file_io.h"
#include "engine/storage/value_codec.h"
#include "game/state/bus/pausing.h"
#include "game/state/stats_signals.h"
#include "support/test_dir.h"

namespace ui_test {

// Stands in for the level: it turns back and close requests into `pause`, as the level does,
// before its children hear them.
class Level_stand_in : public eng::Node {
 public:
  Level_stand_in() : eng::Node("Home_Level") {}
  int requests = 0;
  void _os_request(eng::OsRequest) override {
    ++requests;
    if (game::Stats_Signals* s = game::stats()) s->bus.pausing.pause.emit();
  }
};

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override { close(); }

  // A fresh run: a new tree and global node in an empty user data folder, and an empty scene
  // under construction. Table tests call it once per case.
  void reset() {
    close();
    dir = test_support::fresh_test_dir("ui");
    tree = std::make_unique<eng::SceneTree>();
    tree->set_virtual_clock(true);
    stats = static_cast<game::Stats_Signals*>(
        tree->add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
    if (eng::scenes().resolve("UI/Title").empty())
      eng::scenes().add("UI/Title", [] { return std::make_unique<eng::Node>("Title"); });
    if (eng::scenes().resolve("Test/Level_stand_in").empty())
      eng::scenes().add("Test/Level_stand_in", [] { return std::make_unique<Level_stand_in>(); });
    root = std::make_unique<Level_stand_in>();
    layer = root->add<eng::CanvasLayer>("CanvasLayerEnd");
  }
  void close() {
    if (tree) tree->shutdown();
    tree.reset();
    stats = nullptr;
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  // Adds a screen to the scene under construction and hands back its type.
  template <class T>
  T* place(std::unique_ptr<T> node) {
    return static_cast<T*>(layer->add_child(std::move(node)));
  }
  // Starts the scene with the run state set before.
  void start() {
    scene = root.get();
    tree->set_initial_scene(std::move(root), "Test/Level_stand_in");
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      tree->frame(eng::SceneTree::kPhysicsDt);
  }
  // The save file as written on disk.
  eng::Dictionary saved() const {
    const auto file = eng::read_file(dir / game::kSaveFileName);
    if (!file) return {};
    const auto v = eng::decode_value_file(*file.bytes);
    return v && v.value->is_dictionary() ? v.value->as_dictionary() : eng::Dictionary{};
  }
  // A record pair of the save file on disk.
  game::RecordPair saved_record(const std::string& table, size_t index) const {
    const eng::Dictionary d = saved();
    const eng::Value* t = d.get(table);
    if (!t || !t->is_array() || index >= t->as_array().size()) return {"<missing>", -1};
    const eng::Array& p = t->as_array()[index].as_array();
    return {p[0].as_string(), p[1].as_real()};
  }

  std::filesystem::path dir;
  std::unique_ptr<eng::SceneTree> tree;
  game::Stats_Signals* stats = nullptr;
  std::unique_ptr<Level_stand_in> root;
  eng::Node* scene = nullptr;
  eng::CanvasLayer* layer = nullptr;
};

}  // namespace ui_test
