// The pause menu and the results screen over a running level: the presses that choose in them
// belong to them, and a back request never hides the results or takes their focus away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "engine/ui/input_route.h"
#include "engine/ui/label.h"
#include "game/level/desk_chair.h"
#include "game/level_fixture.h"
#include "game/player/player.h"
#include "game/state/bus/race.h"
#include "game/state/bus/seating.h"
#include "game/ui/menus/menu_scenes.h"
#include "game/ui/race/finish.h"
#include "game/ui/race/pause.h"

namespace {

using eng::InputEvent;
using eng::JoyButton;
using eng::JoypadButtonEvent;
using eng::Key;
using eng::KeyEvent;

// Down and up are separate events, so a test can keep a key held over several frames by sending
// the second one late.
KeyEvent key_event(Key k, bool down) {
  KeyEvent e;
  e.key = k;
  e.pressed = down;
  return e;
}

// Starts a time attack without opponents and looks up both menus by name after one frame. The two
// pointers refer to nodes of that level, so a test that calls start() again must look up again
// whatever it goes on using.
class MenusOverRace : public level_test::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    game::register_menu_scenes();
    stats->race_mode = game::RaceMode::TimeAttack;
    stats->addAI = false;
    start();
    step();
    pause_menu = dynamic_cast<game::Pause*>(find("Pause"));
    results = dynamic_cast<game::Finish*>(find("Finish"));
    // A fatal failure in SetUp keeps gtest from running the test body, so the tests use both
    // pointers without checking them.
    ASSERT_NE(pause_menu, nullptr);
    ASSERT_NE(results, nullptr);
  }
  // Goes through the UI's routing and not straight to tree.input(), because the tests ask which
  // presses the menus keep from the race.
  void send(const InputEvent& e) { eng::ui::deliver_input(tree, e); }
  game::Player* player1() const { return dynamic_cast<game::Player*>(level->racer(1)); }
  // Player 1 takes desk chair 0 and may ride.
  void seat_player1() {
    allow_movement();
    // The chair is reported as near before the use press, so that the press has a chair to take.
    stats->bus.seating.nearChair.emit(0, 1);
    tree.input().action_press("use_1");
    step();
    // The action is let go and a frame passes, so a later use key counts as a new press and not as
    // this one still held.
    tree.input().action_release("use_1");
    step();
    // A failed assertion here returns from the helper alone; the calling test goes on.
    ASSERT_TRUE(player1()->is_on_chair[0]);
  }

  game::Pause* pause_menu = nullptr;
  game::Finish* results = nullptr;
};

// The player stays seated from one case to the next. Each round opens the menu with Escape,
// chooses Continue and holds the choosing key while the race runs on.
TEST_F(MenusOverRace, ContinueChosenWithAUseKeyResumesWithoutUsing) {
  struct Case {
    const char* what;
    InputEvent down, up;
  };
  const Case cases[] = {
      {"Enter", key_event(Key::Enter, true), key_event(Key::Enter, false)},
      {"Space", key_event(Key::Space, true), key_event(Key::Space, false)},
      {"pad A", JoypadButtonEvent{0, JoyButton::A, true},
       JoypadButtonEvent{0, JoyButton::A, false}},
  };
  seat_player1();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    send(key_event(Key::Escape, true));
    send(key_event(Key::Escape, false));
    step();
    ASSERT_TRUE(pause_menu->is_open());
    ASSERT_TRUE(pause_menu->Continue->has_focus());
    // The menu closes inside send(), on the press and not on the release, so the key is still down
    // when the race resumes.
    send(c.down);
    EXPECT_FALSE(pause_menu->is_open());
    // Three frames with the key held: a race that merely polled the held key would let the player
    // off the chair here.
    step(3);
    EXPECT_TRUE(player1()->is_on_chair[0]) << "the press that chose Continue also got off";
    send(c.up);
    step();
  }
  // Pressed anew in the race, the use key counts again.
  send(key_event(Key::Enter, true));
  // Without this check the test would also pass if the use key had stopped working altogether.
  step(2);
  EXPECT_FALSE(player1()->is_on_chair[0]);
}

// Tries all nine pairs of opener and closer, so a menu opened with Escape is also closed by Start
// on either pad, and the other way round.
TEST_F(MenusOverRace, CancelContinuesAnOpenPauseMenuButNeverTheOneItJustOpened) {
  const InputEvent cancels[] = {key_event(Key::Escape, true),
                                JoypadButtonEvent{0, JoyButton::Start, true},
                                JoypadButtonEvent{1, JoyButton::Start, true}};
  const InputEvent releases[] = {key_event(Key::Escape, false),
                                 JoypadButtonEvent{0, JoyButton::Start, false},
                                 JoypadButtonEvent{1, JoyButton::Start, false}};
  for (size_t opener = 0; opener < 3; ++opener)
    for (size_t closer = 0; closer < 3; ++closer) {
      SCOPED_TRACE(::testing::Message() << "opened by " << opener << ", closed by " << closer);
      send(cancels[opener]);
      send(releases[opener]);
      // Two frames give the opening press time to show up a second time as a cancel, which would
      // close the menu again.
      step(2);
      EXPECT_TRUE(pause_menu->is_open());
      EXPECT_TRUE(tree.paused());
      send(cancels[closer]);
      send(releases[closer]);
      // Read without a step in between: closing and unpausing happen while the event is delivered.
      EXPECT_FALSE(pause_menu->is_open());
      EXPECT_FALSE(tree.paused());
      step();
    }
}

TEST_F(MenusOverRace, TheResultsKeepTheirFocusAndTheirWayOutOnABackRequest) {
  stats->bus.race.finish.emit(1);
  step();
  ASSERT_TRUE(results->one.restart->is_visible_in_tree());
  ASSERT_TRUE(results->one.restart->has_focus());
  const InputEvent backs[] = {key_event(Key::Escape, true),
                              JoypadButtonEvent{0, JoyButton::Start, true}};
  for (const InputEvent& back : backs) {
    // Each round asks to go back in two ways, by a key or pad press and by the system's request.
    // The releases follow after the loop, so Escape is still held when Start is pressed.
    send(back);
    tree.dispatch_os_request(eng::OsRequest::GoBack);
    step(2);
    EXPECT_FALSE(pause_menu->is_open());
    EXPECT_FALSE(tree.paused());
    EXPECT_TRUE(results->one.restart->has_focus());
  }
  send(key_event(Key::Escape, false));
  send(JoypadButtonEvent{0, JoyButton::Start, false});
  // The keys still reach the way out: Right to Title screen, Left back, Enter restarts.
  send(key_event(Key::Right, true));
  send(key_event(Key::Right, false));
  EXPECT_TRUE(results->one.title->has_focus());
  send(key_event(Key::Left, true));
  send(key_event(Key::Left, false));
  EXPECT_TRUE(results->one.restart->has_focus());
  // Enter is deliberately not released: the restarted level begins with the key down, which is
  // what the last check of this test needs.
  send(key_event(Key::Enter, true));
  step();
  EXPECT_EQ(tree.current_scene_name(), "Level/Home_Level0");
  EXPECT_NE(tree.current_scene(), nullptr);
  // The Enter that restarted is the results screen's; the next race sees it only pressed anew.
  EXPECT_FALSE(tree.input().is_action_pressed("use_1"));
}

// When player 1's results show, no label of the race screen sticks out beside their panel.
TEST_F(MenusOverRace, NothingOfTheRaceScreenSticksOutBesideTheResults) {
  // Both modes are checked on a freshly started level, since the mode and the number of laps are
  // set before start().
  for (game::RaceMode mode : {game::RaceMode::TimeAttack, game::RaceMode::Race}) {
    SCOPED_TRACE(game::to_int(mode));
    stats->race_mode = mode;
    stats->max_rounds = 1;
    start();
    step(300);  // past GO
    // The first crossing starts lap 1, the middle report makes it countable and the second
    // crossing closes it. With max_rounds at 1 that ends the race for player 1 and brings up the
    // results.
    stats->bus.race.round_started.emit(1);
    step(100);
    stats->bus.race.round_mid_reached.emit(1);
    step(100);
    stats->bus.race.round_started.emit(1);
    step();
    // The pointer from SetUp belongs to the level before this start(), so it is fetched again.
    results = dynamic_cast<game::Finish*>(find("Finish"));
    ASSERT_TRUE(results && results->visible);
    ASSERT_TRUE(results->one.panel && results->one.panel->is_visible_in_tree());
    const eng::Rect2 panel = results->one.panel->global_rect();
    eng::for_each_in_tree(find("RaceScreens"), [&](eng::Node* n) {
      const auto* l = dynamic_cast<const eng::ui::Label*>(n);
      // Hidden and empty labels draw nothing that could stick out, so they are left out.
      if (!l || !l->is_visible_in_tree() || l->text.empty()) return;
      const eng::Rect2 r = l->global_rect();
      // Edges count as inside: a label that ends exactly at the panel's right edge passes.
      const bool inside = r.position.x >= panel.position.x && r.end().x <= panel.end().x &&
                          r.position.y >= panel.position.y && r.end().y <= panel.end().y;
      EXPECT_TRUE(inside) << l->name() << " \"" << l->text << "\" beside the results";
    });
  }
}

TEST_F(MenusOverRace, ClosingTheWindowOverTheResultsLeavesForTheTitle) {
  stats->bus.race.finish.emit(1);
  step();
  // Unlike a back request, which leaves the results standing, closing the window changes the
  // scene; the new name is read after a frame.
  tree.dispatch_os_request(eng::OsRequest::CloseWindow);
  step();
  EXPECT_EQ(tree.current_scene_name(), "UI/Title");
}

}  // namespace
