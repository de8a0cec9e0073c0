/*
 * Wraps a built level in a two-view scene for two players and relays the trick-or-treat scare.
 * make_level_split moves the level into the first view and wires the cameras, screens and scare
 * animation by plain pointers; _ready then ties the cameras to their views and racers. In the
 * scare, an encounter from the bus stores its token and starts that player's animation, and a
 * method key in the animation calls spawnGhost, which sends the same token back on the bus.
 */
#include "game/level/home_level_split.h"

#include <algorithm>

#include "engine/anim/animation_player.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/sprite2d.h"
#include "engine/render/viewport_view.h"
#include "game/level/home_level.h"
#include "game/level/level_screens.h"
#include "game/state/bus/pickups.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {
// The ghost shows for a moment before it comes out of the sweet.
constexpr double kScareLength = 1.0;
// Must stay within kScareLength, because the key that calls spawnGhost sits at this time.
constexpr double kGhostComesAt = 0.8;
// The middles of the two halves in screen pixels: the views span x 0 to 159 and 161 to 320, and
// are 180 high.
constexpr eng::Vec2 kHalfCentre1{80, 90};
constexpr eng::Vec2 kHalfCentre2{240, 90};
constexpr int kScareLayer = 5;
}  // namespace

void Camera_split::set_target(eng::Node2D* t) {
  target_ = t;
  // target_ itself is not cleared when the node is freed; the watch taken here is what lets
  // target() notice.
  watch_ = t ? t->watch() : eng::LifeWatch{};
}

eng::Node2D* Camera_split::target() const {
  return watch_.expired() ? nullptr : target_;
}

void Camera_split::_physics_process(double delta) {
  if (eng::Node2D* t = target()) set_global_position(t->global_position());
  // This latches: once one racer has been allowed to move, a later block on movement does not
  // bring the start look back. Without the stats the race counts as started.
  if (!started_) {
    const Stats_Signals* s = stats();
    started_ = !s || std::any_of(s->allow_movement.begin(), s->allow_movement.end(),
                                 [](bool allowed) { return allowed; });
  }
  if (!started_) return;
  // Shortens the offset along its own direction. From kStartLook (length about 68.8), a delta of
  // 0.1 gives a step of 8 and leaves 60.8, so the glide takes about 0.86 s. The first branch also
  // takes a length of zero, which would otherwise be divided by.
  const double left = offset.length(), step = kGlideSpeed * delta;
  offset = left <= step ? eng::Vec2{} : offset * ((left - step) / left);
}

Home_Level_split::Home_Level_split(std::string name) : eng::Node(std::move(name)) {}

void Home_Level_split::_ready() {
  // Both views draw the one world of the tree; each only needs its camera.
  if (view1) view1->set_camera(camera1);
  if (view2) view2->set_camera(camera2);
  // Each camera follows its player.
  if (level) {
    if (camera1) camera1->set_target(level->racer(1));
    if (camera2) camera2->set_target(level->racer(2));
  }
  // The ghost's face waits hidden for an encounter of trick or treat.
  if (ghostFace) ghostFace->hide();
  if (Stats_Signals* s = stats())
    s->bus.pickups.ghost_encounter2p.connect(this,
                                             [this](int id, uint32_t t) { jumpscare(id, t); });
}

void Home_Level_split::jumpscare(int player_id, uint32_t _token) {
  // Kept until the animation reaches its method key, since spawnGhost gets no arguments.
  token = _token;
  if (!JumpScareAnim) return;
  if (player_id == 1)
    JumpScareAnim->play("Player1");
  else if (player_id == 2)
    JumpScareAnim->play("Player2");
}

void Home_Level_split::spawnGhost() {
  if (Stats_Signals* s = stats(); s && token) s->bus.pickups.ghost_spawn2p.emit(*token);
  if (ghostFace) ghostFace->hide();
}

Home_Level* level_of_scene(eng::Node* scene) {
  if (auto* level = dynamic_cast<Home_Level*>(scene)) return level;
  if (auto* split = dynamic_cast<Home_Level_split*>(scene)) return split->level;
  return nullptr;
}

std::unique_ptr<Home_Level_split> make_level_split(std::unique_ptr<Home_Level> lvl) {
  // The name has to be read before set_name below replaces it, and the camera limit is copied
  // while lvl still owns the level.
  auto split = std::make_unique<Home_Level_split>(lvl->name() + "_split");
  eng::Rect2 limit;
  if (auto* cam = dynamic_cast<eng::Camera2D*>(lvl->find_child("Camera2D"))) limit = cam->limit;
  lvl->set_name("Home_Level");

  auto* viewports = split->add<eng::Node>("Viewports");
  auto* v1 = viewports->add<eng::ViewportView>("ViewportContainer");
  v1->screen_rect = {0, 0, 159, 180};
  // lvl is empty after this move. The view owns the level from here on and split->level only
  // points at it.
  split->level = static_cast<Home_Level*>(v1->add_child(std::move(lvl)));
  split->camera1 = v1->add<Camera_split>("Camera_split");
  auto* v2 = viewports->add<eng::ViewportView>("ViewportContainer2");
  v2->screen_rect = {161, 0, 159, 180};
  split->camera2 = v2->add<Camera_split>("Camera_split2");
  for (Camera_split* c : {split->camera1, split->camera2})
    c->limit = limit;
  split->view1 = v1;
  split->view2 = v2;

  // Both players hunt for as long as the home's own hunt lasts.
  add_split_screens(*split, split->level->hunt_length);

  auto* scare_layer = split->add<eng::CanvasLayer>("JumpScareLayer");
  scare_layer->layer = kScareLayer;
  auto* face = scare_layer->add<eng::Sprite2D>("GhostFace");
  face->set_texture("Enemies/Halloween/ghost_face.png");
  split->ghostFace = face;

  auto* anim = split->add<eng::AnimationPlayer>("JumpScareAnim");
  // Moving the unique_ptr out on return does not move the object, so this plain pointer stays good
  // for the callback.
  Home_Level_split* self = split.get();
  anim->bind_property("ghost_visible", [face](const eng::AnimValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) face->visible = *b;
  });
  anim->bind_property("ghost_position", [face](const eng::AnimValue& v) {
    if (const eng::Vec2* p = std::get_if<eng::Vec2>(&v)) face->position = *p;
  });
  anim->bind_method("spawnGhost", [self] { self->spawnGhost(); });
  for (const auto& [name, centre] :
       {std::pair{"Player1", kHalfCentre1}, std::pair{"Player2", kHalfCentre2}}) {
    eng::Animation& a = anim->add_animation(name);
    a.length = kScareLength;
    // One scare runs: face shown at its half's centre at 0.0, hidden with spawnGhost called at
    // 0.8, end at 1.0.
    a.add_property_key("ghost_visible", 0.0, true);
    a.add_property_key("ghost_position", 0.0, centre);
    // The face goes when the ghost comes out; the track must not show it again afterwards.
    a.add_property_key("ghost_visible", kGhostComesAt, false);
    a.add_method_key(kGhostComesAt, "spawnGhost");
  }
  split->JumpScareAnim = anim;
  return split;
}

}  // namespace game
