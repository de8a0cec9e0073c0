#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/math/angle.h"
#include "engine/path/path2d.h"

namespace eng {
namespace {

// A level with a racing path moved and turned away from the origin, and a tracker on it.
struct PathScene {
  SceneTree tree;
  Path2D* path = nullptr;
  PathFollow2D* follow = nullptr;

  explicit PathScene(bool closed) {
    auto level = std::make_unique<Node2D>("Level");
    auto p = std::make_unique<Path2D>("RacingPathHard");
    p->position = {100, 50};
    p->rotation = kPi / 2;  // local +x points down the screen
    p->curve.add_point({0, 0});
    p->curve.add_point({200, 0});
    p->curve.add_point({200, 100});
    if (closed) p->curve.add_point({0, 100});
    if (closed) p->curve.close_loop();
    path = p.get();
    follow = p->add<PathFollow2D>("P1PathFollow");
    level->add_child(std::move(p));
    tree.set_initial_scene(std::move(level));
  }
};

TEST(PathNodes, QueriesAndFollowersWorkInLevelSpaceThroughThePathTransform) {
  PathScene s(true);
  // Local (50, 0) is level (100, 100); a racer 7 px beside it.
  EXPECT_NEAR(s.path->closest_offset_global({93, 100}), 50, 1e-9);
  EXPECT_TRUE(s.path->closest_point_global({93, 100}).is_equal_approx({100, 100}));
  EXPECT_TRUE(s.path->position_at_offset_global(250).is_equal_approx({50, 250}));

  s.follow->set_unit_offset(250.0 / 600.0);
  EXPECT_TRUE(s.follow->global_position().is_equal_approx({50, 250}));
  EXPECT_NEAR(s.follow->offset(), 250, 1e-9);

  // The tracker and the closest-point query agree on where "level with the racer" is.
  const Vec2 racer{120, 180};
  s.follow->set_offset(s.path->closest_offset_global(racer));
  EXPECT_TRUE(s.follow->global_position().is_equal_approx(s.path->closest_point_global(racer)));

  const auto pts = s.path->baked_points_global();
  ASSERT_EQ(pts.size(), s.path->curve.get_baked_points().size());
  EXPECT_TRUE(pts[1].is_equal_approx({100, 55}));
}

TEST(PathNodes, FollowerAtExactlyOneStandsOnTheEndAndWrapsJustPastIt) {
  PathScene s(false);
  s.follow->set_unit_offset(1.0);
  EXPECT_EQ(s.follow->unit_offset(), 1.0);
  EXPECT_EQ(s.follow->position, Vec2(200, 100));
  EXPECT_TRUE(s.follow->global_position().is_equal_approx({0, 250}));

  s.follow->set_unit_offset(1.0 + 1e-4);
  EXPECT_NEAR(s.follow->unit_offset(), 1e-4, 1e-12);
  EXPECT_NEAR(s.follow->position.x, 0.03, 1e-9);

  s.follow->set_loop(false);
  s.follow->set_unit_offset(1.5);
  EXPECT_EQ(s.follow->unit_offset(), 1.0);
}

TEST(PathNodes, RotatingFollowerFacesAlongThePath) {
  PathScene s(false);
  s.follow->rotates = true;
  s.follow->set_offset(100);
  EXPECT_NEAR(s.follow->rotation, 0.0, 1e-9);
  s.follow->set_offset(250);
  EXPECT_NEAR(s.follow->rotation, kPi / 2, 1e-9);
  s.follow->set_unit_offset(1.0);  // at the very end: the last stretch's direction
  EXPECT_NEAR(s.follow->rotation, kPi / 2, 1e-9);
}

TEST(PathNodes, FollowerWithoutAPathStaysPut) {
  Node2D level;
  auto* f = level.add<PathFollow2D>("Lost");
  f->position = {5, 6};
  f->set_unit_offset(0.5);
  EXPECT_EQ(f->position, Vec2(5, 6));
  EXPECT_EQ(f->unit_offset(), 0.5);
}

}  // namespace
}  // namespace eng
