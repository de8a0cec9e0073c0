/*
 * Plays the game's one-shot sounds in a bare scene and checks where their nodes are placed, how
 * long they live and when none is made. Each frame moves the mixer first and the scene second, so
 * playback and scene timers run on separate clocks that a test can pull apart. The sound library
 * and the mixer are reached through global functions and shared by the tests, while the tree is
 * new for each one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "art/sound/sound_art.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_library.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "game/sounds/one_shot_sound.h"

namespace {

using game::OneShotSound;

// A bare scene whose frames move the mixer on as a device would, by one frame's worth of sound.
class SoundObjects : public ::testing::Test {
 protected:
  // One test below swaps the generator for one that yields nothing, so the real one has to be
  // installed again before every test.
  void SetUp() override {
    eng::sounds().set_generator([](std::string_view n) { return art::make_audio(n); });
    tree.set_virtual_clock(true);
    tree.set_initial_scene(std::make_unique<eng::Node>("Level"));
    holder = tree.current_scene()->add<eng::Node>("Pickup");
  }
  void TearDown() override { tree.shutdown(); }
  // With sound_runs false only scene time passes, which shows whether a node waits for its
  // playback or for a timer.
  void frame(bool sound_runs = true) {
    if (sound_runs) eng::mixer().advance(eng::kMixRate / 60);
    tree.frame(eng::SceneTree::kPhysicsDt);
  }
  // Frames until no node of that name is left in the scene, or -1 after `limit`.
  int frames_until_gone(const std::string& name, int limit = 600) {
    // The look comes before the frame, so the result is the number of frames run, and 0 if the
    // node was missing from the start. The default limit is ten seconds of frames.
    for (int i = 0; i < limit; ++i) {
      if (!tree.current_scene()->find_child(name, false)) return i;
      frame();
    }
    return -1;
  }
  eng::SceneTree tree;
  eng::Node* holder = nullptr;
};

TEST_F(SoundObjects, EachPickupSoundPlaysOnceAtTheSceneRootAndGoes) {
  for (const char* name : {"EnergyDrinkSound", "TurboSound", "WheelShieldSound",
                           "EasterEggPickupSound", "ScreamSound", "SlipstreamSound"}) {
    OneShotSound* s = game::play_one_shot(holder, name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->parent(), tree.current_scene()) << name;
    EXPECT_TRUE(s->is_playing()) << name;
    const double length = s->length();
    ASSERT_GT(length, 0) << name;
    // A sound of half a second must take from about 29 to 42 frames. A result of -1 also fails the
    // lower bound, because the length is above zero.
    const int gone = frames_until_gone(name);
    // Never cut short, never kept long: it goes within a few frames of the sound's own end.
    EXPECT_GE(gone / 60.0, length - 1.0 / 60) << name;
    EXPECT_LE(gone / 60.0, length + 0.2) << name;
  }
}

TEST_F(SoundObjects, AChimeOutlivesThePickupThatMadeItInTheSameFrame) {
  OneShotSound* s = game::play_one_shot(holder, "EnergyDrinkSound");
  // The pickup is only marked here and goes during the next frame. The sound survives because it
  // hangs from the scene root, not from the pickup.
  holder->queue_free();
  frame();
  ASSERT_EQ(tree.current_scene()->find_child("Pickup", false), nullptr);
  ASSERT_EQ(tree.current_scene()->find_child("EnergyDrinkSound", false), s);
  EXPECT_TRUE(s->is_playing());
}

TEST_F(SoundObjects, TwoInQuickSuccessionPlaySideBySide) {
  OneShotSound* a = game::play_one_shot(holder, "EnergyDrinkSound");
  frame();
  OneShotSound* b = game::play_one_shot(holder, "EnergyDrinkSound", 1.05);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->is_playing());
  EXPECT_TRUE(b->is_playing());
  EXPECT_DOUBLE_EQ(b->pitch, 1.05);
}

TEST_F(SoundObjects, TheTimedOnesWaitForTheirTimerNotForThePlayback) {
  OneShotSound* s = game::play_one_shot(holder, "WheelShieldSound");
  auto* timer = s->get<eng::Timer>("Timer");
  ASSERT_NE(timer, nullptr);
  EXPECT_FALSE(timer->is_stopped()) << "the timer starts with the sound";
  const double length = s->length();
  // No device runs the mixer: the playback never ends, the timer frees it all the same.
  int frames = 0;
  // The cap of 600 frames ends the loop even if the node never goes, and the check after it then
  // fails.
  while (tree.current_scene()->find_child("WheelShieldSound", false) && frames < 600) {
    frame(/*sound_runs=*/false);
    ++frames;
  }
  EXPECT_LT(frames, 600);
  EXPECT_GE(frames / 60.0, length) << "the whole sound is heard first";
}

TEST_F(SoundObjects, AQueueFreeSoundThatCannotPlayDoesNotLinger) {
  eng::sounds().set_generator([](std::string_view) { return eng::AudioSourcePtr(); });
  // Clearing comes after the swap, so a TurboSound kept from an earlier test is not played in
  // place of the empty source.
  eng::sounds().clear();
  game::play_one_shot(holder, "TurboSound");
  frame(false);
  EXPECT_EQ(tree.current_scene()->find_child("TurboSound", false), nullptr);
}

TEST_F(SoundObjects, UnknownNamesAndNodesOutsideASceneMakeNothing) {
  EXPECT_EQ(game::play_one_shot(holder, "Nope"), nullptr);
  // This node is never added to the tree, so there is no scene root to hang a sound from.
  eng::Node loose("Loose");
  EXPECT_EQ(game::play_one_shot(&loose, "TurboSound"), nullptr);
}

}  // namespace
