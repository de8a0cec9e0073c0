#include "opponent_fixture.h"

#include "art/art.h"
#include "engine/core/physics_stepper.h"
#include "engine/core/random.h"
#include "engine/core/scene_registry.h"
#include "engine/input/default_actions.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/picture_library.h"
#include "game/state/layers.h"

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

void wall(eng::Node& parent, eng::Vec2 centre, eng::Vec2 half) {
  auto* w = parent.add<eng::StaticBody2D>("Wall");
  w->position = centre;
  w->collision_layer = game::layers::kWalls;
  w->collision_mask = 0;
  w->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::rectangle(half));
}

std::unique_ptr<eng::Node> make_room() {
  auto root = std::make_unique<RoomRoot>("Room");
  auto* walls = root->add<eng::Node2D>("Walls");
  const double w = kRight - kLeft, h = kBottom - kTop;
  const double cx = (kLeft + kRight) / 2, cy = (kTop + kBottom) / 2;
  wall(*walls, {cx, kTop - kThick / 2}, {w / 2 + kThick, kThick / 2});
  wall(*walls, {cx, kBottom + kThick / 2}, {w / 2 + kThick, kThick / 2});
  wall(*walls, {kLeft - kThick / 2, cy}, {kThick / 2, h / 2 + kThick});
  wall(*walls, {kRight + kThick / 2, cy}, {kThick / 2, h / 2 + kThick});
  auto* racers = root->add<eng::Node2D>("YSort");
  racers->y_sort = true;
  Content c{*root, *racers};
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

game::OpponentBlendSpace* Content::add_opponent(int id, eng::Vec2 at, eng::Path2D* line) {
  auto o = game::make_opponent(id);
  o->position = at;
  o->raceLineEasy = o->raceLineNormal = o->raceLineHard = line;
  return static_cast<game::OpponentBlendSpace*>(racers.add_child(std::move(o)));
}

game::Desk_chair* Content::add_chair(int chair_id, eng::Vec2 at) {
  auto c = game::make_desk_chair(chair_id);
  c->position = at;
  return static_cast<game::Desk_chair*>(racers.add_child(std::move(c)));
}

void Content::add_wall(eng::Vec2 centre, eng::Vec2 half) {
  wall(room, centre, half);
}

struct Room::InputLatches : eng::LoopListener {
  explicit InputLatches(eng::InputMap& m) : map(m) {}
  void after_physics_step() override { map.end_physics_step(); }
  void end_frame() override { map.end_frame(); }
  eng::InputMap& map;
};

Room::Room() = default;
Room::~Room() = default;

void Room::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir = std::filesystem::temp_directory_path() /
        (std::string("swivel_opponents_") + info->test_suite_name() + "_" + info->name());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  eng::pictures().set_generator([](std::string_view name) { return art::make_picture(name); });
  eng::attach_physics(tree, world);
  tree.set_virtual_clock(true);
  eng::load_default_actions(tree.input());
  latches_ = std::make_unique<InputLatches>(tree.input());
  tree.add_loop_listener(latches_.get());
  stats = static_cast<game::Stats_Signals*>(
      tree.add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
  static const bool registered = [] {
    eng::scenes().add(kSceneName, [] { return make_room(); });
    return true;
  }();
  (void)registered;
  eng::rng().seed(1234);
}

void Room::TearDown() {
  tree.shutdown();
  current_fill() = nullptr;
  std::filesystem::remove_all(dir);
}

void Room::start(std::function<void(Content&)> fill) {
  current_fill() = std::move(fill);
  ASSERT_TRUE(tree.start_scene(kSceneName));
}

void Room::step(int frames) {
  for (int i = 0; i < frames; ++i)
    tree.frame(eng::SceneTree::kPhysicsDt);
}

game::OpponentBlendSpace* Room::opponent(int id) const {
  return scene() ? scene()->get<game::OpponentBlendSpace>("YSort/" + game::opponent_name(id))
                 : nullptr;
}

game::Desk_chair* Room::chair(int chair_id) const {
  return scene() ? scene()->get<game::Desk_chair>("YSort/" + game::desk_chair_name(chair_id))
                 : nullptr;
}

}  // namespace opponent_room
