#include "arena.h"

#include "art/art.h"

#include "engine/core/physics_stepper.h"
#include "engine/core/scene_registry.h"
#include "engine/input/default_actions.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/picture_library.h"
#include "game/state/layers.h"

namespace arena {

namespace {

constexpr double kLeft = 16, kTop = 16, kRight = 304, kBottom = 164, kThick = 16;

class ArenaRoot : public eng::Node2D {
 public:
  using eng::Node2D::Node2D;
  // Seat codes outlive a level; every level starts with all racers on foot.
  void _ready() override {
    if (game::Stats_Signals* s = game::stats()) s->sit.fill(game::kOnFoot);
  }
};

void add_wall(eng::Node& parent, const char* name, eng::Vec2 centre, eng::Vec2 half) {
  auto* wall = parent.add<eng::StaticBody2D>(name);
  wall->position = centre;
  wall->collision_layer = game::layers::kWalls;
  wall->collision_mask = 0;
  wall->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::rectangle(half));
}

}  // namespace

eng::Vec2 chair_start(int chair_id) {
  return {60.0 + 40.0 * chair_id, 40.0};
}

std::unique_ptr<eng::Node> make_arena() {
  auto root = std::make_unique<ArenaRoot>("Arena");
  auto* walls = root->add<eng::Node2D>("Walls");
  const double w = kRight - kLeft, h = kBottom - kTop;
  const double cx = (kLeft + kRight) / 2, cy = (kTop + kBottom) / 2;
  add_wall(*walls, "North", {cx, kTop - kThick / 2}, {w / 2 + kThick, kThick / 2});
  add_wall(*walls, "South", {cx, kBottom + kThick / 2}, {w / 2 + kThick, kThick / 2});
  add_wall(*walls, "West", {kLeft - kThick / 2, cy}, {kThick / 2, h / 2 + kThick});
  add_wall(*walls, "East", {kRight + kThick / 2, cy}, {kThick / 2, h / 2 + kThick});

  // Racers before chairs, so that every racer hears every chair's first announcement.
  auto* racers = root->add<eng::Node2D>("YSort");
  racers->y_sort = true;
  for (int id : {1, 2}) {
    auto p = game::make_player(id);
    p->position = id == 1 ? kPlayer1Start : kPlayer2Start;
    racers->add_child(std::move(p));
  }
  for (int k = 0; k < game::kDeskChairCount; ++k) {
    auto chair = game::make_desk_chair(k);
    chair->position = chair_start(k);
    racers->add_child(std::move(chair));
  }
  return root;
}

void register_scene() {
  static const bool done = [] {
    eng::scenes().add(kSceneName, [] { return make_arena(); });
    return true;
  }();
  (void)done;
}

// Consumes the per-step and per-frame input latches at the loop's fixed points.
struct Arena::InputLatches : eng::LoopListener {
  explicit InputLatches(eng::InputMap& m) : map(m) {}
  void after_physics_step() override { map.end_physics_step(); }
  void end_frame() override { map.end_frame(); }
  eng::InputMap& map;
};

Arena::Arena() = default;
Arena::~Arena() = default;

void Arena::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir = std::filesystem::temp_directory_path() /
        (std::string("swivel_arena_") + info->test_suite_name() + "_" + info->name());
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
  register_scene();
}

void Arena::TearDown() {
  std::filesystem::remove_all(dir);
}

void Arena::start() {
  ASSERT_TRUE(tree.start_scene(kSceneName));
}

void Arena::step(int frames) {
  for (int i = 0; i < frames; ++i)
    tree.frame(eng::SceneTree::kPhysicsDt);
}

void Arena::press(const std::string& action, double strength) {
  tree.input().action_press(action, strength);
}

void Arena::release(const std::string& action) {
  tree.input().action_release(action);
}

void Arena::tap(const std::string& action) {
  press(action);
  release(action);
}

void Arena::allow_movement(bool on) {
  stats->allow_movement.fill(on);
}

game::Player* Arena::player(int id) const {
  return scene() ? scene()->get<game::Player>("YSort/Player" + std::to_string(id)) : nullptr;
}

game::Desk_chair* Arena::chair(int chair_id) const {
  return scene() ? scene()->get<game::Desk_chair>("YSort/" + game::desk_chair_name(chair_id))
                 : nullptr;
}

bool Arena::mount(int id, int chair_id) {
  game::Player* p = player(id);
  game::Desk_chair* c = chair(chair_id);
  if (!p || !c) return false;
  place(id, c->global_position() + eng::Vec2{0, 12});
  if (!step_until([&] { return p->is_near_chair[size_t(chair_id)]; }, 5)) return false;
  const bool moving = stats->allow_movement[size_t(id - 1)];
  stats->allow_movement[size_t(id - 1)] = true;
  tap("use_" + std::to_string(id));
  step(2);
  stats->allow_movement[size_t(id - 1)] = moving;
  return p->is_on_chair[size_t(chair_id)];
}

void Arena::place(int id, eng::Vec2 where) {
  if (game::Player* p = player(id)) p->set_global_position(where);
}

}  // namespace arena
