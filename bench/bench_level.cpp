// Loading Marvin's home, and serving race progress for seven racers.
//
// Targets: a level loads in under 30 ms (a restart reloads it whole); one round of progress for
// seven racers (seven frames, one racer each) takes under 5 µs.

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

#include "art/art.h"
#include "engine/path/path2d.h"
#include "engine/render/picture_library.h"
#include "game/level/home_level.h"
#include "game/level/level_builder.h"

namespace {

void set_up_pictures() {
  eng::pictures().set_data_dir(SWIVEL_TEST_DATA_DIR);
  eng::pictures().set_generator([](std::string_view n) { return art::make_picture(n); });
}

void BM_LoadHomeLevel0(benchmark::State& state) {
  set_up_pictures();
  std::string error;
  if (!game::load_level("Home_Level0", error)) {  // the first load also makes the pictures
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) {
    auto level = game::load_level("Home_Level0", error);
    benchmark::DoNotOptimize(level.get());
  }
}
BENCHMARK(BM_LoadHomeLevel0)->Unit(benchmark::kMillisecond);

// Seven racers spread round the loop, each moving 1.5 px per frame (90 px/s) between its serves.
void BM_ProgressSevenRacers(benchmark::State& state) {
  set_up_pictures();
  std::string error;
  auto level = game::load_level("Home_Level0", error);
  if (!level) {
    state.SkipWithError(error.c_str());
    return;
  }
  eng::Path2D* path = static_cast<eng::Path2D*>(level->find_child("RacingPathHard"));
  std::array<eng::PathFollow2D*, game::kRacerCount> trackers{};
  game::RaceProgress progress;
  progress.set_path(path, trackers);
  const double length = path->curve.get_baked_length();
  std::array<double, game::kRacerCount> along{};
  for (int id = 1; id <= game::kRacerCount; ++id) {
    along[size_t(id - 1)] = 40.0 + 30.0 * id;
    progress.new_lap(id);
  }
  double sum = 0;
  auto position = [&](int id) -> std::optional<eng::Vec2> {
    return path->position_at_offset_global(std::fmod(along[size_t(id - 1)], length));
  };
  auto report = [&](int, double p) { sum += p; };
  for (auto _ : state) {
    for (int f = 0; f < game::kRacerCount; ++f) {
      for (double& a : along)
        a += 1.5;
      progress.serve(game::RaceMode::Race, position, report);
    }
    // Keep every racer in the first half, so no tracker parks and each serve does real work.
    if (along[0] > 1400) {
      state.PauseTiming();
      for (int id = 1; id <= game::kRacerCount; ++id) {
        along[size_t(id - 1)] = 40.0 + 30.0 * id;
        progress.set_unit_offset(id, 0.0);
      }
      state.ResumeTiming();
    }
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ProgressSevenRacers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
