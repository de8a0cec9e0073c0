#pragma once

// A running tree with the global state node, the default controls, a stand-in operating system
// and the real translation table, for scene tests of the title and the select screens. Events go
// through the same route the platform uses; every vibration request is recorded.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "art/art.h"
#include "art/sound/sound_art.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"
#include "engine/core/scene_tree.h"
#include "engine/os/os.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_library.h"
#include "engine/text/translation_table.h"
#include "engine/ui/input_route.h"
#include "game/app/controls.h"
#include "game/state/bus/haptics.h"
#include "game/state/stats_signals.h"
#include "game/ui/menus/menu_scenes.h"

namespace menu_test {

namespace fs = std::filesystem;

struct FakeOs : eng::Os {
  eng::Date date{2025, 6, 1};
  std::vector<std::string> languages{"en"};
  std::vector<std::string> opened;
  bool full = false;
  int fullscreen_calls = 0;
  eng::Date today() const override { return date; }
  std::vector<std::string> preferred_languages() const override { return languages; }
  bool open_url(std::string_view url) override {
    if (!eng::is_web_address(url)) return false;
    opened.emplace_back(url);
    return true;
  }
  bool is_fullscreen() const override { return full; }
  void set_fullscreen(bool on) override {
    full = on;
    ++fullscreen_calls;
  }
};

struct Tick {
  int player, pattern, device;
  bool operator==(const Tick&) const = default;
};

class MenuTest : public ::testing::Test {
 public:
  fs::path dir = fs::temp_directory_path() / ("swivel_menu_test_" + std::to_string(getpid()));
  FakeOs os;
  std::vector<Tick> ticks;
  std::unique_ptr<eng::SceneTree> tree;
  game::Stats_Signals* stats = nullptr;

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::set_os(&os);
    eng::pictures().set_generator([](std::string_view n) { return art::make_picture(n); });
    eng::sounds().set_generator([](std::string_view n) { return art::make_audio(n); });
    eng::translations().load_file(fs::path(SWIVEL_TEST_DATA_DIR) / "translations.csv");
    eng::translations().set_locale(0);
    game::register_menu_scenes();
    tree = std::make_unique<eng::SceneTree>();
    tree->set_virtual_clock(true);
    game::load_default_actions(tree->input());
    stats = static_cast<game::Stats_Signals*>(
        tree->add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
    stats->bus.haptics.vibrate.connect_forever([this](int p, int pattern, int d) {
      ticks.push_back({p, pattern, d});
    });
  }
  void TearDown() override {
    tree->shutdown();
    tree.reset();
    eng::set_os(nullptr);
    fs::remove_all(dir);
  }

  // Opens a registered screen as the first scene.
  template <class T>
  T* open(std::string_view name) {
    EXPECT_TRUE(tree->start_scene(name));
    return dynamic_cast<T*>(tree->current_scene());
  }
  // One frame of the game with its sound moved on, as the headless program does.
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) {
      tree->frame(eng::SceneTree::kPhysicsDt);
      eng::mixer().advance(eng::kMixRate / 60);
    }
  }
  void send(const eng::InputEvent& e) { eng::ui::deliver_input(*tree, e); }
  void key(eng::Key k, bool down, uint8_t mods = eng::kModNone, bool repeat = false) {
    eng::KeyEvent e;
    e.key = k;
    e.pressed = down;
    if (down && k >= eng::Key::A && k <= eng::Key::Z)
      e.unicode = char32_t('a' + (int(k) - int(eng::Key::A)));
    e.mods = mods;
    e.repeat = repeat;
    send(e);
  }
  void tap(eng::Key k) {
    key(k, true);
    key(k, false);
  }
  // Types letters as the platform does: the key, then its text.
  void type(std::string_view text) {
    for (char c : text) {
      const eng::Key k = c == ' ' ? eng::Key::Space : eng::Key(int(eng::Key::A) + (c - 'a'));
      key(k, true);
      send(eng::TextInputEvent{std::string(1, c)});
      key(k, false);
    }
  }
  // A press of an action for one frame, as a player's key or button would give it.
  void action(std::string_view name) {
    tree->input().action_press(name);
    frame();
    tree->input().action_release(name);
  }
  // By the file's own spelling of the key, so that the tests also pin the names on disk.
  int setting(const char* key) const { return int(stats->setting_int(game::SaveKey{key})); }
  // What the save file on disk holds for a key.
  int64_t saved(const char* key) {
    game::SaveStore reread(dir);
    reread.load_data();
    return reread.setting_int(game::SaveKey{key});
  }
  double saved_real(const char* key) {
    game::SaveStore reread(dir);
    reread.load_data();
    return reread.setting_real(game::SaveKey{key});
  }
  bool save_exists() const { return fs::exists(dir / game::kSaveFileName); }
};

}  // namespace menu_test
