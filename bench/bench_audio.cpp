// Mixing cost: 32 voices for one second of audio (target under 10 ms), and the cost of
// rendering one second of generated music.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "art/sound/sound_art.h"
#include "engine/audio/mixer.h"

namespace {

std::shared_ptr<eng::Sample> noise_sample(int64_t frames, uint32_t seed) {
  std::vector<float> d(size_t(frames) * 2);
  // Setting the low bit keeps the state non-zero; the shift-and-xor steps below would turn a zero
  // state into zeros for good.
  uint32_t x = seed | 1u;
  for (float& s : d) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // The low 16 bits map linearly onto -0.1 to 0.1: 0 gives -0.1 and 65535 gives 0.1.
    s = float(x & 0xffff) / 65535.0f * 0.2f - 0.1f;
  }
  auto s = std::make_shared<eng::Sample>(std::move(d));
  // Looping keeps a voice sounding for the whole run; the shortest sample is only half a second
  // long at normal pitch.
  s->set_loop_all();
  return s;
}

void BM_Mix32VoicesOneSecond(benchmark::State& state) {
  eng::Mixer m;
  for (int i = 0; i < 32; ++i) {
    // Lengths grow by 997 frames per voice, so the loops don't wrap together. Pitch runs from 0.5
    // to 2.05 and volume from -6 to -10 dB.
    m.play(noise_sample(eng::kMixRate / 2 + 997 * i, uint32_t(i + 1)),
           {.bus = i % 3, .volume_db = -6.0 - i % 5, .pitch = 0.5 + 0.05 * i});
  }
  // The device asks for a few milliseconds at a time.
  constexpr int kChunk = 1024;
  std::vector<float> out(kChunk * 2);
  for (auto _ : state) {
    for (int done = 0; done < eng::kMixRate; done += kChunk) {
      m.mix(out.data(), std::min(kChunk, eng::kMixRate - done));
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = double(m.active_voices());
}
BENCHMARK(BM_Mix32VoicesOneSecond)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_MusicOneSecond(benchmark::State& state) {
  const auto& names = art::music_names();
  // Composed before the timed loop, so only reading is measured.
  const auto song = art::make_music(names[size_t(state.range(0))]);
  state.SetLabel(names[size_t(state.range(0))]);
  constexpr int kChunk = 1024;
  std::vector<float> out(kChunk * 2);
  int64_t pos = 0;
  for (auto _ : state) {
    for (int done = 0; done < eng::kMixRate; done += kChunk) {
      const int n = std::min(kChunk, eng::kMixRate - done);
      // Goes back to the start when the next chunk would pass the end, so a tail shorter than the
      // chunk is skipped.
      if (pos + n > song->frames()) pos = 0;
      song->read(pos, n, out.data());
      pos += n;
    }
    benchmark::DoNotOptimize(out.data());
  }
}
// The range is inclusive: eleven indices, used unchecked, so music_names() must hold at least
// eleven entries.
BENCHMARK(BM_MusicOneSecond)->DenseRange(0, 10)->Unit(benchmark::kMillisecond);

void BM_ComposeAllMusic(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& name : art::music_names())
      benchmark::DoNotOptimize(art::make_music(name));
  }
}
BENCHMARK(BM_ComposeAllMusic)->Unit(benchmark::kMillisecond);

void BM_SynthesiseAllSounds(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& name : art::sound_names())
      benchmark::DoNotOptimize(art::make_sound(name));
  }
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
