/*
 * Checks a curve that is baked into evenly spaced points, and the follower state that turns a
 * share of its length into a position on it. Small builders supply the curves: a straight line, a
 * square and a winding track. Queries bake on demand, so the tests edit a curve and read it again
 * without an explicit bake call. Offsets are pixels along the baked polyline, while the follower
 * holds a share from 0 to 1, so converting between the two needs the baked length. Counts such as
 * 21 points for 100 px rest on the default interval of 5 px.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "engine/path/curve2d.h"
#include "engine/path/path_follow_state.h"

namespace eng {
namespace {

Curve2D line(Vec2 a, Vec2 b) {
  Curve2D c;
  c.add_point(a);
  c.add_point(b);
  return c;
}

// A closed square, corners 0,0 → 200,0 → 200,200 → 0,200 → back to 0,0.
Curve2D square_loop() {
  Curve2D c;
  c.add_point({0, 0});
  c.add_point({200, 0});
  c.add_point({200, 200});
  c.add_point({0, 200});
  c.close_loop();
  return c;
}

// A winding closed track of Bézier bends, long enough to need many boxes.
Curve2D winding_loop() {
  Curve2D c;
  const int n = 24;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * 3.14159265358979 * i / n;
    // The radius swings between 350 and 850 px, three times per turn, so parts of the track bulge
    // out and others cut in.
    const double r = 600 + 250 * std::sin(3 * a);
    const Vec2 p{r * std::cos(a), r * std::sin(a)};
    const Vec2 tangent = Vec2{-std::sin(a), std::cos(a)} * 60.0;
    // The two handles are opposite and equally long, which keeps the direction continuous through
    // each joint.
    c.add_point(p, -tangent, tangent);
  }
  // Closes the track by repeating the first point with its incoming handle, so the last bend
  // arrives smoothly. The outgoing handle stays zero because no segment follows.
  c.add_point(c.point(0).position, c.point(0).in, {});
  return c;
}

// Reference answer: every baked segment, no pruning.
double brute_closest_offset(const Curve2D& c, Vec2 p) {
  const auto& pts = c.get_baked_points();
  const auto& dist = c.get_baked_distances();
  double best_d2 = std::numeric_limits<double>::infinity(), best = 0;
  // Written as i + 1 < size because size() - 1 would wrap round on an empty list; with fewer than
  // two points the result is 0.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec2 ab = pts[i + 1] - pts[i];
    const double t = std::clamp((p - pts[i]).dot(ab) / ab.length_squared(), 0.0, 1.0);
    const double d2 = (pts[i] + ab * t).distance_squared_to(p);
    // Strictly less, so the earliest of several equally near segments wins.
    if (d2 < best_d2) {
      best_d2 = d2;
      best = dist[i] + (dist[i + 1] - dist[i]) * t;
    }
  }
  return best;
}

TEST(Curve2DBake, StraightLineIsEvenlySpacedAndEndsOnTheLastPoint) {
  struct Case {
    double length, interval;
    size_t points;
    double last_gap;
  };
  // The last gap takes what is left over: 103 px at 5 gives points at 0, 5, ... 100 and then 103,
  // so 22 points and a gap of 3. A line shorter than the interval keeps just its two ends.
  for (const Case& k :
       {Case{100, 5, 21, 5}, Case{103, 5, 22, 3}, Case{10, 4, 4, 2}, Case{3, 5, 2, 3}}) {
    SCOPED_TRACE(testing::Message() << k.length << " px at " << k.interval);
    Curve2D c = line({10, 20}, {10 + k.length, 20});
    ASSERT_TRUE(c.set_bake_interval(k.interval));
    const auto& pts = c.get_baked_points();
    ASSERT_EQ(pts.size(), k.points);
    for (size_t i = 1; i + 1 < pts.size(); ++i)
      EXPECT_NEAR(pts[i - 1].distance_to(pts[i]), k.interval, 1e-9) << i;
    EXPECT_NEAR(pts[pts.size() - 2].distance_to(pts.back()), k.last_gap, 1e-9);
    EXPECT_EQ(pts.front(), Vec2(10, 20));
    EXPECT_EQ(pts.back(), Vec2(10 + k.length, 20));
    EXPECT_NEAR(c.get_baked_length(), k.length, 1e-9);
  }
}

TEST(Curve2DBake, CurveIsSpacedAlongItsArcAndSpacingCarriesOverJoints) {
  // A quarter circle of radius 100 in two Bézier halves (the joint must not reset the spacing).
  const double k = 0.5522847498 * 100;
  Curve2D c;
  c.add_point({100, 0}, {}, {0, k});
  c.add_point({0, 100}, {k, 0}, {-k, 0});
  c.add_point({-100, 0}, {0, k}, {});
  const auto& pts = c.get_baked_points();
  const double arc = 3.14159265358979 * 100;
  // The arc is about 314.16 px, or 62.8 intervals, so 63 gaps and 64 points. Restarting the
  // spacing at the joint would give 32 gaps per half and 65 points.
  ASSERT_EQ(pts.size(), size_t(std::ceil(arc / 5)) + 1);
  for (size_t i = 1; i + 1 < pts.size(); ++i) {
    const double gap = pts[i - 1].distance_to(pts[i]);
    EXPECT_LE(gap, 5.0 + 1e-9);
    EXPECT_GT(gap, 4.99);  // chord of a 5 px arc on a radius of 100
  }
  EXPECT_EQ(pts.back(), Vec2(-100, 0));
  EXPECT_NEAR(c.get_baked_length(), arc, 0.1);
  for (const Vec2& p : pts)
    EXPECT_NEAR(p.length(), 100, 0.05);
}

TEST(Curve2DBake, RebakesWhenPointsOrIntervalChange) {
  Curve2D c = line({0, 0}, {100, 0});
  // Reading the points before each edit makes sure a finished bake exists, so a stale one would
  // show up in the next check.
  EXPECT_EQ(c.get_baked_points().size(), 21u);
  c.set_point_position(1, {200, 0});
  EXPECT_EQ(c.get_baked_points().size(), 41u);
  EXPECT_TRUE(c.set_bake_interval(20));
  EXPECT_EQ(c.get_baked_points().size(), 11u);
  c.add_point({200, 100});
  EXPECT_NEAR(c.get_baked_length(), 300, 1e-9);
  // Without the first point just the run from (200, 0) to (200, 100) is left.
  c.remove_point(0);
  EXPECT_NEAR(c.get_baked_length(), 100, 1e-9);
}

TEST(Curve2DBake, RefusesIntervalsThatCannotBake) {
  Curve2D c = line({0, 0}, {100, 0});
  // 1e-9 is positive and finite yet refused too, so the interval has a lower bound above it. A
  // refused value leaves the previous interval in force.
  for (double bad : {0.0, -5.0, 1e-9, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(c.set_bake_interval(bad)) << bad;
    EXPECT_EQ(c.bake_interval(), Curve2D::kDefaultBakeInterval);
  }
  EXPECT_EQ(c.get_baked_points().size(), 21u);
}

TEST(Curve2DBake, EmptyAndSinglePointCurves) {
  Curve2D empty;
  EXPECT_TRUE(empty.get_baked_points().empty());
  EXPECT_EQ(empty.get_baked_length(), 0.0);
  EXPECT_EQ(empty.get_closest_offset({5, 5}), 0.0);
  EXPECT_EQ(empty.interpolate_baked(3), Vec2());

  Curve2D one;
  one.add_point({7, 8});
  ASSERT_EQ(one.get_baked_points().size(), 1u);
  EXPECT_EQ(one.get_closest_point({100, 100}), Vec2(7, 8));
  EXPECT_EQ(one.interpolate_baked(50), Vec2(7, 8));
}

TEST(Curve2DClosest, StraightPathProjectsAndClampsToTheEnds) {
  Curve2D c = line({0, 0}, {100, 0});
  struct Case {
    Vec2 p;
    double offset;
    Vec2 point;
  };
  // 32.5 lies between the baked points at 30 and 35, so the query must project onto the segment
  // and not pick the nearest baked point.
  for (const Case& k :
       {Case{{30, 10}, 30, {30, 0}}, Case{{32.5, -4}, 32.5, {32.5, 0}}, Case{{-10, 3}, 0, {0, 0}},
        Case{{150, -20}, 100, {100, 0}}, Case{{100, 0}, 100, {100, 0}}}) {
    EXPECT_NEAR(c.get_closest_offset(k.p), k.offset, 1e-9) << k.p.x << "," << k.p.y;
    EXPECT_TRUE(c.get_closest_point(k.p).is_equal_approx(k.point));
  }
}

TEST(Curve2DClosest, ClosedLoopReadsZeroAtTheStartAndNearlyFullLengthJustBefore) {
  Curve2D c = square_loop();
  ASSERT_TRUE(c.is_closed());
  EXPECT_NEAR(c.get_baked_length(), 800, 1e-9);
  EXPECT_EQ(c.get_closest_offset({0, 0}), 0.0);           // the seam: start and end tie, start wins
  EXPECT_EQ(c.get_closest_offset({-5, -5}), 0.0);         // outside the corner, equally near both
  EXPECT_NEAR(c.get_closest_offset({3, 2}), 3, 1e-9);     // just after the start, on the top
  EXPECT_NEAR(c.get_closest_offset({-3, 2}), 798, 1e-9);  // just before, on the left side
  // The nearest side is the right one: 200 px along the top plus 100 px down.
  EXPECT_NEAR(c.get_closest_offset({195, 100}), 300, 1e-9);
}

TEST(Curve2DClosest, MatchesAnExhaustiveSearchOnAWindingTrack) {
  Curve2D c = winding_loop();
  ASSERT_GT(c.get_baked_points().size(), 500u);
  // The fixed seed repeats the same points on each run, so a failure can be reproduced.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> coord(-1000, 1000);
  for (int i = 0; i < 2000; ++i) {
    const Vec2 p{coord(rng), coord(rng)};
    const double off = c.get_closest_offset(p);
    const double ref = brute_closest_offset(c, p);
    // Same distance to the polyline (two equally near spots may differ in offset).
    const double d = c.interpolate_baked(off).distance_to(p);
    const double d_ref = c.interpolate_baked(ref).distance_to(p);
    ASSERT_NEAR(d, d_ref, 1e-6) << p.x << "," << p.y;
    // The closest point and the position at the closest offset are one and the same.
    ASSERT_TRUE(c.get_closest_point(p).is_equal_approx(c.interpolate_baked(off), 1e-6));
  }
}

TEST(Curve2DInterpolate, FollowsThePolylineAndClampsOutsideIt) {
  Curve2D c = square_loop();
  // 200 px use up the top side, and the other 50 go down the right one.
  EXPECT_TRUE(c.interpolate_baked(250).is_equal_approx({200, 50}));
  // Clamped, not wrapped: wrapping -1 would give 799, which is (0, 1) on the left side.
  EXPECT_EQ(c.interpolate_baked(-1), Vec2(0, 0));
  EXPECT_EQ(c.interpolate_baked(800), Vec2(0, 0));
  EXPECT_EQ(c.interpolate_baked(1e9), Vec2(0, 0));
  // Cubic stays close to the polyline on a straight run and hits the baked points.
  EXPECT_TRUE(c.interpolate_baked(102.5, true).is_equal_approx({102.5, 0}, 1e-9));
  // 205 is itself a baked point, just past the corner, so the cubic must pass through it exactly
  // despite the turn.
  EXPECT_TRUE(c.interpolate_baked(205, true).is_equal_approx({200, 5}, 1e-9));
}

TEST(PathFollowState, UnitOffsetWrapsPastOneAndSitsOnTheEndAtOne) {
  struct Case {
    bool loop;
    double in, out;
  };
  // When looping, exactly 1.0 is kept and not folded to 0, while -0.25 wraps to 0.75. Without
  // looping, values are clamped to 0 and 1.
  for (const Case& k : {Case{true, 0.25, 0.25}, Case{true, 1.0, 1.0}, Case{true, 1.25, 0.25},
                        Case{true, 3.5, 0.5}, Case{true, -0.25, 0.75}, Case{true, 0.0, 0.0},
                        Case{false, 1.25, 1.0}, Case{false, -0.5, 0.0}, Case{false, 0.5, 0.5}}) {
    PathFollowState f;
    f.loop = k.loop;
    f.set_unit_offset(k.in);
    EXPECT_NEAR(f.unit_offset(), k.out, 1e-12) << k.loop << " " << k.in;
  }

  // An open path: at exactly 1 the follower is on the end point, not back at the start.
  Curve2D open;
  open.add_point({0, 0});
  open.add_point({100, 0}, {}, {0, 40});
  open.add_point({130, 90}, {-20, 0});
  PathFollowState f;
  f.set_unit_offset(1.0);
  EXPECT_EQ(f.unit_offset(), 1.0);
  EXPECT_EQ(f.position_on(open), Vec2(130, 90));
  // The state loops unless told otherwise, so the smallest step past the end lands near the start.
  f.set_unit_offset(1.0 + 1e-4);
  EXPECT_NEAR(f.unit_offset(), 1e-4, 1e-12);
  EXPECT_TRUE(
      f.position_on(open).is_equal_approx(open.interpolate_baked(1e-4 * open.get_baked_length())));
}

TEST(PathFollowState, TinyStepsAddUpInDoublePrecision) {
  PathFollowState f;
  // 9990 steps of 0.0001 make 0.999, short of the wrap; the 20 after them reach 1.001, which wraps
  // to 0.001. The tight tolerance leaves no room for single-precision rounding to pile up.
  for (int i = 0; i < 9990; ++i)
    f.set_unit_offset(f.unit_offset() + 0.0001);
  EXPECT_NEAR(f.unit_offset(), 0.999, 1e-9);
  for (int i = 0; i < 20; ++i)
    f.set_unit_offset(f.unit_offset() + 0.0001);
  EXPECT_NEAR(f.unit_offset(), 0.001, 1e-9);  // wrapped round the loop
  f.set_unit_offset(std::nan(""));
  EXPECT_NEAR(f.unit_offset(), 0.001, 1e-9);  // a broken value is ignored
}

TEST(PathFollowState, OffsetInPixels) {
  Curve2D c = square_loop();
  PathFollowState f;
  // 900 px on an 800 px loop is 1.125 turns, which wraps to 0.125, or 100 px along the top side.
  f.set_offset(900, c.get_baked_length());
  EXPECT_NEAR(f.unit_offset(), 0.125, 1e-12);
  EXPECT_TRUE(f.position_on(c).is_equal_approx({100, 0}));
  // A path without length has no share to compute, so the follower goes to 0 and not to the result
  // of a division by zero.
  f.set_offset(10, 0.0);
  EXPECT_EQ(f.unit_offset(), 0.0);
}

}  // namespace
}  // namespace eng
