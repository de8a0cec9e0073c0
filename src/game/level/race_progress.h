#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/math/vec2.h"
#include "game/state/stats_signals.h"

namespace eng {
class Path2D;
class PathFollow2D;
}  // namespace eng

namespace game {

// How far each racer has come, for placing racers against the opponents: one tracker per racer
// on the racing path creeps forward until it is level with its racer, and the racer's progress
// is the laps it has started plus the tracker's unit offset. Trackers only move forward, and
// in the second half of a lap a tracker waits at the end of the path for the next counted
// crossing, so progress never drops when a lap is counted.
class RaceProgress {
 public:
  static constexpr double step = 1.0;         // px: a tracker this close is level with its racer
  static constexpr double pathStep = 0.0001;  // unit offset per catch-up step
  static constexpr double kParkAt = 0.999;
  static constexpr int kMaxCatchUpSteps = 10000;  // one whole trip around the path

  // Per racer, index racer id − 1.
  std::array<int, kRacerCount> raceStarted{};
  std::array<bool, kRacerCount> _raceStarted{};
  std::array<bool, kRacerCount> _roundStarted{};
  std::array<bool, kRacerCount> roundEndReached{};
  std::array<int, kRacerCount> laps{};  // p1Laps, p2Laps, AI1Laps … AI5Laps
  int progressCounter = 1;

  int p1Laps() const { return laps[0]; }
  int p2Laps() const { return laps[1]; }
  int AI1Laps() const { return laps[2]; }

  // The path and the seven trackers (index racer id − 1; any may be missing).
  void set_path(eng::Path2D* path, const std::array<eng::PathFollow2D*, kRacerCount>& trackers);

  // round_started and round_mid_reached; other ids change nothing.
  void new_lap(int racer_id);
  void reset_round_started(int racer_id);

  using RacerPosition = std::function<std::optional<eng::Vec2>(int racer_id)>;
  using Report = std::function<void(int racer_id, double progress)>;
  // One frame: serves the racer in progressCounter (in the races against the opponents only) and
  // moves the counter on. A racer without a position (freed) sends nothing.
  void serve(RaceMode race_mode, const RacerPosition& position_of, const Report& report);

  double unit_offset(int racer_id) const;
  void set_unit_offset(int racer_id, double u);
  // Catch-up steps taken in the last serve (for the benchmark and the tests).
  int last_steps() const { return last_steps_; }

 private:
  struct Tracker {
    eng::PathFollow2D* node = nullptr;
    double unit = 0.0;
    size_t seg = 0;  // baked segment of the last position, so a step costs no search
  };
  eng::Vec2 position_at(Tracker& t) const;
  int skip_far_steps(Tracker& t, double distance, double len, size_t i, int n) const;
  void serve_racer(int id, eng::Vec2 racer_global, const Report& report);

  eng::Path2D* path_ = nullptr;
  std::array<Tracker, kRacerCount> trackers_{};
  int last_steps_ = 0;
};

}  // namespace game
