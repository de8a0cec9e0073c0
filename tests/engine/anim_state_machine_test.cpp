#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/state_machine.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vec2 kDown{0, 1}, kLeft{-1, 0}, kRight{1, 0}, kUp{0, -1};

// A racer's machine: Idle and Roll blend over four facings; each roll direction's animation
// calls its own method at its start; Use ends with a call.
class StateMachineTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* dir : {"down", "left", "right", "up"}) {
      Animation& idle = lib.add(std::string("idle_") + dir);
      idle.loop = true;
      Animation& roll = lib.add(std::string("roll_") + dir);
      roll.length = 0.4;
      roll.loop = true;
      roll.add_method_key(0.0, std::string("play_slipstream_") + dir);
    }
    lib.add("use").add_method_key(1.0, "use_animation_finished");
    lib.add("sit").loop = true;

    for (const char* state : {"Idle", "Roll"}) {
      sm.add_blend_space(state);
      const std::string prefix = state == std::string("Idle") ? "idle_" : "roll_";
      sm.add_blend_point(state, kDown, prefix + "down");
      sm.add_blend_point(state, kLeft, prefix + "left");
      sm.add_blend_point(state, kRight, prefix + "right");
      sm.add_blend_point(state, kUp, prefix + "up");
    }
    sm.add_state("Use", "use");
    sm.add_state("Sit", "sit");
    sm.active = true;
  }

  std::vector<std::string> step(int n = 1) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
      sm.advance(1.0 / 60, out);
    return out;
  }

  AnimationLibrary lib;
  AnimationStateMachine sm{&lib};
};

TEST_F(StateMachineTest, NearestBlendPointByAngleWhateverTheLength) {
  struct Case {
    Vec2 v;
    const char* anim;
  };
  for (const Case& c : {Case{{0, 0.01}, "roll_down"}, Case{{0, 500}, "roll_down"},
                        Case{{-3, 0.5}, "roll_left"}, Case{{0.2, -0.1}, "roll_right"},
                        Case{{0.1, -0.2}, "roll_up"}, Case{{-40, -41}, "roll_up"}}) {
    sm.set_blend_position("Roll", c.v);
    sm.travel("Roll");
    EXPECT_EQ(sm.current_animation(), c.anim) << c.v.x << "," << c.v.y;
  }
}

TEST(StateMachine, BlendPointsOfDifferentLengthsCompareByDirectionOnly) {
  // (0.8, 0.6) is nearer (0, 1) as a point but nearer (5, 0) by angle: the angle decides.
  AnimationLibrary lib;
  lib.add("a");
  lib.add("b");
  AnimationStateMachine sm{&lib};
  sm.add_blend_space("Walk");
  sm.add_blend_point("Walk", {0, 1}, "a");
  sm.add_blend_point("Walk", {5, 0}, "b");
  ASSERT_TRUE(sm.set_parameter("parameters/Walk/blend_position", {0.8, 0.6}));
  EXPECT_EQ(sm.blend_choice("Walk"), 1);
  sm.set_parameter("parameters/Walk/blend_position", {0.6, 0.8});
  EXPECT_EQ(sm.blend_choice("Walk"), 0);
}

TEST_F(StateMachineTest, ZeroVectorKeepsTheLastChoiceAndTiesKeepTheCurrentOne) {
  EXPECT_EQ(sm.blend_choice("Idle"), 0);  // before any direction: the first point
  sm.set_blend_position("Idle", {-2, 0});
  EXPECT_EQ(sm.blend_choice("Idle"), 1);
  sm.set_blend_position("Idle", {0, 0});
  EXPECT_EQ(sm.blend_choice("Idle"), 1);
  EXPECT_EQ(*sm.blend_position("Idle"), Vec2(0, 0));

  // A keyboard diagonal lies exactly between two points: the one showing stays.
  const Vec2 down_right = Vec2{1, 1}.normalized();
  sm.set_blend_position("Idle", kRight);
  sm.set_blend_position("Idle", down_right);
  EXPECT_EQ(sm.blend_choice("Idle"), 2);
  sm.set_blend_position("Idle", kDown);
  sm.set_blend_position("Idle", down_right);
  EXPECT_EQ(sm.blend_choice("Idle"), 0);
  // Not among the tied: the first added of them wins.
  sm.set_blend_position("Idle", kUp);
  sm.set_blend_position("Idle", down_right);
  EXPECT_EQ(sm.blend_choice("Idle"), 0);
}

TEST_F(StateMachineTest, TravelToTheCurrentStateNeverRestartsIt) {
  sm.set_blend_position("Roll", kRight);
  ASSERT_TRUE(sm.travel("Roll"));
  EXPECT_THAT(step(), ElementsAre("play_slipstream_right"));
  step(10);
  const double pos = sm.playback().position();
  for (int i = 0; i < 5; ++i) {
    sm.travel("Roll");
    sm.set_blend_position("Roll", {3, 0.2});  // same facing, other length
  }
  EXPECT_DOUBLE_EQ(sm.playback().position(), pos);
  EXPECT_THAT(step(), IsEmpty());
  // Another state does start from its beginning; an unknown one changes nothing.
  EXPECT_TRUE(sm.travel("Idle"));
  EXPECT_EQ(sm.playback().position(), 0.0);
  EXPECT_FALSE(sm.travel("Fly"));
  EXPECT_EQ(sm.current_state(), "Idle");
}

TEST_F(StateMachineTest, BlendSwitchStartsTheNewDirectionAndFiresItsKeys) {
  sm.set_blend_position("Roll", kDown);
  sm.travel("Roll");
  EXPECT_THAT(step(12), ElementsAre("play_slipstream_down"));
  sm.set_blend_position("Roll", {-0.3, 0.1});
  EXPECT_EQ(sm.current_animation(), "roll_left");
  EXPECT_EQ(sm.playback().position(), 0.0);
  EXPECT_THAT(step(), ElementsAre("play_slipstream_left"));
  // And on every loop of the direction showing.
  EXPECT_THAT(step(24), ElementsAre("play_slipstream_left"));
  // A state not showing only remembers its choice.
  sm.set_blend_position("Idle", kUp);
  EXPECT_EQ(sm.current_animation(), "roll_left");
  sm.travel("Idle");
  EXPECT_EQ(sm.current_animation(), "idle_up");
}

TEST_F(StateMachineTest, NonLoopingStateCallsItsEndOnce) {
  sm.travel("Use");
  EXPECT_THAT(step(90), ElementsAre("use_animation_finished"));
  sm.travel("Use");  // still the current state: no replay
  EXPECT_THAT(step(90), IsEmpty());
  sm.travel("Idle");
  sm.travel("Use");
  EXPECT_THAT(step(60), ElementsAre("use_animation_finished"));
}

TEST_F(StateMachineTest, InactiveMachineStandsStill) {
  sm.active = false;
  sm.travel("Roll");
  EXPECT_THAT(step(60), IsEmpty());
  EXPECT_EQ(sm.playback().position(), 0.0);
  sm.active = true;
  EXPECT_THAT(step(), ElementsAre("play_slipstream_down"));
}

TEST_F(StateMachineTest, ParameterNames) {
  EXPECT_TRUE(sm.set_parameter("parameters/Idle/blend_position", kLeft));
  EXPECT_EQ(*sm.get_parameter("parameters/Idle/blend_position"), kLeft);
  EXPECT_FALSE(sm.set_parameter("parameters/Sit/blend_position", kLeft));  // not a blend space
  EXPECT_FALSE(sm.set_parameter("parameters/Nope/blend_position", kLeft));
  EXPECT_FALSE(sm.set_parameter("parameters//blend_position", kLeft));
  EXPECT_FALSE(sm.set_parameter("Idle/blend_position", kLeft));
  EXPECT_FALSE(sm.get_parameter("parameters/Idle/speed").has_value());
}

TEST(StateMachine, MissingAnimationPlaysNothing) {
  AnimationLibrary lib;
  AnimationStateMachine sm{&lib};
  sm.active = true;
  sm.add_state("Ghost", "float");
  EXPECT_TRUE(sm.travel("Ghost"));
  std::vector<std::string> out;
  sm.advance(1.0, out);
  EXPECT_FALSE(sm.playback().is_playing());
  EXPECT_THAT(out, IsEmpty());
}

}  // namespace
}  // namespace eng
