#pragma once

// A walled room for opponent scene tests, run headless on the virtual clock. Each test fills the
// racers' layer itself (opponents first, desk chairs after, as a level orders them) and may lay
// race lines; the room registers as a scene so that a restart builds the same room again.
//
//   (16,16) +--------------------------------------------------+ (624,16)
//           |                 free floor                       |
//   (16,344)+--------------------------------------------------+ (624,344)

#include <functional>
#include <string>
#include <vector>

#include "engine/path/path2d.h"
#include "game/enemies/opponent_blend_space.h"
#include "game/level/desk_chair.h"
#include "headless_run.h"

namespace opponent_room {

inline constexpr const char* kSceneName = "Test/OpponentRoom";

// The current opponent or one of its earlier revisions.
enum class Kind { Current, Pre0_3_1_5, Backup };

// What the racers' layer and the room hold; called on every build (a restart too).
struct Content {
  eng::Node2D& room;
  eng::Node2D& racers;
  // A path in level space through `points`, closed into a loop unless `open`.
  eng::Path2D* add_line(const std::string& name, const std::vector<eng::Vec2>& points,
                        bool open = false);
  // An opponent riding `line` on every difficulty (nullptr: no line at all).
  game::OpponentBlendSpace* add_opponent(int id, eng::Vec2 at, eng::Path2D* line = nullptr,
                                         Kind kind = Kind::Current);
  game::Desk_chair* add_chair(int chair_id, eng::Vec2 at);
  // A wall block of the given centre and half size.
  void add_wall(eng::Vec2 centre, eng::Vec2 half);
};

class Room : public headless::Run {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the room with `fill` as its content; tests set the run choices first.
  void start(std::function<void(Content&)> fill);
  game::OpponentBlendSpace* opponent(int id) const;

  std::vector<std::string> log;  // bus messages the tests record
};

}  // namespace opponent_room
