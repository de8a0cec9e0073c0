// Closest-offset queries on a long closed racing path, and the per-frame cost of the race
// trackers (seven followers, one served per frame, as the level driver does).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/path/curve2d.h"
#include "engine/path/path_follow_state.h"

namespace {

// A closed, winding path of about `target_length` px made of Bézier bends.
eng::Curve2D make_track(double target_length) {
  eng::Curve2D c;
  const int n = 64;
  // The lobes make the path roughly 1.6 times as long as the circle it winds round.
  const double r = target_length / (2 * 3.14159265358979 * 1.6);
  for (int i = 0; i < n; ++i) {
    const double a = 2 * 3.14159265358979 * i / n;
    const double rr = r * (1.0 + 0.35 * std::sin(5 * a));
    const eng::Vec2 p{rr * std::cos(a), rr * std::sin(a)};
    const eng::Vec2 t = eng::Vec2{-std::sin(a), std::cos(a)} * (r * 0.03);
    c.add_point(p, -t, t);
  }
  c.add_point(c.point(0).position, c.point(0).in, {});
  return c;
}

const eng::Curve2D& track() {
  static const eng::Curve2D c = [] {
    eng::Curve2D t = make_track(20000);
    t.get_baked_points();  // bake outside the timed loops
    return t;
  }();
  return c;
}

// Points near the path, where racers are.
std::vector<eng::Vec2> racer_points(size_t n) {
  const eng::Curve2D& c = track();
  std::mt19937 rng(42);
  std::uniform_real_distribution<double> off(0, c.get_baked_length());
  std::uniform_real_distribution<double> jitter(-40, 40);
  std::vector<eng::Vec2> pts;
  for (size_t i = 0; i < n; ++i)
    pts.push_back(c.interpolate_baked(off(rng)) + eng::Vec2{jitter(rng), jitter(rng)});
  return pts;
}

void BM_ClosestOffsetNearPath(benchmark::State& state) {
  const eng::Curve2D& c = track();
  const auto pts = racer_points(1024);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.get_closest_offset(pts[i++ & 1023]));
  }
  state.counters["length_px"] = c.get_baked_length();
  state.counters["baked_points"] = double(c.get_baked_points().size());
}
BENCHMARK(BM_ClosestOffsetNearPath);

void BM_ClosestOffsetAnywhere(benchmark::State& state) {
  const eng::Curve2D& c = track();
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> coord(-6000, 6000);
  std::vector<eng::Vec2> pts;
  for (int i = 0; i < 1024; ++i)
    pts.push_back({coord(rng), coord(rng)});
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(c.get_closest_offset(pts[i++ & 1023]));
  }
}
BENCHMARK(BM_ClosestOffsetAnywhere);

void BM_BakeTrack(benchmark::State& state) {
  eng::Curve2D c = make_track(20000);
  for (auto _ : state) {
    c.set_point_position(1, c.point(1).position);  // marks the bake stale
    benchmark::DoNotOptimize(c.get_baked_length());
  }
}
BENCHMARK(BM_BakeTrack);

// One frame of race tracking: one of seven trackers finds its racer's closest point and steps
// forward 0.0001 at a time until within 1 px of it; the racers move about 1.5 px per frame.
void BM_SevenFollowersPerFrame(benchmark::State& state) {
  const eng::Curve2D& c = track();
  const double len = c.get_baked_length();
  std::vector<eng::PathFollowState> trackers(7);
  std::vector<double> racer_offset(7);
  for (int k = 0; k < 7; ++k)
    racer_offset[size_t(k)] = 40.0 * k;
  int serving = 0;
  for (auto _ : state) {
    for (double& o : racer_offset)
      o = std::fmod(o + 1.5, len);
    const size_t k = size_t(serving);
    serving = (serving + 1) % 7;
    const eng::Vec2 racer = c.interpolate_baked(racer_offset[k]) + eng::Vec2{3, -2};
    const eng::Vec2 target = c.interpolate_baked(c.get_closest_offset(racer));
    eng::PathFollowState& f = trackers[k];
    for (int steps = 0; steps < 10000 && f.position_on(c).distance_to(target) > 1.0; ++steps)
      f.set_unit_offset(f.unit_offset() + 0.0001);
    benchmark::DoNotOptimize(f.unit_offset());
  }
}
BENCHMARK(BM_SevenFollowersPerFrame);

// All seven trackers placed on their racers' closest offsets in one go (a split-screen worst
// case that serves everyone in one frame).
void BM_SevenFollowersPlaced(benchmark::State& state) {
  const eng::Curve2D& c = track();
  const double len = c.get_baked_length();
  const auto pts = racer_points(7 * 64);
  std::vector<eng::PathFollowState> trackers(7);
  size_t frame = 0;
  for (auto _ : state) {
    for (size_t k = 0; k < 7; ++k) {
      trackers[k].set_offset(c.get_closest_offset(pts[(frame * 7 + k) % pts.size()]), len);
      benchmark::DoNotOptimize(trackers[k].position_on(c));
    }
    ++frame;
  }
}
BENCHMARK(BM_SevenFollowersPlaced);

}  // namespace

BENCHMARK_MAIN();
