/*
 * Pins how animations are sampled and timed, with no scene involved. Property tracks are sampled
 * directly, while playbacks are advanced by hand in chosen time steps. `run` gathers the method
 * keys a playback passes, mostly over the looping clip of `roll_anim`, so the tests can compare
 * which keys fired and in what order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PropertyTrack, SamplesEachKindWithItsInterpolation) {
  struct Case {
    const char* what;
    Interpolation interp;
    AnimValue a, b;
    double t;  // keys at 1 and 3
    AnimValue expect;
  };
  // With keys at 1 and 3, time 2.5 is 0.75 of the way, so 0 to 10 gives 7.5. An int blends and
  // then becomes whole: 2.4 gives 0.7 * 3 = 2.1, expected as 2. Bools and pairs of different kinds
  // hold the earlier key even when linear is asked for.
  const Case cases[] = {
      {"double linear", Interpolation::Linear, 0.0, 10.0, 2.5, 7.5},
      {"double step", Interpolation::Step, 0.0, 10.0, 2.5, 0.0},
      {"double on the later key", Interpolation::Step, 0.0, 10.0, 3.0, 10.0},
      {"before the first key", Interpolation::Linear, 4.0, 10.0, 0.0, 4.0},
      {"after the last key", Interpolation::Linear, 4.0, 10.0, 9.0, 10.0},
      {"vec2 linear", Interpolation::Linear, Vec2{0, 0}, Vec2{4, -8}, 1.5, Vec2{1, -2}},
      {"int linear rounds", Interpolation::Linear, 0, 3, 2.4, 2},
      {"int step", Interpolation::Step, 0, 3, 2.9, 0},
      {"bool linear still steps", Interpolation::Linear, false, true, 2.9, false},
      {"colour linear", Interpolation::Linear, Color{0, 0, 0, 1}, Color{1, 0.5f, 0, 1}, 2.0,
       Color{0.5f, 0.25f, 0, 1}},
      {"mixed kinds step", Interpolation::Linear, 1.0, 7, 2.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PropertyTrack track{"p", c.interp, {}};
    track.add_key(3, c.b);
    track.add_key(1, c.a);  // out of order on purpose
    const auto v = track.sample(c.t);
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, c.expect);
  }
  // A track without keys has no value to give and returns an empty optional.
  EXPECT_FALSE(PropertyTrack{}.sample(0).has_value());
}

TEST(PropertyTrack, KeyAtTheSameTimeReplaces) {
  PropertyTrack track{"frame", Interpolation::Step, {}};
  track.add_key(0.5, 3);
  track.add_key(0.5, 4);
  ASSERT_EQ(track.keys.size(), 1u);
  EXPECT_EQ(*track.sample(0.5), AnimValue(4));
}

// Steps an animation by `dt` `steps` times and collects every method key passed.
std::vector<std::string> run(AnimationPlayback& p, double dt, int steps) {
  // `advance` appends to the list it is given, so one vector keeps the keys of all steps in firing
  // order.
  std::vector<std::string> out;
  for (int i = 0; i < steps; ++i)
    p.advance(dt, out);
  return out;
}

// "seam" sits exactly on the loop length, the same instant as the next loop's "start"; the tests
// expect the end key first.
std::shared_ptr<const Animation> roll_anim() {
  auto a = std::make_shared<Animation>();
  a->length = 0.4;
  a->loop = true;
  a->add_method_key(0.0, "start");
  a->add_method_key(0.2, "wobble");
  a->add_method_key(0.4, "seam");
  return a;
}

TEST(AnimationPlayback, MethodKeysFireOncePerLoopWithSmallSteps) {
  AnimationPlayback p;
  p.start(roll_anim());
  // Three loops at 60 steps a second (0.4 s is 24 steps); the step that completes the third
  // loop also begins the fourth.
  const auto calls = run(p, 1.0 / 60, 72);
  EXPECT_THAT(calls, ElementsAre("start", "wobble", "seam", "start", "wobble", "seam", "start",
                                 "wobble", "seam", "start"));
  // Eleven steps reach 0.183 s, short of the key at 0.2 s, and the twelfth lands on it. Sums of
  // 1.0 / 60 need not hit 0.2 exactly, yet the key must fire on that step.
  EXPECT_THAT(run(p, 1.0 / 60, 11), IsEmpty());
  EXPECT_THAT(run(p, 1.0 / 60, 1), ElementsAre("wobble"));
  EXPECT_NEAR(p.position(), 0.2, 1e-9);
}

TEST(AnimationPlayback, OneStepAcrossTheLoopSeamFiresBothSides) {
  AnimationPlayback p;
  p.start(roll_anim());
  EXPECT_THAT(run(p, 0.3, 1), ElementsAre("start", "wobble"));
  // From 0.3 the step reaches 0.6, which wraps to 0.2; a key right at the arrival position counts
  // as passed.
  EXPECT_THAT(run(p, 0.3, 1), ElementsAre("seam", "start", "wobble"));
  EXPECT_NEAR(p.position(), 0.2, 1e-9);
  // A stall of several loops fires every loop's keys.
  EXPECT_EQ(run(p, 0.8, 1).size(), 6u);
  // 0.8 s is two whole loops, so the position comes back to where it was.
  EXPECT_NEAR(p.position(), 0.2, 1e-9);
}

TEST(AnimationPlayback, NonLoopingEndKeyFiresOnceAndPlaybackEnds) {
  auto use = std::make_shared<Animation>();
  use->length = 0.5;
  use->add_method_key(0.5, "use_animation_finished");
  AnimationPlayback p;
  p.start(use);
  std::vector<std::string> out;
  // `advance` returns true on the step that ends the animation; the sum over 60 steps, twice the
  // length, shows it does so once.
  int ended_calls = 0;
  for (int i = 0; i < 60; ++i)
    ended_calls += p.advance(1.0 / 60, out);
  EXPECT_THAT(out, ElementsAre("use_animation_finished"));
  EXPECT_EQ(ended_calls, 1);
  EXPECT_TRUE(p.ended());
  EXPECT_FALSE(p.is_playing());
  EXPECT_EQ(p.position(), 0.5);
  p.resume();
  EXPECT_FALSE(p.is_playing());  // an ended animation needs a new start
}

TEST(AnimationPlayback, SeekJumpsSilentlyAndStopHolds) {
  AnimationPlayback p;
  p.start(roll_anim());
  p.seek(0.25);
  EXPECT_THAT(run(p, 0.1, 1), IsEmpty());
  p.seek(0.2);  // keys fire from the new position on
  EXPECT_THAT(run(p, 0.01, 1), ElementsAre("wobble"));
  p.seek(1.3);  // wraps on a loop
  EXPECT_NEAR(p.position(), 0.1, 1e-9);
  p.stop();
  EXPECT_THAT(run(p, 1.0, 3), IsEmpty());
  EXPECT_NEAR(p.position(), 0.1, 1e-9);
  // Resuming goes on from the held 0.1, so the step reaches "wobble" without firing "start" again.
  p.resume();
  EXPECT_THAT(run(p, 0.1, 1), ElementsAre("wobble"));
}

TEST(AnimationPlayback, PropertiesAtThePosition) {
  auto a = std::make_shared<Animation>();
  a->length = 1.0;
  a->add_property_track("frame", Interpolation::Step);
  a->add_property_key("frame", 0.0, 32);
  a->add_property_key("frame", 0.5, 56);
  // No track was declared for "energy": its first key makes one, and 1.5 at 0.75 s shows that it
  // blends linearly.
  a->add_property_key("energy", 0.0, 0.0);
  a->add_property_key("energy", 1.0, 2.0);
  AnimationPlayback p;
  p.start(a);
  std::vector<std::string> ignored;
  p.advance(0.75, ignored);
  std::map<std::string, AnimValue> seen;
  p.for_each_property([&](const std::string& name, const AnimValue& v) { seen[name] = v; });
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen["frame"], AnimValue(56));
  EXPECT_EQ(seen["energy"], AnimValue(1.5));
}

TEST(AnimationLibrary, APlaybackKeepsItsAnimationWhenTheNameIsReplaced) {
  AnimationLibrary lib;
  lib.add("idle").length = 2.0;
  AnimationPlayback p;
  p.start(lib.find("idle"));
  // Adding under a used name must put in a new object, since the playback still shares the old
  // one.
  lib.add("idle").length = 5.0;
  EXPECT_EQ(p.animation()->length, 2.0);
  EXPECT_EQ(lib.find("idle")->length, 5.0);
  EXPECT_EQ(lib.find("missing"), nullptr);
}

}  // namespace
}  // namespace eng
