// Cost of one bus message delivered to many subscribers, and of a whole headless run of the
// program for one frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace {

void BM_EmitToSubscribers(benchmark::State& state) {
  eng::Signal<int, int> sig;
  std::vector<std::unique_ptr<eng::Node>> owners;
  int64_t sum = 0;
  for (int i = 0; i < state.range(0); ++i) {
    owners.push_back(std::make_unique<eng::Node>());
    // Like a racer's handler: compare the id with its own and act only on a match.
    sig.connect(owners.back().get(), [&sum, i](int id, int v) {
      if (id == i) sum += v;
    });
  }
  int n = 0;
  for (auto _ : state) {
    sig.emit(n++ % 100, 1);
    benchmark::DoNotOptimize(sum);
  }
  state.SetLabel("target < 2 us at 100 subscribers");
}
BENCHMARK(BM_EmitToSubscribers)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The whole program: start, one headless frame, save file, quit.
void BM_HeadlessOneFrame(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "swivel_bench_one_frame";
  std::filesystem::create_directories(dir);
  const std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") +
                          SWIVEL_BINARY + "' --headless --frames 1 --user-data-dir '" +
                          dir.string() + "' >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("swivel failed");
  }
  std::filesystem::remove_all(dir);
  state.SetLabel("target < 50 ms");
}
BENCHMARK(BM_HeadlessOneFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly();

}  // namespace

BENCHMARK_MAIN();
