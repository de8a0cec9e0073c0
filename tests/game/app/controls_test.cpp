/*
 * Checks the default key, mouse and joypad bindings by feeding events to an input map and reading
 * back which actions they press. The fixture loads the defaults into a shared `map` that a test
 * may feed or remap, while `pressed_by` uses a map of its own for each event. Later tests swap
 * player two's keys between keyboard layouts and back, which only means something after the
 * defaults are loaded. The last test needs no map and checks how a language code chooses the
 * layout.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input_map.h"
#include "game/app/controls.h"

namespace game {
namespace {

using eng::InputEvent;
using eng::InputMap;
using eng::JoyAxis;
using eng::JoyButton;
using eng::JoyButtonBinding;
using eng::JoypadAxisEvent;
using eng::JoypadButtonEvent;
using eng::Key;
using eng::KeyBinding;
using eng::KeyEvent;
using eng::MouseButton;
using eng::MouseButtonEvent;

KeyEvent key_down(Key k) {
  KeyEvent e;
  e.key = k;
  e.pressed = true;
  return e;
}

// Leaves `pressed` at its default, which has to be false for this to count as a release.
KeyEvent key_up(Key k) {
  KeyEvent e;
  e.key = k;
  return e;
}

// Base names only: the tests append "_1" or "_2" for the player, as in "left_2".
const std::vector<std::string> kPlayerActions = {"up", "down", "left", "right", "use"};

// GoogleTest builds a new fixture for each test, so a remap or a held key in one does not reach
// the next.
class DefaultActionsTest : public ::testing::Test {
 protected:
  void SetUp() override { load_default_actions(map); }

  // Names of the actions a single event presses.
  std::set<std::string> pressed_by(const InputEvent& e) {
    // A separate map keeps one event from adding to another: with a shared one, Enter's `use_1`
    // would still be held when Space is tried.
    InputMap m;
    load_default_actions(m);
    m.feed(e);
    std::set<std::string> names;
    for (const auto& a : m.actions()) {
      if (m.is_action_pressed(a)) names.insert(a);
    }
    return names;
  }

  InputMap map;
};

TEST_F(DefaultActionsTest, EveryActionOfTheGameExistsWithBindings) {
  std::vector<std::string> names = {"mouse_use", "fullscreen", "ui_cancel", "ui_accept",
                                    "ui_up",     "ui_down",    "ui_left",   "ui_right"};
  for (const auto& a : kPlayerActions) {
    names.push_back(a + "_1");
    names.push_back(a + "_2");
  }
  for (const auto& n : names) {
    EXPECT_TRUE(map.has_action(n)) << n;
    EXPECT_FALSE(map.bindings(n).empty()) << n;
  }
  // The list holds 8 shared names and 5 for each of two players, 18 in all. Since each was found
  // above, an equal count means that the map has no action this list leaves out.
  EXPECT_EQ(map.actions().size(), names.size());
}

TEST_F(DefaultActionsTest, EventsPressTheExpectedActions) {
  using S = std::set<std::string>;
  struct Case {
    const char* what;
    InputEvent event;
    S actions;
  };
  // The sets are compared whole, so an extra action fails as surely as a missing one. Pad 0 steers
  // player 1 and pad 1 player 2; the A button of pad 2 still accepts in menus but uses nothing for
  // a racer.
  const Case cases[] = {
      {"arrow", key_down(Key::Left), S{"left_1", "ui_left"}},
      {"W", key_down(Key::W), S{"up_2"}},
      {"Enter", key_down(Key::Enter), S{"use_1", "ui_accept"}},
      {"Space", key_down(Key::Space), S{"use_2", "ui_accept"}},
      {"Escape", key_down(Key::Escape), S{"ui_cancel"}},
      {"F11", key_down(Key::F11), S{"fullscreen"}},
      {"pad 0 A", JoypadButtonEvent{0, JoyButton::A, true}, S{"use_1", "ui_accept"}},
      {"pad 1 A", JoypadButtonEvent{1, JoyButton::A, true}, S{"use_2", "ui_accept"}},
      {"pad 1 Start", JoypadButtonEvent{1, JoyButton::Start, true}, S{"ui_cancel"}},
      {"pad 0 d-pad", JoypadButtonEvent{0, JoyButton::DpadDown, true}, S{"down_1", "ui_down"}},
      {"pad 1 stick", JoypadAxisEvent{1, JoyAxis::LeftX, 0.9}, S{"right_2", "ui_right"}},
      // Small deflections steer the racer but do not move a menu cursor.
      {"pad 0 stick, a little", JoypadAxisEvent{0, JoyAxis::LeftY, -0.4}, S{"up_1"}},
      {"pad 2 A", JoypadButtonEvent{2, JoyButton::A, true}, S{"ui_accept"}},
      {"mouse", MouseButtonEvent{MouseButton::Left, true, {}, false}, S{"mouse_use"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pressed_by(c.event), c.actions) << c.what;
}

// A racer asks for full speed from any push of its stick, in the direction it points; only a
// resting stick's noise does nothing.
TEST_F(DefaultActionsTest, AnyStickPushSteersInItsOwnDirection) {
  struct Case {
    const char* what;
    double x, y;
    double degrees;  // the direction the racer is sent, -1 for none
  };
  // Angles grow clockwise on screen because y points down: right is 0, down 90 and up 270. For the
  // 22 degree push, atan2(0.19, 0.46) is about 22.44, within the tolerance of 22.4.
  const Case cases[] = {
      {"a quarter push right", 0.25, 0.0, 0.0},    {"a light push up", 0.0, -0.15, 270.0},
      {"a small diagonal push", 0.12, 0.12, 45.0}, {"a 22 degree push", 0.46, 0.19, 22.4},
      {"a resting stick", 0.05, -0.05, -1.0},
  };
  // `map` keeps its stick state between cases, so each case feeds both axes, zeros included.
  // Otherwise the 0.25 of the first push would bend the second one sideways.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int player : {1, 2}) {
      const int slot = player - 1;
      map.feed(JoypadAxisEvent{slot, JoyAxis::LeftX, c.x});
      map.feed(JoypadAxisEvent{slot, JoyAxis::LeftY, c.y});
      const std::string n = std::to_string(player);
      const eng::Vec2 v = map.get_vector("left_" + n, "right_" + n, "up_" + n, "down_" + n);
      if (c.degrees < 0) {
        EXPECT_EQ(v.length(), 0.0) << "player " << player;
        continue;
      }
      ASSERT_GT(v.length(), 0.0) << "player " << player;
      double angle = std::atan2(v.y, v.x) * 180.0 / 3.14159265358979;
      // `atan2` gives -180 to 180, so a push straight up comes out as -90 and becomes 270.
      if (angle < 0) angle += 360.0;
      EXPECT_NEAR(angle, c.degrees, 0.5) << "player " << player;
    }
  }
}

TEST_F(DefaultActionsTest, PlayersShareNoKey) {
  std::set<Key> keys_1;
  for (const auto& a : kPlayerActions) {
    for (const auto& b : map.bindings(a + "_1")) {
      // `get_if` gives null for joypad bindings, which are left out here: only keys are compared.
      if (const auto* k = std::get_if<KeyBinding>(&b)) keys_1.insert(k->key);
    }
  }
  for (const auto& a : kPlayerActions) {
    for (const auto& b : map.bindings(a + "_2")) {
      if (const auto* k = std::get_if<KeyBinding>(&b)) {
        EXPECT_EQ(keys_1.count(k->key), 0u) << a << "_2 shares " << eng::key_name(k->key);
      }
    }
  }
}

TEST_F(DefaultActionsTest, AzertyMovesPlayerTwoUpAndLeftAndBack) {
  // Taken before the first remap, so the count after two remaps shows that keys were replaced and
  // not added.
  const auto bindings_before = map.bindings("up_2").size();
  const Player2Keys fr = remap_player2_keys(map, KeyboardLayout::Azerty);
  EXPECT_EQ(fr.up, Key::Z);
  EXPECT_EQ(fr.left, Key::Q);
  EXPECT_TRUE(map.has_binding("up_2", KeyBinding{Key::Z}));
  EXPECT_FALSE(map.has_binding("up_2", KeyBinding{Key::W}));
  EXPECT_TRUE(map.has_binding("left_2", KeyBinding{Key::Q}));
  EXPECT_FALSE(map.has_binding("left_2", KeyBinding{Key::A}));
  // The joypad keeps steering.
  EXPECT_TRUE(map.has_binding("up_2", JoyButtonBinding{JoyButton::DpadUp, 1}));

  // Applying it again holds no key twice.
  remap_player2_keys(map, KeyboardLayout::Azerty);
  EXPECT_EQ(map.bindings("up_2").size(), bindings_before);

  map.feed(key_down(Key::W));
  EXPECT_FALSE(map.is_action_pressed("up_2"));
  map.feed(key_down(Key::Z));
  EXPECT_TRUE(map.is_action_pressed("up_2"));
  // Z is let go so that no key is held when the next remap takes it away.
  map.feed(key_up(Key::Z));

  const Player2Keys en = remap_player2_keys(map, KeyboardLayout::Qwerty);
  EXPECT_EQ(en.up, Key::W);
  EXPECT_EQ(en.left, Key::A);
  EXPECT_TRUE(map.has_binding("up_2", KeyBinding{Key::W}));
  EXPECT_FALSE(map.has_binding("up_2", KeyBinding{Key::Z}));
  EXPECT_TRUE(map.has_binding("left_2", KeyBinding{Key::A}));
  EXPECT_FALSE(map.has_binding("left_2", KeyBinding{Key::Q}));
  // Down and right are the same on both layouts.
  EXPECT_TRUE(map.has_binding("down_2", KeyBinding{Key::S}));
  EXPECT_TRUE(map.has_binding("right_2", KeyBinding{Key::D}));
}

// Once W is unbound, its release no longer matches `up_2`. The remap itself therefore has to end
// the press, or the racer would keep driving up.
TEST_F(DefaultActionsTest, RemapWhileAKeyIsHeldDoesNotLeaveItStuck) {
  map.feed(key_down(Key::W));
  ASSERT_TRUE(map.is_action_pressed("up_2"));
  remap_player2_keys(map, KeyboardLayout::Azerty);
  EXPECT_FALSE(map.is_action_pressed("up_2"));
}

TEST(KeyboardLayout, FromLanguage) {
  struct Case {
    const char* code;
    KeyboardLayout layout;
  };
  // The language part decides, whether "_" or "-" follows it. "fry" starts with "fr" but is
  // another language, so comparing two letters would not be enough.
  const Case cases[] = {
      {"fr", KeyboardLayout::Azerty},    {"fr_BE.UTF-8", KeyboardLayout::Azerty},
      {"fr-CA", KeyboardLayout::Azerty}, {"en", KeyboardLayout::Qwerty},
      {"de_DE", KeyboardLayout::Qwerty}, {"", KeyboardLayout::Qwerty},
      {"fry", KeyboardLayout::Qwerty},
  };
  for (const auto& c : cases)
    EXPECT_EQ(layout_for_language(c.code), c.layout) << c.code;
}

}  // namespace
}  // namespace game
