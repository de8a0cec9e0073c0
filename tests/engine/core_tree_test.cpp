/*
 * Drives SceneTree through frame() and checks the order of callbacks, the stepping of physics, and
 * when deferred calls, waits, timers, freed nodes, scene changes and input latches take effect. On
 * the virtual clock a frame is worth 1/60 s whatever is passed in, so tests count frames to get
 * exact times; on the real clock the argument is the elapsed time. The tree owns the nodes and the
 * tests keep plain pointers, which dangle once a node is freed at the end of a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"

namespace {

using eng::Node;
using eng::SceneTree;

// Records its callbacks into a shared log.
struct Probe : Node {
  // Borrowed, not owned: the tests declare the log before the tree, so that it is still there for
  // any callback made while the tree is torn down.
  std::vector<std::string>* log;
  Probe(std::string n, std::vector<std::string>* l) : Node(std::move(n)), log(l) {}
  void _enter_tree() override { log->push_back("enter " + name()); }
  void _ready() override { log->push_back("ready " + name()); }
  void _exit_tree() override { log->push_back("exit " + name()); }
  void _process(double) override { log->push_back("process " + name()); }
  void _physics_process(double) override { log->push_back("physics " + name()); }
};

// Builds Level with children A and B, and A1 and A2 under A. The nodes are in no tree yet, so
// nothing is logged until the scene is set.
std::unique_ptr<Node> probe_scene(std::vector<std::string>* log) {
  auto root = std::make_unique<Probe>("Level", log);
  auto a = std::make_unique<Probe>("A", log);
  a->add_child(std::make_unique<Probe>("A1", log));
  a->add_child(std::make_unique<Probe>("A2", log));
  root->add_child(std::move(a));
  root->add_child(std::make_unique<Probe>("B", log));
  return root;
}

TEST(SceneTree, EntersPreOrderAndStartsChildrenBeforeParents) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.set_initial_scene(probe_scene(&log));
  // The whole scene has entered before the first _ready, and a parent's _ready comes after those
  // of its children, so it can use them fully started.
  EXPECT_EQ(
      log, (std::vector<std::string>{"enter Level", "enter A", "enter A1", "enter A2", "enter B",
                                     "ready A1", "ready A2", "ready A", "ready B", "ready Level"}));
}

TEST(SceneTree, ProcessesInTreeOrderAndStepsPhysicsOncePerFrameOnTheVirtualClock) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.set_virtual_clock(true);
  tree.set_initial_scene(probe_scene(&log));
  log.clear();
  tree.frame(0.5);  // real time is ignored on the virtual clock
  EXPECT_EQ(log, (std::vector<std::string>{"process Level", "process A", "process A1", "process A2",
                                           "process B", "physics Level", "physics A", "physics A1",
                                           "physics A2", "physics B"}));
  EXPECT_EQ(tree.physics_steps(), 1u);
}

// Only physics, to check that the passes keep the nodes that step and drop those that don't.
struct PhysicsOnly : Node {
  int steps = 0;
  void _physics_process(double) override { ++steps; }
};

TEST(SceneTree, PassesKeepOnlyTheNodesThatStep) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.set_virtual_clock(true);
  // Has no step callbacks itself but a child that does, so leaving it out of the passes must not
  // leave out what is below it.
  auto* plain = tree.root()->add<Node>("plain");
  auto* stepper = plain->add<PhysicsOnly>();
  for (int i = 0; i < 3; ++i)
    tree.frame(0);
  plain->add<Probe>("late", &log);  // joins both passes from the next frame on
  for (int i = 0; i < 2; ++i)
    tree.frame(0);
  EXPECT_EQ(stepper->steps, 5);
  EXPECT_EQ(std::count(log.begin(), log.end(), "process late"), 2);
  EXPECT_EQ(std::count(log.begin(), log.end(), "physics late"), 2);
}

TEST(SceneTree, RealClockRunsAsManyStepsAsTimeAsksForAtMostEight) {
  SceneTree tree;
  // The extra microsecond keeps rounding from leaving the sum just short of a third step.
  tree.frame(1.0 / 60.0 * 3 + 1e-6);
  EXPECT_EQ(tree.physics_steps(), 3u);
  tree.frame(1.0);
  EXPECT_EQ(tree.physics_steps(), 3u + SceneTree::kMaxStepsPerFrame);
  // The second before asked for 60 steps. Had those over the cap been carried along, this
  // millisecond, far less than a step by itself, would run more of them.
  tree.frame(0.001);
  EXPECT_EQ(tree.physics_steps(), 3u + SceneTree::kMaxStepsPerFrame);  // backlog was dropped
}

TEST(SceneTree, QueueFreeWaitsForTheFrameEndAndIsIdempotent) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.set_virtual_clock(true);
  tree.set_initial_scene(probe_scene(&log));
  Node* a = tree.current_scene()->get_node("A");
  // Taken while the node lives, since a can no longer be asked once the frame has freed it.
  eng::LifeWatch w = a->watch();
  a->queue_free();
  a->queue_free();
  EXPECT_FALSE(w.expired());  // still alive, still hears messages
  log.clear();
  tree.frame(0);
  EXPECT_TRUE(w.expired());
  EXPECT_EQ(tree.current_scene()->get_node("A"), nullptr);
  // It processed in its last frame, then left children-first.
  EXPECT_NE(std::find(log.begin(), log.end(), "process A"), log.end());
  const auto exit_a1 = std::find(log.begin(), log.end(), "exit A1");
  const auto exit_a = std::find(log.begin(), log.end(), "exit A");
  EXPECT_LT(exit_a1, exit_a);
}

TEST(SceneTree, GetNodeByRelativeAndAbsolutePaths) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.set_initial_scene(probe_scene(&log));
  Node* level = tree.current_scene();
  Node* a2 = level->get_node("A/A2");
  ASSERT_NE(a2, nullptr);
  // From A2 the first .. is A and the second is Level, which has B as a child.
  EXPECT_EQ(a2->get_node("../../B"), level->get_node("B"));
  EXPECT_EQ(a2->get_node("/root/Level/A/A1"), level->get_node("A/A1"));
  EXPECT_EQ(level->get_node("A/missing"), nullptr);
}

TEST(SceneTree, DeferredCallsRunAfterThePhysicsStepOnlyForLiveOwners) {
  SceneTree tree;
  tree.set_virtual_clock(true);
  auto* scene = tree.root()->add<Node>("S");
  auto* dead = scene->add<Node>("dead");
  std::vector<std::string> log;
  tree.call_deferred(scene, [&] { log.push_back("live"); });
  tree.call_deferred(dead, [&] { log.push_back("dead"); });
  // remove_child hands back ownership and reset destroys the node at once, so its call is still
  // queued when its owner is gone.
  scene->remove_child(dead).reset();
  tree.frame(0);
  EXPECT_EQ(log, std::vector<std::string>{"live"});
}

TEST(SceneTree, WaitsRunDuringPauseAndNeverCallAFreedOwner) {
  SceneTree tree;
  tree.set_virtual_clock(true);
  auto* a = tree.root()->add<Node>("a");
  auto* b = tree.root()->add<Node>("b");
  int a_calls = 0, b_calls = 0;
  tree.wait(0.5, a, [&] { ++a_calls; });
  tree.wait(0.5, b, [&] { ++b_calls; });
  tree.set_paused(true);
  b->queue_free();
  // 29 frames are 29/60 s, about 0.483, just short of the wait. b is freed at the end of the first
  // one, long before its wait is due.
  for (int i = 0; i < 29; ++i)
    tree.frame(0);
  EXPECT_EQ(a_calls, 0);
  tree.frame(0);  // 30 frames of 1/60 s
  EXPECT_EQ(a_calls, 1);
  EXPECT_EQ(b_calls, 0);
  EXPECT_EQ(tree.pending_waits(), 0u);
}

TEST(SceneTree, PauseStopsNodesUnlessMarkedToProcess) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.set_virtual_clock(true);
  auto* stop = tree.root()->add<Probe>("stop", &log);
  auto* menu = tree.root()->add<Node>("menu");
  menu->pause_mode = eng::PauseMode::Process;
  menu->add<Probe>("menu_child", &log);  // inherits Process
  (void)stop;
  tree.set_paused(true);
  log.clear();
  tree.frame(0);
  // menu is a plain Node and logs nothing itself; stop has no mode set above it, so the pause
  // holds it.
  EXPECT_EQ(log, (std::vector<std::string>{"process menu_child", "physics menu_child"}));
}

TEST(Timer, StartSetsWaitTimeAndFiresOncePerFrameAtMost) {
  SceneTree tree;
  tree.set_virtual_clock(true);
  auto* t = tree.root()->add<eng::Timer>("T", 1.0, false);
  int fired = 0;
  t->timeout.connect(t, [&] { ++fired; });
  t->start(0.1);
  EXPECT_DOUBLE_EQ(t->wait_time, 0.1);
  // Six frames of 1/60 s make up the 0.1 s given to start, not the 1.0 s from construction.
  for (int i = 0; i < 6; ++i)
    tree.frame(0);
  EXPECT_EQ(fired, 1);
  t->stop();
  t->start();  // the wait time of the last start(t)
  EXPECT_NEAR(t->time_left(), 0.1, 1e-9);
  t->paused = true;
  for (int i = 0; i < 20; ++i)
    tree.frame(0);
  EXPECT_EQ(fired, 1);
  EXPECT_NEAR(t->time_left(), 0.1, 1e-9);
  EXPECT_FALSE(t->is_stopped());
}

TEST(Timer, OneShotStopsAndRepeatingRestarts) {
  SceneTree tree;
  tree.set_virtual_clock(true);
  auto* once = tree.root()->add<eng::Timer>("once", 2.0 / 60.0, true);
  auto* again = tree.root()->add<eng::Timer>("again", 2.0 / 60.0, false);
  int n_once = 0, n_again = 0;
  once->timeout.connect(once, [&] { ++n_once; });
  again->timeout.connect(again, [&] { ++n_again; });
  once->start();
  again->start();
  for (int i = 0; i < 10; ++i)
    tree.frame(0);
  EXPECT_EQ(n_once, 1);
  EXPECT_TRUE(once->is_stopped());
  // Ten frames against a wait of two: it fires on every second frame.
  EXPECT_EQ(n_again, 5);
}

TEST(SceneTree, ReloadReplacesTheSceneAndOldSubscribersHearNothing) {
  // The registry outlives the test, so what its factory touches is owned by the factory.
  struct Heard {
    eng::Signal<int> bus;  // stands for a message on a global node
    int by_old = 0, by_new = 0, builds = 0;
  };
  const auto heard = std::make_shared<Heard>();
  eng::scenes().add("Test/Reloadable", [heard] {
    auto n = std::make_unique<Node>();
    const bool first = ++heard->builds == 1;
    // The handler gets a plain pointer because the bus is part of Heard: a shared one stored in it
    // would make Heard keep itself alive for ever.
    Heard* h = heard.get();
    h->bus.connect(n.get(), [h, first](int) { ++(first ? h->by_old : h->by_new); });
    return n;
  });
  SceneTree tree;
  tree.set_virtual_clock(true);
  ASSERT_TRUE(tree.start_scene("Reloadable"));  // short name
  EXPECT_EQ(tree.current_scene_name(), "Test/Reloadable");
  Node* before = tree.current_scene();
  eng::LifeWatch old = before->watch();
  tree.reload_current_scene();
  heard->bus.emit(1);  // still the old scene until the frame ends
  tree.frame(0);
  EXPECT_TRUE(old.expired());
  heard->bus.emit(2);
  // The old scene heard only the 1 and the new one only the 2. A new scene subscribed at the
  // reload call would have heard both.
  EXPECT_EQ(heard->by_old, 1);
  EXPECT_EQ(heard->by_new, 1);
  EXPECT_FALSE(tree.change_scene("No/Such_Scene"));
}

// Reads the input latches the way racers (physics) and menus (frame) do.
struct LatchReader : Node {
  // One entry per callback, so the length also tells how many steps or frames ran.
  std::vector<bool> physics_seen, frame_seen;
  void _process(double) override {
    frame_seen.push_back(tree()->input().is_action_just_pressed("go"));
  }
  void _physics_process(double) override {
    physics_seen.push_back(tree()->input().is_action_just_pressed_physics("go"));
  }
};

TEST(SceneTree, TheLoopConsumesInputLatchesOncePerStepAndFrame) {
  SceneTree tree;
  tree.set_virtual_clock(true);
  tree.input().add_action("go");
  auto* r = tree.root()->add<LatchReader>();
  tree.input().action_press("go");
  tree.input().action_release("go");  // a tap inside one frame still counts once
  for (int i = 0; i < 3; ++i)
    tree.frame(0);
  EXPECT_EQ(r->physics_seen, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(r->frame_seen, (std::vector<bool>{true, false, false}));

  // With real time, a frame that runs no physics step keeps the latch for the next one.
  SceneTree real;
  real.input().add_action("go");
  auto* q = real.root()->add<LatchReader>();
  real.input().action_press("go");
  real.frame(0.001);
  real.frame(1.0 / 60.0);
  // The first frame's 1 ms runs no step, and 1 ms plus 1/60 s is enough for one but not for two.
  EXPECT_EQ(q->physics_seen, (std::vector<bool>{true}));
}

TEST(SceneTree, DeferredChildIsAddedAtTheEndOfTheStep) {
  std::vector<std::string> log;
  SceneTree tree;
  tree.set_virtual_clock(true);
  auto* parent = tree.root()->add<Node>("parent");
  parent->add_child_deferred(std::make_unique<Probe>("ghost", &log));
  EXPECT_EQ(parent->child_count(), 0u);
  tree.frame(0);
  ASSERT_EQ(parent->child_count(), 1u);
  // A deferred child still enters the tree before it gets any step.
  EXPECT_EQ(log.front(), "enter ghost");
}

}  // namespace
