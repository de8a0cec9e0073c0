// A whole race on the virtual clock: Home_Level0 in the mode against opponents, five computer
// opponents riding three laps at every difficulty while player 1 stands on the grid, from the
// start signal until the last opponent has finished. Prints how many times faster than real time
// the race runs (target: 1000 or more) and the simulated race length.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "art/art.h"
#include "engine/core/physics_stepper.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/physics/collision_object_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/render/picture_library.h"
#include "game/app/controls.h"
#include "game/enemies/opponent_level_object.h"
#include "game/level/level_scenes.h"
#include "game/state/bus/race.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"

namespace {

constexpr int kLaps = 3;
// These frames run before the clock starts, so they count neither as wall time nor as simulated
// time.
constexpr int kCountdownFrames = 180;
// An upper bound of 36000 frames: a race in which an opponent never finishes still ends, and then
// lowers the "finished" counter.
constexpr int kFrameLimit = 60 * 600;

// Passes the loop's step and frame ends on to the input map, which it holds by reference, so the
// map must outlive it.
struct Latches : eng::LoopListener {
  explicit Latches(eng::InputMap& m) : map(m) {}
  void after_physics_step() override { map.end_physics_step(); }
  void end_frame() override { map.end_frame(); }
  eng::InputMap& map;
};

// The handler below captures this and the tree is given a raw pointer to latches, so a Race must
// stay where it was built; the benchmark holds it by unique_ptr.
struct Race {
  std::filesystem::path dir;
  eng::PhysicsWorld world;
  eng::SceneTree tree;
  std::unique_ptr<Latches> latches;
  game::Stats_Signals* stats = nullptr;
  std::array<int, game::kRacerCount> crossings{};

  explicit Race(int difficulty) {
    // The process id keeps benchmarks running side by side out of each other's save directory.
    dir = std::filesystem::temp_directory_path() /
          ("swivel_bench_race_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::attach_physics(tree, world);
    tree.set_virtual_clock(true);
    game::load_default_actions(tree.input());
    latches = std::make_unique<Latches>(tree.input());
    tree.add_loop_listener(latches.get());
    stats = static_cast<game::Stats_Signals*>(
        tree.add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
    stats->race_mode = game::RaceMode::Race;
    stats->addAI = true;
    stats->set_setting(game::save_keys::kDifficulty, difficulty);
    // Counts line crossings per racer, id 1 at index 0. With three laps the counts 1 to 3 pass and
    // the fourth emits finish; the test is for equality, so later crossings don't emit it again.
    stats->bus.race.round_started.connect_forever([this](int id) {
      if (!game::valid_racer(id)) return;
      if (++crossings[size_t(id - 1)] == kLaps + 1) stats->bus.race.finish.emit(id);
    });
  }
  ~Race() {
    // Shutdown comes first, while the world, the listener and the directory still exist. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    tree.shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Looks at ids from 3 up only; waiting for the idle player 1 would run every race to the frame
  // limit.
  bool done() const {
    for (int id = 3; id <= game::kRacerCount; ++id)
      if (crossings[size_t(id - 1)] <= kLaps) return false;
    return true;
  }
};

void BM_ThreeLapRace(benchmark::State& state) {
  // The function is entered again for each difficulty and repetition; the static runs the
  // registrations once per process.
  static const bool ready = [] {
    eng::pictures().set_data_dir(SWIVEL_TEST_DATA_DIR);
    eng::pictures().set_generator([](std::string_view n) { return art::make_picture(n); });
    game::register_opponent_class();
    game::register_level_scenes();
    return true;
  }();
  (void)ready;
  double simulated = 0, wall = 0;
  int finished = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The same race every repetition, so two builds compare like with like.
    eng::rng().seed(uint64_t(1000 + state.range(0)));
    auto race = std::make_unique<Race>(int(state.range(0)));
    if (!race->tree.start_scene("Level/Home_Level0")) {
      state.SkipWithError("Home_Level0 did not build");
      return;
    }
    for (int i = 0; i < kCountdownFrames; ++i)
      race->tree.frame(eng::SceneTree::kPhysicsDt);
    race->stats->allow_movement.fill(true);
    state.ResumeTiming();
    // A clock of its own, because x_real_time needs the wall time of this loop alone.
    const auto t0 = std::chrono::steady_clock::now();
    int frames = 0;
    for (; frames < kFrameLimit && !race->done(); ++frames)
      race->tree.frame(eng::SceneTree::kPhysicsDt);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    simulated += frames * eng::SceneTree::kPhysicsDt;
    finished += race->done() ? 1 : 0;
    // Tearing the race down stays outside the timing, as building it did.
    state.PauseTiming();
    race.reset();
    state.ResumeTiming();
  }
  state.counters["race_s"] = simulated / double(state.iterations());
  state.counters["x_real_time"] = wall > 0 ? simulated / wall : 0;
  state.counters["finished"] = double(finished) / double(state.iterations());
}
// The seed depends only on the difficulty, so the five repetitions ride the same race and their
// spread shows timing noise.
BENCHMARK(BM_ThreeLapRace)
    ->ArgName("difficulty")
    ->DenseRange(0, 3)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
