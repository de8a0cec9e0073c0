#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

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

// The rule by angles, made for every point: nearest by angle, one within 1e-9 rad of the best
// is as near; the current choice stays while it is as near as the best, else the first of the
// nearest wins.
int chosen_by_angles(const std::vector<Vec2>& points, int current, Vec2 v) {
  int best = -1;
  double best_angle = 0, current_angle = -1;
  for (size_t i = 0; i < points.size(); ++i) {
    const double a = std::abs(std::atan2(points[i].cross(v), points[i].dot(v)));
    if (int(i) == current) current_angle = a;
    if (best < 0 || a < best_angle - 1e-9) {
      best = int(i);
      best_angle = a;
    }
  }
  return current_angle >= 0 && current_angle <= best_angle + 1e-9 ? current : best;
}

// The machine settles most choices without making every angle; it must choose as the angles do,
// above all in near ties: vectors on and just beside the line halfway between two points (by
// less than, about and more than the tie), and points nearly parallel to each other.
TEST(StateMachine, ChoosesAsTheAnglesDoInNearTies) {
  std::vector<Vec2> points;
  for (int k = 0; k < 8; ++k)
    points.push_back(Vec2{std::cos(k * M_PI / 4), std::sin(k * M_PI / 4)} * (1 + k % 3));
  points.push_back(Vec2{std::cos(1e-9), std::sin(1e-9)} * 2.0);  // beside point 0 by the tie
  points.push_back(Vec2{std::cos(3e-9), std::sin(3e-9)});
  AnimationLibrary lib;
  lib.add("a");
  AnimationStateMachine sm{&lib};
  sm.add_blend_space("Walk");
  for (Vec2 p : points)
    sm.add_blend_point("Walk", p, "a");

  std::vector<double> angles;
  for (int k = 0; k < 16; ++k)
    for (double off : {0.0, 1e-12, -1e-12, 5e-10, -5e-10, 1e-9, -1e-9, 1.5e-9, -1.5e-9, 2e-9, -2e-9,
                       4e-9, 1e-7, -1e-7, 1e-3})
      angles.push_back(k * M_PI / 8 + off);
  uint64_t state = 12345;  // and a spread of others, in a fixed order
  for (int i = 0; i < 400; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    angles.push_back(double(state >> 11) / double(1ull << 53) * 2 * M_PI);
  }
  int current = 0;
  for (double a : angles)
    for (double len : {1.0, 1e-6, 3e5}) {
      const Vec2 v = Vec2{std::cos(a), std::sin(a)} * len;
      current = chosen_by_angles(points, current, v);
      sm.set_blend_position("Walk", v);
      ASSERT_EQ(sm.blend_choice("Walk"), current) << "angle " << a << " length " << len;
    }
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
