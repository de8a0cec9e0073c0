// The two earlier revisions of the opponent against the current one, each case on the same
// inputs: the roster they draw from and wear, where their difficulty comes from, how they let
// roll, and which race lines a map must give them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/tiled/tiled_loader.h"
#include "game/enemies/opponent_blend_space_backup.h"
#include "game/enemies/opponent_blend_space_pre0_3_1_5.h"
#include "game/enemies/opponent_level_object.h"
#include "game/level/home_level.h"
#include "game/level/level_builder.h"
#include "game/level/racer_objects.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/selection.h"
#include "opponent_fixture.h"

namespace {

using eng::Vec2;
using game::OpponentBlendSpace;
using opponent_room::Content;
using opponent_room::Kind;

constexpr double kEasyY = 80, kNormalY = 180, kHardY = 280;

class OpponentRevision : public opponent_room::Room, public ::testing::WithParamInterface<Kind> {
 protected:
  bool earlier() const { return GetParam() != Kind::Current; }
  template <class T>
  T pick(T current, T earlier_one) const {
    return earlier() ? earlier_one : current;
  }
  // Opponent 3 of the revision beside chair 0 at the left end of three straight lines.
  void start_on_lines() {
    const Kind kind = GetParam();
    start([kind](Content& c) {
      eng::Path2D* easy = c.add_line("RaceLineEasy", {{100, kEasyY}, {600, kEasyY}}, true);
      eng::Path2D* normal = c.add_line("RaceLineNormal", {{100, kNormalY}, {600, kNormalY}}, true);
      eng::Path2D* hard = c.add_line("RaceLineHard", {{100, kHardY}, {600, kHardY}}, true);
      OpponentBlendSpace* o = c.add_opponent(3, {40, kNormalY}, nullptr, kind);
      o->raceLineEasy = easy;
      o->raceLineNormal = normal;
      o->raceLineHard = hard;
      c.add_chair(0, {46, kNormalY});
    });
  }
  void record_characters() {
    stats->bus.selection.character.connect(stats, [this](int id, int c) {
      if (id == 3) log.push_back(std::to_string(c));
    });
  }
};

TEST_P(OpponentRevision, TheNodeIsTheRevisionAskedFor) {
  start_on_lines();
  OpponentBlendSpace* o = opponent(3);
  EXPECT_EQ(dynamic_cast<game::OpponentBlendSpace_pre0_3_1_5*>(o) != nullptr,
            GetParam() == Kind::Pre0_3_1_5);
  EXPECT_EQ(dynamic_cast<game::OpponentBlendSpace_backup*>(o) != nullptr,
            GetParam() == Kind::Backup);
}

TEST_P(OpponentRevision, TheEarlierOnesTakeTheEasyLineWhateverDifficultyIsSaved) {
  struct Case {
    int saved;
    int modifier;
    double line_y;
  };
  const Case current[] = {{0, -15, kEasyY}, {1, -5, kEasyY}, {2, 0, kNormalY}, {3, 3, kHardY}};
  for (const Case& c : current) {
    SCOPED_TRACE(c.saved);
    stats->set_setting(game::save_keys::kDifficulty, c.saved);
    start_on_lines();
    const OpponentBlendSpace* o = opponent(3);
    // The run's difficultyAI holds 1 from the start, and nothing writes it.
    EXPECT_EQ(o->difficultyModifier, pick(c.modifier, -5));
    ASSERT_FALSE(o->racePoints.empty());
    EXPECT_EQ(o->racePoints.front().y, pick(c.line_y, kEasyY));
  }
}

TEST_P(OpponentRevision, TheDuplicateSearchWrapsAfterItsLastCharacter) {
  start_on_lines();
  OpponentBlendSpace* o = opponent(3);
  // The players hold 17 and 1; the other slots hold 4 to 7 and this opponent's own.
  stats->character = {17, 1, 3, 4, 5, 6, 7};
  record_characters();
  o->checkForDoubleChar(17);
  EXPECT_EQ(o->char_select, pick(18, 2));
  EXPECT_EQ(log, pick(std::vector<std::string>{"18"}, std::vector<std::string>{"1", "2"}));
}

TEST_P(OpponentRevision, TheEarlierOnesNeverDrawNorAnnounceCharacterEighteen) {
  record_characters();
  std::set<int> drawn;
  for (uint64_t seed = 0; seed < 120; ++seed) {
    eng::rng().seed(seed);
    stats->character = {1, 2, 3, 4, 5, 6, 7};
    start_on_lines();
    drawn.insert(opponent(3)->char_select);
  }
  EXPECT_EQ(*drawn.rbegin(), pick(18, 17));
  EXPECT_EQ(std::count(log.begin(), log.end(), "18") > 0, !earlier());
}

TEST_P(OpponentRevision, CharacterEighteenKeepsTheScenesSheetOnTheEarlierOnes) {
  stats->chooseSameChars = true;
  for (int c : {17, 18}) {
    SCOPED_TRACE(c);
    stats->character[2] = c;
    start_on_lines();
    const std::string sheet = c == 17 ? "Player/Char19_6c.png" : "Player/Char20_6c.png";
    EXPECT_EQ(opponent(3)->sheet(), c == 17 ? sheet : pick(sheet, std::string()));
  }
}

// Letting roll for one second from 90 px/s straight at the next waypoint, by chair type.
struct LetRollCase {
  int chair_type;
  double current;     // eases toward a fifth of its roll speed at 20 + (0, 15, -10, 15, -15, 0)
  double pre0_3_1_5;  // brakes toward standing still at 20 + (0, 25, -20, 25, -25, 0)
};

TEST_P(OpponentRevision, LettingRollHoldsThePlaceAndMovesTheVelocityByTheChairsRate) {
  const LetRollCase cases[] = {
      {0, 70, 70},
      {1, 55, 45},
      {2, 80, 90},  // the racer chair keeps its speed
      {4, 85, 95},  // The_McFly's rate is below zero: the speed grows
  };
  stats->chooseSameChars = true;
  for (const LetRollCase& c : cases) {
    SCOPED_TRACE(c.chair_type);
    stats->chairType[2] = c.chair_type;
    start_on_lines();
    allow_movement();
    OpponentBlendSpace* o = opponent(3);
    ASSERT_TRUE(step_until([&] { return o->racePointsIndex > 30; }, 400));
    for (int i = 0; i < 3; ++i)  // the first two zones of a race are only counted
      stats->bus.direction.let_roll.emit(true, 3);
    ASSERT_TRUE(o->letRoll);
    o->LetRollTimer->stop();  // a zone that lasts the whole second
    o->velocity = {90, 0};
    const Vec2 at = o->global_position();
    step(60);
    EXPECT_EQ(o->global_position(), at);
    const double expected = GetParam() == Kind::Pre0_3_1_5 ? c.pre0_3_1_5 : c.current;
    // The current one leans at a target a hair off its own line.
    EXPECT_NEAR(o->velocity.x, expected, 0.05);
    EXPECT_NEAR(o->velocity.y, 0, 0.05);
    allow_movement(false);
  }
}

TEST_P(OpponentRevision, LettingRollFromStandingStillStaysStillOnlyForTheOldest) {
  stats->chooseSameChars = true;
  stats->chairType[2] = 4;  // The_McFly, whose rate is below zero for the oldest revision
  start_on_lines();
  allow_movement();
  OpponentBlendSpace* o = opponent(3);
  ASSERT_TRUE(step_until([&] { return o->racePointsIndex > 30; }, 400));
  for (int i = 0; i < 3; ++i)
    stats->bus.direction.let_roll.emit(true, 3);
  o->LetRollTimer->stop();
  o->velocity = {};
  step(30);
  // The others lean toward their target; a velocity of exactly zero has no way to grow.
  EXPECT_EQ(o->velocity == Vec2{}, GetParam() == Kind::Pre0_3_1_5);
}

std::string kind_name(const ::testing::TestParamInfo<Kind>& info) {
  switch (info.param) {
    case Kind::Current:
      return "OpponentBlendSpace";
    case Kind::Pre0_3_1_5:
      return "OpponentBlendSpace_pre0_3_1_5";
    case Kind::Backup:
      return "OpponentBlendSpace_backup";
  }
  return "";
}

INSTANTIATE_TEST_SUITE_P(Revisions, OpponentRevision,
                         ::testing::Values(Kind::Current, Kind::Pre0_3_1_5, Kind::Backup),
                         kind_name);

// --- the map objects -----------------------------------------------------------------------------

// A map of one opponent object of `cls` naming only its easy line, built by the game's builder
// with the opponents driving themselves.
std::string build_with_easy_line_only(const std::string& cls) {
  using nlohmann::json;
  auto line = [](int id, const char* name) {
    return json{{"id", id},
                {"name", name},
                {"type", "Path"},
                {"x", 0},
                {"y", 0},
                {"width", 0},
                {"height", 0},
                {"rotation", 0},
                {"visible", true},
                {"polygon", json::array({json{{"x", 20}, {"y", 20}}, json{{"x", 200}, {"y", 20}},
                                         json{{"x", 200}, {"y", 100}}})}};
  };
  const json opponent{
      {"id", 3},
      {"name", "Opponent"},
      {"type", cls},
      {"x", 40},
      {"y", 40},
      {"width", 0},
      {"height", 0},
      {"rotation", 0},
      {"visible", true},
      {"point", true},
      {"properties",
       json::array({json{{"name", "id"}, {"type", "int"}, {"value", 3}},
                    json{{"name", "raceLineEasy"}, {"type", "object"}, {"value", 2}}})}};
  const json doc{
      {"type", "map"},
      {"orientation", "orthogonal"},
      {"width", 20},
      {"height", 10},
      {"tilewidth", 16},
      {"tileheight", 16},
      {"infinite", false},
      {"layers",
       json::array({json{{"id", 1},
                         {"name", "Objects"},
                         {"type", "objectgroup"},
                         {"objects", json::array({line(1, "RacingPathHard"),
                                                  line(2, "RaceLineEasy"), opponent})}}})}};
  std::string error;
  const eng::tiled::Project* project = game::level_project(error);
  if (!project) return error;
  const auto map = eng::tiled::parse_map(doc, "easy_line_only.tmj", project, error);
  if (!map) return error;
  auto level = game::build_level(*map, error);
  return level ? "" : error;
}

class RevisionMapObjects : public opponent_room::Room {
 protected:
  void SetUp() override {
    Room::SetUp();
    for (const char* c : kClasses)
      before_[c] = game::level_classes()[c];
    game::register_opponent_class();
  }
  void TearDown() override {
    for (const auto& [c, factory] : before_)
      game::level_classes()[c] = factory;
    Room::TearDown();
  }
  static constexpr const char* kClasses[] = {"Opponent", game::kOpponentPre0_3_1_5Class,
                                             game::kOpponentBackupClass};

 private:
  std::map<std::string, game::LevelClassFactory> before_;
};

TEST_F(RevisionMapObjects, OnlyTheBackupMayGoWithoutItsNormalAndHardLines) {
  EXPECT_EQ(build_with_easy_line_only(game::kOpponentBackupClass), "");
  for (const char* cls : {"Opponent", game::kOpponentPre0_3_1_5Class}) {
    SCOPED_TRACE(cls);
    EXPECT_NE(build_with_easy_line_only(cls).find("property 'raceLineNormal' names no path"),
              std::string::npos);
  }
}

}  // namespace
