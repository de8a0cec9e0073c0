/*
 * Runs the game's global state node on an empty data folder and checks what it stores, what it
 * announces and in which order. Energy tests call the setters and compare a log of the bus
 * messages, while the others emit on the bus and read the arrays the node keeps. A test calls
 * start() itself, after any look at the folder or any file it needs there beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/energy.h"
#include "game/state/bus/seating.h"
#include "game/state/bus/selection.h"
#include "game/state/stats_signals.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;
using game::Stats_Signals;

// A run of the game's global node in a fresh user data folder.
struct StatsFixture : ::testing::Test {
  fs::path dir;
  eng::SceneTree tree;
  Stats_Signals* stats = nullptr;
  std::vector<std::string> log;

  void SetUp() override { dir = test_support::fresh_test_dir("stats"); }
  void start() {
    // The tree takes ownership of the node, and stats only borrows it. The log is connected after
    // the node is added, so it holds nothing that was sent while the node was being set up.
    stats = static_cast<Stats_Signals*>(
        tree.add_global(std::make_unique<Stats_Signals>(dir, game::BuildFlags{})));
    stats->bus.energy.energy_changed.connect(stats, [this](double e, int id) {
      log.push_back("energy_changed " + std::to_string(int(e)) + " " + std::to_string(id));
    });
    stats->bus.energy.no_energy.connect(
        stats, [this](int id) { log.push_back("no_energy " + std::to_string(id)); });
    stats->bus.energy.max_energy_changed.connect(stats, [this](double e, int id) {
      log.push_back("max_energy_changed " + std::to_string(int(e)) + " " + std::to_string(id));
    });
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(StatsFixture, FirstRunWritesTheDefaultsBeforeAnyScreenLooks) {
  ASSERT_FALSE(fs::exists(dir / "KWB_data_0.330.sav"));
  start();
  EXPECT_TRUE(fs::exists(dir / "KWB_data_0.330.sav"));
  EXPECT_EQ(stats->setting_int(game::save_keys::kDifficulty), 1);
}

TEST_F(StatsFixture, EnergySettersStoreUnclampedAndReportEveryWrite) {
  start();
  // A write at or below zero sends two messages, the new value first and no_energy after it.
  stats->set_energy1(-3);
  EXPECT_EQ(stats->energy1(), -3);
  EXPECT_EQ(log, (std::vector<std::string>{"energy_changed -3 1", "no_energy 1"}));
}

TEST_F(StatsFixture, DrainPastZeroThenFloorSendsBothPairsInOrder) {
  start();
  stats->set_energy1(2);
  log.clear();
  // 2 - 3 stores -1 and sends the first pair. The floor is a second write, to 0, which sends its
  // own pair, so a listener must cope with no_energy twice for one drain.
  stats->set_energy1(stats->energy1() - 3);
  if (stats->energy1() <= 0) stats->set_energy1(0);
  EXPECT_EQ(log, (std::vector<std::string>{"energy_changed -1 1", "no_energy 1",
                                           "energy_changed 0 1", "no_energy 1"}));
}

TEST_F(StatsFixture, LoweringTheMaximumLowersEnergyQuietly) {
  start();
  stats->set_energy1(80);
  log.clear();
  // Energy falls from 80 to 50 with the maximum, yet no energy_changed is sent. A display that
  // follows only that message would go on showing 80.
  stats->set_max_energy1(50);
  EXPECT_EQ(stats->energy1(), 50);
  EXPECT_EQ(log, std::vector<std::string>{"max_energy_changed 50 1"});
  stats->set_energy2(10);
  EXPECT_EQ(stats->energy(2), 10);
  // Energy is looked up by player id, and an id without a stored energy reads as 0.
  EXPECT_EQ(stats->energy(3), 0);
}

TEST_F(StatsFixture, OwnHandlersRecordTheRunStateBeforeAnyOtherSubscriber) {
  start();
  // A racer that subscribes after the node reads the updated array in its own handler.
  eng::Node racer;
  int seen_seat = -1;
  // Handlers run in the order they were connected. The node's own came first, so sit is already up
  // to date when this one reads it.
  stats->bus.seating.sit.connect(&racer, [&](int, int id) {
    if (game::valid_racer(id)) seen_seat = stats->sit[size_t(id - 1)];
  });
  // The message carries the seat, then the racer's id. Ids count from 1 and the array from 0, so
  // seat 4 for racer 3 lands in sit[2].
  stats->bus.seating.sit.emit(4, 3);
  EXPECT_EQ(seen_seat, 4);
  stats->bus.seating.sit.emit(2, 9);  // an id with no racer changes no array entry
  EXPECT_EQ(stats->sit, (std::array<int, 7>{666, 666, 4, 666, 666, 666, 666}));

  stats->bus.selection.character.emit(2, 0);
  EXPECT_EQ(stats->character[1], 0);
  stats->bus.direction.wrong_direction.emit(2, true);
  // wrongDir has room for two players only, so the message for racer 3 must leave it alone.
  stats->bus.direction.wrong_direction.emit(3, true);
  EXPECT_EQ(stats->wrongDir, (std::array<bool, 2>{false, true}));
  stats->bus.selection.sameChars.emit(true);
  EXPECT_TRUE(stats->chooseSameChars);
  stats->bus.selection.sameChars.emit(false);
  EXPECT_FALSE(stats->chooseSameChars);
}

TEST_F(StatsFixture, MusicBusStartsAtTheDefaultLevelWhateverTheFileSays) {
  double applied = 0;
  // The hook is static and has to be in place before start(), when the level is applied. It
  // captures a local by reference, so it is emptied again before the test returns.
  Stats_Signals::set_music_bus_hook([&](double db) { applied = db; });
  {
    // A stored level of 0 dB from an earlier run.
    Stats_Signals earlier(dir, {});
    // The defaults go first so that the file exists. The two settings then replace their defaults,
    // and save_data writes them out before start() opens the same folder.
    earlier.write_defaults_if_missing();
    earlier.set_setting(game::save_keys::kMusicVolumeUI, eng::Value(1.0));
    earlier.set_setting(game::save_keys::kMusicVolume, eng::Value(int64_t(0)));
    earlier.save_data();
  }
  start();
  EXPECT_EQ(applied, -10);
  Stats_Signals::set_music_bus_hook({});
}

}  // namespace
