#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/render/light2d.h"
#include "game/enemies/opponent_chair_table.h"
#include "game/enemies/push_away_area.h"
#include "game/state/bus/selection.h"
#include "opponent_fixture.h"

namespace {

using game::OpponentBlendSpace;
using opponent_room::Content;
using opponent_room::Room;

class StartUp : public Room {
 protected:
  // Records every `character` announcement as "racer:character".
  void record_characters() {
    stats->bus.selection.character.connect_forever(
        [this](int r, int c) { log.push_back(std::to_string(r) + ":" + std::to_string(c)); });
  }
  void start_five() {
    start([](Content& c) {
      for (int id = 3; id <= 7; ++id)
        c.add_opponent(id, {100.0 + 40 * id, 100});
    });
  }
};

// Each step of the search is announced before the next is tested, so the own slot always holds
// the candidate before the one under test.
TEST_F(StartUp, TheDuplicateSearchStepsOnAnnouncingEachCandidate) {
  struct Case {
    std::array<int, 7> slots;
    int drawn;
    std::vector<std::string> announced;
    int chosen;
  };
  const Case cases[] = {
      // Before any race the slots hold 1..7: opponent 3 that draws 3 walks on to 8.
      {{1, 2, 3, 4, 5, 6, 7}, 3, {"3:4", "3:5", "3:6", "3:7", "3:8"}, 8},
      // 18 wraps to 1.
      {{18, 1, 17, 4, 5, 6, 7}, 17, {"3:18", "3:1", "3:2"}, 2},
      // A free character is taken at once, with no announcement.
      {{1, 2, 3, 4, 5, 6, 7}, 12, {}, 12},
      // The own slot counts: the character of the last race is not drawn again.
      {{1, 2, 9, 4, 5, 6, 7}, 9, {"3:10"}, 10},
  };
  start([](Content& c) { c.add_opponent(3, {100, 100}); });
  record_characters();
  OpponentBlendSpace* o = opponent(3);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.drawn);
    log.clear();
    stats->character = k.slots;
    o->checkForDoubleChar(k.drawn);
    EXPECT_EQ(log, k.announced);
    EXPECT_EQ(o->char_select, k.chosen);
  }
}

TEST_F(StartUp, OpponentsStartingTogetherAvoidEveryCharacterAlreadyHeld) {
  stats->character = {14, 9, 3, 4, 5, 6, 7};
  record_characters();
  start_five();
  std::set<int> chars{14, 9};
  std::set<int> chairs;
  for (int id = 3; id <= 7; ++id) {
    const OpponentBlendSpace* o = opponent(id);
    EXPECT_EQ(stats->character[size_t(id - 1)], o->char_select);
    EXPECT_GE(o->char_select, 1);
    EXPECT_LE(o->char_select, 18);
    EXPECT_TRUE(chars.insert(o->char_select).second) << "opponent " << id;
    const int type = stats->chairType[size_t(id - 1)];
    EXPECT_GE(type, 0);
    EXPECT_LE(type, 5);
    chairs.insert(type);
  }
  // One generator for all: five draws in one frame are not one draw five times.
  EXPECT_GT(chairs.size(), 1u);
  // Every opponent's last start-up announcement is its final character.
  for (int id = 3; id <= 7; ++id) {
    const std::string last = std::to_string(id) + ":" + std::to_string(opponent(id)->char_select);
    const std::string prefix = std::to_string(id) + ":";
    std::string seen;
    for (const std::string& m : log)
      if (m.rfind(prefix, 0) == 0) seen = m;
    EXPECT_EQ(seen, last);
  }
}

TEST_F(StartUp, TheNameIsAnnouncedAgainOnceEveryStartUpIsOver) {
  start_five();
  // A listener that starts after the opponents (the results screen).
  record_characters();
  step(30);
  EXPECT_TRUE(log.empty());
  step(40);
  EXPECT_EQ(log.size(), 5u);
  for (int id = 3; id <= 7; ++id)
    EXPECT_NE(std::find(log.begin(), log.end(),
                        std::to_string(id) + ":" + std::to_string(opponent(id)->char_select)),
              log.end());
}

TEST_F(StartUp, TheSameRepeatsWithTheSameSeed) {
  start_five();
  auto restart_seeded = [this] {
    stats->character = {1, 2, 3, 4, 5, 6, 7};
    eng::rng().seed(77);
    tree.reload_current_scene();
    step();
    std::vector<std::pair<int, int>> draws;
    for (int id = 3; id <= 7; ++id)
      draws.emplace_back(opponent(id)->char_select, stats->chairType[size_t(id - 1)]);
    return draws;
  };
  const auto first = restart_seeded();
  EXPECT_EQ(restart_seeded(), first);
}

TEST_F(StartUp, ARestartWithTheSameCharactersKeepsCharacterAndChairEvenWhereTheyClash) {
  stats->chooseSameChars = true;
  stats->character = {1, 2, 2, 2, 18, 6, 7};  // 4 and 5 would clash on a fresh draw
  stats->chairType = {0, 0, 5, 4, 3, 2, 1};
  record_characters();
  start_five();
  EXPECT_EQ(opponent(3)->char_select, 2);
  EXPECT_EQ(opponent(4)->char_select, 2);
  EXPECT_EQ(opponent(5)->char_select, 18);
  EXPECT_EQ(stats->chairType, (std::array<int, 7>{0, 0, 5, 4, 3, 2, 1}));
  EXPECT_EQ(opponent(5)->powerModifier, -400);  // The_Boss kept
  EXPECT_EQ(log, (std::vector<std::string>{"3:2", "4:2", "5:18", "6:6", "7:7"}));
}

TEST_F(StartUp, EachChairTypeGivesItsRowOfTheOpponentsTable) {
  struct Row {
    int type;
    int speed, accel, frict, power, water, chairPower;
  };
  const Row rows[] = {
      {0, 0, 0, 0, 0, 50, 3},
      {1, -3, 100, 15, 200, 50, 2},
      {2, 7, -80, -10, -100, 100, 5},
      {3, -3, -25, 15, -400, 80, 10},
      {4, 3, 80, -15, 600, 25, 1},
      {5, 0, 0, 0, 0, 50, 3},
      // A type that names no row leaves the start values, which are row 0's.
      {9, 0, 0, 0, 0, 50, 3},
      {-1, 0, 0, 0, 0, 50, 3},
  };
  stats->chooseSameChars = true;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.type);
    stats->chairType[2] = r.type;
    if (scene()) {
      tree.reload_current_scene();
      step();
    } else {
      start([](Content& c) { c.add_opponent(3, {100, 100}); });
    }
    const OpponentBlendSpace* o = opponent(3);
    EXPECT_EQ(o->speedModifier, r.speed);
    EXPECT_EQ(o->accelModifier, r.accel);
    EXPECT_EQ(o->frictModifier, r.frict);
    EXPECT_EQ(o->powerModifier, r.power);
    EXPECT_EQ(o->no_control_acceleration, r.water);
    EXPECT_EQ(o->_chairPower, r.chairPower);
    // On foot the push area keeps its own power until the opponent mounts.
    EXPECT_EQ(o->PushAwayArea->pushingFactor, 3);
    EXPECT_EQ(o->PushAwayArea->id, 3);
  }
}

TEST_F(StartUp, TheLookFollowsSeasonChairTypeAndCharacter) {
  struct Case {
    game::Season season;
    int type, character;
    const char* sheet;
  };
  const Case cases[] = {
      {game::Season::Easter, 5, 1, "Player/Char1_easter_toilet_6c.png"},
      {game::Season::None, 0, 6, "Player/Char14_6c.png"},
      {game::Season::Secret, 1, 16, "Player/Char18_rogue_6c.png"},
      {game::Season::Halloween, 2, 14, "Player/Char16_racer_6c.png"},
  };
  stats->chooseSameChars = true;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.sheet);
    stats->seasonEvent = k.season;
    stats->chairType[2] = k.type;
    stats->character[2] = k.character;
    if (scene()) {
      tree.reload_current_scene();
      step();
    } else {
      start([](Content& c) { c.add_opponent(3, {100, 100}); });
    }
    EXPECT_EQ(opponent(3)->sheet(), k.sheet);
    // Lit in the darker seasons only: not without a season, not at Easter.
    EXPECT_EQ(opponent(3)->light->enabled,
              k.season != game::Season::None && k.season != game::Season::Easter);
  }
}

TEST_F(StartUp, ACharacterOutsideTheSheetsKeepsTheScenesSprite) {
  stats->chooseSameChars = true;
  stats->character[2] = 19;
  start([](Content& c) { c.add_opponent(3, {100, 100}); });
  EXPECT_EQ(opponent(3)->sheet(), "");
}

TEST_F(StartUp, BigChairModeDoublesTheOpponent) {
  stats->bigChairModeActive = true;
  start([](Content& c) { c.add_opponent(3, {100, 100}); });
  EXPECT_EQ(opponent(3)->scale, (eng::Vec2{2, 2}));
}

}  // namespace
