/*
 * Drives the pause menu and the touch controls with bus signals, system requests and input
 * actions, then reads back visibility, focus, the tree's pause state and the shared stats. The
 * pause tests begin with open(), which places the menu and records two bus signals in a log, so
 * comparing the whole log also shows that neither was sent an extra time. Changes to the stats and
 * the pause state are visible at once, while a scene change is read after the next step. The touch
 * tests check the rule for keeping the controls first as a plain function and then on a placed
 * node.
 */
#include <gtest/gtest.h>

#include "engine/os/os.h"
#include "engine/ui/button.h"
#include "engine/ui/virtual_joystick.h"
#include "game/app/controls.h"
#include "game/state/bus/pausing.h"
#include "game/state/bus/selection.h"
#include "game/ui/race/pause.h"
#include "game/ui/race/touch_controls.h"
#include "ui_fixture.h"

namespace {

// Stands in for the operating system and remembers the fullscreen state, so no real window is
// switched.
struct Window : eng::Os {
  bool full = false;
  // The end state alone would hide a double toggle: three switches leave the window as one does.
  int switches = 0;
  bool is_fullscreen() const override { return full; }
  void set_fullscreen(bool on) override {
    full = on;
    ++switches;
  }
};

class PauseTest : public ui_test::UiTest {
 protected:
  game::Pause* menu = nullptr;
  std::vector<std::string> log;

  // Must run before a test touches menu, which is null until then. The log is connected before
  // start(), so signals sent while the scene starts are recorded too.
  void open() {
    menu = place(game::make_Pause());
    stats->bus.pausing.unpause.connect(stats, [this] { log.push_back("unpause"); });
    stats->bus.selection.sameChars.connect(
        stats, [this](bool v) { log.push_back(v ? "sameChars true" : "sameChars false"); });
    start();
    step();
  }
  std::string scene_name() const {
    return tree->current_scene() ? tree->current_scene()->name() : "";
  }
};

TEST_F(PauseTest, PauseOpensAndStopsTheGameContinueResumes) {
  open();
  EXPECT_FALSE(menu->visible);
  EXPECT_EQ(menu->Pause_Label->text, "PAUSE");
  stats->bus.pausing.pause.emit();
  EXPECT_TRUE(menu->visible);
  EXPECT_TRUE(tree->paused());
  EXPECT_TRUE(menu->Continue->has_focus());
  // Focus is moved away first; otherwise the second pause signal could leave it untouched and the
  // check would still pass.
  menu->Restart->grab_focus();
  stats->bus.pausing.pause.emit();  // again while open: stays open, focus back on Continue
  EXPECT_TRUE(menu->Continue->has_focus());
  menu->_on_Continue_pressed();
  EXPECT_FALSE(menu->visible);
  EXPECT_FALSE(tree->paused());
  // Two pause signals and one Continue give a single unpause.
  EXPECT_EQ(log, std::vector<std::string>{"unpause"});
}

TEST_F(PauseTest, FirstBackRequestOpensAndLeavesOpenTheSecondContinues) {
  open();
  tree->dispatch_os_request(eng::OsRequest::GoBack);
  EXPECT_TRUE(menu->visible);
  EXPECT_TRUE(tree->paused());
  // The request that opened the menu must not close it in a later frame either.
  step(5);
  EXPECT_TRUE(menu->visible);
  tree->dispatch_os_request(eng::OsRequest::GoBack);
  EXPECT_FALSE(menu->visible);
  EXPECT_FALSE(tree->paused());
  EXPECT_EQ(log, std::vector<std::string>{"unpause"});

  // Two back requests before the next frame: the first opens, the second continues.
  tree->dispatch_os_request(eng::OsRequest::GoBack);
  tree->dispatch_os_request(eng::OsRequest::GoBack);
  EXPECT_FALSE(menu->visible);

  // A menu opened by the cancel action, not by a request: the next back request continues.
  stats->bus.pausing.pause.emit();
  // Opened through the bus, the menu has seen no request yet, and still the first one must
  // continue.
  step();
  tree->dispatch_os_request(eng::OsRequest::GoBack);
  EXPECT_FALSE(menu->visible);
}

TEST_F(PauseTest, WindowCloseDuringTheRaceLeadsToTheTitle) {
  open();
  // Energy and a finished mark are set to used values, so the resets below can be told from
  // untouched defaults.
  stats->set_energy1(4);
  stats->playersFinished[2] = 1;
  tree->dispatch_os_request(eng::OsRequest::CloseWindow);
  // The stats are already reset before the step; the title scene arrives with it.
  EXPECT_FALSE(tree->paused());
  EXPECT_EQ(stats->energy1(), stats->max_energy1());
  EXPECT_EQ(stats->playersFinished[2], 0);
  EXPECT_EQ(log, std::vector<std::string>{"sameChars false"});
  step();
  EXPECT_EQ(scene_name(), "Title");
}

// The log holds "sameChars true" here, where leaving for the title sends false. Movement is locked
// beforehand and must still be locked afterwards, since unlocking belongs to the next countdown.
TEST_F(PauseTest, RestartRefillsReloadsAndLeavesMovementToTheNextRace) {
  open();
  stats->bus.pausing.pause.emit();
  stats->set_energy2(0);
  stats->playersFinished.fill(1);
  stats->allow_movement.fill(false);
  menu->_on_Restart_pressed();
  EXPECT_EQ(log, std::vector<std::string>{"sameChars true"});
  EXPECT_EQ(stats->energy2(), stats->max_energy2());
  EXPECT_EQ(stats->playersFinished, (std::array<int, 7>{}));
  EXPECT_FALSE(stats->allow_movement[0]);
  EXPECT_FALSE(tree->paused());
  // The running scene is renamed, so finding "Home_Level" after the step proves that a new scene
  // replaced it.
  tree->current_scene()->set_name("Old");
  step();
  EXPECT_EQ(scene_name(), "Home_Level");  // built anew
}

TEST_F(PauseTest, FullscreenKeyTogglesOnceAndKeepsTheSettingInMemory) {
  Window window;
  // The window lives on the stack, so set_os(nullptr) at the end has to run before it goes out of
  // scope. It is installed before open(), which makes the count include any switch made while the
  // scene starts.
  eng::set_os(&window);
  game::load_default_actions(tree->input());
  open();
  // The fallback of -1 makes the comparison work whether or not the key was saved before.
  const int64_t on_disk = saved().get_or("Fullscreen", eng::Value(-1)).as_int();
  // The second round runs with the menu open, as the key has to work in a paused tree too.
  for (bool paused : {false, true}) {
    if (paused) stats->bus.pausing.pause.emit();
    const bool was = window.full;
    tree->input().action_press("fullscreen");
    step();
    tree->input().action_release("fullscreen");
    step();
    EXPECT_EQ(window.full, !was) << paused;
    EXPECT_EQ(stats->setting_int(game::save_keys::kFullscreen), window.full ? 1 : 0) << paused;
  }
  // One switch for each of the two presses, and none from starting the scene.
  EXPECT_EQ(window.switches, 2);
  EXPECT_EQ(saved().get_or("Fullscreen", eng::Value(-1)).as_int(), on_disk);  // memory only
  eng::set_os(nullptr);
}

TEST(Touchcontrols, StaysOnlyWithTouchOnAndOutsideTheSplitModes) {
  using enum game::RaceMode;
  struct Case {
    game::RaceMode mode;
    bool stays_with_touch;
  };
  // Race2P is the one two-player mode in the table that keeps the controls.
  const Case cases[] = {{TimeAttack, true},    {Race, true},        {EggHunt, true},
                        {TrickOrTreat, true},  {PresentHunt, true}, {Race2P, true},
                        {TimeAttack2P, false}, {EggHunt2P, false},  {TrickOrTreat2P, false},
                        {PresentHunt2P, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(game::Touchcontrols::wanted(c.mode, 1), c.stays_with_touch) << game::to_int(c.mode);
    // With touch off the mode makes no difference.
    EXPECT_FALSE(game::Touchcontrols::wanted(c.mode, 0)) << game::to_int(c.mode);
  }
}

class TouchTest : public ui_test::UiTest {};

TEST_F(TouchTest, RemovesItselfByTheSettingAndTheModeAndLetsGoAfterAPause) {
  struct Case {
    game::RaceMode mode;
    int touch;
    bool stays;
  };
  // One case fails by the setting, one by the mode, and the last one keeps the node.
  for (const Case c :
       {Case{game::RaceMode::TimeAttack, 0, false}, Case{game::RaceMode::TimeAttack2P, 1, false},
        Case{game::RaceMode::Race2P, 1, true}}) {
    reset();
    game::load_default_actions(tree->input());
    stats->race_mode = c.mode;
    stats->set_setting(game::save_keys::kTouchActive, eng::Value(c.touch));
    root->add_child(game::make_Touchcontrols());
    start();
    step();
    // A null result means the node has removed itself by the end of the first frame.
    auto* layer_node = dynamic_cast<game::Touchcontrols*>(scene->find_child("Touchcontrols"));
    EXPECT_EQ(layer_node != nullptr, c.stays) << game::to_int(c.mode);
    if (!layer_node) continue;
    EXPECT_EQ(layer_node->joystick->action_left, "left_1");
    // Leaves the action pressed, as a stick held when the pause began would. The unpause signal
    // must release it, or the player would keep steering left without a finger on the screen.
    tree->input().action_press("left_1", 0.7);
    stats->bus.pausing.unpause.emit();
    EXPECT_FALSE(tree->input().is_action_pressed("left_1"));
    EXPECT_FALSE(layer_node->joystick->is_pressed());
  }
}

}  // namespace
