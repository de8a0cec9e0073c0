// Keyboard and joypad focus: where each direction leads, accept, and what stays out of reach.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

// A menu like the title's: two columns of buttons, a wide one under them, an arrow pair off to
// the right, one disabled and one hidden button in the way.
//
//   A(10,10)   B(60,10)            L(200,10) R(230,10)
//   C(10,40)   D(60,40) [disabled]
//   E(10,70)   [hidden H at 60,70]
//   W(10,100) ------- wide ------
class FocusMenu : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto make = [&](const char* n, Rect2 at) { return add<Button>(at, n, n); };
    a = make("A", {10, 10, 40, 16});
    b = make("B", {60, 10, 40, 16});
    c = make("C", {10, 40, 40, 16});
    d = make("D", {60, 40, 40, 16});
    e = make("E", {10, 70, 40, 16});
    h = make("H", {60, 70, 40, 16});
    w = make("W", {10, 100, 140, 16});
    l = make("L", {200, 10, 20, 16});
    r = make("R", {230, 10, 20, 16});
    d->set_disabled(true);
    h->hide();
  }
  Button *a, *b, *c, *d, *e, *h, *w, *l, *r;
};

TEST_F(FocusMenu, ArrowKeysMoveToTheNearestControlThatWay) {
  struct Case {
    const char* from;
    Key key;
    const char* to;
  };
  const Case cases[] = {
      {"A", Key::Right, "B"},
      {"A", Key::Down, "C"},
      {"A", Key::Up, "A"},
      {"A", Key::Left, "A"},
      {"B", Key::Right, "L"},
      {"L", Key::Right, "R"},
      {"R", Key::Left, "L"},
      {"E", Key::Down, "W"},
      {"W", Key::Up, "E"},
      {"C", Key::Up, "A"},
      // D (disabled) and H (hidden) would be straight ahead; the next nearest wins instead.
      {"C", Key::Right, "B"},
      {"E", Key::Right, "W"},
      {"B", Key::Down, "C"},
  };
  for (const Case& cs : cases) {
    SCOPED_TRACE(std::string(cs.from) + " " + std::string(key_name(cs.key)));
    auto* from = tree.current_scene()->get<Button>(std::string("Layer/") + cs.from);
    from->grab_focus();
    tap_key(cs.key);
    ASSERT_NE(Control::focus_owner(), nullptr);
    EXPECT_EQ(Control::focus_owner()->name(), cs.to);
  }
}

TEST_F(FocusMenu, ExplicitNeighbourWinsAndAnUnreachableOneKeepsTheFocus) {
  a->set_focus_neighbour(Side::Bottom, w);
  a->grab_focus();
  tap_key(Key::Down);
  EXPECT_TRUE(w->has_focus());

  w->set_focus_neighbour(Side::Top, d);  // disabled: the focus stays
  tap_key(Key::Up);
  EXPECT_TRUE(w->has_focus());
}

TEST_F(FocusMenu, FocusEnteredFiresOnGrabNavigationAndClick) {
  std::vector<std::string> log;
  for (Button* btn : {a, b, c})
    btn->focus_entered.connect(btn, [&log, btn] { log.push_back(btn->name() + "+"); });
  a->focus_exited.connect(a, [&log] { log.push_back("A-"); });
  a->grab_focus();
  a->grab_focus();  // already focused: nothing
  tap_key(Key::Right);
  mouse_button({15, 45}, true);
  mouse_button({15, 45}, false);
  EXPECT_EQ(log, (std::vector<std::string>{"A+", "A-", "B+", "C+"}));
}

TEST_F(FocusMenu, JoypadStickMovesOncePerPushAndTheDpadLikeKeys) {
  a->grab_focus();
  for (double v : {0.3, 0.7, 0.9, 1.0})  // one push past the dead zone, then more of it
    send(JoypadAxisEvent{0, JoyAxis::LeftX, v});
  EXPECT_TRUE(b->has_focus());
  send(JoypadAxisEvent{0, JoyAxis::LeftX, 0.0});
  send(JoypadAxisEvent{0, JoyAxis::LeftX, -0.8});
  EXPECT_TRUE(a->has_focus());
  send(JoypadAxisEvent{0, JoyAxis::LeftX, 0.0});
  frame();

  // Pushed while nothing has the focus, let go, then pushed again once something has it.
  a->release_focus();
  send(JoypadAxisEvent{0, JoyAxis::LeftX, 0.9});
  send(JoypadAxisEvent{0, JoyAxis::LeftX, 0.0});
  frame();
  a->grab_focus();
  send(JoypadAxisEvent{0, JoyAxis::LeftX, 0.9});
  EXPECT_TRUE(b->has_focus());
  send(JoypadAxisEvent{0, JoyAxis::LeftX, 0.0});

  send(JoypadButtonEvent{1, JoyButton::DpadDown, true});
  send(JoypadButtonEvent{1, JoyButton::DpadDown, false});
  EXPECT_TRUE(c->has_focus());  // from B, past the disabled D
}

TEST_F(FocusMenu, AcceptPressesTheFocusedButtonOnlyAndNotWhenDisabled) {
  int a_presses = 0, b_presses = 0, d_presses = 0;
  a->pressed.connect(a, [&] { ++a_presses; });
  b->pressed.connect(b, [&] { ++b_presses; });
  d->pressed.connect(d, [&] { ++d_presses; });
  b->grab_focus();
  tap_key(Key::Enter);
  send(JoypadButtonEvent{0, JoyButton::A, true});
  send(JoypadButtonEvent{0, JoyButton::A, false});
  EXPECT_EQ(b_presses, 2);
  EXPECT_EQ(a_presses, 0);
  d->grab_focus();  // code may focus a disabled button; accepting it does nothing
  tap_key(Key::Enter);
  EXPECT_EQ(d_presses, 0);
}

TEST_F(FocusMenu, PausedControlsAreOutOfReachExceptThoseThatRunWhilePaused) {
  auto pause_menu = std::make_unique<CanvasLayer>("Pause");
  pause_menu->pause_mode = PauseMode::Process;
  auto* cont = pause_menu->add<Button>("Continue", "Continue");
  cont->set_rect({100, 60, 60, 16});
  auto* quit = pause_menu->add<Button>("Quit", "Quit");
  quit->set_rect({100, 150, 60, 16});
  tree.current_scene()->add_child(std::move(pause_menu));
  tree.set_paused(true);
  cont->grab_focus();
  tap_key(Key::Down);  // W (paused, below Continue and nearer) is skipped
  EXPECT_TRUE(quit->has_focus());
  tree.set_paused(false);
}

TEST_F(FocusMenu, FreedFocusOwnerLeavesNoFocus) {
  b->grab_focus();
  b->queue_free();
  frame();
  EXPECT_EQ(Control::focus_owner(), nullptr);
  tap_key(Key::Left);  // nothing to move from, and no crash
  EXPECT_EQ(Control::focus_owner(), nullptr);
}

// A dialog over the menu: inside it the focus goes round its own buttons only, an explicit
// neighbour behind it is out of reach, and a click behind it does nothing until it closes.
TEST_F(FocusMenu, AnOpenModalPanelHoldsTheFocusUntilItCloses) {
  auto* dialog = add<Panel>({100, 30, 100, 60}, "Dialog");
  dialog->modal = true;
  auto* yes = dialog->add<Button>("Yes", "Yes");
  yes->set_rect({10, 10, 30, 16});
  auto* no = dialog->add<Button>("No", "No");
  no->set_rect({60, 10, 30, 16});
  int b_presses = 0;
  b->pressed.connect(b, [&] { ++b_presses; });
  yes->grab_focus();
  for (Key k : {Key::Down, Key::Up, Key::Left}) {
    tap_key(k);
    EXPECT_TRUE(yes->has_focus()) << key_name(k);
  }
  tap_key(Key::Right);
  EXPECT_TRUE(no->has_focus());
  tap_key(Key::Right);  // L and R lie that way behind the dialog
  EXPECT_TRUE(no->has_focus());
  no->set_focus_neighbour(Side::Bottom, w);
  tap_key(Key::Down);
  EXPECT_TRUE(no->has_focus());
  mouse_button({70, 18}, true);  // B, behind the dialog's back
  mouse_button({70, 18}, false);
  EXPECT_EQ(b_presses, 0);
  EXPECT_TRUE(no->has_focus());

  dialog->hide();
  a->grab_focus();
  tap_key(Key::Right);
  EXPECT_TRUE(b->has_focus());
  mouse_button({70, 18}, true);
  mouse_button({70, 18}, false);
  EXPECT_EQ(b_presses, 1);
}

// The press a control uses is the control's: the game behind the menu never sees it.
TEST_F(FocusMenu, APressAControlUsesNeverReachesTheActions) {
  InputMap& map = tree.input();
  b->grab_focus();
  key(Key::Enter, true);
  EXPECT_FALSE(map.is_action_pressed("use_1"));
  EXPECT_FALSE(map.is_action_just_pressed_physics("use_1"));
  frame();
  key(Key::Enter, false);
  b->release_focus();
  key(Key::Enter, true);
  EXPECT_TRUE(map.is_action_just_pressed_physics("use_1"));
  key(Key::Enter, false);
  // Keys the focused button has no use for reach the game as ever.
  b->grab_focus();
  key(Key::W, true);
  EXPECT_TRUE(map.is_action_pressed("up_2"));
}

}  // namespace
}  // namespace eng::ui::test
