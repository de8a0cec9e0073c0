// Marvin's home driven headless: a racer placed step by step along the racing path, and the
// layout rules every level must keep.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/path/path2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/camera2d.h"
#include "game/items/collectible.h"
#include "game/items/xmas_present.h"
#include "game/level/desk_chair.h"
#include "game/level/grid_racer.h"
#include "game/level/race_lines.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/race.h"
#include "game/state/layers.h"
#include "level_fixture.h"

namespace level_test {
namespace {

using eng::Vec2;

// Racers are 24 px frames; their half size is what the path must start upstream of the line.
constexpr double kRacerHalf = 12.0;
// Turns a loop's length into a lap time: 2700 px make 30 s.
constexpr double kRegularChairSpeed = 90.0;  // px/s, a regular chair rolling flat out

// An upright rectangle given by its centre and half sizes; a point on the edge counts as inside.
struct Box {
  Vec2 centre, half;
  bool contains(Vec2 p) const {
    return std::abs(p.x - centre.x) <= half.x && std::abs(p.y - centre.y) <= half.y;
  }
};

// Takes the place from the shape, which may be shifted away from its area. The area must not be
// null; one without a rectangle of that name gives a default Box instead of a failure.
Box box_of(eng::Node* area) {
  auto* cs = dynamic_cast<eng::CollisionShape2D*>(area->find_child("CollisionShape2D", false));
  if (!cs || cs->shape().type != eng::ShapeType::Rectangle) return {};
  return {cs->global_position(), cs->shape().half_extents};
}

// Racer 1 is set on the path frame by frame while handlers collect what the bus sends. The lists
// are checked after the drive, so the order of messages over whole laps can be tested.
TEST_F(LevelTest, ARacerPlacedAlongThePathCountsLapsAndReportsRisingProgress) {
  stats->race_mode = game::RaceMode::Race;
  stats->addAI = true;
  start();
  auto* path = level->racingPath;
  ASSERT_NE(path, nullptr);
  eng::Node2D* p1 = level->racer(1);
  ASSERT_NE(p1, nullptr);

  std::vector<int> laps_started;
  int mids = 0;
  std::vector<double> progress;
  std::vector<std::string> arrows;
  std::vector<std::pair<int, bool>> checkpoints;
  auto& bus = stats->bus;
  // The lap count is read inside the handler, which is connected after start(). The expected 1, 2,
  // 3, 4 therefore also demands that the level has already counted the lap when this handler runs.
  bus.race.round_started.connect(level, [&](int id) {
    if (id == 1) laps_started.push_back(level->progress.p1Laps());
  });
  bus.race.round_mid_reached.connect(level, [&](int id) { mids += id == 1; });
  bus.race.update_race_progress.connect(level, [&](int id, double p) {
    if (id == 1) progress.push_back(p);
  });
  const std::vector<std::pair<const char*, eng::Signal<int> game::DirectionMessages::*>> arrow_msgs{
      {"right", &game::DirectionMessages::dir_right},
      {"right_split", &game::DirectionMessages::dir_right_split},
      {"down", &game::DirectionMessages::dir_down},
      {"down_split", &game::DirectionMessages::dir_down_split},
      {"left", &game::DirectionMessages::dir_left},
      {"left_split", &game::DirectionMessages::dir_left_split},
      {"up", &game::DirectionMessages::dir_up},
      {"up_split", &game::DirectionMessages::dir_up_split}};
  // Each handler keeps its own copy of the arrow's name, so one list shows the order across all
  // eight signals.
  for (const auto& [name, msg] : arrow_msgs)
    (bus.direction.*msg).connect(level, [&arrows, n = std::string(name)](int id) {
      if (id == 1) arrows.push_back(n);
    });
  bus.direction.update_checkpoint.connect(level, [&](int id, int no, bool last) {
    if (id == 1) checkpoints.emplace_back(no, last);
  });

  const double length = path->curve.get_baked_length();
  constexpr double kStep = 3.0;  // px per frame, ~180 px/s
  // Three rounds and 20 frames more. With a loop of 3000 px that is 3020 frames, the last at 9057
  // px, 57 px into the fourth round: far enough for a fourth crossing, but well short of a fourth
  // mid line.
  const int frames = int(3 * length / kStep) + 20;
  step();
  for (int f = 0; f < frames; ++f) {
    p1->set_global_position(path->position_at_offset_global(std::fmod(f * kStep, length)));
    step();
  }

  // Four crossings: the first starts lap 1, each later one after the mid line counts one more.
  EXPECT_EQ(laps_started, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(level->progress.p1Laps(), 4);
  EXPECT_EQ(mids, 3);
  ASSERT_FALSE(progress.empty());
  EXPECT_GT(progress.front(), 1.0);
  EXPECT_LT(progress.front(), 1.05);
  // Equal neighbours pass this check, which matters because the tracker may repeat a value while
  // it waits at the end of the loop.
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "progress dropped";
  // Progress is the lap number plus the share of the loop covered: 57 px into lap 4 of a 3000 px
  // loop gives about 4.02.
  EXPECT_NEAR(progress.back(), 4.0, 0.05);

  const std::vector<std::string> lap_arrows{"right", "right_split", "down", "down_split",
                                            "left",  "left_split",  "up",   "up_split"};
  ASSERT_EQ(arrows.size(), 3 * lap_arrows.size());
  for (size_t i = 0; i < arrows.size(); ++i)
    EXPECT_EQ(arrows[i], lap_arrows[i % 8]) << i;
  ASSERT_EQ(checkpoints.size(), 24u);
  // Eight zones a lap: entry 7 must be checkpoint 8 and the last one, entry 8 is checkpoint 1 of
  // the next lap.
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    EXPECT_EQ(checkpoints[i].first, int(i % 8) + 1);
    EXPECT_EQ(checkpoints[i].second, i % 8 == 7);
  }
}

TEST_F(LevelTest, OpponentsAndPlayerTwoSendNoProgressWhenTheModeLeavesThemOut) {
  for (game::RaceMode mode : {game::RaceMode::Race, game::RaceMode::Race2P}) {
    stats->race_mode = mode;
    stats->addAI = true;
    start(game::is_two_players(mode));
    std::map<int, int> reports;
    stats->bus.race.update_race_progress.connect(level, [&](int id, double) { ++reports[id]; });
    // No progress is sent for a racer before its first crossing, so every racer is given one here.
    // Without it the zeros would prove nothing about the absent racer.
    for (int id = 1; id <= 7; ++id)
      level->new_lap(id);
    // One racer is served per frame, so 21 frames give each of the seven three turns, and a racer
    // that takes part three reports.
    step(21);
    const int absent = mode == game::RaceMode::Race ? 2 : 4;
    for (int id = 1; id <= 7; ++id)
      EXPECT_EQ(reports[id], id == absent ? 0 : 3)
          << "mode " << game::to_int(mode) << " racer " << id;
  }
}

// The layout rules of LEVELS.md, checked on every home that has a map.
class EveryLevel : public LevelTest, public ::testing::WithParamInterface<int> {
 protected:
  std::string level_name() const { return "Home_Level" + std::to_string(GetParam()); }
};

// A good lap on a regular chair, per track: the homes differ from a short tight flat to a long
// house with a yard.
struct LapSeconds {
  // Both bounds are in seconds and are themselves allowed.
  double least, most;
};
// Indexed by track number, so the order must match the level numbers, and a further home needs an
// entry here as well as a wider range in the suite below.
constexpr std::array<LapSeconds, 5> kLapSeconds{{
    {28.0, 40.0},  // Marvin's
    {24.0, 31.0},  // Eddy's: short and tight
    {40.0, 50.0},  // Lizzy's
    {35.0, 45.0},  // Betty's
    {50.0, 62.0},  // Rozezer's: the longest
}};

// Checks the loaded map as it stands, without running a frame. Most rules compare offsets, the
// distance in pixels along the racing path, so the path itself is checked first.
TEST_P(EveryLevel, KeepsTheLayoutRules) {
  const std::string name = level_name();
  std::string error;
  auto lvl = game::load_level(name, error);
  ASSERT_TRUE(lvl) << error;
  auto* path = dynamic_cast<eng::Path2D*>(lvl->find_child("RacingPathHard"));
  ASSERT_NE(path, nullptr);
  const double length = path->curve.get_baked_length();
  EXPECT_TRUE(path->curve.is_closed());
  // With no shift or turn, the curve's own coordinates are also those of the level.
  EXPECT_EQ(path->position, Vec2{});
  EXPECT_EQ(path->rotation, 0.0);
  // The progress tracker advances by a ten-thousandth of the loop and stops within 1 px of its
  // target. At 20000 px a step is 2 px, the longest that cannot jump over that stretch.
  EXPECT_LE(length, 20000.0);
  const double lap_seconds = length / kRegularChairSpeed;
  EXPECT_GE(lap_seconds, kLapSeconds[size_t(GetParam())].least);
  EXPECT_LE(lap_seconds, kLapSeconds[size_t(GetParam())].most);
  auto offset = [&](Vec2 p) { return path->closest_offset_global(p); };

  auto* line = lvl->find_child("Start_Finish_Line");
  auto* mid = lvl->find_child("Mid_Race_Line");
  ASSERT_TRUE(line && mid);
  const Box line_box = box_of(line);
  const double line_at = offset(line_box.centre);
  EXPECT_GT(line_at - std::min(line_box.half.x, line_box.half.y), kRacerHalf)
      << "the racing path must start upstream of the line";
  EXPECT_LT(line_at, 0.1 * length);
  const double mid_at = offset(box_of(mid).centre);
  EXPECT_NEAR(mid_at / length, 0.5, 0.1);
  for (auto* l : {line, mid})
    EXPECT_TRUE(static_cast<eng::Area2D*>(l)->collision_mask & game::layers::kRacer);

  // Zones numbered 1..8 along the driving direction; the last before the line.
  std::vector<game::DirectionZone*> zones;
  eng::for_each_in_tree(lvl.get(), [&](eng::Node* n) {
    if (auto* z = dynamic_cast<game::DirectionZone*>(n)) zones.push_back(z);
  });
  ASSERT_EQ(zones.size(), 8u);
  std::sort(zones.begin(), zones.end(),
            [&](auto* a, auto* b) { return offset(box_of(a).centre) < offset(box_of(b).centre); });
  int before_mid = 0;
  for (size_t i = 0; i < zones.size(); ++i) {
    EXPECT_EQ(zones[i]->checkpointNo, int(i) + 1) << zones[i]->name();
    EXPECT_EQ(zones[i]->lastCheckpoint, i == 7) << zones[i]->name();
    // All racer bits must be set, not just one of them, since zones serve opponents as well as
    // players.
    EXPECT_EQ(zones[i]->collision_mask & game::layers::kAnyRacer, game::layers::kAnyRacer);
    const double at = offset(box_of(zones[i]).centre);
    EXPECT_GT(at, line_at);
    before_mid += at < mid_at;
  }
  EXPECT_GE(before_mid, 1);
  const double last_zone_at = offset(box_of(zones.back()).centre);

  // Racers before chairs; grid and chairs between the last zone and the line.
  std::vector<eng::Node2D*> racers, chairs;
  // The size check runs at the moment a chair is met, so it fails if even one of the seven racers
  // comes later in the walk.
  eng::for_each_in_tree(lvl.get(), [&](eng::Node* n) {
    if (dynamic_cast<game::RacerBody*>(n)) racers.push_back(static_cast<eng::Node2D*>(n));
    if (dynamic_cast<game::Desk_chair*>(n)) {
      EXPECT_EQ(racers.size(), 7u) << n->name() << " comes before a racer";
      chairs.push_back(static_cast<eng::Node2D*>(n));
    }
  });
  ASSERT_EQ(racers.size(), 7u);
  ASSERT_EQ(chairs.size(), 6u);
  std::vector<Box> areas{line_box, box_of(mid)};
  for (auto* z : zones)
    areas.push_back(box_of(z));
  for (auto* n : racers) {
    const Vec2 p = n->global_position();
    const double at = offset(p);
    // The grid spans the place where the loop closes, hence two conditions joined by "or". With
    // the last zone at 2700 and the line at 60, offsets 2900 and 30 are both on the grid, and 1500
    // is not.
    EXPECT_TRUE(at > last_zone_at || at < line_at) << n->name() << " stands outside the grid";
    for (const Box& a : areas)
      EXPECT_FALSE(a.contains(p)) << n->name() << " stands in an area";
    for (auto* c : chairs)
      EXPECT_GT((c->global_position() - p).length(), 14.0 + 5.0)
          << n->name() << " is within reach of " << c->name();
  }
  for (auto* c : chairs) {
    const double at = offset(c->global_position());
    EXPECT_TRUE(at > last_zone_at || at < line_at) << c->name();
  }
  // The cast passes over racers that are not GridRacers; those that are need all three lines.
  for (auto* n : racers)
    if (auto* o = dynamic_cast<game::GridRacer*>(n))
      for (eng::Path2D* l : {o->raceLineEasy, o->raceLineNormal, o->raceLineHard}) {
        ASSERT_NE(l, nullptr) << o->name();
        EXPECT_EQ(l->position, Vec2{});
        EXPECT_TRUE(l->curve.is_closed());
      }

  // Far apart along the loop means far apart on the floor: no shortcut across a wall.
  const auto& pts = path->curve.get_baked_points();
  const auto& dist = path->curve.get_baked_distances();
  // Every fourth baked point is enough here and keeps the number of pairs down.
  for (size_t i = 0; i < pts.size(); i += 4)
    for (size_t j = i + 4; j < pts.size(); j += 4) {
      // The shorter way round counts. On a 3000 px loop, points at 100 and 2900 are 200 px apart,
      // not 2800, so the pair is skipped.
      const double along = std::min(dist[j] - dist[i], length - (dist[j] - dist[i]));
      if (along > 400.0) {
        // A fatal check, so a bad map stops at its first pair instead of printing every one.
        ASSERT_GT((pts[j] - pts[i]).length(), 96.0) << i << " " << j;
      }
    }
}

// Three laps round each home, on the racing path: every lap starts at the line, passes the mid
// line once and the zones in their numbered order, and the reported progress only rises.
TEST_P(EveryLevel, ARacerRoundTheLoopCountsItsLaps) {
  const int track = GetParam();
  stats->race_mode = game::RaceMode::Race;
  stats->addAI = true;
  start(false, track);
  auto* path = level->racingPath;
  ASSERT_NE(path, nullptr);
  eng::Node2D* p1 = level->racer(1);
  ASSERT_NE(p1, nullptr);
  int mids = 0;
  std::vector<int> laps_started;
  std::vector<double> progress;
  std::vector<std::pair<int, bool>> checkpoints;
  stats->bus.race.round_started.connect(level, [&](int id) {
    if (id == 1) laps_started.push_back(level->progress.p1Laps());
  });
  stats->bus.race.round_mid_reached.connect(level, [&](int id) { mids += id == 1; });
  stats->bus.race.update_race_progress.connect(level, [&](int id, double p) {
    if (id == 1) progress.push_back(p);
  });
  stats->bus.direction.update_checkpoint.connect(level, [&](int id, int no, bool last) {
    if (id == 1) checkpoints.emplace_back(no, last);
  });

  // Round and round until the fourth crossing; the line lies within the first tenth of the loop.
  const double length = path->curve.get_baked_length();
  constexpr double kStep = 3.0;
  step();
  // The line lies in the first tenth, so 3.1 loops are enough for the fourth crossing. The frame
  // limit ends the test even if a crossing is never reported.
  for (int f = 0; f < int(3.1 * length / kStep) + 20 && laps_started.size() < 4; ++f) {
    p1->set_global_position(path->position_at_offset_global(std::fmod(f * kStep, length)));
    step();
  }
  EXPECT_EQ(laps_started, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(mids, 3);
  ASSERT_FALSE(progress.empty());
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end())) << "progress dropped";
  // The last report may come just before or just after the fourth crossing. Before it, a tracker
  // waiting at the end of lap 3 gives 3 + 1 = 4.0, so both cases fit.
  EXPECT_NEAR(progress.back(), 4.0, 0.05);
  ASSERT_EQ(checkpoints.size(), 24u);
  for (size_t i = 0; i < checkpoints.size(); ++i) {
    EXPECT_EQ(checkpoints[i].first, int(i % 8) + 1) << i;
    EXPECT_EQ(checkpoints[i].second, i % 8 == 7) << i;
  }
}

// Pickups, eggs and presents stand on floor a racer can get to from the grid, on foot or on a
// chair (both have the same small body): not inside furniture, a wall or a closed room.
TEST_P(EveryLevel, EveryPickupAndHuntItemCanBeReachedFromTheGrid) {
  const std::string name = level_name();
  std::string error;
  auto lvl = game::load_level(name, error);
  ASSERT_TRUE(lvl) << error;

  // Floor in 4 px cells; a cell is blocked when a racer body centred there would touch a wall.
  constexpr double kCell = 4.0, kBody = 4.0;
  // Only the size of the camera limit is used, so cell 0 lies at the level's origin.
  const eng::Rect2 bounds = static_cast<eng::Camera2D*>(lvl->find_child("Camera2D"))->limit;
  const int cols = int(bounds.size.x / kCell), rows = int(bounds.size.y / kCell);
  std::vector<char> blocked(size_t(cols * rows), 0);
  // Marks cells under the shapes of static wall bodies. Areas and moving bodies fail the parent
  // cast and block nothing.
  eng::for_each_in_tree(lvl.get(), [&](eng::Node* n) {
    auto* cs = dynamic_cast<eng::CollisionShape2D*>(n);
    auto* body = cs ? dynamic_cast<eng::StaticBody2D*>(cs->parent()) : nullptr;
    if (!body || !(body->collision_layer & game::layers::kWalls)) return;
    // The present hunt drives through its presents; outside it they are not out.
    if (dynamic_cast<game::XMas_present*>(body)) return;
    const eng::Shape& sh = cs->shape();
    // A circle is treated as the square around it, which blocks slightly more floor than the
    // circle covers.
    const Vec2 half =
        sh.type == eng::ShapeType::Rectangle ? sh.half_extents : Vec2{sh.radius, sh.radius};
    const Vec2 c = cs->global_position();
    // The wall is widened by the body's size. For a centre at 100 and a half height of 20, rows 19
    // to 31 are blocked. The clamping keeps a wall that sticks out of the map from writing outside
    // the array.
    for (int y = std::max(0, int((c.y - half.y - kBody) / kCell));
         y < std::min(rows, int((c.y + half.y + kBody) / kCell) + 1); ++y)
      for (int x = std::max(0, int((c.x - half.x - kBody) / kCell));
           x < std::min(cols, int((c.x + half.x + kBody) / kCell) + 1); ++x)
        blocked[size_t(y * cols + x)] = 1;
  });
  // Cells are stored row by row: with 160 columns, the point (10, 9) is column 2, row 2, index
  // 322. A point outside the map falls into the nearest edge cell, so the index stays in range.
  auto cell = [&](Vec2 p) {
    const int x = std::clamp(int(p.x / kCell), 0, cols - 1);
    const int y = std::clamp(int(p.y / kCell), 0, rows - 1);
    return y * cols + x;
  };
  std::vector<char> reached(blocked.size(), 0);
  auto* p1 = dynamic_cast<eng::Node2D*>(lvl->find_child("Player1"));
  ASSERT_NE(p1, nullptr);
  // The fill starts from Player1 alone, who stands for the whole grid.
  std::vector<int> open{cell(p1->global_position())};
  ASSERT_FALSE(blocked[size_t(open[0])]) << "Player1 stands in a wall";
  reached[size_t(open[0])] = 1;
  // Cells are marked when pushed, so each enters the list once and the loop ends. The order of
  // visits does not matter, because only reachability is asked for.
  while (!open.empty()) {
    const int at = open.back();
    open.pop_back();
    const int x = at % cols, y = at / cols;
    // No diagonal moves, so the fill cannot slip between two blocked cells that touch at a corner.
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = x + dx, ny = y + dy;
      // This must come before the index is worked out: column -1 would otherwise turn into the
      // last cell of the row above.
      if (nx < 0 || ny < 0 || nx >= cols || ny >= rows) continue;
      const int k = ny * cols + nx;
      if (blocked[size_t(k)] || reached[size_t(k)]) continue;
      reached[size_t(k)] = 1;
      open.push_back(k);
    }
  }

  std::vector<std::pair<std::string, Vec2>> items;
  eng::for_each_in_tree(lvl.get(), [&](eng::Node* n) {
    if (dynamic_cast<game::Collectible*>(n) || dynamic_cast<game::Collectible2*>(n))
      items.emplace_back(n->name(), static_cast<eng::Node2D*>(n)->global_position());
  });
  for (const char* hunt : {"Easter", "PresentMadness", "halloween"}) {
    eng::Node* group = lvl->find_child(hunt);
    ASSERT_NE(group, nullptr) << hunt;
    eng::for_each_in_tree(group, [&](eng::Node* n) {
      const std::string& nm = n->name();
      // rfind at position 0 tests for a prefix, and case counts: "present3" is an item, the group
      // "PresentMadness" is not.
      const bool item = nm.rfind("egg", 0) == 0 || nm.rfind("present", 0) == 0 ||
                        nm.rfind("sweet", 0) == 0 || nm.rfind("Halloween_Sweets", 0) == 0;
      if (!item) return;
      // The sprite may be shifted from its item's node, so its position is used where there is
      // one.
      auto* sprite = n->find_child("Sprite", false);
      auto* at = static_cast<eng::Node2D*>(sprite ? sprite : n);
      items.emplace_back(nm, at->global_position());
    });
  }
  int eggs = 0, presents = 0;
  for (const auto& [nm, p] : items) {
    eggs += nm.rfind("egg", 0) == 0;
    presents += nm.rfind("present", 0) == 0;
    EXPECT_TRUE(reached[size_t(cell(p))]) << nm << " at " << p.x << "," << p.y;
  }
  // The minimum counts keep the test from passing on a map whose hunts are empty. Sweets are
  // checked for reach but have no minimum.
  EXPECT_GE(eggs, 5);
  EXPECT_GE(presents, 5);
}

// The end of the range is left out, so the tracks are 0 to 4, matching the five entries of
// kLapSeconds.
INSTANTIATE_TEST_SUITE_P(Homes, EveryLevel, ::testing::Range(0, 5));

}  // namespace
}  // namespace level_test
