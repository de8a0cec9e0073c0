/*
 * Checks that eng::Signal calls its subscribers in order and drops the handlers of nodes that have
 * been destroyed. A node passed to connect is the owner of the subscription: its destruction ends
 * it, with no disconnect call. The nodes here stand outside a scene tree, and the handlers record
 * into locals that the checks read after emit returns, which works because emit calls them
 * synchronously.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace {

using eng::Node;
using eng::Signal;

TEST(Signal, DeliversInSubscriptionOrderWithArguments) {
  Signal<int, std::string> sig;
  std::vector<std::string> log;
  Node a("a"), b("b"), c("c");
  sig.connect(&a, [&](int n, std::string s) { log.push_back("a" + std::to_string(n) + s); });
  sig.connect(&b, [&](int n, std::string s) { log.push_back("b" + std::to_string(n) + s); });
  sig.connect(&c, [&](int n, std::string s) { log.push_back("c" + std::to_string(n) + s); });
  sig.emit(7, "x");
  EXPECT_EQ(log, (std::vector<std::string>{"a7x", "b7x", "c7x"}));
}

TEST(Signal, NestedEmissionCompletesBeforeTheOuterGoesOn) {
  Signal<int> sig;
  std::vector<int> log;
  Node a, b;
  sig.connect(&a, [&](int n) {
    log.push_back(n);
    if (n == 1) sig.emit(2);
    log.push_back(-n);
  });
  sig.connect(&b, [&](int n) { log.push_back(10 * n); });
  sig.emit(1);
  // Emitting 1 logs 1 from a, whose nested emit(2) then runs to its end: 2 and -2 from a, 20 from
  // b. Only then does a finish with -1 and b get the outer value as 10.
  EXPECT_EQ(log, (std::vector<int>{1, 2, -2, 20, -1, 10}));
}

TEST(Signal, SubscriberAddedDuringEmissionHearsOnlyLaterOnes) {
  Signal<> sig;
  int late_calls = 0;
  Node a, late;
  bool added = false;
  sig.connect(&a, [&] {
    if (!added) {
      added = true;
      sig.connect(&late, [&] { ++late_calls; });
    }
  });
  sig.emit();
  EXPECT_EQ(late_calls, 0);
  sig.emit();
  EXPECT_EQ(late_calls, 1);
}

TEST(Signal, SubscriberFreedDuringEmissionIsSkipped) {
  Signal<> sig;
  auto victim = std::make_unique<Node>("victim");
  Node killer;
  int victim_calls = 0;
  // Connected first, so the victim dies while its own call is still ahead in the same emission.
  sig.connect(&killer, [&] { victim.reset(); });
  sig.connect(victim.get(), [&] { ++victim_calls; });
  sig.emit();
  EXPECT_EQ(victim_calls, 0);
  EXPECT_EQ(sig.subscriber_count(), 1u);
}

TEST(Signal, FreedSubscriberNeverHearsAgainAndIsPruned) {
  Signal<int> sig;
  int calls = 0;
  {
    Node temp;
    sig.connect(&temp, [&](int) { ++calls; });
    sig.emit(1);
  }
  for (int i = 0; i < 200; ++i)
    sig.emit(i);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sig.subscriber_count(), 0u);
}

// A signal of a node that outlives the scenes hears from every scene's nodes and may never be
// emitted in between: it must not keep the dead ones' handlers (and what they hold) for ever.
TEST(Signal, DeadSubscribersGoEvenWithoutAnEmission) {
  Signal<> sig;
  const auto held = std::make_shared<int>(0);  // every stored handler holds a copy
  Node survivor;
  sig.connect(&survivor, [held] {});
  for (int scene = 0; scene < 1000; ++scene) {
    Node n;
    sig.connect(&n, [held] {});
  }
  // 1001 handlers were connected, so keeping them all would give a count of 1002 with the local.
  // The bound leaves room for some dead ones not yet removed.
  EXPECT_LT(held.use_count(), 64);
  EXPECT_EQ(sig.subscriber_count(), 1u);
}

TEST(Signal, MemberFunctionsAndForeverSubscribers) {
  struct Counter : Node {
    int total = 0;
    void add(int n) { total += n; }
  } counter;
  Signal<int> sig;
  int forever = 0;
  sig.connect_method(&counter, &Counter::add);
  sig.connect_forever([&](int n) { forever += n; });
  sig.emit(3);
  sig.emit(4);
  EXPECT_EQ(counter.total, 7);
  EXPECT_EQ(forever, 7);
}

}  // namespace
