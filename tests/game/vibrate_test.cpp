#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/os/rumble.h"
#include "game/state/bus/haptics.h"
#include "game/state/stats_signals.h"
#include "game/state/vibrate.h"

namespace {

namespace fs = std::filesystem;

struct Call {
  int slot;
  double weak, strong, seconds;
  int step;
};

struct RecordingRumble : eng::Rumble {
  std::vector<Call> calls;
  std::vector<double> handheld;
  bool handheld_ok = true;
  const int* step = nullptr;
  void rumble(int slot, double weak, double strong, double seconds) override {
    calls.push_back({slot, weak, strong, seconds, *step});
  }
  bool handheld_supported() const override { return handheld_ok; }
  void vibrate_handheld(double seconds) override { handheld.push_back(seconds); }
};

struct VibrateFixture : ::testing::Test {
  // One folder per test process: ctest runs the tests of this fixture side by side.
  fs::path dir =
      fs::temp_directory_path() / ("swivel_vibrate_" + std::to_string(getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  eng::SceneTree tree;
  game::Stats_Signals* stats = nullptr;
  RecordingRumble fake;
  int step = 0;

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    fake.step = &step;
    eng::set_rumble(&fake);
    tree.set_virtual_clock(true);
    stats = static_cast<game::Stats_Signals*>(
        tree.add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
    tree.add_global(std::make_unique<game::Vibrate>());
  }
  void TearDown() override {
    eng::set_rumble(nullptr);
    fs::remove_all(dir);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      tree.frame(0);
      ++step;
    }
  }
};

TEST_F(VibrateFixture, EachPatternRumblesThePlayersJoypadWithItsMotors) {
  struct Case {
    int player, pattern, slot;
    double weak, strong, seconds;
  };
  const Case cases[] = {{1, 0, 0, 0.0, 0.5, 0.2},
                        {2, 1, 1, 0.5, 0.0, 0.3},
                        {1, 2, 0, 0.3, 0.5, 0.15},
                        {2, 3, 1, 0.3, 0.3, 0.05}};
  for (const Case& c : cases) {
    fake.calls.clear();
    stats->bus.haptics.vibrate.emit(c.player, c.pattern, c.player - 1);
    ASSERT_FALSE(fake.calls.empty()) << "pattern " << c.pattern;
    EXPECT_EQ(fake.calls[0].slot, c.slot);
    EXPECT_DOUBLE_EQ(fake.calls[0].weak, c.weak);
    EXPECT_DOUBLE_EQ(fake.calls[0].strong, c.strong);
    // The device may be granted a longer lease; the service ends it on time (below).
    EXPECT_GE(fake.calls[0].seconds, c.seconds);
    frames(60);
  }
}

TEST_F(VibrateFixture, UnknownPatternOrRacerDoesNothing) {
  stats->bus.haptics.vibrate.emit(1, 5, 0);
  stats->bus.haptics.vibrate.emit(3, 0, 2);
  stats->bus.haptics.vibrate.emit(1, -1, 0);
  EXPECT_TRUE(fake.calls.empty());
}

TEST_F(VibrateFixture, PushRequestsEveryStepKeepOneRumbleAndStopSoonAfterTheLast) {
  for (int i = 0; i < 120; ++i) {  // two seconds of being pushed
    stats->bus.haptics.vibrate.emit(1, 2, 0);
    frames(1);
  }
  const int last_request = step - 1;
  const size_t during = fake.calls.size();
  // At most one device call per 0.3 s of pushing, not one per step.
  EXPECT_LE(during, 120u / 18u + 1u) << "the device must not get a call per step";
  frames(30);
  ASSERT_GT(fake.calls.size(), during);
  const Call& stop = fake.calls.back();
  EXPECT_EQ(stop.weak, 0);
  EXPECT_EQ(stop.strong, 0);
  // 0.15 s after the last request is 9 steps.
  EXPECT_NEAR(stop.step - last_request, 9, 1);
}

TEST_F(VibrateFixture, ANewPatternReplacesTheRunningOne) {
  stats->bus.haptics.vibrate.emit(1, 1, 0);
  frames(3);
  stats->bus.haptics.vibrate.emit(1, 0, 0);
  ASSERT_EQ(fake.calls.size(), 2u);
  EXPECT_DOUBLE_EQ(fake.calls[1].strong, 0.5);
}

TEST_F(VibrateFixture, TouchControlVibratesTheHandheldForEitherPlayer) {
  stats->set_setting(game::save_keys::kTouchActive, eng::Value(1));
  stats->bus.haptics.vibrate.emit(2, 2, 1);
  EXPECT_TRUE(fake.calls.empty());
  ASSERT_EQ(fake.handheld.size(), 1u);
  EXPECT_DOUBLE_EQ(fake.handheld[0], 0.15);
  stats->set_setting(game::save_keys::kTouchActive, eng::Value(0));
  stats->bus.haptics.vibrate.emit(2, 2, 1);
  ASSERT_EQ(fake.calls.size(), 1u);
  EXPECT_EQ(fake.calls[0].slot, 1);
}

}  // namespace
