/*
 * Builds a walled room as a registered scene and fills it from a callback. Room::start stores the
 * callback in a function-local static and starts the scene by name; make_room then builds the
 * walls and the racers' layer and passes both to the callback in a Content. The static outlives
 * one build, so a restart runs the same callback again. SetUp has to register the scene before
 * start can find it.
 */
#include "opponent_fixture.h"

#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "game/enemies/opponent_blend_space_backup.h"
#include "game/enemies/opponent_blend_space_pre0_3_1_5.h"

namespace opponent_room {

namespace {

constexpr double kLeft = 16, kTop = 16, kRight = 624, kBottom = 344, kThick = 16;

// The content of the room under test; the registered scene reads it on every build.
std::function<void(Content&)>& current_fill() {
  static std::function<void(Content&)> fill;
  return fill;
}

class RoomRoot : public eng::Node2D {
 public:
  using eng::Node2D::Node2D;
  // Like every level: a new race starts all racers on foot.
  void _enter_tree() override {
    if (game::Stats_Signals* s = game::stats()) s->sit.fill(game::kOnFoot);
  }
};

std::unique_ptr<eng::Node> make_room() {
  auto root = std::make_unique<RoomRoot>("Room");
  auto* walls = root->add<eng::Node2D>("Walls");
  headless::add_room_walls(
      *walls, {kLeft, kTop, kRight, kBottom, kThick, {"Wall", "Wall", "Wall", "Wall"}});
  auto* racers = root->add<eng::Node2D>("YSort");
  racers->y_sort = true;
  Content c{*root, *racers};
  // The fill runs while the root is still outside the tree; with no fill set the room is just
  // walls and an empty layer.
  if (current_fill()) current_fill()(c);
  return root;
}

}  // namespace

eng::Path2D* Content::add_line(const std::string& name, const std::vector<eng::Vec2>& points,
                               bool open) {
  auto* path = room.add<eng::Path2D>(name);
  for (const eng::Vec2& p : points)
    path->curve.add_point(p);
  if (!open && !points.empty()) path->curve.close_loop();
  // Race lines come before the racers, as the levels order them.
  room.move_child(path, 0);
  return path;
}

game::OpponentBlendSpace* Content::add_opponent(int id, eng::Vec2 at, eng::Path2D* line,
                                                Kind kind) {
  std::unique_ptr<game::OpponentBlendSpace> o;
  switch (kind) {
    case Kind::Current:
      o = game::make_opponent(id);
      break;
    case Kind::Pre0_3_1_5:
      o = game::make_opponent_pre0_3_1_5(id);
      break;
    case Kind::Backup:
      o = game::make_opponent_backup(id);
      break;
  }
  o->position = at;
  o->raceLineEasy = o->raceLineNormal = o->raceLineHard = line;
  // The layer takes ownership, so the returned pointer lasts no longer than this build of the
  // room.
  return static_cast<game::OpponentBlendSpace*>(racers.add_child(std::move(o)));
}

game::Desk_chair* Content::add_chair(int chair_id, eng::Vec2 at) {
  auto c = game::make_desk_chair(chair_id);
  c->position = at;
  return static_cast<game::Desk_chair*>(racers.add_child(std::move(c)));
}

void Content::add_wall(eng::Vec2 centre, eng::Vec2 half) {
  headless::add_wall(room, "Wall", centre, half);
}

void Room::SetUp() {
  open_run("opponents");
  eng::scenes().add(kSceneName, [] { return make_room(); });
  eng::rng().seed(1234);
}

void Room::TearDown() {
  tree.shutdown();
  // The static would otherwise carry this test's fill, and whatever it captured, into the next
  // test.
  current_fill() = nullptr;
  std::filesystem::remove_all(dir);
}

void Room::start(std::function<void(Content&)> fill) {
  current_fill() = std::move(fill);
  ASSERT_TRUE(tree.start_scene(kSceneName));
}

game::OpponentBlendSpace* Room::opponent(int id) const {
  // Looked up by name on each call, so after a restart it finds the new opponent.
  return scene() ? scene()->get<game::OpponentBlendSpace>("YSort/" + game::opponent_name(id))
                 : nullptr;
}

}  // namespace opponent_room
