#include "engine/input/input_map.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "test_controls.h"

namespace eng {
namespace {

KeyEvent key_down(Key k, uint8_t mods = kModNone) {
  KeyEvent e;
  e.key = k;
  e.pressed = true;
  e.mods = mods;
  return e;
}

KeyEvent key_up(Key k, uint8_t mods = kModNone) {
  KeyEvent e;
  e.key = k;
  e.mods = mods;
  return e;
}

KeyEvent key_repeat(Key k) {
  KeyEvent e = key_down(k);
  e.repeat = true;
  return e;
}

JoypadAxisEvent axis_event(int slot, JoyAxis axis, double value) {
  return {slot, axis, value};
}

class InputMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    map.add_action("jump", 0.5);
    map.add_binding("jump", KeyBinding{Key::Space});
    map.add_binding("jump", JoyButtonBinding{JoyButton::A, 0});
    map.add_action("right", 0.25);
    map.add_binding("right", KeyBinding{Key::Right});
    map.add_binding("right", JoyAxisBinding{JoyAxis::LeftX, 1, 0});
    map.add_action("left", 0.25);
    map.add_binding("left", KeyBinding{Key::Left});
    map.add_binding("left", JoyAxisBinding{JoyAxis::LeftX, -1, 0});
  }
  InputMap map;
};

// One frame as the main loop runs it: events are polled, then `steps` physics steps run, then
// the frame ends. Records what each physics step saw.
struct Frame {
  std::vector<InputEvent> events;
  int steps = 1;
};

struct StepSeen {
  bool just_pressed;
  bool just_released;
  bool pressed;
  bool operator==(const StepSeen&) const = default;
  friend void PrintTo(const StepSeen& s, std::ostream* os) {
    *os << "{just_pressed " << s.just_pressed << ", just_released " << s.just_released
        << ", pressed " << s.pressed << "}";
  }
};

std::vector<StepSeen> run_frames(InputMap& map, const std::vector<Frame>& frames) {
  std::vector<StepSeen> seen;
  for (const auto& f : frames) {
    for (const auto& e : f.events)
      map.feed(e);
    for (int s = 0; s < f.steps; ++s) {
      seen.push_back({map.is_action_just_pressed_physics("jump"),
                      map.is_action_just_released_physics("jump"), map.is_action_pressed("jump")});
      map.end_physics_step();
    }
    map.end_frame();
  }
  return seen;
}

TEST_F(InputMapTest, PhysicsLatchSeesEachPressInExactlyOneStep) {
  const InputEvent down = key_down(Key::Space);
  const InputEvent up = key_up(Key::Space);
  struct Case {
    const char* name;
    std::vector<Frame> frames;
    std::vector<StepSeen> expected;
  };
  const std::vector<Case> cases = {
      {"tap in a frame without a step, seen by the next frame's first step",
       {{{down, up}, 0}, {{}, 2}},
       {{true, true, false}, {false, false, false}}},
      {"tap in a frame with one step",
       {{{down, up}, 1}, {{}, 1}},
       {{true, true, false}, {false, false, false}}},
      {"tap in a frame with three steps",
       {{{down, up}, 3}},
       {{true, true, false}, {false, false, false}, {false, false, false}}},
      {"hold over three frames",
       {{{down}, 1}, {{}, 1}, {{}, 1}, {{up}, 1}, {{}, 1}},
       {{true, false, true},
        {false, false, true},
        {false, false, true},
        {false, true, false},
        {false, false, false}}},
      {"press, release, press inside one frame counts once and stays held",
       {{{down, up, down}, 2}},
       {{true, true, true}, {false, false, true}}},
  };
  for (const auto& c : cases) {
    InputMap m;
    m.add_action("jump");
    m.add_binding("jump", KeyBinding{Key::Space});
    EXPECT_EQ(run_frames(m, c.frames), c.expected) << c.name;
  }
}

TEST_F(InputMapTest, KeyRepeatsNeverChangeAnAction) {
  // A repeat whose press went to another window must not press the action.
  map.feed(key_repeat(Key::Space));
  EXPECT_FALSE(map.is_action_pressed("jump"));
  EXPECT_FALSE(map.is_action_just_pressed_physics("jump"));
  map.feed(key_down(Key::Space));
  map.end_physics_step();
  map.end_frame();
  map.feed(key_repeat(Key::Space));
  EXPECT_FALSE(map.is_action_just_pressed_physics("jump"));
  EXPECT_FALSE(map.is_action_just_pressed("jump"));
}

TEST_F(InputMapTest, FramePressIsSeenOnceAndIndependentOfPhysicsSteps) {
  map.feed(key_down(Key::Space));
  map.end_physics_step();
  map.end_physics_step();
  // Physics steps do not consume the menu's press.
  EXPECT_TRUE(map.is_action_just_pressed("jump"));
  EXPECT_TRUE(map.is_action_just_pressed("jump"));
  map.end_frame();
  EXPECT_FALSE(map.is_action_just_pressed("jump"));
  EXPECT_TRUE(map.is_action_pressed("jump"));

  map.feed(key_up(Key::Space));
  EXPECT_TRUE(map.is_action_just_released("jump"));
  map.end_frame();

  // A tap inside one frame: seen as a press in that frame, and not held afterwards.
  map.feed(key_down(Key::Space));
  map.feed(key_up(Key::Space));
  EXPECT_TRUE(map.is_action_just_pressed("jump"));
  EXPECT_FALSE(map.is_action_pressed("jump"));
  map.end_frame();
  EXPECT_FALSE(map.is_action_just_pressed("jump"));
}

TEST_F(InputMapTest, AxisStrengthAboveDeadZoneElseZero) {
  struct Case {
    double value;
    double right;
    double left;
  };
  // Dead zone 0.25: the value itself above it, 0 at or below it.
  const Case cases[] = {
      {0.0, 0.0, 0.0},  {0.1, 0.0, 0.0}, {0.25, 0.0, 0.0},
      {0.3, 0.3, 0.0},  {1.0, 1.0, 0.0}, {-0.8, 0.0, 0.8},
      {-0.2, 0.0, 0.0}, {1.7, 1.0, 0.0}, {std::nan(""), 0.0, 0.0},
  };
  for (const auto& c : cases) {
    map.feed(axis_event(0, JoyAxis::LeftX, c.value));
    EXPECT_DOUBLE_EQ(map.get_action_strength("right"), c.right) << c.value;
    EXPECT_DOUBLE_EQ(map.get_action_strength("left"), c.left) << c.value;
    EXPECT_EQ(map.is_action_pressed("right"), c.right > 0.0) << c.value;
  }
}

TEST_F(InputMapTest, DeadZoneIsPerAction) {
  map.set_deadzone("left", 0.9);
  map.feed(axis_event(0, JoyAxis::LeftX, -0.5));
  EXPECT_FALSE(map.is_action_pressed("left"));
  map.set_deadzone("left", 0.1);
  map.feed(axis_event(0, JoyAxis::LeftX, -0.5));
  EXPECT_DOUBLE_EQ(map.get_action_strength("left"), 0.5);
}

// A radial dead zone weighs the whole stick; per axis each half must pass it alone.
TEST_F(InputMapTest, RadialDeadZoneKeepsSmallAndSlantingPushes) {
  for (const std::string a : {"steer_x", "steer_y", "menu_x", "menu_y"}) {
    const bool steer = a[0] == 's';
    map.add_action(a, steer ? 0.1 : 0.5, steer ? DeadZoneShape::Radial : DeadZoneShape::PerAxis);
    map.add_binding(a, JoyAxisBinding{a.back() == 'x' ? JoyAxis::LeftX : JoyAxis::LeftY, 1, 0});
  }
  struct Case {
    double x, y;
    double steer_x, steer_y, menu_x, menu_y;
  };
  const Case cases[] = {
      {0.25, 0.0, 0.25, 0.0, 0.0, 0.0},    // a quarter push steers
      {0.46, 0.19, 0.46, 0.19, 0.0, 0.0},  // 22 degrees keeps its slant
      {0.08, 0.08, 0.08, 0.08, 0.0, 0.0},  // a small diagonal push is past the zone
      {0.05, 0.05, 0.0, 0.0, 0.0, 0.0},    // a resting stick's noise does nothing
      {0.9, 0.03, 0.9, 0.03, 0.9, 0.0},    // a menu is not pulled down by the noise
      {0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stick " << c.x << ", " << c.y);
    map.feed(axis_event(0, JoyAxis::LeftX, c.x));
    map.feed(axis_event(0, JoyAxis::LeftY, c.y));
    EXPECT_DOUBLE_EQ(map.get_action_strength("steer_x"), c.steer_x);
    EXPECT_DOUBLE_EQ(map.get_action_strength("steer_y"), c.steer_y);
    EXPECT_DOUBLE_EQ(map.get_action_strength("menu_x"), c.menu_x);
    EXPECT_DOUBLE_EQ(map.get_action_strength("menu_y"), c.menu_y);
  }
  // The other pad's stick is a stick of its own.
  map.feed(axis_event(1, JoyAxis::LeftY, 0.9));
  map.feed(axis_event(0, JoyAxis::LeftX, 0.06));
  EXPECT_DOUBLE_EQ(map.get_action_strength("steer_x"), 0.0);
}

// A press that a menu took back counts nowhere: no press, no latch, no release later, and the
// key counts again only after it was let go and pressed anew.
TEST_F(InputMapTest, ConsumedPressIsUndoneUntilTheKeyIsPressedAnew) {
  const InputEvent down = key_down(Key::Space);
  map.feed(down);
  map.consume(down);
  EXPECT_FALSE(map.is_action_pressed("jump"));
  EXPECT_FALSE(map.is_action_just_pressed_physics("jump"));
  EXPECT_FALSE(map.is_action_just_pressed("jump"));
  map.feed(key_repeat(Key::Space));
  map.feed(JoypadButtonEvent{0, JoyButton::B, true});  // unrelated input
  EXPECT_FALSE(map.is_action_pressed("jump"));
  map.end_physics_step();
  map.feed(key_up(Key::Space));
  EXPECT_FALSE(map.is_action_just_released_physics("jump"));
  map.feed(down);
  EXPECT_TRUE(map.is_action_just_pressed_physics("jump"));

  // Held by another binding at the same time: the action stays held, with no release edge.
  map.feed(key_up(Key::Space));
  map.feed(JoypadButtonEvent{0, JoyButton::A, true});
  map.end_physics_step();
  map.feed(down);
  map.consume(down);
  EXPECT_TRUE(map.is_action_pressed("jump"));
  EXPECT_FALSE(map.is_action_just_released_physics("jump"));

  // A consumed stick push waits until the stick is back inside the dead zone.
  const InputEvent push = axis_event(0, JoyAxis::LeftX, 0.8);
  map.feed(push);
  map.consume(push);
  map.feed(axis_event(0, JoyAxis::LeftX, 1.0));
  EXPECT_FALSE(map.is_action_pressed("right"));
  map.feed(axis_event(0, JoyAxis::LeftX, 0.1));
  map.feed(axis_event(0, JoyAxis::LeftX, 0.9));
  EXPECT_DOUBLE_EQ(map.get_action_strength("right"), 0.9);
}

TEST_F(InputMapTest, JoypadBindingsListenToTheirSlotOnly) {
  map.feed(axis_event(1, JoyAxis::LeftX, 1.0));
  map.feed(JoypadButtonEvent{1, JoyButton::A, true});
  EXPECT_FALSE(map.is_action_pressed("right"));
  EXPECT_FALSE(map.is_action_pressed("jump"));
  map.feed(JoypadButtonEvent{0, JoyButton::A, true});
  EXPECT_TRUE(map.is_action_pressed("jump"));

  map.add_action("any");
  map.add_binding("any", JoyButtonBinding{JoyButton::Start, kAnySlot});
  map.feed(JoypadButtonEvent{3, JoyButton::Start, true});
  EXPECT_TRUE(map.is_action_pressed("any"));
}

TEST_F(InputMapTest, ActionHeldWhileAnyBindingHoldsItWithTheLargestStrength) {
  map.feed(axis_event(0, JoyAxis::LeftX, 0.5));
  map.feed(key_down(Key::Right));
  EXPECT_DOUBLE_EQ(map.get_action_strength("right"), 1.0);
  map.end_physics_step();
  map.feed(key_up(Key::Right));
  EXPECT_TRUE(map.is_action_pressed("right"));
  EXPECT_DOUBLE_EQ(map.get_action_strength("right"), 0.5);
  // Still held by the stick: letting go of the key is not a release.
  EXPECT_FALSE(map.is_action_just_released_physics("right"));
  map.feed(axis_event(0, JoyAxis::LeftX, 0.0));
  EXPECT_TRUE(map.is_action_just_released_physics("right"));
}

TEST_F(InputMapTest, PressFromCodeWithStrength) {
  map.action_press("right", 0.4);
  EXPECT_TRUE(map.is_action_pressed("right"));
  EXPECT_DOUBLE_EQ(map.get_action_strength("right"), 0.4);
  EXPECT_TRUE(map.is_action_just_pressed_physics("right"));
  map.end_physics_step();

  // Moving the stick changes the strength without a new press.
  map.action_press("right", 0.9);
  EXPECT_DOUBLE_EQ(map.get_action_strength("right"), 0.9);
  EXPECT_FALSE(map.is_action_just_pressed_physics("right"));

  // A key held at the same time survives the code's release.
  map.feed(key_down(Key::Right));
  map.action_release("right");
  EXPECT_TRUE(map.is_action_pressed("right"));
  EXPECT_DOUBLE_EQ(map.get_action_strength("right"), 1.0);
  map.feed(key_up(Key::Right));
  EXPECT_FALSE(map.is_action_pressed("right"));

  map.action_press("left", 2.0);
  EXPECT_DOUBLE_EQ(map.get_action_strength("left"), 1.0);
  map.action_press("left", 0.0);
  EXPECT_FALSE(map.is_action_pressed("left"));
  EXPECT_DOUBLE_EQ(map.get_vector("left", "right", "jump", "jump").x, 0.0);
}

TEST_F(InputMapTest, VectorIsRightMinusLeft) {
  map.action_press("right", 0.75);
  map.action_press("left", 0.25);
  EXPECT_DOUBLE_EQ(map.get_axis("left", "right"), 0.5);
}

TEST_F(InputMapTest, ReleaseAllLetsGoOfEverything) {
  map.feed(key_down(Key::Space));
  map.action_press("right");
  map.end_physics_step();
  map.release_all();
  EXPECT_FALSE(map.is_action_pressed("jump"));
  EXPECT_FALSE(map.is_action_pressed("right"));
  EXPECT_TRUE(map.is_action_just_released_physics("jump"));
  // The key's release arriving later changes nothing.
  map.feed(key_up(Key::Space));
  EXPECT_FALSE(map.is_action_pressed("jump"));
}

TEST_F(InputMapTest, LoadingATableAgainRestoresItsBindingsAndKeepsOtherActions) {
  test::load_test_controls(map);
  map.set_bindings("use_1", {KeyBinding{Key::X}});
  map.add_action("extra");
  test::load_test_controls(map);
  EXPECT_FALSE(map.has_binding("use_1", KeyBinding{Key::X}));
  EXPECT_TRUE(map.has_binding("use_1", KeyBinding{Key::Enter}));
  EXPECT_TRUE(map.has_action("extra"));
}

TEST_F(InputMapTest, ChordsWithAltDoNotPressPlainBindings) {
  test::load_test_controls(map);
  map.feed(key_down(Key::Enter, kModAlt));
  EXPECT_TRUE(map.is_action_pressed("fullscreen"));
  EXPECT_FALSE(map.is_action_pressed("use_1"));
  EXPECT_FALSE(map.is_action_pressed("ui_accept"));
  // Alt let go before Enter: Enter's release still ends the chord.
  map.feed(key_up(Key::LeftAlt));
  map.feed(key_up(Key::Enter));
  EXPECT_FALSE(map.is_action_pressed("fullscreen"));

  // Shift and Ctrl are held by players as use keys; they do not stop steering or using.
  map.feed(key_down(Key::Enter, kModShift | kModCtrl));
  EXPECT_TRUE(map.is_action_pressed("use_1"));
  EXPECT_FALSE(map.is_action_pressed("fullscreen"));
  // A modifier key's own bit does not refuse it.
  map.add_binding("use_2", KeyBinding{Key::LeftAlt});
  map.feed(key_down(Key::LeftAlt, kModAlt));
  EXPECT_TRUE(map.is_action_pressed("use_2"));
}

TEST_F(InputMapTest, RawEventMatching) {
  EXPECT_TRUE(map.event_presses(key_down(Key::Space), "jump"));
  EXPECT_FALSE(map.event_presses(key_up(Key::Space), "jump"));
  EXPECT_TRUE(map.event_matches(key_up(Key::Space), "jump"));
  // Repeats match, for menus that scroll while a key is held, but do not press.
  EXPECT_TRUE(map.event_matches(key_repeat(Key::Space), "jump"));
  EXPECT_FALSE(map.event_presses(key_repeat(Key::Space), "jump"));
  EXPECT_FALSE(map.event_matches(key_down(Key::Enter), "jump"));
  EXPECT_FALSE(map.event_matches(MouseMotionEvent{}, "jump"));

  const auto m = map.match_event(axis_event(0, JoyAxis::LeftX, -0.6), "left");
  ASSERT_TRUE(m.has_value());
  EXPECT_TRUE(m->pressed);
  EXPECT_DOUBLE_EQ(m->strength, 0.6);
  const auto other_way = map.match_event(axis_event(0, JoyAxis::LeftX, 0.6), "left");
  ASSERT_TRUE(other_way.has_value());
  EXPECT_FALSE(other_way->pressed);
  // Matching does not change the map.
  EXPECT_FALSE(map.is_action_pressed("left"));
}

TEST_F(InputMapTest, RebindingKeepsHeldBindingsAndDropsRemovedOnes) {
  map.feed(key_down(Key::Space));
  map.end_physics_step();
  map.set_bindings("jump", {KeyBinding{Key::Space}, KeyBinding{Key::J}, KeyBinding{Key::J}});
  EXPECT_EQ(map.bindings("jump").size(), 2u);
  EXPECT_TRUE(map.is_action_pressed("jump"));
  EXPECT_FALSE(map.is_action_just_pressed_physics("jump"));

  // Taking away the held key must not leave the action stuck.
  map.erase_binding("jump", KeyBinding{Key::Space});
  EXPECT_FALSE(map.is_action_pressed("jump"));
  EXPECT_TRUE(map.is_action_just_released_physics("jump"));
  map.erase_binding("jump", KeyBinding{Key::Space});  // not held: nothing happens
  EXPECT_EQ(map.bindings("jump").size(), 1u);
  map.feed(key_down(Key::J));
  EXPECT_TRUE(map.is_action_pressed("jump"));
}

TEST_F(InputMapTest, UnknownActionDoesNothingAndIsReportedOnce) {
  ::testing::internal::CaptureStderr();
  map.action_press("jmup");
  EXPECT_FALSE(map.is_action_pressed("jmup"));
  EXPECT_DOUBLE_EQ(map.get_action_strength("jmup"), 0.0);
  EXPECT_FALSE(map.event_matches(key_down(Key::Space), "jmup"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("jmup"), std::string::npos);
  EXPECT_EQ(err.find("jmup"), err.rfind("jmup")) << err;
}

TEST(KeyNames, RoundTripEveryKey) {
  for (int i = 1; i < int(Key::Count); ++i) {
    const auto name = key_name(Key(i));
    EXPECT_EQ(key_from_name(name), Key(i)) << name;
  }
  EXPECT_EQ(key_name(Key::F11), "F11");
  EXPECT_EQ(key_from_name("NoSuchKey"), std::nullopt);
  EXPECT_EQ(key_name(Key(9999)), "Unknown");
}

}  // namespace
}  // namespace eng
