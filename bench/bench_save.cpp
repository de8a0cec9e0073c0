// Encode, decode and load-time repair of the default save dictionary. The title screen decodes
// the save file at every start; the target for the decode is below 20 µs.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/storage/value_codec.h"
#include "game/state/save_store.h"

namespace {

void BM_EncodeDefaultSave(benchmark::State& state) {
  const eng::Dictionary dict = game::default_save_dict();
  std::size_t bytes = 0;
  for (auto _ : state) {
    auto file = eng::encode_value_file(dict);
    bytes = file.size();
    benchmark::DoNotOptimize(file.data());
  }
  state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeDefaultSave)->Unit(benchmark::kMicrosecond);

void BM_DecodeDefaultSave(benchmark::State& state) {
  const std::vector<std::uint8_t> file = eng::encode_value_file(game::default_save_dict());
  for (auto _ : state) {
    auto decoded = eng::decode_value_file(file);
    if (!decoded) state.SkipWithError("the default save does not decode");
    benchmark::DoNotOptimize(decoded.value);
  }
}
BENCHMARK(BM_DecodeDefaultSave)->Unit(benchmark::kMicrosecond);

// Decode plus the merge over the defaults: the whole of what load_data does after reading.
void BM_DecodeAndRepairDefaultSave(benchmark::State& state) {
  const std::vector<std::uint8_t> file = eng::encode_value_file(game::default_save_dict());
  for (auto _ : state) {
    auto decoded = eng::decode_value_file(file);
    auto repaired = game::repair_save_dict(*decoded.value);
    benchmark::DoNotOptimize(repaired.dict);
  }
}
BENCHMARK(BM_DecodeAndRepairDefaultSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
