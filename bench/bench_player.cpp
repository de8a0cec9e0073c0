// The player racer in its scene: one racer riding for 1000 steps, and one whole step of a race
// with seven riding racers, the six desk chairs, the level's static wall shapes and 100 zones
// and pickups, at 200 and at 2000 wall shapes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/physics_stepper.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/static_body_2d.h"
#include "game/app/controls.h"
#include "game/level/desk_chair.h"
#include "game/player/player.h"
#include "game/state/layers.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"

namespace {

using eng::Vec2;

constexpr double kDt = eng::SceneTree::kPhysicsDt;
constexpr double kLevelW = 2400, kLevelH = 1600;
constexpr double kRing = 500;  // the track: a ring round the level's centre
const Vec2 kCentre{kLevelW / 2, kLevelH / 2};

struct Lcg {
  uint64_t s = 12345;
  double next() {
    s = s * 6364136223846793005ull + 1442695040888963407ull;
    return double(s >> 11) / double(1ull << 53);
  }
};

struct Latches : eng::LoopListener {
  explicit Latches(eng::InputMap& m) : map(m) {}
  void after_physics_step() override { map.end_physics_step(); }
  void end_frame() override { map.end_frame(); }
  eng::InputMap& map;
};

std::string action(const char* dir, int id) {
  return std::string(dir) + "_" + std::to_string(id);
}

// A headless run with the global state node, a physics world and a scene built by the caller.
struct Run {
  std::filesystem::path dir;
  eng::PhysicsWorld world;
  eng::SceneTree tree;
  std::unique_ptr<Latches> latches;
  game::Stats_Signals* stats = nullptr;
  std::vector<game::Player*> racers;

  Run() {
    dir = std::filesystem::temp_directory_path() /
          ("swivel_bench_player_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::attach_physics(tree, world);
    tree.set_virtual_clock(true);
    game::load_default_actions(tree.input());
    // Opponent ids steer through actions of their own here, so all seven ride the same code.
    for (int id = 3; id <= game::kRacerCount; ++id)
      for (const char* d : {"left", "right", "up", "down", "use"})
        tree.input().add_action(action(d, id));
    latches = std::make_unique<Latches>(tree.input());
    tree.add_loop_listener(latches.get());
    stats = static_cast<game::Stats_Signals*>(
        tree.add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
    stats->set_setting(game::save_keys::kVibrations, eng::Value(0));
  }
  ~Run() {
    tree.set_initial_scene(nullptr);
    std::filesystem::remove_all(dir);
  }

  void start(std::unique_ptr<eng::Node> scene) {
    tree.set_initial_scene(std::move(scene), "Bench");
    stats->allow_movement.fill(true);
    stats->sit.fill(game::kOnFoot);
  }

  // Every racer steers along the ring and back onto it when it drifts off, as a driver on a
  // round track does.
  void steer() {
    for (game::Player* p : racers) {
      const Vec2 off = p->global_position() - kCentre;
      const Vec2 out = off.normalized();
      const double drift = std::clamp((off.length() - kRing) / 40.0, -1.0, 1.0);
      const Vec2 want = Vec2{-out.y, out.x} - out * drift;
      eng::InputMap& in = tree.input();
      in.action_press(action("right", p->id), std::max(0.0, want.x));
      in.action_press(action("left", p->id), std::max(0.0, -want.x));
      in.action_press(action("down", p->id), std::max(0.0, want.y));
      in.action_press(action("up", p->id), std::max(0.0, -want.y));
    }
  }
};

void add_wall(eng::Node& parent, Vec2 at, Vec2 half) {
  auto* w = parent.add<eng::StaticBody2D>("Wall");
  w->position = at;
  w->collision_layer = game::layers::kWalls;
  w->collision_mask = 0;
  w->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::rectangle(half));
}

Vec2 on_ring(double angle, double radius = kRing) {
  return kCentre + Vec2{std::cos(angle), std::sin(angle)} * radius;
}

// Racers first, chairs after them, as every level places them.
// The walls are one body per piece, or (as a map's wall layer comes in) one body holding a shape
// per piece.
std::unique_ptr<eng::Node> make_race(Run& run, int wall_shapes, int racer_count,
                                     bool one_wall_body = false) {
  auto root = std::make_unique<eng::Node2D>("Level");
  Lcg rng;
  auto* walls = root->add<eng::Node2D>("Walls");
  eng::StaticBody2D* body = nullptr;
  if (one_wall_body) {
    body = walls->add<eng::StaticBody2D>("WallLayer");
    body->collision_layer = game::layers::kWalls;
    body->collision_mask = 0;
  }
  for (int i = 0; i < wall_shapes; ++i) {
    Vec2 p;
    do {
      p = {rng.next() * kLevelW, rng.next() * kLevelH};
    } while (std::abs((p - kCentre).length() - kRing) < 80);
    const Vec2 half{8 + rng.next() * 40, 8 + rng.next() * 40};
    if (body)
      body->add<eng::CollisionShape2D>("Piece", eng::Shape::rectangle(half))->position = p;
    else
      add_wall(*walls, p, half);
  }
  auto* zones = root->add<eng::Node2D>("Zones");
  for (int i = 0; i < 100; ++i) {
    auto* a = zones->add<eng::Area2D>("Zone");
    a->position =
        i % 2 ? on_ring(rng.next() * 6.283) : Vec2{rng.next() * kLevelW, rng.next() * kLevelH};
    a->collision_layer = 0;
    a->collision_mask = game::layers::kAnyRacer;
    a->set_monitorable(false);
    a->add<eng::CollisionShape2D>(
        "CollisionShape2D", eng::Shape::rectangle({20 + rng.next() * 40, 20 + rng.next() * 40}));
  }
  auto* ysort = root->add<eng::Node2D>("YSort");
  for (int id = 1; id <= racer_count; ++id) {
    auto p = game::make_player(id);
    p->position = on_ring(0.12 * id);
    run.racers.push_back(static_cast<game::Player*>(ysort->add_child(std::move(p))));
  }
  for (int k = 0; k < game::kDeskChairCount; ++k) {
    auto c = game::make_desk_chair(k);
    c->position = on_ring(3.0 + 0.1 * k, kRing + 30);
    ysort->add_child(std::move(c));
  }
  return root;
}

void ride_all(Run& run) {
  for (game::Player* p : run.racers)
    p->sit_down(int(p->id - 1) % game::kDeskChairCount, p->id);
}

void BM_PlayerRiding1000Steps(benchmark::State& state) {
  Run run;
  run.start(make_race(run, 200, 1));
  ride_all(run);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      run.steer();
      run.tree.frame(kDt);
    }
  }
  state.counters["steps"] = 1000;
  state.counters["speed_px_s"] = run.racers[0]->velocity.length();
  state.counters["us_per_step"] = benchmark::Counter(
      1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
      benchmark::Counter::kIs1000);
}
BENCHMARK(BM_PlayerRiding1000Steps)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One frame of the virtual clock: the process pass and exactly one physics step.
void BM_RaceStep(benchmark::State& state) {
  Run run;
  run.start(make_race(run, int(state.range(0)), game::kRacerCount, state.range(1) != 0));
  ride_all(run);
  for (int i = 0; i < 120; ++i) {  // up to speed before timing
    run.steer();
    run.tree.frame(kDt);
  }
  for (auto _ : state) {
    run.steer();
    run.tree.frame(kDt);
  }
  double speed = 0;
  for (game::Player* p : run.racers)
    speed += p->velocity.length() / double(run.racers.size());
  state.counters["static_shapes"] = double(state.range(0));
  state.counters["one_wall_body"] = double(state.range(1));
  state.counters["mean_speed_px_s"] = speed;
}
BENCHMARK(BM_RaceStep)
    ->ArgNames({"walls", "one_body"})
    ->Args({200, 0})
    ->Args({2000, 0})
    ->Args({200, 1})
    ->Args({2000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
