#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>

#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "game/enemies/opponent_blend_space.h"
#include "game/enemies/opponent_level_object.h"
#include "game/enemies/push_away_area.h"
#include "game/state/bus/race.h"
#include "level_fixture.h"

namespace {

using game::OpponentBlendSpace;

constexpr int kLaps = 3;
// Three laps of the longest home take well under six minutes at the slowest difficulty.
constexpr int kFrameLimit = 60 * 360;
// The stuck reset: 3 s without a new waypoint or a push, and the step that carries it out.
constexpr int kStuckLimit = 3 * 60 + 2;

// Five opponents race three laps of a home (track, difficulty) against a player who never moves.
class OpponentRace : public level_test::LevelTest,
                     public ::testing::WithParamInterface<std::tuple<int, int>> {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    game::register_opponent_class();
  }
  void TearDown() override {
    tree.shutdown();
    LevelTest::TearDown();
  }
};

TEST_P(OpponentRace, FiveOpponentsRideThreeLapsWithoutStayingStuck) {
  const auto [track, difficulty] = GetParam();
  stats->race_mode = game::RaceMode::Race;
  stats->addAI = true;
  stats->set_setting(game::save_keys::kDifficulty, difficulty);
  eng::rng().seed(uint64_t(1000 + difficulty));
  std::array<int, game::kRacerCount> crossings{};
  stats->bus.race.round_started.connect_forever([&](int id) {
    if (!game::valid_racer(id)) return;
    // The race screen's part: a racer whose laps are done is finished.
    if (++crossings[size_t(id - 1)] == kLaps + 1) stats->bus.race.finish.emit(id);
  });
  start(false, track);
  std::array<OpponentBlendSpace*, 5> opponents{};
  for (int id = 3; id <= 7; ++id) {
    opponents[size_t(id - 3)] = dynamic_cast<OpponentBlendSpace*>(find(game::opponent_name(id)));
    ASSERT_NE(opponents[size_t(id - 3)], nullptr) << id;
    EXPECT_FALSE(opponents[size_t(id - 3)]->racePoints.empty());
  }
  step(180);  // the countdown
  stats->allow_movement.fill(true);

  std::array<int, 5> last_index{}, since_advance{}, worst{};
  auto all_done = [&] {
    for (int id = 3; id <= 7; ++id)
      if (crossings[size_t(id - 1)] <= kLaps) return false;
    return true;
  };
  int frames = 0;
  for (; frames < kFrameLimit && !all_done(); ++frames) {
    step();
    for (size_t k = 0; k < opponents.size(); ++k) {
      const OpponentBlendSpace* o = opponents[k];
      if (o->state != OpponentBlendSpace::RACE || crossings[k + 2] > kLaps) continue;
      // A push restarts the stuck timer, so the reset is due 3 s after the last one.
      if (o->racePointsIndex != last_index[k] || o->PushAwayArea->is_colliding()) {
        last_index[k] = o->racePointsIndex;
        since_advance[k] = 0;
      } else {
        worst[k] = std::max(worst[k], ++since_advance[k]);
      }
    }
  }
  for (int id = 3; id <= 7; ++id) {
    SCOPED_TRACE(id);
    EXPECT_GT(crossings[size_t(id - 1)], kLaps);
    EXPECT_LE(worst[size_t(id - 3)], kStuckLimit);
  }
  RecordProperty("frames", frames);
}

INSTANTIATE_TEST_SUITE_P(EveryHomeAndDifficulty, OpponentRace,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Values(0, 1, 2, 3)));

}  // namespace
