#include "game/level/race_progress.h"

#include <cmath>
#include <vector>

#include "engine/path/path2d.h"

namespace game {

void RaceProgress::set_path(eng::Path2D* path,
                            const std::array<eng::PathFollow2D*, kRacerCount>& trackers) {
  path_ = path;
  for (size_t i = 0; i < trackers_.size(); ++i) {
    trackers_[i].node = trackers[i];
    trackers_[i].unit = trackers[i] ? trackers[i]->unit_offset() : 0.0;
    trackers_[i].seg = 0;
  }
}

void RaceProgress::new_lap(int racer_id) {
  if (!valid_racer(racer_id)) return;
  const size_t i = size_t(racer_id - 1);
  raceStarted[i] = 1;
  if (!_roundStarted[i] && laps[i] == 0 && !_raceStarted[i]) {
    roundEndReached[i] = false;
    _raceStarted[i] = true;
    _roundStarted[i] = true;
    laps[i] = 1;
  } else if (!_roundStarted[i] && _raceStarted[i]) {
    roundEndReached[i] = false;
    _roundStarted[i] = true;
    ++laps[i];
  }
}

void RaceProgress::reset_round_started(int racer_id) {
  if (valid_racer(racer_id)) _roundStarted[size_t(racer_id - 1)] = false;
}

double RaceProgress::unit_offset(int racer_id) const {
  return valid_racer(racer_id) ? trackers_[size_t(racer_id - 1)].unit : 0.0;
}

void RaceProgress::set_unit_offset(int racer_id, double u) {
  if (!valid_racer(racer_id)) return;
  Tracker& t = trackers_[size_t(racer_id - 1)];
  t.unit = u;
  t.seg = 0;
  if (t.node) t.node->set_unit_offset(u);
}

namespace {

// The same point as the tracker node's: linear along the same baked polyline. The tracker
// remembers its segment, so creeping forward costs no search.
eng::Vec2 point_at(double unit, size_t& seg, const std::vector<eng::Vec2>& pts,
                   const std::vector<double>& dist) {
  if (pts.empty()) return {};
  const double len = dist.back();
  const double offset = unit * len;
  if (pts.size() == 1 || !(offset > 0.0)) return pts.front();
  if (offset >= len) return pts.back();
  if (seg + 1 >= pts.size() || dist[seg] > offset) seg = 0;
  while (seg + 2 < pts.size() && dist[seg + 1] <= offset)
    ++seg;
  const double u = (offset - dist[seg]) / (dist[seg + 1] - dist[seg]);
  return pts[seg] + (pts[seg + 1] - pts[seg]) * u;
}

}  // namespace

eng::Vec2 RaceProgress::position_at(Tracker& t) const {
  return point_at(t.unit, t.seg, path_->curve.get_baked_points(),
                  path_->curve.get_baked_distances());
}

void RaceProgress::serve(RaceMode race_mode, const RacerPosition& position_of,
                         const Report& report) {
  last_steps_ = 0;
  const int id = progressCounter;
  progressCounter = progressCounter >= kRacerCount ? 1 : progressCounter + 1;
  if (!is_against_opponents(race_mode)) return;
  // The level frees one racer per form: player 2 alone, the second opponent in split screen.
  const int freed = is_two_players(race_mode) ? 4 : 2;
  if (id == freed) return;
  if (!path_ || raceStarted[size_t(id - 1)] != 1) return;
  if (const auto pos = position_of(id)) serve_racer(id, *pos, report);
}

// A step moves the tracker pathStep × len along the path, so no nearer to its target in a
// straight line. While the tracker is farther than that many steps and `step` more, the test of
// each of those steps passes whatever the point: their unit offsets are added up exactly as the
// loop adds them, but their points are not made. Skipped steps stay clear of the end of the path
// and of the parking rule, and the last step before the test that can fail is made in full, so
// the tracker's segment ends as the loop leaves it (it depends on the last offset only).
int RaceProgress::skip_far_steps(Tracker& t, double distance, double len, size_t i, int n) const {
  constexpr double kMargin = 1e-3;  // px, far beyond the rounding of the points
  const double per_step = pathStep * len * (1.0 + 1e-9);
  if (!(per_step > 0.0)) return 0;
  const double sure = (distance - step - kMargin) / per_step;
  if (!(sure >= 2.0)) return 0;
  const int most = std::min(int(std::min(sure, 1e9)) - 1, kMaxCatchUpSteps - n - 1);
  int skipped = 0;
  while (skipped < most) {
    const double u = t.unit + pathStep;
    if (u > 1.0 || (u >= kParkAt && !_roundStarted[i]) || !(u * len > 0.0) || !(u * len < len))
      break;
    t.unit = u;
    ++skipped;
  }
  return skipped;
}

void RaceProgress::serve_racer(int id, eng::Vec2 racer_global, const Report& report) {
  const size_t i = size_t(id - 1);
  Tracker& t = trackers_[i];
  const eng::Vec2 target = path_->curve.get_closest_point(path_->to_local(racer_global));
  const auto& pts = path_->curve.get_baked_points();
  const auto& dist = path_->curve.get_baked_distances();
  eng::Vec2 at = point_at(t.unit, t.seg, pts, dist);
  const double len = dist.empty() ? 0.0 : dist.back();
  int n = 0;
  // Squared distances: the same test as "more than `step` away", without a root per step.
  while ((at - target).length_squared() > step * step && !roundEndReached[i] &&
         n < kMaxCatchUpSteps) {
    n += skip_far_steps(t, std::sqrt((at - target).length_squared()), len, i, n);
    double u = t.unit + pathStep;
    if (u > 1.0) u -= std::floor(u);  // past the end wraps to the start, as the tracker does
    if (u >= kParkAt && !_roundStarted[i]) {
      roundEndReached[i] = true;
      u = 1.0;
    }
    t.unit = u;
    at = point_at(u, t.seg, pts, dist);
    ++n;
  }
  last_steps_ = n;
  if (t.node) t.node->set_unit_offset(t.unit);
  report(id, double(laps[i]) + t.unit);
}

}  // namespace game
