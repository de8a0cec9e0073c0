// The start/finish line, the mid-race line and the direction zones, crossed by racer bodies in
// a bare room so every message can be counted.

#include <map>

#include "engine/physics/collision_shape_2d.h"
#include "game/level/grid_racer.h"
#include "game/level/race_lines.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/race.h"
#include "game/state/layers.h"
#include "level_fixture.h"

namespace level_test {
namespace {

using eng::Vec2;

// Runs racer bodies through a small room and logs the bus messages as text. A test calls build()
// first, which sets the mode, fills the tree and connects the log. After that, move() puts bodies
// into and out of the areas, and the handlers append to messages in the order the signals arrive,
// so a whole run can be compared with one list.
class Lines : public LevelTest {
 protected:
  // Areas 20 px wide at x = 100 (start/finish), 200 (mid), 300 (zone with let_roll), 400 (a zone
  // with its defaults); racers wait at x = 0.
  void build(game::RaceMode race_mode) {
    stats->race_mode = race_mode;
    auto root = std::make_unique<eng::Node2D>("Room");
    // The shape is shifted to x while the area itself stays at the room's origin. The root takes
    // ownership, so the returned pointer is only a view.
    auto add_area = [&](std::unique_ptr<eng::Area2D> a, double x) {
      a->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::rectangle({10, 50}))
          ->position = {x, 0};
      return static_cast<eng::Area2D*>(root->add_child(std::move(a)));
    };
    add_area(std::make_unique<game::Start_Finish_Line>(), 100);
    add_area(std::make_unique<game::Mid_Race_Line>(), 200);
    auto zone = game::make_direction_zone(game::Arrow::LeftSplit, "Zone");
    zone->let_roll_active = true;
    zone->checkpointNo = 4;
    zone->lastCheckpoint = true;
    add_area(std::move(zone), 300);
    add_area(game::make_direction_zone(game::Arrow::Up, "Plain"), 400);
    for (int id : {1, 4}) {
      auto r = game::make_grid_racer(id, "Racer" + std::to_string(id));
      if (id == 1) r->collision_layer = game::layers::kRacer;  // a player: bit 1 only
      racers[id] = static_cast<game::GridRacer*>(root->add_child(std::move(r)));
    }
    auto* box = root->add<eng::KinematicBody2D>("Box");  // on bit 1, but no racer
    box->collision_layer = game::layers::kRacer;
    box->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(4));
    stranger = box;
    tree.set_initial_scene(std::move(root));

    auto& bus = stats->bus;
    auto log = [this](std::string s) { messages.push_back(std::move(s)); };
    bus.race.round_started.connect_forever(
        [log](int id) { log("round_started " + std::to_string(id)); });
    bus.race.round_mid_reached.connect_forever([log](int id) { log("mid " + std::to_string(id)); });
    bus.direction.dir_left_split.connect_forever(
        [log](int id) { log("dir_left_split " + std::to_string(id)); });
    bus.direction.dir_up.connect_forever([log](int id) { log("dir_up " + std::to_string(id)); });
    bus.direction.update_checkpoint.connect_forever([log](int id, int no, bool last) {
      log("checkpoint " + std::to_string(id) + " " + std::to_string(no) + (last ? " last" : ""));
    });
    bus.direction.let_roll.connect_forever([log](bool on, int id) {
      log(std::string("let_roll ") + (on ? "on " : "off ") + std::to_string(id));
    });
    // One frame with the racers still at x = 0, short of the first area's near edge at 90, so a
    // later move counts as an entry.
    step();
  }
  // The body is put down at x, not driven there, so areas in between are not entered: racer 4 goes
  // from 0 to 300 past both lines and the expected list shows no message from them.
  void move(eng::Node2D* body, double x) {
    body->set_global_position({x, 0});
    step(2);
  }

  // Plain pointers into the latest room, which the tree owns; each build() overwrites them.
  std::map<int, game::GridRacer*> racers;
  eng::Node2D* stranger = nullptr;
  std::vector<std::string> messages;
};

TEST_F(Lines, LinesReportCrossingsAndSkipFinishedRacersAtTheStartLineOnly) {
  build(game::RaceMode::Race);
  move(racers[1], 100);
  move(racers[1], 0);
  move(racers[1], 100);  // back and forth: every entry is reported
  // Index 0 is racer 1. Its next entry at 100 adds nothing to the list, while the mid line at 200
  // still reports it.
  stats->playersFinished[0] = 1;
  move(racers[1], 0);
  move(racers[1], 100);
  move(racers[1], 200);
  // The box shares the player's collision layer, so the layer alone must not be enough to set off
  // a line.
  move(stranger, 100);
  move(stranger, 200);
  EXPECT_EQ(messages, (std::vector<std::string>{"round_started 1", "round_started 1", "mid 1"}));
}

TEST_F(Lines, ZonesTellPlayersTheirCheckpointAndOpponentsToRoll) {
  build(game::RaceMode::Race);
  move(racers[4], 300);
  move(racers[4], 0);
  move(racers[1], 300);
  move(racers[1], 400);
  move(stranger, 300);
  EXPECT_EQ(messages, (std::vector<std::string>{
                          "dir_left_split 4", "let_roll on 4",  // an opponent: no checkpoint
                          "let_roll off 4", "dir_left_split 1",
                          "checkpoint 1 4 last",         // a player: no rolling
                          "dir_up 1", "checkpoint 1 1",  // a zone left at its defaults
                      }));
}

TEST_F(Lines, CheckpointsGoOutInTheLapModesOnly) {
  using enum game::RaceMode;
  const auto unlisted = game::RaceMode(2);
  for (game::RaceMode mode : {TimeAttack, Race, TimeAttack2P, Race2P, unlisted}) {
    // The log outlives a pass, so a message from the last mode would otherwise count for this one.
    messages.clear();
    build(mode);
    move(racers[1], 400);
    const bool sent =
        std::find(messages.begin(), messages.end(), "checkpoint 1 1") != messages.end();
    EXPECT_EQ(sent, mode != unlisted) << "mode " << game::to_int(mode);
  }
}

TEST_F(Lines, CollectModesTakeLinesAndZonesAway) {
  using enum game::RaceMode;
  for (game::RaceMode mode :
       {EggHunt, EggHunt2P, TrickOrTreat, TrickOrTreat2P, PresentHunt, PresentHunt2P}) {
    messages.clear();
    build(mode);
    // Both kinds of racer cross, because a zone answers an opponent and a player with different
    // messages.
    for (double x : {100.0, 200.0, 300.0, 400.0})
      move(racers[4], x), move(racers[1], x);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << "mode " << game::to_int(mode) << ": " << messages.front();
    EXPECT_EQ(find("Start_Finish_Line"), nullptr);
    EXPECT_EQ(find("Zone"), nullptr);
  }
}

}  // namespace
}  // namespace level_test
