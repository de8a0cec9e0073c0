/*
 * Sets up a game run without a window and advances it frame by frame on a virtual clock. open_run
 * connects the art generators, physics, input and stats to the tree, so it must come before step
 * or any use of stats. The wall helpers build static bodies for test rooms.
 */
#include "headless_run.h"

#include "art/art.h"
#include "art/sound/sound_art.h"
#include "engine/audio/sound_library.h"
#include "engine/core/physics_stepper.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/picture_library.h"
#include "game/app/controls.h"
#include "game/state/layers.h"
#include "support/test_dir.h"

namespace headless {

void add_wall(eng::Node& parent, const char* name, eng::Vec2 centre, eng::Vec2 half) {
  auto* wall = parent.add<eng::StaticBody2D>(name);
  wall->position = centre;
  wall->collision_layer = game::layers::kWalls;
  // The wall looks for nothing itself; other bodies meet it through its layer.
  wall->collision_mask = 0;
  wall->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::rectangle(half));
}

void add_room_walls(eng::Node& parent, const Room_walls& r) {
  const double w = r.right - r.left, h = r.bottom - r.top, t = r.thick;
  const double cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  // Walls lie outside the room with their inner faces on its edges, and the extra t closes the
  // corners. For x 0 to 320, top 0 and thickness 10, the top wall is centred at (160, -5) and
  // spans x -10 to 330.
  add_wall(parent, r.names[0], {cx, r.top - t / 2}, {w / 2 + t, t / 2});
  add_wall(parent, r.names[1], {cx, r.bottom + t / 2}, {w / 2 + t, t / 2});
  add_wall(parent, r.names[2], {r.left - t / 2, cy}, {t / 2, h / 2 + t});
  add_wall(parent, r.names[3], {r.right + t / 2, cy}, {t / 2, h / 2 + t});
}

void Run::open_run(const std::string& prefix) {
  dir = test_support::fresh_test_dir(prefix);
  // The game's own pictures and sounds, as the program has them.
  eng::pictures().set_generator([](std::string_view name) { return art::make_picture(name); });
  eng::sounds().set_generator([](std::string_view name) { return art::make_audio(name); });
  eng::attach_physics(tree, world);
  tree.set_virtual_clock(true);
  game::load_default_actions(tree.input());
  latches_ = std::make_unique<InputLatches>(tree.input());
  tree.add_loop_listener(latches_.get());
  // The tree owns the stats object; this pointer only borrows it.
  stats = static_cast<game::Stats_Signals*>(
      tree.add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
}

void Run::step(int frames) {
  for (int i = 0; i < frames; ++i)
    tree.frame(eng::SceneTree::kPhysicsDt);
}

game::Desk_chair* Run::chair(int chair_id) const {
  // Null without a scene; otherwise the chair is looked up by name under YSort.
  return scene() ? scene()->get<game::Desk_chair>("YSort/" + game::desk_chair_name(chair_id))
                 : nullptr;
}

}  // namespace headless
