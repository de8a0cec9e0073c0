#include <gtest/gtest.h>

#include "engine/math/vec2.h"

namespace {

using eng::Vec2;

// Every speed change of a racer is a step toward a target; these are the cases its handling
// leans on: overshooting steps, the zero step of a stalled chair and the negative step of a
// fast chair on water.
struct MoveTowardCase {
  const char* what;
  Vec2 from, to;
  double step;
  Vec2 expected;
};

class MoveToward : public ::testing::TestWithParam<MoveTowardCase> {};

TEST_P(MoveToward, LandsWhereTheRacerRulesSay) {
  const auto& c = GetParam();
  const Vec2 got = eng::move_toward(c.from, c.to, c.step);
  EXPECT_NEAR(got.x, c.expected.x, 1e-9) << c.what;
  EXPECT_NEAR(got.y, c.expected.y, 1e-9) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveToward,
    ::testing::Values(
        MoveTowardCase{"step shorter than the distance", {0, 0}, {90, 0}, 10, {10, 0}},
        MoveTowardCase{"step exactly the distance", {0, 0}, {3, 4}, 5, {3, 4}},
        MoveTowardCase{
            "step longer than the distance lands on the target", {80, 0}, {90, 0}, 25, {90, 0}},
        MoveTowardCase{"diagonal move keeps the straight line", {0, 0}, {30, 40}, 5, {3, 4}},
        MoveTowardCase{"zero step leaves the velocity", {12, -7}, {90, 0}, 0, {12, -7}},
        MoveTowardCase{"negative step moves away from the target", {60, 0}, {90, 0}, -5, {55, 0}},
        MoveTowardCase{"negative step away along the diagonal", {0, 0}, {3, 4}, -5, {-3, -4}},
        MoveTowardCase{"negative step on the target stays there", {90, 0}, {90, 0}, -5, {90, 0}},
        MoveTowardCase{"coasting to rest from a slow roll", {2, 0}, {0, 0}, 2.5, {0, 0}}));

TEST(Normalized, ZeroVectorStaysZeroSoNoDirectionIsInvented) {
  EXPECT_EQ(Vec2(0, 0).normalized(), Vec2(0, 0));
  const Vec2 quarter = Vec2(0.25, 0).normalized();
  EXPECT_DOUBLE_EQ(quarter.x, 1.0);
  const Vec2 diagonal = Vec2(1, 1).normalized();
  EXPECT_NEAR(diagonal.length(), 1.0, 1e-12);
}

}  // namespace
