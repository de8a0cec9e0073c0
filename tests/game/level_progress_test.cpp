// Race progress along a plain square loop, served frame by frame as the level does.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "engine/path/path2d.h"
#include "game/level/race_progress.h"

namespace {

using eng::Vec2;

// A 400 × 400 loop run clockwise from its top-left corner: 1600 px, 0.16 px per path step.
class Progress : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Vec2 p : {Vec2{0, 0}, Vec2{400, 0}, Vec2{400, 400}, Vec2{0, 400}, Vec2{0, 0}})
      path.curve.add_point(p);
    std::array<eng::PathFollow2D*, game::kRacerCount> t{};
    for (auto& f : t)
      f = path.add<eng::PathFollow2D>("Follow");
    progress.set_path(&path, t);
  }
  // Serves all seven racers once (seven frames) with racer 1 standing at `where`.
  void serve_round(Vec2 where, game::RaceMode mode = game::RaceMode::Race) {
    at[1] = where;
    for (int f = 0; f < 7; ++f)
      progress.serve(
          mode,
          [&](int id) -> std::optional<Vec2> {
            if (auto it = at.find(id); it != at.end()) return it->second;
            return std::nullopt;
          },
          [&](int id, double p) { reports.emplace_back(id, p); });
  }
  double last_p1() const {
    for (auto it = reports.rbegin(); it != reports.rend(); ++it)
      if (it->first == 1) return it->second;
    return -1;
  }
  // Walks racer 1 along the loop from offset `from` to `to` (px, may pass the end) in steps.
  void walk(double from, double to, double stride = 10) {
    for (double d = from; d <= to; d += stride)
      serve_round(path.position_at_offset_global(std::fmod(d, 1600.0)));
  }

  eng::Path2D path;
  game::RaceProgress progress;
  std::map<int, Vec2> at;
  std::vector<std::pair<int, double>> reports;
};

TEST_F(Progress, NothingIsSentBeforeTheFirstCrossingNorOutsideTheRaceModes) {
  serve_round({200, 0});
  EXPECT_TRUE(reports.empty());
  progress.new_lap(1);
  using enum game::RaceMode;
  for (game::RaceMode mode : {TimeAttack, TimeAttack2P, EggHunt, TrickOrTreat2P, PresentHunt})
    serve_round({200, 0}, mode);
  EXPECT_TRUE(reports.empty());
  serve_round({200, 0}, Race);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NEAR(reports[0].second, 1.0 + 200.0 / 1600.0, 0.001);
}

TEST_F(Progress, CrossingAgainWithoutTheMidLineCountsNoLap) {
  progress.new_lap(1);
  progress.new_lap(1);
  EXPECT_EQ(progress.p1Laps(), 1);
  progress.reset_round_started(1);
  progress.new_lap(1);
  EXPECT_EQ(progress.p1Laps(), 2);
  progress.new_lap(0);  // ids outside 1..7 change nothing
  progress.new_lap(8);
  progress.reset_round_started(99);
  EXPECT_EQ(progress.raceStarted, (std::array<int, 7>{1, 0, 0, 0, 0, 0, 0}));
}

TEST_F(Progress, LapsRiseWithoutADropAndTheTrackerWaitsAtTheEnd) {
  progress.new_lap(1);
  walk(10, 800);
  progress.reset_round_started(1);  // mid line
  walk(800, 1590);
  EXPECT_NEAR(last_p1(), 1.99, 0.01);
  walk(1590, 1600, 1);  // onto the end point, where the line lies just ahead
  EXPECT_TRUE(progress.roundEndReached[0]);
  EXPECT_DOUBLE_EQ(last_p1(), 2.0) << "parked at the end until the lap is counted";
  progress.new_lap(1);
  walk(1610, 1700);
  EXPECT_NEAR(last_p1(), 2.0 + 100.0 / 1600.0, 0.002);
  for (size_t i = 1; i < reports.size(); ++i)
    EXPECT_GE(reports[i].second, reports[i - 1].second) << "at report " << i;
}

TEST_F(Progress, GoingBackAfterTheMidLineParksTheTrackerAtTheEnd) {
  progress.new_lap(1);
  walk(10, 900);
  progress.reset_round_started(1);
  walk(900, 900);
  serve_round(path.position_at_offset_global(700));  // backwards: the tracker goes round forward
  EXPECT_TRUE(progress.roundEndReached[0]);
  EXPECT_DOUBLE_EQ(last_p1(), 2.0);
  serve_round(path.position_at_offset_global(750));
  EXPECT_DOUBLE_EQ(last_p1(), 2.0) << "stays parked until the next counted crossing";
}

TEST_F(Progress, GoingBackOverTheLineInTheFirstHalfRunsRoundWithoutParking) {
  progress.new_lap(1);
  walk(10, 200);
  serve_round(path.position_at_offset_global(1580));  // rolled back over the line
  EXPECT_FALSE(progress.roundEndReached[0]);
  EXPECT_NEAR(last_p1(), 1.0 + 1580.0 / 1600.0, 0.002);
  progress.new_lap(1);  // crossing forward again counts no lap
  EXPECT_EQ(progress.p1Laps(), 1);
  walk(1590, 1620);
  EXPECT_NEAR(last_p1(), 1.0 + 20.0 / 1600.0, 0.002);
}

// A tracker far behind its racer skips making the points it surely does not need: it must still
// end on the very unit offset, after the very number of steps, as one that makes every point,
// whether the racer jumped a little, round corners, past the end of the path or onto the park.
TEST_F(Progress, ALongCatchUpEndsWhereAStepByStepOneDoes) {
  const auto& curve = path.curve;
  const double len = curve.get_baked_length();
  double unit = 0;
  bool round_started = true, parked = false;
  // Every step made, as the tracker did before it learned to skip.
  auto step_by_step = [&](Vec2 racer) {
    const Vec2 target = curve.get_closest_point(racer);
    Vec2 p = curve.interpolate_baked(unit * len, false);
    int n = 0;
    while ((p - target).length_squared() > 1.0 && !parked && n < 10000) {
      double u = unit + game::RaceProgress::pathStep;
      if (u > 1.0) u -= std::floor(u);
      if (u >= game::RaceProgress::kParkAt && !round_started) {
        parked = true;
        u = 1.0;
      }
      unit = u;
      p = curve.interpolate_baked(u * len, false);
      ++n;
    }
    return n;
  };
  progress.new_lap(1);
  int steps = -1;
  auto serve_racer_1 = [&](double offset) {
    at[1] = path.position_at_offset_global(offset);
    steps = -1;
    for (int f = 0; f < 7; ++f)
      progress.serve(
          game::RaceMode::Race,
          [&](int id) -> std::optional<Vec2> {
            return id == 1 ? std::optional(at[1]) : std::nullopt;
          },
          [&](int id, double) {
            if (id == 1) steps = progress.last_steps();
          });
  };
  for (double offset : {3.0, 5.0, 300.0, 399.0, 401.0, 790.0, 791.5, 1200.0}) {
    SCOPED_TRACE(offset);
    serve_racer_1(offset);
    EXPECT_EQ(steps, step_by_step(path.position_at_offset_global(offset)));
    EXPECT_EQ(progress.unit_offset(1), unit);
  }
  progress.reset_round_started(1);  // past the mid line: the end of the path parks it
  round_started = false;
  for (double offset : {1500.0, 1598.0, 1599.9, 30.0}) {
    SCOPED_TRACE(offset);
    serve_racer_1(offset);
    EXPECT_EQ(steps, step_by_step(path.position_at_offset_global(offset)));
    EXPECT_EQ(progress.unit_offset(1), unit);
    EXPECT_EQ(progress.roundEndReached[0], parked);
  }
  progress.new_lap(1);  // counted: it runs round past the end of the path again
  parked = false;
  round_started = true;
  unit = progress.unit_offset(1);
  for (double offset : {200.0, 1590.0, 1599.99, 40.0}) {
    SCOPED_TRACE(offset);
    serve_racer_1(offset);
    EXPECT_EQ(steps, step_by_step(path.position_at_offset_global(offset)));
    EXPECT_EQ(progress.unit_offset(1), unit);
  }
}

TEST_F(Progress, EachRacerIsServedOnceEverySevenFrames) {
  for (int id = 1; id <= 7; ++id) {
    progress.new_lap(id);
    at[id] = {100, 0};
  }
  serve_round({100, 0});
  std::vector<int> ids;
  for (const auto& [id, p] : reports)
    ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int>{1, 3, 4, 5, 6, 7}));
  EXPECT_EQ(progress.progressCounter, 1);
}

}  // namespace
