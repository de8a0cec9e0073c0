/*
 * Runs the confetti node in a small scene tree on a virtual clock and checks its bursts, waits and
 * particle motion. open() starts the scene, optionally after changing settings, and step()
 * advances it by fixed frames. The first burst comes with the start, so settings meant for it go
 * through open(). Random values are checked by range, or the randomness is switched off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/scene_tree.h"
#include "game/effects/confetti.h"
#include "game/sounds/sound_player.h"

namespace {

using game::FakeConfettiParticles;

// Confetti in a tree of its own; it switches itself on when it starts, as in the game.
struct ConfettiTest : ::testing::Test {
  eng::SceneTree tree;
  // Owned by the scene. It survives the scene's move into the tree but not the removal of a
  // one-shot node.
  FakeConfettiParticles* fx = nullptr;

  // A plain function pointer, so only lambdas without captures fit. It runs before the scene
  // enters the tree, ahead of the node's start.
  void open(void (*configure)(FakeConfettiParticles&) = nullptr) {
    auto scene = std::make_unique<eng::Node>("Scene");
    fx = scene->add<FakeConfettiParticles>("FakeConfettiParticlesOne");
    if (configure) configure(*fx);
    tree.set_virtual_clock(true);
    tree.set_initial_scene(std::move(scene));
  }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i)
      tree.frame(eng::SceneTree::kPhysicsDt);
  }
  int pops() const { return fx->confetti_explode()->plays(); }
};

TEST_F(ConfettiTest, StartsOnWithASilentBurstAndLaterBurstsPop) {
  open();
  EXPECT_TRUE(fx->emitting());
  EXPECT_EQ(fx->bursts(), 1);
  EXPECT_GE(fx->particles().size(), 100u);
  EXPECT_LE(fx->particles().size(), 400u);
  EXPECT_EQ(pops(), 0);
  EXPECT_GE(fx->current_wait(), 0.4);
  EXPECT_LE(fx->current_wait(), 1.5);
  step(100);  // longer than the longest wait
  EXPECT_GE(fx->bursts(), 2);
  // The burst from switching on is silent, hence one pop fewer than bursts.
  EXPECT_EQ(pops(), fx->bursts() - 1);
}

TEST_F(ConfettiTest, SwitchingOnTwiceChangesNothingSwitchingOffClears) {
  open();
  step(10);
  const auto before = fx->particles().size();
  const double timer = fx->timer();
  fx->set_emitting(true);
  EXPECT_EQ(fx->bursts(), 1);
  EXPECT_EQ(fx->particles().size(), before);
  EXPECT_DOUBLE_EQ(fx->timer(), timer);
  fx->set_emitting(false);
  EXPECT_TRUE(fx->particles().empty());
  EXPECT_EQ(fx->timer(), 0.0);
  step(200);
  EXPECT_EQ(fx->bursts(), 1);  // idle: no bursts while off
  fx->set_emitting(true);
  EXPECT_EQ(fx->bursts(), 2);
  EXPECT_FALSE(fx->particles().empty());
  EXPECT_EQ(pops(), 0);
}

TEST_F(ConfettiTest, BurstSizeFollowsAmount) {
  open([](FakeConfettiParticles& f) { f.set_emitting(false); });
  for (int amount : {100, 50}) {
    fx->amount = amount;
    size_t lo = 100000, hi = 0;
    // Sixty fresh bursts give the random size room to vary. For amount 50 the sizes must stay
    // between 25 and 100.
    for (int i = 0; i < 60; ++i) {
      fx->set_emitting(false);
      fx->set_emitting(true);
      lo = std::min(lo, fx->particles().size());
      hi = std::max(hi, fx->particles().size());
    }
    EXPECT_GE(lo, size_t(amount / 2)) << amount;
    EXPECT_LE(hi, size_t(amount * 2)) << amount;
    EXPECT_GT(hi, lo) << amount;
  }
  fx->random_amount = false;
  fx->set_emitting(false);
  fx->set_emitting(true);
  // Without random_amount the size is amount itself, still 50 from the loop's last turn.
  EXPECT_EQ(fx->particles().size(), 50u);
}

TEST_F(ConfettiTest, FixedSettingsGiveFixedParticles) {
  open([](FakeConfettiParticles& f) {
    f.random_time = false;
    f.random_size = false;
    f.random_position = false;
    f.fade = false;
    f.amount = 30;
  });
  fx->set_emitting(false);
  fx->set_emitting(true);
  for (const auto& p : fx->particles()) {
    EXPECT_EQ(p.size, (eng::Vec2{2, 2}));
    EXPECT_EQ(p.position, (eng::Vec2{0, 0}));
    EXPECT_GE(p.velocity.y, -800);
    EXPECT_LE(p.velocity.y, -600);
    EXPECT_GE(p.gravity.y, 400);
    EXPECT_LE(p.gravity.y, 800);
  }
  // Without random waits the next burst comes on the frame that passes one second (the 60th
  // or, as the frame times add up, the 61st).
  const int bursts = fx->bursts();
  int frames = 0;
  // The limit of 200 ends the loop if no burst comes, and the range check below then fails.
  while (fx->bursts() == bursts && frames < 200) {
    step();
    ++frames;
  }
  EXPECT_GE(frames, 60);
  EXPECT_LE(frames, 61);
  step(30);
  for (const auto& p : fx->particles())
    EXPECT_FLOAT_EQ(p.color.a, 1.0f);  // no fade
}

TEST_F(ConfettiTest, FadeAndMotionPerFrame) {
  open([](FakeConfettiParticles& f) { f.random_time = false; });
  const auto first = fx->particles().front();
  step();
  const auto moved = fx->particles().front();
  // Alpha falls by 0.6 a second, so by 0.01 in one frame.
  EXPECT_NEAR(moved.color.a, first.color.a - 0.6f / 60.0f, 1e-5);
  EXPECT_NEAR(moved.velocity.x, first.velocity.x * 0.999, 1e-9);
  EXPECT_NEAR(moved.velocity.y, first.velocity.y * 0.991, 1e-9);
  // The move uses the velocity after damping and adds gravity without storing it in the velocity.
  // With velocity -700 and gravity 600 that is (-693.7 + 600) / 60, about -1.56.
  EXPECT_NEAR(moved.position.y, first.position.y + (moved.velocity.y + first.gravity.y) / 60.0,
              1e-9);
  for (const auto& p : fx->particles()) {
    EXPECT_GE(p.size.x, 1);
    EXPECT_LE(p.size.x, 4);
  }
}

TEST_F(ConfettiTest, OneShotBurstsOnceAndGoesAway) {
  open([](FakeConfettiParticles& f) { f.one_shot = true; });
  // Taken before stepping, because fx dangles once the node is gone; the check searches by name
  // instead.
  eng::Node* scene = tree.current_scene();
  step(100);
  EXPECT_EQ(scene->find_child("FakeConfettiParticlesOne"), nullptr);
}

}  // namespace
