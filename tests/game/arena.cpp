/*
 * Builds a walled test room with two racers and a row of desk chairs, and gives tests the helpers
 * to drive it. `SetUp` opens the run and registers the scene's factories, and `start` then builds
 * the room, so choices that shape it must be made in between. Helpers find racers by node path
 * under "YSort" and change them directly or through input actions, which take effect as the run
 * steps.
 */
#include "arena.h"

#include <gtest/gtest.h>

#include "engine/core/scene_registry.h"
#include "engine/core/scene_tree.h"
#include "game/player/player_pre0_2_2.h"

namespace arena {

namespace {

constexpr double kLeft = 16, kTop = 16, kRight = 304, kBottom = 164, kThick = 16;

class ArenaRoot : public eng::Node2D {
 public:
  using eng::Node2D::Node2D;
  // Seat codes outlive a level; every level starts with all racers on foot.
  void _ready() override {
    // Stats may be absent, in which case there are no seat codes to clear.
    if (game::Stats_Signals* s = game::stats()) s->sit.fill(game::kOnFoot);
  }
};

}  // namespace

// Chairs stand 40 px apart: chair 0 is at x = 60 and chair 5 at 60 + 40 * 5 = 260.
eng::Vec2 chair_start(int chair_id) {
  return {60.0 + 40.0 * chair_id, 40.0};
}

std::unique_ptr<eng::Node> make_arena(bool earlier_players) {
  auto root = std::make_unique<ArenaRoot>("Arena");
  auto* walls = root->add<eng::Node2D>("Walls");
  headless::add_room_walls(
      *walls, {kLeft, kTop, kRight, kBottom, kThick, {"North", "South", "West", "East"}});

  // Racers before chairs, so that every racer hears every chair's first announcement.
  auto* racers = root->add<eng::Node2D>("YSort");
  racers->y_sort = true;
  for (int id : {1, 2}) {
    std::unique_ptr<game::Player> p;
    if (earlier_players)
      p = game::make_player_pre0_2_2(id);
    else
      p = game::make_player(id);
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
  eng::scenes().add(kSceneName, [] { return make_arena(); });
  eng::scenes().add(kEarlierSceneName, [] { return make_arena(true); });
}

void Arena::SetUp() {
  open_run("arena");
  register_scene();
}

void MovingArena::SetUp() {
  Arena::SetUp();
  start();
  allow_movement();
  step();
}

void Arena::TearDown() {
  std::filesystem::remove_all(dir);
}

void Arena::start(bool earlier_players) {
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_TRUE(tree.start_scene(earlier_players ? kEarlierSceneName : kSceneName));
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

game::Player* Arena::player(int id) const {
  return scene() ? scene()->get<game::Player>("YSort/Player" + std::to_string(id)) : nullptr;
}

bool Arena::mount(int id, int chair_id) {
  game::Player* p = player(id);
  game::Desk_chair* c = chair(chair_id);
  if (!p || !c) return false;
  // Stands the racer 12 px below the chair, at (60, 52) for chair 0 at its start, then waits for
  // the chair to report it near.
  place(id, c->global_position() + eng::Vec2{0, 12});
  if (!step_until([&] { return p->is_near_chair[size_t(chair_id)]; }, 5)) return false;
  // Player ids start at 1 and this array at 0. Movement is switched on just for the use press and
  // then put back, so mounting also works before the racers are released.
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

game::Player* Arena::ride_at_rest(eng::Vec2 where) {
  game::Player* p = player(1);
  EXPECT_TRUE(mount(1, 0));
  place(1, where);
  // Mounting runs physics steps that may leave some speed, so it is cleared last, with no step
  // after it.
  p->velocity = {};
  return p;
}

double Arena::gain_in_one_step(game::Player* p) {
  const double before = p->velocity.x;
  step();
  // Dividing by the step's length turns a change of speed into an acceleration; it is negative
  // when the racer loses speed along x.
  return (p->velocity.x - before) / eng::SceneTree::kPhysicsDt;
}

}  // namespace arena
