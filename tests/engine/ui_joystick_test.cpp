// The on-screen stick: dead and clamp zones, the strengths it gives its four actions, which
// touch holds it, and letting go from code.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/virtual_joystick.h"
#include "ui_fixture.h"

namespace eng::ui::test {
namespace {

class JoystickTest : public UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    stick = add<VirtualJoystick>({0, 100, 80, 80}, "Joystick");
    stick->deadzone = 10;
    stick->clampzone = 40;
    stick->action_left = "left_1";
    stick->action_right = "right_1";
    stick->action_up = "up_1";
    stick->action_down = "down_1";
    stick->_ready();  // rest position from the size set after start-up
  }
  double s(const char* action) const { return tree.input().get_action_strength(action); }
  const Vec2 centre{40, 140};
  VirtualJoystick* stick = nullptr;
};

TEST_F(JoystickTest, DeadZoneClampZoneAndStrengthsOnTheActions) {
  struct Case {
    Vec2 offset;  // of the finger from the base centre
    double left, right, up, down;
  };
  const Case cases[] = {
      {{5, 0}, 0, 0, 0, 0},  // inside the dead zone
      {{0, -9.9}, 0, 0, 0, 0},
      {{25, 0}, 0, 0.5, 0, 0},   // half way from dead zone to clamp
      {{100, 0}, 0, 1, 0, 0},    // past the clamp: full
      {{-25, 0}, 0.5, 0, 0, 0},  // the other way lets go of right
      {{0, 25}, 0, 0, 0, 0.5},
      {{30, 40}, 0, 0.6, 0, 0.8},  // clamped to (24, 32); 3/4 of it is past the dead zone
      {{-16, -12}, 0.8 * 10 / 30, 0, 0.6 * 10 / 30, 0},
      {{2, 2}, 0, 0, 0, 0},  // back in the dead zone: everything let go
  };
  touch(0, centre, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset.x << "," << c.offset.y);
    drag(0, centre + c.offset);
    EXPECT_NEAR(s("left_1"), c.left, 1e-9);
    EXPECT_NEAR(s("right_1"), c.right, 1e-9);
    EXPECT_NEAR(s("up_1"), c.up, 1e-9);
    EXPECT_NEAR(s("down_1"), c.down, 1e-9);
    EXPECT_LE((stick->tip_position() - stick->base_position()).length(), 40 + 1e-9);
    EXPECT_EQ(stick->is_pressed(), c.left + c.right + c.up + c.down > 0);
  }
}

TEST_F(JoystickTest, LiftingTheFingerLetsGoAndOnlyThatFingerCounts) {
  touch(4, centre, true);
  drag(4, centre + Vec2{40, 0});
  touch(5, centre + Vec2{-30, 0}, true);  // a second finger on the stick
  drag(5, centre + Vec2{-40, 0});
  touch(5, centre + Vec2{-40, 0}, false);
  EXPECT_DOUBLE_EQ(s("right_1"), 1.0);
  EXPECT_DOUBLE_EQ(s("left_1"), 0.0);
  touch(4, centre + Vec2{40, 0}, false);
  EXPECT_DOUBLE_EQ(s("right_1"), 0.0);
  EXPECT_FALSE(stick->is_held());
  EXPECT_EQ(stick->tip_position(), (Vec2{40, 40}));
}

TEST_F(JoystickTest, FixedBaseNeedsATouchOnItDynamicBaseJumpsToTheTouch) {
  touch(0, {2, 102}, true);  // a corner of the control, outside the base
  drag(0, {40, 102});
  EXPECT_FALSE(stick->is_held());
  touch(0, {40, 102}, false);

  stick->mode = VirtualJoystick::Mode::Dynamic;
  touch(0, {2, 102}, true);
  EXPECT_EQ(stick->base_position(), (Vec2{2, 2}));
  drag(0, {27, 102});
  EXPECT_DOUBLE_EQ(s("right_1"), 0.5);
  touch(0, {27, 102}, false);
  EXPECT_EQ(stick->base_position(), (Vec2{40, 40})) << "back at rest";

  touch(0, {200, 20}, true);  // off the control altogether
  EXPECT_FALSE(stick->is_held());
}

TEST_F(JoystickTest, FollowingBaseIsDraggedAlongPastTheClamp) {
  stick->mode = VirtualJoystick::Mode::Following;
  touch(0, centre, true);
  drag(0, centre + Vec2{60, 0});
  EXPECT_EQ(stick->base_position(), (Vec2{60, 40}));
  drag(0, centre + Vec2{-5, 0});  // 25 px left of the moved base
  EXPECT_DOUBLE_EQ(s("left_1"), 0.5);
}

TEST_F(JoystickTest, MouseDrivesItLikeAFinger) {
  mouse_button(centre, true);
  mouse_move(centre + Vec2{0, -40});
  EXPECT_DOUBLE_EQ(s("up_1"), 1.0);
  mouse_button(centre + Vec2{0, -40}, false);
  EXPECT_DOUBLE_EQ(s("up_1"), 0.0);
}

TEST_F(JoystickTest, ResetLetsGoOfEverythingAndForgetsTheFinger) {
  touch(0, centre, true);
  drag(0, centre + Vec2{-40, 0});
  key(Key::Up, true);  // a key holds up_1 at the same time
  ASSERT_DOUBLE_EQ(s("left_1"), 1.0);
  stick->reset();
  EXPECT_DOUBLE_EQ(s("left_1"), 0.0);
  EXPECT_TRUE(tree.input().is_action_pressed("up_1")) << "the key still holds its action";
  EXPECT_FALSE(stick->is_held());
  EXPECT_FALSE(stick->is_pressed());
  EXPECT_EQ(stick->output(), (Vec2{}));
  EXPECT_EQ(stick->tip_position(), stick->base_position());
  drag(0, centre + Vec2{-40, 0});  // the old finger moves on: it no longer steers
  EXPECT_DOUBLE_EQ(s("left_1"), 0.0);
  key(Key::Up, false);
}

}  // namespace
}  // namespace eng::ui::test
