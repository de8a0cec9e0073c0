/*
 * Checks PhysicsWorld from the outside by building small worlds whose right answers can be worked
 * out by hand. The shape tests go through overlap detection and shape queries, the movement tests
 * compare positions after one or more steps of kDt, and the area tests compare a text log of enter
 * and leave events. Events take two stages: compute_overlaps() queues them and deliver_events()
 * hands them to the handler, while deferred switches wait for flush_deferred(). Fixture wraps that
 * order in step() and settle(), so most area tests change something, settle and read the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/physics/physics_world.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// At this step a speed of 60 moves a body 1 px per call, which is how the expected distances in
// the movement tests are derived.
constexpr double kDt = 1.0 / 60.0;

// No rotation and unit scale, so shape sizes in the tests are world sizes.
Transform2 at(Vec2 p) {
  return Transform2::make(p, 0, {1, 1});
}

// A world whose handler writes every event as "+area other" / "-area other"; objects are
// named through their user pointer.
struct Fixture {
  PhysicsWorld world;
  std::vector<std::string> log;
  // The world keeps raw pointers to these strings as user data. Holding each one through a
  // unique_ptr keeps its address fixed when the vector grows.
  std::vector<std::unique_ptr<std::string>> names;

  Fixture() {
    // The handler captures this, so a Fixture has to stay at the address where it was built.
    world.set_event_handler([this](const OverlapEvent& e) {
      log.push_back((e.entered ? "+" : "-") + name(e.area_user) + " " + name(e.other_user));
    });
  }
  // An object created without a user pointer is logged as "?".
  static std::string name(void* u) { return u ? *static_cast<std::string*>(u) : "?"; }
  void* tag(const std::string& n) {
    names.push_back(std::make_unique<std::string>(n));
    return names.back().get();
  }
  // The default layer 1 and mask 1 share a bit, so two objects made with the defaults can meet.
  PhysicsId make(BodyKind k, const std::string& n, Vec2 p, const Shape& s, uint32_t layer = 1,
                 uint32_t mask = 1) {
    const PhysicsId id = world.create(k, at(p), tag(n));
    world.add_shape(id, s);
    world.set_collision_layer(id, layer);
    world.set_collision_mask(id, mask);
    return id;
  }
  // Areas sit on no layer unless a test says so, so they do not see one another.
  PhysicsId area(const std::string& n, Vec2 p, double r = 10, uint32_t layer = 0,
                 uint32_t mask = 1) {
    return make(BodyKind::Area, n, p, Shape::circle(r), layer, mask);
  }
  // Takes the default layer of make(), which is the bit that area() has in its default mask, so
  // areas detect these bodies without further setup.
  PhysicsId body(const std::string& n, Vec2 p, double r = 5, BodyKind k = BodyKind::Kinematic) {
    return make(k, n, p, Shape::circle(r));
  }
  // One physics step of the main loop with no movement in it.
  void step() {
    // The order matters. Events found by the previous step are delivered first, switches that
    // their handlers deferred are applied next, and only then are overlaps computed, so the new
    // overlaps already reflect those switches.
    world.deliver_events();
    world.flush_deferred();
    world.compute_overlaps();
  }
  // Finishes a step and delivers what it found.
  void settle() {
    // Delivery happens twice: step() first hands out what was still queued from before, then the
    // call below hands out what step() has just found. A switch deferred by a handler in that
    // second delivery stays pending until the next step.
    step();
    world.deliver_events();
  }
};

// A 16 px thick vertical wall whose left face is at x = 100.
PhysicsId wall(PhysicsWorld& w, double left = 100, double thick = 16, uint32_t layer = 1) {
  // The centre is half a thickness right of the left face: 100 + 16 / 2 = 108, which puts the
  // faces at 100 and 116.
  const PhysicsId id = w.create(BodyKind::Static, at({left + thick / 2, 0}));
  // rectangle() takes half extents. The huge height keeps movers from getting round the ends.
  w.add_shape(id, Shape::rectangle({thick / 2, 100000}));
  w.set_collision_layer(id, layer);
  return id;
}

// --- narrow phase ---------------------------------------------------------------------------

TEST(PhysicsShapes, EveryPairOfKindsMeetsAndMissesWhereItShould) {
  struct Case {
    const char* what;
    Shape a;
    Transform2 ta;
    Shape b;
    Transform2 tb;
    bool overlap;
  };
  const Shape tri = Shape::polygon({{0, -10}, {10, 10}, {-10, 10}});
  // Most cases sit close to the boundary so that a small error flips the result. The rotated
  // rectangle reaches 10√2 ≈ 14.1 to the left of x = 23, that is to 8.9, inside the other's edge
  // at 10. The capsule's 40 is its full height, so its cap ends at y = 20 and meets a circle that
  // starts at 19. The circle beside the triangle is about 5.4 from the slope, more than its radius
  // of 3.
  const Case cases[] = {
      {"circles apart", Shape::circle(5), at({0, 0}), Shape::circle(5), at({10.5, 0}), false},
      {"circles meet", Shape::circle(5), at({0, 0}), Shape::circle(5), at({9.5, 0}), true},
      {"circle at rectangle corner, outside", Shape::circle(5), at({0, 0}),
       Shape::rectangle({10, 10}), at({14, 14}), false},  // corner 4√2 ≈ 5.66 away
      {"circle at rectangle side", Shape::circle(5), at({0, 0}), Shape::rectangle({10, 10}),
       at({14.5, 0}), true},
      {"rectangle rotated 45° reaches further", Shape::rectangle({10, 10}), at({0, 0}),
       Shape::rectangle({10, 10}), Transform2::make({23, 0}, std::numbers::pi / 4, {1, 1}), true},
      {"rectangles apart", Shape::rectangle({10, 10}), at({0, 0}), Shape::rectangle({10, 10}),
       at({20.5, 0}), false},
      {"capsule end cap reaches", Shape::capsule(5, 40), at({0, 0}), Shape::circle(2), at({0, 21}),
       true},
      {"capsule side misses", Shape::capsule(5, 40), at({0, 0}), Shape::circle(2), at({7.5, 0}),
       false},
      {"segment crosses a rectangle", Shape::segment({-50, 0}, {50, 0}), at({0, 0}),
       Shape::rectangle({5, 5}), at({0, 0}), true},
      {"segments cross", Shape::segment({-10, -10}, {10, 10}), at({0, 0}),
       Shape::segment({-10, 10}, {10, -10}), at({0, 0}), true},
      {"parallel segments", Shape::segment({-10, 0}, {10, 0}), at({0, 0}),
       Shape::segment({-10, 0}, {10, 0}), at({0, 1}), false},
      {"triangle tip", tri, at({0, 0}), Shape::circle(3), at({0, -12}), true},
      {"beside the triangle's slope", tri, at({0, 0}), Shape::circle(3), at({9, -4}), false},
      {"polygon inside polygon", Shape::rectangle({50, 50}), at({0, 0}), tri, at({0, 0}), true},
  };
  for (const Case& c : cases) {
    // A new world per case keeps the pairs from touching one another.
    PhysicsWorld w;
    // The first shape belongs to an area and the second to a static body, so a hit shows up as
    // exactly one entry in the area's list.
    const PhysicsId a = w.create(BodyKind::Area, c.ta);
    w.add_shape(a, c.a);
    const PhysicsId b = w.create(BodyKind::Static, c.tb);
    w.add_shape(b, c.b);
    w.compute_overlaps();
    w.deliver_events();
    EXPECT_EQ(w.overlapping_bodies(a).size(), c.overlap ? 1u : 0u) << c.what;
  }
}

// Independent check for two convex polygons: they meet when an edge of one crosses an edge of
// the other or one holds a vertex of the other.
bool polygons_meet(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  // Needs a convex outline whose points run in the direction that gives non-negative cross
  // products. With the opposite order, interior points would be rejected. A point on an edge
  // counts as inside.
  auto inside = [](const std::vector<Vec2>& poly, Vec2 p) {
    for (size_t i = 0; i < poly.size(); ++i)
      if ((poly[(i + 1) % poly.size()] - poly[i]).cross(p - poly[i]) < 0) return false;
    return true;
  };
  // Segments pq and rs cross when each has its ends on opposite sides of the other, which makes
  // both products negative. Mere touching gives a product of 0 and does not count.
  auto cross = [](Vec2 p, Vec2 q, Vec2 r, Vec2 s) {
    auto side = [](Vec2 o, Vec2 u, Vec2 v) { return (u - o).cross(v - o); };
    return side(p, q, r) * side(p, q, s) < 0 && side(r, s, p) * side(r, s, q) < 0;
  };
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j)
      if (cross(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()])) return true;
  // With no edges crossing, the polygons are either apart or one lies wholly within the other, so
  // testing a single vertex of each is enough. Both lists must therefore be non-empty.
  return inside(a, b[0]) || inside(b, a[0]);
}

TEST(PhysicsShapes, PolygonOverlapAgreesWithABruteForceCheck) {
  // The fixed seed makes a failing round repeatable: running the same build again produces the
  // same polygons.
  uint64_t seed = 99;
  // A linear congruential generator that relies on unsigned 64-bit wraparound. The top 53 bits,
  // the precision of a double, are divided by 2^53, which gives values from 0 up to but not
  // including 1.
  auto rnd = [&seed] {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return double(seed >> 11) / double(1ull << 53);
  };
  int met = 0;
  for (int round = 0; round < 400; ++round) {
    std::vector<Vec2> pa, pb;
    // The first polygon gets 3 to 7 points and the second 3 to 6. As 5 and 4 share no factor,
    // every pairing of counts comes up within 20 rounds.
    for (int k = 0; k < 3 + round % 5; ++k)
      pa.push_back({rnd() * 20 - 10, rnd() * 20 - 10});
    for (int k = 0; k < 3 + round % 4; ++k)
      pb.push_back({rnd() * 20 - 10, rnd() * 20 - 10});
    const Shape a = Shape::polygon(pa), b = Shape::polygon(pb);
    // Offsets of up to 12 on each axis, against points within 10 of the origin, give a mix of hits
    // and misses.
    const Transform2 tb = Transform2::make({rnd() * 24 - 12, rnd() * 24 - 12}, rnd() * 6, {1, 1});
    // The reference check knows nothing of transforms, so the second polygon is moved to world
    // space first. A rotation with unit scale keeps the direction of its outline.
    std::vector<Vec2> wb;
    for (Vec2 p : b.points)
      wb.push_back(tb.xform(p));
    PhysicsWorld w;
    const PhysicsId ob = w.create(BodyKind::Static, tb);
    w.add_shape(ob, b);
    // Uses the points stored in the shapes instead of pa and pb, because the raw random points
    // need not form a convex outline in order.
    const bool expected = polygons_meet(a.points, wb);
    met += expected;
    // The queried shape gets a default transform, matching the check above, where its points are
    // used unmoved.
    EXPECT_EQ(!w.intersect_shape(a, {}).empty(), expected) << "round " << round;
  }
  EXPECT_GT(met, 50);  // both outcomes are exercised
  EXPECT_LT(met, 350);
}

TEST(PhysicsShapes, ScaleOfTheObjectScalesItsShapes) {
  PhysicsWorld w;
  const PhysicsId a = w.create(BodyKind::Area, Transform2::make({0, 0}, 0, {2, 2}));
  w.add_shape(a, Shape::circle(5), at({10, 0}));  // lands at x = 20 with radius 10
  // The scaled circle ends at x = 20 + 10 = 30. This one starts at 31 - 2 = 29 and overlaps; the
  // one below starts at 33 - 2 = 31 and misses. Had only the offset or only the radius been
  // scaled, neither would be reached.
  const PhysicsId near = w.create(BodyKind::Static, at({31, 0}));
  w.add_shape(near, Shape::circle(2));
  const PhysicsId far = w.create(BodyKind::Static, at({33, 0}));
  w.add_shape(far, Shape::circle(2));
  w.compute_overlaps();
  w.deliver_events();
  EXPECT_THAT(w.overlapping_bodies(a), ElementsAre(near));
}

// --- movement -------------------------------------------------------------------------------

TEST(PhysicsMove, SlidingAlongAWallKeepsTheTangentialVelocity) {
  PhysicsWorld w;
  wall(w);
  // The circle's edge is at 98, 2 px from the wall, and one step at 120 covers exactly 2 px, so
  // the first call already ends in contact.
  const PhysicsId b = w.create(BodyKind::Kinematic, at({90, 0}));
  w.add_shape(b, Shape::circle(8));
  std::vector<Collision> contacts;
  const Vec2 v = w.move_and_slide(b, {120, 60}, kDt, &contacts);
  EXPECT_NEAR(v.x, 0, 1e-9);
  EXPECT_NEAR(v.y, 60, 1e-9);
  ASSERT_EQ(contacts.size(), 1u);
  EXPECT_TRUE(contacts[0].normal.is_equal_approx({-1, 0}));
  // Against the wall, and the slide carried it down by about v.y × dt.
  EXPECT_NEAR(w.position(b).x, 92, 0.05);
  EXPECT_NEAR(w.position(b).y, 1, 0.05);
  // Keeps sliding on later steps without sticking to the wall.
  for (int i = 0; i < 10; ++i)
    w.move_and_slide(b, {120, 60}, kDt);
  // One px of slide per step: 1 from the first call plus 10 from the loop.
  EXPECT_NEAR(w.position(b).y, 11, 0.05);
  // Strictly below 100 - 8 = 92, so repeated pushing does not creep into the wall.
  EXPECT_LT(w.position(b).x, 92);
}

TEST(PhysicsMove, ACornerStopsBothComponents) {
  PhysicsWorld w;
  wall(w);  // x ≥ 100
  const PhysicsId floor = w.create(BodyKind::Static, at({0, 108}));
  w.add_shape(floor, Shape::rectangle({1000, 8}));  // y ≥ 100
  const PhysicsId b = w.create(BodyKind::Kinematic, at({85, 85}));
  w.add_shape(b, Shape::rectangle({8, 8}));
  // The same velocity is passed in on each step, so the result tells what the last call left of
  // it. At 5 px per step the 7 px gaps close in the second step, and the remaining steps push into
  // the corner.
  Vec2 v{};
  for (int i = 0; i < 20; ++i)
    v = w.move_and_slide(b, {300, 300}, kDt);
  EXPECT_NEAR(v.x, 0, 1e-9);
  EXPECT_NEAR(v.y, 0, 1e-9);
  EXPECT_NEAR(w.position(b).x, 92, 0.05);
  EXPECT_NEAR(w.position(b).y, 92, 0.05);
}

TEST(PhysicsMove, StartingInsideABodyRecoversThroughTheNearestFace) {
  PhysicsWorld w;
  wall(w);  // 100..116
  // To clear the wall, the centre has to reach 100 - 6 = 94 or 116 + 6 = 122. From 104 the left
  // exit is 10 px away and the right one 18. From 113, used further down, they are 19 and 9.
  const PhysicsId b = w.create(BodyKind::Kinematic, at({104, 50}));
  w.add_shape(b, Shape::circle(6));
  const Vec2 v = w.move_and_slide(b, {0, 0}, kDt);
  // Being pushed out changes the position but does not appear as velocity.
  EXPECT_EQ(v, Vec2{});
  EXPECT_NEAR(w.position(b).x, 94, 0.05);
  EXPECT_NEAR(w.position(b).y, 50, 1e-6);
  // Nearer the far face it leaves through that one.
  w.set_position(b, {113, 50});
  w.move_and_slide(b, {0, 0}, kDt);
  EXPECT_NEAR(w.position(b).x, 122, 0.05);
}

TEST(PhysicsMove, NoSpeedTheGameReachesPassesASixteenPixelWall) {
  // At 20000 a single step covers about 333 px, some twenty wall thicknesses, so checking only the
  // end position would miss the wall. 1150 gives about 19 px, just over one thickness.
  const double speeds[] = {90, 300, 600, 900, 1150, 3000, 20000};
  const Shape bodies[] = {Shape::circle(4), Shape::rectangle({3, 3}), Shape::capsule(3, 14)};
  for (double speed : speeds)
    for (const Shape& s : bodies)
      for (double angle : {0.0, 0.3, 1.2}) {
        PhysicsWorld w;
        wall(w);
        const PhysicsId b = w.create(BodyKind::Kinematic, at({80, 0}));
        w.add_shape(b, s);
        const Vec2 v = Vec2::from_angle(angle) * speed;
        // Two seconds of steps, so slow drift into the wall would show as well as a jump through
        // it.
        for (int i = 0; i < 120; ++i) {
          w.move_and_slide(b, v, kDt);
          w.move_and_slide(b, {250, 0}, kDt);  // a push on top of the move, same step
        }
        EXPECT_LT(w.position(b).x, 100) << "speed " << speed << " angle " << angle;
      }
}

TEST(PhysicsMove, OnlyBodiesOnAMaskedLayerBlock) {
  struct Case {
    uint32_t wall_layer;
    uint32_t mover_mask;
    BodyKind wall_kind;
    bool blocks;
  };
  const Case cases[] = {
      {layer_bit(0), layer_bit(0), BodyKind::Static, true},
      {layer_bit(1), layer_bit(0), BodyKind::Static, false},
      {layer_bits({1, 6}), layer_bit(6), BodyKind::Kinematic, true},
      {layer_bit(6), layer_bits({1, 4}), BodyKind::Kinematic, false},
      {layer_bit(0), layer_bit(0), BodyKind::Area, false},  // areas never block
  };
  for (const Case& c : cases) {
    PhysicsWorld w;
    const PhysicsId obstacle = w.create(c.wall_kind, at({108, 0}));
    w.add_shape(obstacle, Shape::rectangle({8, 100}));
    w.set_collision_layer(obstacle, c.wall_layer);
    const PhysicsId b = w.create(BodyKind::Kinematic, at({90, 0}));
    w.add_shape(b, Shape::circle(5));
    // The mover is on no layer, so nothing can depend on the obstacle noticing it. What decides is
    // the obstacle's layer against the mover's mask.
    w.set_collision_layer(b, 0);
    w.set_collision_mask(b, c.mover_mask);
    // 1800 moves 30 px in one step. An unblocked mover ends at 120, beyond the obstacle's far face
    // at 116, while a blocked one stops near 95, so comparing with 100 separates the two.
    w.move_and_slide(b, {1800, 0}, kDt);
    EXPECT_EQ(w.position(b).x < 100, c.blocks) << c.wall_layer << " " << c.mover_mask;
  }
}

TEST(PhysicsMove, TestMoveReportsTheObstacleWithoutMoving) {
  PhysicsWorld w;
  const PhysicsId chair = w.create(BodyKind::Static, at({0, 10}));
  w.add_shape(chair, Shape::circle(4));
  const PhysicsId racer = w.create(BodyKind::Kinematic, at({0, 0}));
  w.add_shape(racer, Shape::circle(3));
  // The gap is 10 - 4 - 3 = 3, so of the 8 px asked for, travel reports 3. The normal points from
  // the obstacle back towards the mover.
  const auto down = w.test_move(racer, {0, 8});
  ASSERT_TRUE(down.has_value());
  EXPECT_EQ(down->collider, chair);
  EXPECT_NEAR(down->travel.y, 3, 1e-6);
  EXPECT_TRUE(down->normal.is_equal_approx({0, -1}));
  EXPECT_FALSE(w.test_move(racer, {0, -8}).has_value());
  EXPECT_EQ(w.position(racer), Vec2{});
  // A disabled obstacle shape is not there.
  w.set_shape_disabled(chair, 0, true);
  EXPECT_FALSE(w.test_move(racer, {0, 8}).has_value());
}

TEST(PhysicsMove, MoveAndCollideStopsAtTheFirstContact) {
  PhysicsWorld w;
  wall(w);
  const PhysicsId b = w.create(BodyKind::Kinematic, at({50, 0}));
  w.add_shape(b, Shape::circle(10));
  // Contact comes when the centre is at 100 - 10 = 90. Of the 100 px asked for, 40 are used and 60
  // are returned as the remainder, with no sliding.
  const auto hit = w.move_and_collide(b, {100, 0});
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(w.position(b).x, 90, 0.05);
  EXPECT_NEAR(hit->remainder.x, 60, 0.05);
}

TEST(PhysicsQuery, PointAndShapeQueriesHonourTheFilter) {
  PhysicsWorld w;
  const PhysicsId box = w.create(BodyKind::Static, at({0, 0}));
  w.add_shape(box, Shape::rectangle({10, 10}));
  const PhysicsId zone = w.create(BodyKind::Area, at({5, 0}));
  w.add_shape(zone, Shape::circle(10));
  w.set_collision_layer(zone, layer_bit(3));
  // Areas are left out unless the filter asks for them, although the zone covers this point as
  // well.
  EXPECT_THAT(w.intersect_point({9, 0}), ElementsAre(box));
  EXPECT_THAT(w.intersect_point({9, 0}, {.areas = true}), ElementsAre(box, zone));
  EXPECT_THAT(w.intersect_point({9, 0}, {.mask = layer_bit(3), .areas = true}), ElementsAre(zone));
  // x = 11 is beyond the box, which ends at 10, but inside the zone, which reaches 15. The empty
  // result comes from the default filter leaving areas out.
  EXPECT_THAT(w.intersect_point({11, 0}), IsEmpty());
  // The query circle reaches back to x = 9.5 and so touches the box. From 12.5 it reaches only
  // 10.5 and misses.
  EXPECT_THAT(w.intersect_shape(Shape::circle(2), at({11.5, 0}), {.areas = true}),
              ElementsAre(box, zone));
  EXPECT_THAT(w.intersect_shape(Shape::circle(2), at({11.5, 0}), {.exclude = box}), IsEmpty());
  EXPECT_THAT(w.intersect_shape(Shape::circle(2), at({12.5, 0})), IsEmpty());
}

TEST(PhysicsMove, NonFiniteInputIsRefused) {
  PhysicsWorld w;
  const PhysicsId b = w.create(BodyKind::Kinematic, at({1, 2}));
  w.add_shape(b, Shape::circle(3));
  // The call is ignored and the old position stays. In the same way, an infinite velocity below
  // yields a zero velocity and no movement.
  w.set_position(b, {NAN, 0});
  EXPECT_EQ(w.position(b), (Vec2{1, 2}));
  EXPECT_EQ(w.move_and_slide(b, {INFINITY, 0}, kDt), Vec2{});
  EXPECT_EQ(w.position(b), (Vec2{1, 2}));
}

// --- areas ----------------------------------------------------------------------------------

TEST(PhysicsAreas, EventsOfOneStepComeInAreaThenObjectCreationOrder) {
  // B and C start far from both areas, so the first settle sets a baseline without events.
  Fixture f;
  const PhysicsId a1 = f.area("A1", {0, 0});
  f.area("A2", {100, 0});
  const PhysicsId b = f.body("B", {500, 0});
  const PhysicsId c = f.body("C", {500, 0});
  f.settle();
  EXPECT_THAT(f.log, IsEmpty());
  // C moves in before B but was created after it; the later area still speaks second.
  f.world.set_position(c, {100, 0});
  f.world.set_position(b, {100, 0});
  f.world.set_position(a1, {100, 0});
  f.settle();
  // Events are grouped by area in creation order and, within an area, by the other object's
  // creation order. The order of the set_position() calls plays no part.
  EXPECT_THAT(f.log, ElementsAre("+A1 B", "+A1 C", "+A2 B", "+A2 C"));
  f.log.clear();
  f.world.set_position(b, {500, 0});
  f.settle();
  EXPECT_THAT(f.log, ElementsAre("-A1 B", "-A2 B"));
}

TEST(PhysicsAreas, EventsWaitForTheNextDelivery) {
  Fixture f;
  f.area("A", {0, 0});
  f.body("B", {0, 0});
  // Called directly instead of through settle(), to look at the state between finding the overlap
  // and reporting it.
  f.world.compute_overlaps();
  EXPECT_THAT(f.log, IsEmpty());
  EXPECT_EQ(f.world.queued_events(), 1u);
  f.world.deliver_events();
  EXPECT_THAT(f.log, ElementsAre("+A B"));
}

TEST(PhysicsAreas, OverlappingAreasAreListedOldestOverlapFirst) {
  Fixture f;
  const PhysicsId a = f.area("A", {0, 0});
  // X and Y are on layer 1, where A's mask finds them, and have mask 0, so they detect nothing
  // themselves.
  const PhysicsId x = f.area("X", {500, 0}, 10, 1, 0);
  const PhysicsId y = f.area("Y", {0, 0}, 10, 1, 0);
  f.settle();
  f.world.set_position(x, {0, 0});  // X was made first but came in later
  f.settle();
  // The list follows the time of entry, unlike events within a step, which follow creation order.
  EXPECT_THAT(f.world.overlapping_areas(a), ElementsAre(y, x));
  EXPECT_THAT(f.world.overlapping_bodies(a), IsEmpty());
}

TEST(PhysicsAreas, SeveralShapesGiveOneEventPerObject) {
  Fixture f;
  const PhysicsId a = f.world.create(BodyKind::Area, at({0, 0}), f.tag("A"));
  f.world.add_shape(a, Shape::circle(10));
  f.world.add_shape(a, Shape::circle(10), at({5, 0}));
  const PhysicsId b = f.world.create(BodyKind::Kinematic, at({300, 0}), f.tag("B"));
  f.world.add_shape(b, Shape::circle(3));
  f.world.add_shape(b, Shape::circle(3), at({2, 0}));
  f.settle();
  // All four pairs of shapes overlap here, yet only one enter is expected.
  f.world.set_position(b, {3, 0});
  f.settle();
  EXPECT_THAT(f.log, ElementsAre("+A B"));
  // Leaving one of the area's shapes while still in the other says nothing.
  f.world.set_position(b, {16, 0});
  // The body's shapes now start at 13 and 15. The area's first circle ends at 10, its second at
  // 15, so one pair still overlaps.
  f.settle();
  EXPECT_THAT(f.log, ElementsAre("+A B"));
  f.world.set_position(b, {300, 0});
  f.settle();
  EXPECT_THAT(f.log, ElementsAre("+A B", "-A B"));
}

TEST(PhysicsAreas, DeferredSwitchesTakeEffectAtTheFlushAndTheLastOneWins) {
  struct Case {
    const char* what;
    bool start_on;
    std::vector<bool> switches;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"off/on/off from off", false, {false, true, false}, {}},
      {"off/on from on", true, {false, true}, {}},
      {"to the current value", true, {true}, {}},
      {"off reports leaving", true, {false}, {"-A B"}},
      {"on/off/on from off reports entering", false, {true, false, true}, {"+A B"}},
  };
  for (const Case& c : cases) {
    Fixture f;
    const PhysicsId a = f.area("A", {0, 0});
    f.body("B", {0, 0});
    f.world.set_monitoring(a, c.start_on);
    f.settle();
    // Drops the enter logged when monitoring starts on, so that only the effect of the switches is
    // compared.
    f.log.clear();
    for (bool s : c.switches)
      f.world.set_monitoring_deferred(a, s);
    EXPECT_EQ(f.world.monitoring(a), c.start_on) << c.what << ": switched before the flush";
    // Only the value that holds after the flush reaches the overlap computation. Switching off and
    // on again therefore gives no leave and enter pair.
    f.settle();
    EXPECT_EQ(f.log, c.expected) << c.what;
  }
}

TEST(PhysicsAreas, SwitchingAShapeOrCollisionOffReportsLeaving) {
  Fixture f;
  const PhysicsId a = f.area("A", {0, 0});
  const PhysicsId b = f.body("B", {0, 0});
  f.settle();
  f.log.clear();
  f.world.set_shape_disabled_deferred(a, 0, true);
  f.settle();
  f.world.set_shape_disabled_deferred(a, 0, false);
  f.settle();
  f.world.set_collision_enabled_deferred(b, false);
  f.settle();
  EXPECT_THAT(f.log, ElementsAre("-A B", "+A B", "-A B"));
  // Collision off also lets movers through it.
  const PhysicsId m = f.body("M", {-30, 0});
  // The 60 px move would take M from -30 to 30. Were B still blocking, M would stop near -10.
  f.world.move_and_slide(m, {3600, 0}, kDt);
  EXPECT_GT(f.world.position(m).x, 20);
}

TEST(PhysicsAreas, RemovingAnObjectReportsItLeavingAtOnce) {
  Fixture f;
  f.area("A1", {0, 0});
  f.area("A2", {0, 0});
  const PhysicsId b = f.body("B", {0, 0});
  f.settle();
  f.log.clear();
  // The handler runs inside remove(), without waiting for deliver_events(). The settle below shows
  // that the leaves are not reported a second time.
  f.world.remove(b);
  EXPECT_THAT(f.log, ElementsAre("-A1 B", "-A2 B"));
  f.settle();
  EXPECT_THAT(f.log, ElementsAre("-A1 B", "-A2 B"));
}

TEST(PhysicsAreas, AnObjectRemovedBeforeItsEnterWasDeliveredReportsNothing) {
  Fixture f;
  f.area("A", {0, 0});
  const PhysicsId b = f.body("B", {0, 0});
  f.world.compute_overlaps();  // enter queued, not delivered
  // An enter that was never reported must not be followed by a leave, so the queued enter is
  // dropped and nothing takes its place.
  f.world.remove(b);
  f.world.deliver_events();
  EXPECT_THAT(f.log, IsEmpty());
}

TEST(PhysicsAreas, TeardownRemovesSilently) {
  Fixture f;
  const PhysicsId a = f.area("A", {0, 0});
  const PhysicsId b = f.body("B", {0, 0});
  const PhysicsId c = f.area("C", {0, 0});
  f.settle();
  f.log.clear();
  f.world.set_teardown(true);
  f.world.remove(b);
  f.world.remove(c);
  f.world.remove(a);
  // Turned off again before settling, which shows that the leaves were dropped and not merely
  // postponed.
  f.world.set_teardown(false);
  f.settle();
  EXPECT_THAT(f.log, IsEmpty());
  EXPECT_EQ(f.world.object_count(), 0u);
}

TEST(PhysicsAreas, RemovingAnAreaDropsItsEvents) {
  Fixture f;
  const PhysicsId a = f.area("A", {0, 0});
  f.area("Z", {0, 0});
  f.body("B", {0, 0});
  // Both areas are on layer 0 and so detect only B. Two enters are queued, one per area, and
  // removing A takes away its own.
  f.world.compute_overlaps();
  f.world.remove(a);  // Z saw A too: it hears A leave only if A had been reported; it was not
  f.world.deliver_events();
  EXPECT_THAT(f.log, ElementsAre("+Z B"));
}

TEST(PhysicsAreas, HandlersMayRemoveAndSwitchDuringDelivery) {
  Fixture f;
  const PhysicsId a1 = f.area("A1", {0, 0});
  const PhysicsId a2 = f.area("A2", {0, 0});
  const PhysicsId b = f.body("B", {300, 0});
  const PhysicsId c = f.body("C", {300, 0});
  f.settle();
  f.world.set_event_handler([&](const OverlapEvent& e) {
    f.log.push_back((e.entered ? "+" : "-") + Fixture::name(e.area_user) + " " +
                    Fixture::name(e.other_user));
    // The condition limits the changes to the first event, when A1 C, A2 B and A2 C are still
    // queued behind it.
    if (e.entered && e.area == a1 && e.other == b) {
      f.world.remove(c);  // C's queued enters must vanish
      // Deferred, so A2 keeps monitoring for the rest of this delivery and still reports B.
      f.world.set_monitoring_deferred(a2, false);
      f.world.remove(a1);  // the rest of A1's events too
    }
  });
  f.world.set_position(b, {0, 0});
  f.world.set_position(c, {0, 0});
  f.settle();
  // The handler ran in the second delivery of settle(), after that step's flush. A2 is thus
  // switched off only by the next settle, which then reports it losing B.
  EXPECT_THAT(f.log, ElementsAre("+A1 B", "+A2 B"));
  f.settle();
  EXPECT_THAT(f.log, ElementsAre("+A1 B", "+A2 B", "-A2 B"));
}

TEST(PhysicsAreas, DetectionFollowsLayersMasksAndFlags) {
  struct Case {
    const char* what;
    uint32_t area_mask;
    uint32_t other_layer;
    bool other_is_area;
    bool monitorable;
    bool detected;
  };
  const Case cases[] = {
      {"body on a masked bit", layer_bits({1, 6}), layer_bit(6), false, true, true},
      {"body on another bit", layer_bit(1), layer_bit(6), false, true, false},
      {"body on no bit", 0xFFFFFFFFu, 0, false, true, false},
      {"area on a masked bit", layer_bit(4), layer_bit(4), true, true, true},
      {"area that cannot be detected", layer_bit(4), layer_bit(4), true, false, false},
      {"area on another bit", layer_bit(4), layer_bit(1), true, true, false},
  };
  for (const Case& c : cases) {
    Fixture f;
    // A is on layer 0, so O could not detect it in any case, and each expected event is A's own.
    const PhysicsId a = f.area("A", {0, 0}, 10, 0, c.area_mask);
    const PhysicsId o =
        c.other_is_area ? f.area("O", {0, 0}, 5, c.other_layer, 0)
                        : f.make(BodyKind::Static, "O", {0, 0}, Shape::circle(5), c.other_layer, 0);
    // Applied only when O is an area; in the body cases the column stays true and is not used.
    if (c.other_is_area) f.world.set_monitorable(o, c.monitorable);
    f.settle();
    const auto& list =
        c.other_is_area ? f.world.overlapping_areas(a) : f.world.overlapping_bodies(a);
    EXPECT_EQ(list.size(), c.detected ? 1u : 0u) << c.what;
    // The other side's mask plays no part, and O (mask 0) hears nothing.
    EXPECT_EQ(f.log.size(), c.detected ? 1u : 0u) << c.what;
  }
}

TEST(PhysicsAreas, AnAreaIgnoresTheBodyItExcludes) {
  Fixture f;
  const PhysicsId owner = f.body("Owner", {0, 0});
  const PhysicsId a = f.area("A", {0, 0});
  f.body("Other", {0, 0});
  // Owner sits in the same place and on the same layer as Other, so only the exclusion explains
  // its absence from the log.
  f.world.set_excluded_body(a, owner);
  f.settle();
  EXPECT_THAT(f.log, ElementsAre("+A Other"));
}

TEST(PhysicsAreas, AnAreaThatNeitherDetectsNorIsDetectedIsSilent) {
  Fixture f;
  const PhysicsId quiet = f.area("Q", {0, 0});
  f.world.set_monitoring(quiet, false);
  f.world.set_monitorable(quiet, false);
  f.area("A", {0, 0});
  f.body("B", {0, 0});
  f.settle();
  // Q covers B just as A does, so a monitoring Q would have added "+Q B".
  EXPECT_THAT(f.log, ElementsAre("+A B"));
}

}  // namespace
}  // namespace eng
