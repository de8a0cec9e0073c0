// One physics step of a race: 7 racers (a body and 3 areas each), 6 desk chairs (body and
// nearness area), the level's static wall shapes and 100 zones and pickups.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/static_body_2d.h"

namespace {

using eng::BodyKind;
using eng::PhysicsId;
using eng::Shape;
using eng::Transform2;
using eng::Vec2;

constexpr double kDt = 1.0 / 60.0;
constexpr double kLevelW = 2400, kLevelH = 1600;

// A linear congruential generator whose modulus is the natural wrap of uint64_t. The fixed start
// value gives the same level on each run, so timings can be compared; adding or reordering draws
// changes everything placed after them.
struct Lcg {
  uint64_t s = 12345;
  double next() {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    // Dropping 11 bits leaves 53, as many as a double holds exactly, so the result is at least 0
    // and below 1.
    return double(s >> 11) / double(1ull << 53);
  }
};

Transform2 at(Vec2 p) {
  return Transform2::make(p, 0, {1, 1});
}

struct Racer {
  PhysicsId body;
  PhysicsId areas[3];
  double phase;
  double radius;
};

// The race driven straight through PhysicsWorld, without scene nodes. The constructor fills the
// world and step() advances it by one tick of kDt.
struct Race {
  eng::PhysicsWorld world;
  std::vector<Racer> racers;
  int events = 0;
  int step_no = 0;

  explicit Race(int static_shapes) {
    // The handler holds this, so a Race must stay where it was built; a copy or a move would leave
    // the handler counting into the old object.
    world.set_event_handler([this](const eng::OverlapEvent&) { ++events; });
    Lcg rng;
    // Walls: one static body per piece of wall, spread over the level (the track itself, a
    // ring around the centre, is kept clear so the racers move rather than sit in a wall).
    for (int i = 0; i < static_shapes; ++i) {
      Vec2 p;
      do {
        // Redraws a centre that lies less than 60 px from the ring of radius 500: a distance of
        // 470 from the level's centre is rejected, 430 is kept.
        p = {rng.next() * kLevelW, rng.next() * kLevelH};
      } while (std::abs((p - Vec2{kLevelW / 2, kLevelH / 2}).length() - 500) < 60);
      const PhysicsId w = world.create(BodyKind::Static, at(p));
      world.add_shape(w, Shape::rectangle({8 + rng.next() * 40, 8 + rng.next() * 40}));
      world.set_collision_layer(w, eng::layer_bit(0));
    }
    for (int i = 0; i < 100; ++i) {  // direction zones, carpets, pickups
      const PhysicsId a =
          world.create(BodyKind::Area, at({rng.next() * kLevelW, rng.next() * kLevelH}));
      world.add_shape(a, Shape::rectangle({20 + rng.next() * 60, 20 + rng.next() * 60}));
      // With no layer of its own a zone can't be matched by another mask; it only looks for layers
      // 1 and 6, which the racers' bodies carry.
      world.set_collision_layer(a, 0);
      world.set_collision_mask(a, eng::layer_bits({1, 6}));
    }
    for (int i = 0; i < 6; ++i) {  // desk chairs near the start
      // The chairs stand at x = 1700 and y = 700 to 900, around the point where the ring crosses
      // angle 0 and the first racer starts.
      const Vec2 p{kLevelW / 2 + 500, kLevelH / 2 - 100 + 40 * i};
      const PhysicsId c = world.create(BodyKind::Kinematic, at(p));
      world.add_shape(c, Shape::circle(6));
      world.set_collision_layer(c, eng::layer_bit(2));
      const PhysicsId near = world.create(BodyKind::Area, at(p));
      world.add_shape(near, Shape::circle(16));
      world.set_collision_layer(near, 0);
      world.set_collision_mask(near, eng::layer_bits({1, 6}));
    }
    for (int i = 0; i < 7; ++i) {
      Racer r;
      r.phase = i * 0.15;
      // Gives radii of 488, 500 and 512 in turn, so racers ride in three lanes. Phase and radius
      // must be set before spot() reads them.
      r.radius = 500 + (i % 3) * 12 - 12;
      const Vec2 p = spot(r, 0);
      r.body = world.create(BodyKind::Kinematic, at(p));
      world.add_shape(r.body, Shape::circle(5));
      world.set_collision_layer(r.body, eng::layer_bits({1, 6}));
      world.set_collision_mask(r.body, eng::layer_bits({0, 1, 2}));
      const Shape shapes[3] = {Shape::circle(9), Shape::rectangle({12, 30}), Shape::circle(40)};
      const uint32_t layers[3] = {eng::layer_bit(4), 0, 0};
      // The small circle looks for its counterparts on other racers through layer 4, the rectangle
      // for racers' bodies, and the wide circle for chairs on layer 2.
      const uint32_t masks[3] = {eng::layer_bit(4), eng::layer_bits({1, 6}), eng::layer_bit(2)};
      for (int k = 0; k < 3; ++k) {
        r.areas[k] = world.create(BodyKind::Area, at(p));
        world.add_shape(r.areas[k], shapes[k]);
        world.set_collision_layer(r.areas[k], layers[k]);
        world.set_collision_mask(r.areas[k], masks[k]);
        // The areas are centred on their own racer's body, and the rectangle's mask matches its
        // layers, so without this it would keep overlapping its own racer.
        world.set_excluded_body(r.areas[k], r.body);
      }
      racers.push_back(r);
    }
  }

  static Vec2 spot(const Racer& r, double angle) {
    return Vec2{kLevelW / 2, kLevelH / 2} + Vec2::from_angle(angle + r.phase) * r.radius;
  }

  // The order matters: events are delivered first, then each racer moves and its areas are put
  // where it really ended up, and overlaps are computed last, from the final positions.
  void step() {
    world.deliver_events();
    const double t = step_no++ * kDt;
    for (Racer& r : racers) {
      // Steer toward the next point on the ring at about 180 px/s.
      const Vec2 target = spot(r, t * 0.36 + 0.1);
      const Vec2 v = (target - world.position(r.body)).normalized() * 180.0;
      world.move_and_slide(r.body, v, kDt);
      const Vec2 p = world.position(r.body);
      for (PhysicsId a : r.areas)
        world.set_position(a, p);  // the racer's areas ride along with it
    }
    world.flush_deferred();
    world.compute_overlaps();
  }
};

void BM_RaceStep(benchmark::State& state) {
  Race race(int(state.range(0)));
  // 120 steps are two seconds of race time.
  for (int i = 0; i < 120; ++i)  // past the start-up overlaps
    race.step();
  for (auto _ : state) {
    race.step();
    benchmark::ClobberMemory();
  }
  state.counters["static_shapes"] = double(state.range(0));
  // Includes the warm-up and grows with the iteration count, so it shows that overlaps occur and
  // isn't a rate per step.
  state.counters["events"] = double(race.events);
}
BENCHMARK(BM_RaceStep)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// The same race as scene nodes: a whole frame of the tree, with the transform sync of every
// physics node, the signals and the nodes' own moves.
struct RacerNode : eng::KinematicBody2D {
  using eng::KinematicBody2D::KinematicBody2D;
  double phase = 0, radius = 500;
  int steps = 0;
  Vec2 spot(double angle) const {
    return Vec2{kLevelW / 2, kLevelH / 2} + Vec2::from_angle(angle + phase) * radius;
  }
  // Steers as Race::step() does, but each node counts its own steps. Its areas are child nodes, so
  // nothing here has to move them.
  void _physics_process(double dt) override {
    const Vec2 target = spot(steps++ * dt * 0.36 + 0.1);
    move_and_slide((target - global_position()).normalized() * 180.0);
  }
};

template <class T>
T* add_shaped(eng::Node* parent, Vec2 p, const Shape& s) {
  auto* n = parent->add<T>();
  n->position = p;
  // The template keyword is needed because n's type depends on T; without it the < would be read
  // as less-than.
  n->template add<eng::CollisionShape2D>("Shape", s);
  return n;
}

void BM_NodeRaceFrame(benchmark::State& state) {
  // Declared before the tree so that it is destroyed after it, and the nodes never outlive the
  // world they are attached to.
  eng::PhysicsWorld world;
  eng::SceneTree tree;
  eng::attach_physics(tree, world);
  // On the virtual clock a frame of kPhysicsDt runs exactly one physics step, so an iteration here
  // matches one Race::step().
  tree.set_virtual_clock(true);
  tree.set_initial_scene(std::make_unique<eng::Node2D>("Level"));
  eng::Node* level = tree.current_scene();
  int events = 0;
  // The same seed and the same order of draws as in Race put the walls in the same places with the
  // same sizes.
  Lcg rng;
  for (int i = 0; i < int(state.range(0)); ++i) {
    Vec2 p;
    do {
      p = {rng.next() * kLevelW, rng.next() * kLevelH};
    } while (std::abs((p - Vec2{kLevelW / 2, kLevelH / 2}).length() - 500) < 60);
    add_shaped<eng::StaticBody2D>(level, p,
                                  Shape::rectangle({8 + rng.next() * 40, 8 + rng.next() * 40}));
  }
  // Makes an area look for racers and tallies both entries and exits. The lambdas hold events by
  // reference, so it must stay in scope while frames run.
  auto count = [&](eng::Area2D* a) {
    a->collision_layer = 0;
    a->collision_mask = eng::layer_bits({1, 6});
    a->body_entered.connect(a, [&](eng::Node*) { ++events; });
    a->body_exited.connect(a, [&](eng::Node*) { ++events; });
  };
  for (int i = 0; i < 100; ++i)
    count(add_shaped<eng::Area2D>(level, {rng.next() * kLevelW, rng.next() * kLevelH},
                                  Shape::rectangle({20 + rng.next() * 60, 20 + rng.next() * 60})));
  for (int i = 0; i < 6; ++i) {
    // The chairs are static bodies here, where Race makes them kinematic. The nearness area is a
    // child at offset zero, so it shares the chair's position.
    auto* c = add_shaped<eng::StaticBody2D>(level, {kLevelW / 2 + 500, kLevelH / 2 - 100 + 40 * i},
                                            Shape::circle(6));
    c->collision_layer = eng::layer_bit(2);
    count(add_shaped<eng::Area2D>(c, {}, Shape::circle(16)));
  }
  for (int i = 0; i < 7; ++i) {
    auto* r = level->add<RacerNode>("Racer");
    r->phase = i * 0.15;
    r->radius = 500 + (i % 3) * 12 - 12;
    // spot() uses the phase and radius set just above, so this line must follow them.
    r->position = r->spot(0);
    r->collision_layer = eng::layer_bits({1, 6});
    r->collision_mask = eng::layer_bits({0, 1, 2});
    r->add<eng::CollisionShape2D>("Shape", Shape::circle(5));
    const Shape shapes[3] = {Shape::circle(9), Shape::rectangle({12, 30}), Shape::circle(40)};
    const uint32_t layers[3] = {eng::layer_bit(4), 0, 0};
    const uint32_t masks[3] = {eng::layer_bit(4), eng::layer_bits({1, 6}), eng::layer_bit(2)};
    for (int k = 0; k < 3; ++k) {
      // These areas have no handler connected, so the events counter covers only zones and chairs,
      // whereas Race counts what its world-wide handler receives; the two totals can't be
      // compared.
      auto* a = add_shaped<eng::Area2D>(r, {}, shapes[k]);
      a->collision_layer = layers[k];
      a->collision_mask = masks[k];
      a->exclude_body(r);
    }
  }
  for (int i = 0; i < 120; ++i)
    tree.frame(eng::SceneTree::kPhysicsDt);
  for (auto _ : state) {
    tree.frame(eng::SceneTree::kPhysicsDt);
    benchmark::ClobberMemory();
  }
  state.counters["static_shapes"] = double(state.range(0));
  state.counters["events"] = double(events);
}
BENCHMARK(BM_NodeRaceFrame)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
