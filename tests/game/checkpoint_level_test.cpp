// Driving the wrong way over the start/finish line of Marvin's home and back, by placing player 1
// in the real zones one after another.

#include <string>
#include <vector>

#include "game/level/race_lines.h"
#include "game/state/bus/direction.h"
#include "level_fixture.h"

namespace level_test {
namespace {

using eng::Vec2;

class WrongWay : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    stats->race_mode = game::RaceMode::TimeAttack;
    start();
    step();
    stats->bus.direction.dir_wrong.connect_forever([this](int id) {
      if (id == 1) ++dir_wrong;
    });
    p1 = level->racer(1);
    ASSERT_NE(p1, nullptr);
    eng::for_each_in_tree(tree.current_scene(), [&](eng::Node* n) {
      if (auto* z = dynamic_cast<game::DirectionZone*>(n)) zones[size_t(z->checkpointNo)] = z;
    });
    for (int n = 1; n <= 8; ++n)
      ASSERT_NE(zones[size_t(n)], nullptr) << "zone " << n;
  }
  // Into zone n, through open floor, as a racer driving there would come.
  void enter(int n) {
    p1->set_global_position(centre(zones[size_t(n)]));
    step(2);
  }
  static Vec2 centre(eng::Node* zone) {
    auto* cs = zone->find_child("CollisionShape2D");
    return static_cast<eng::Node2D*>(cs)->global_position();
  }
  eng::Node2D* p1 = nullptr;
  std::array<eng::Node*, 9> zones{};
  int dir_wrong = 0;
};

TEST_F(WrongWay, BackwardOverTheLineIsWrongUntilZoneOneAndForwardClearsItAgain) {
  for (int n = 2; n <= 8; ++n)
    enter(n);
  ASSERT_FALSE(stats->wrongDir[0]);
  enter(1);  // over the line, forward
  EXPECT_FALSE(stats->wrongDir[0]);
  enter(8);  // backward over the line
  EXPECT_TRUE(stats->wrongDir[0]);
  EXPECT_EQ(dir_wrong, 1);
  enter(7);
  EXPECT_TRUE(stats->wrongDir[0]) << "it stays through every zone driven backward";
  enter(8);  // turned round
  EXPECT_FALSE(stats->wrongDir[0]);
  enter(1);
  EXPECT_FALSE(stats->wrongDir[0]);
  EXPECT_EQ(dir_wrong, 2);
}

TEST_F(WrongWay, TurningBackAtTheStartIsWrongAtTheLastZone) {
  enter(8);  // straight from the grid, backward over the line
  EXPECT_TRUE(stats->wrongDir[0]);
  for (int n = 7; n >= 2; --n) {
    enter(n);
    EXPECT_TRUE(stats->wrongDir[0]) << "zone " << n;
  }
  enter(1);
  EXPECT_FALSE(stats->wrongDir[0]) << "zone 1 clears it";
}

}  // namespace
}  // namespace level_test
