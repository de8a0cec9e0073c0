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

// The pads as a device runs them: each call sets both motors for its length from the moment it
// is made (a stop is a call of length 0). The clock is real time, one step per frame, and a
// stalled game lets it run on without steps.
struct DeviceModel : eng::Rumble {
  struct Call {
    int slot;
    double weak, strong, seconds, at;
  };
  std::vector<Call> calls;
  std::vector<double> handheld;
  bool handheld_ok = true;
  double clock = 0.0;
  void rumble(int slot, double weak, double strong, double seconds) override {
    calls.push_back({slot, weak, strong, seconds, clock});
  }
  bool handheld_supported() const override { return handheld_ok; }
  void vibrate_handheld(double seconds) override { handheld.push_back(seconds); }
  // When the pad in `slot` stops running what it was told last (-1: never told anything).
  double stops_at(int slot) const {
    for (auto c = calls.rbegin(); c != calls.rend(); ++c)
      if (c->slot == slot) return c->at + c->seconds;
    return -1.0;
  }
};

// Sends `vibrate` from inside the physics step, as a racer being pushed or picking up does.
struct PhysicsSender : eng::Node {
  PhysicsSender() : eng::Node("Sender") {}
  int player = 1, pattern = -1;
  void _physics_process(double) override {
    if (pattern >= 0) game::stats()->bus.haptics.vibrate.emit(player, pattern, player - 1);
  }
};

struct VibrateFixture : ::testing::Test {
  // One folder per test process: ctest runs the tests of this fixture side by side.
  fs::path dir =
      fs::temp_directory_path() / ("swivel_vibrate_" + std::to_string(getpid()) + "_" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  eng::SceneTree tree;
  game::Stats_Signals* stats = nullptr;
  PhysicsSender* sender = nullptr;
  DeviceModel fake;

  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
    eng::set_rumble(&fake);
    tree.set_virtual_clock(true);
    stats = static_cast<game::Stats_Signals*>(
        tree.add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
    tree.add_global(std::make_unique<game::Vibrate>());
    auto scene = std::make_unique<PhysicsSender>();
    sender = scene.get();
    tree.set_initial_scene(std::move(scene));
  }
  void TearDown() override {
    eng::set_rumble(nullptr);
    fs::remove_all(dir);
  }
  // A frame begins (the clock moves on), its input and frame step may ask for a rumble (a menu
  // tick), then its physics step runs.
  void frame(int ask_pattern = -1, int player = 1) {
    fake.clock += eng::SceneTree::kPhysicsDt;
    if (ask_pattern >= 0) stats->bus.haptics.vibrate.emit(player, ask_pattern, player - 1);
    tree.frame(eng::SceneTree::kPhysicsDt);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      frame();
  }
};

TEST_F(VibrateFixture, EachPatternRumblesThePlayersJoypadWithItsMotorsForItsLength) {
  struct Case {
    int player, pattern, slot;
    double weak, strong, seconds;
  };
  const Case cases[] = {{1, 0, 0, 0.0, 0.5, 0.2},
                        {2, 1, 1, 0.5, 0.0, 0.3},
                        {1, 2, 0, 0.3, 0.5, 0.15},
                        {2, 3, 1, 0.3, 0.3, 0.05}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pattern " << c.pattern);
    fake.calls.clear();
    frame(c.pattern, c.player);
    const double asked_at = fake.clock;
    ASSERT_FALSE(fake.calls.empty());
    EXPECT_EQ(fake.calls[0].slot, c.slot);
    EXPECT_DOUBLE_EQ(fake.calls[0].weak, c.weak);
    EXPECT_DOUBLE_EQ(fake.calls[0].strong, c.strong);
    frames(60);
    EXPECT_NEAR(fake.stops_at(c.slot) - asked_at, c.seconds, 1e-9);
  }
}

// Whether asked from a menu between steps, from a race inside one, or just before the game
// stalls, a rumble lasts its full length and not a moment more.
TEST_F(VibrateFixture, ARumbleEndsOnTimeWhereverItWasAskedForAndWhenStepsStall) {
  struct Case {
    const char* when;
    int pattern;
    bool in_physics;
    double stall;  // seconds without a step right after the request
  };
  const Case cases[] = {
      {"a menu tick", 3, false, 0.0},          {"a turbo pickup", 0, true, 0.0},
      {"a tick, then a stall", 3, true, 0.4},  {"a shield, then a stall", 1, false, 0.45},
      {"a push, then a stall", 2, true, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    frames(60);
    fake.calls.clear();
    if (c.in_physics) sender->pattern = c.pattern;
    frame(c.in_physics ? -1 : c.pattern);
    sender->pattern = -1;
    const double asked_at = fake.clock;
    fake.clock += c.stall;
    frames(40);
    EXPECT_NEAR(fake.stops_at(0) - asked_at, game::kVibrationPatterns[size_t(c.pattern)].seconds,
                1e-9);
  }
}

TEST_F(VibrateFixture, PushRequestsEveryStepKeepOneRumbleAndEndItsLengthAfterTheLast) {
  sender->pattern = game::kPushedPattern;
  double last_request = 0.0;
  for (int i = 0; i < 120; ++i) {  // two seconds of being pushed
    frame();
    last_request = fake.clock;
    EXPECT_GT(fake.stops_at(0), fake.clock) << "the rumble stopped while pushed, step " << i;
  }
  sender->pattern = -1;
  EXPECT_LE(fake.calls.size(), 120u / 5u) << "the device must not get a call per step";
  frames(30);
  EXPECT_NEAR(fake.stops_at(0) - last_request, 0.15, 1e-9);
}

TEST_F(VibrateFixture, UnknownPatternOrRacerDoesNothing) {
  stats->bus.haptics.vibrate.emit(1, 5, 0);
  stats->bus.haptics.vibrate.emit(3, 0, 2);
  stats->bus.haptics.vibrate.emit(1, -1, 0);
  EXPECT_TRUE(fake.calls.empty());
}

TEST_F(VibrateFixture, ANewPatternReplacesTheRunningOne) {
  frame(1);
  frames(3);
  frame(0);
  ASSERT_EQ(fake.calls.size(), 2u);
  EXPECT_DOUBLE_EQ(fake.calls[1].strong, 0.5);
  frames(30);
  EXPECT_NEAR(fake.stops_at(0) - fake.calls[1].at, 0.2, 1e-9);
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
