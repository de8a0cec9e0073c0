/*
 * Turns named street vehicles, park skaters and tufts of dry grass into scene nodes and sets the
 * first two moving. A vehicle's name is parsed into kind, heading and parked flag, and the make
 * functions build each node with its children. Those children's names have to match the paths each
 * _ready looks up. Movement comes from two animation players that write positions through bound
 * callbacks: one loops a single drive for all its vehicles, the other alternates a random pause
 * with one skater's crossing. Their set functions add the animations, so they have to run before
 * anything is played.
 */
#include "game/level/props/traffic.h"

#include <algorithm>

#include "engine/anim/animated_sprite2d.h"
#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite2d.h"
#include "game/level/props/season_decoration.h"

namespace game {

namespace {

constexpr std::string_view kVehiclePrefix = "Vehicle_";
constexpr std::string_view kParked = "Static_";
// A vehicle's headlight, from its anchor, when it faces right (mirrored facing left).
constexpr eng::Vec2 kHeadlight{22, -8};
constexpr double kHeadlightRadius = 40, kHeadlightEnergy = 0.8;
constexpr eng::Color kHeadlightColour{1.0f, 0.95f, 0.7f, 1.0f};
// A jump back across the street, or back to where a skater stood, takes no time to see.
constexpr double kJump = 1e-3;
constexpr double kSkaterRadius = 5;

// Entry i belongs to frame i of the grass strip; position and scale are relative to the tuft.
struct TuftShadow {
  eng::Vec2 position, scale;
};
constexpr std::array<TuftShadow, dry_grass::kLooks> kTuftShadows{{
    {{0, 0}, {1, 1}},
    {{-0.5, 2}, {1.1, 1.5}},
    {{0, 3}, {1.2, 1}},
    {{0.5, 3.5}, {1.3, 1.125}},
}};

}  // namespace

// --- vehicles --------------------------------------------------------------------------------

const std::vector<std::string>& vehicle_kinds() {
  // Each kind is also the file name of the picture make_vehicle loads, so a new entry needs a
  // picture of the same name, in the same letter case.
  static const std::vector<std::string> kinds{"red",       "blue",      "blue2", "blue3",  "green",
                                              "green2",    "green3",    "white", "white2", "white3",
                                              "Van_black", "Van_cream", "pickup"};
  return kinds;
}

// Peels the name from the front, then cuts it at its last direction word; whatever follows that
// word is ignored. "Vehicle_Static_Van_black_left1" loses "Vehicle_" and "Static_", leaving
// "Van_black_left1", which gives parked, left and kind "Van_black".
std::optional<VehicleName> read_vehicle_name(std::string_view name) {
  if (!name.starts_with(kVehiclePrefix)) return std::nullopt;
  name.remove_prefix(kVehiclePrefix.size());
  VehicleName v;
  if (name.starts_with(kParked)) {
    v.parked = true;
    name.remove_prefix(kParked.size());
  }
  const size_t right = name.rfind("_right"), left = name.rfind("_left");
  if (right == std::string_view::npos && left == std::string_view::npos) return std::nullopt;
  // The later of the two words wins. The npos checks come first because npos is the largest size_t
  // and would otherwise compare as the later position.
  v.right = right != std::string_view::npos && (left == std::string_view::npos || right > left);
  v.kind = std::string(name.substr(0, v.right ? right : left));
  const auto& kinds = vehicle_kinds();
  if (std::find(kinds.begin(), kinds.end(), v.kind) == kinds.end()) return std::nullopt;
  return v;
}

Vehicle::Vehicle(std::string name, VehicleName vehicle)
    : eng::Node2D(std::move(name)), what(std::move(vehicle)) {}

void Vehicle::_ready() {
  sprite = get<eng::AnimatedSprite2D>("AnimatedSprite");
}

Vehicles::Vehicles(std::string name) : eng::Node2D(std::move(name)) {
  y_sort = true;
}

// A vehicle's sprite pointer is filled by its own _ready; children that are no vehicle, or have no
// sprite yet, are passed over.
void Vehicles::_ready() {
  for (size_t i = 0; i < child_count(); ++i)
    if (auto* v = dynamic_cast<Vehicle*>(child(i)); v && v->sprite)
      v->sprite->play(v->what.right ? "right" : "left");
}

std::unique_ptr<Vehicle> make_vehicle(std::string name, VehicleName what) {
  const std::string picture = "Level/Props/Vehicles/" + what.kind + ".png";
  // The picture path and the heading are read before `what` is moved into the vehicle.
  const bool right = what.right;
  auto v = std::make_unique<Vehicle>(std::move(name), std::move(what));
  auto* sprite = add_strip(*v, "AnimatedSprite", picture, Vehicle::kFrame.size, 4,
                           {{"right", {0, 1}, 6.0, true}, {"left", {2, 3}, 6.0, true}});
  sprite->offset = Vehicle::kFrame.sprite_offset();
  auto* light = v->add<Car_light>("Car_light");
  light->position = {right ? kHeadlight.x : -kHeadlight.x, kHeadlight.y};
  light->color = kHeadlightColour;
  light->energy = kHeadlightEnergy;
  light->radius = kHeadlightRadius;
  return v;
}

Cars_anim::Cars_anim(std::string name) : eng::AnimationPlayer(std::move(name)) {}

// Each vehicle gets its own track in one shared loop whose length is the time to cover the whole
// street. On a street from x 0 to 200 at 50 px/s the loop lasts 4 s; a right-facing vehicle at x
// 150 reaches 200 at 1 s, is at 0 at 1.001 s and is back at 150 at 4 s. Speed has to be above zero
// and each vehicle has to start within the street. The parked flag is not looked at here, so the
// caller chooses who drives.
void Cars_anim::set_drive(const std::vector<Vehicle*>& vehicles, eng::Rect2 street, double speed) {
  eng::Animation& drive = add_animation("all_cars_driving");
  drive.loop = true;
  const double lo = street.position.x, hi = street.position.x + street.size.x;
  drive.length = street.size.x / speed;
  driven_.clear();
  for (Vehicle* v : vehicles) {
    const std::string track = "vehicle" + std::to_string(driven_.size());
    driven_.emplace_back(v, v->watch());
    const eng::Vec2 at = v->position;
    const double out = v->what.right ? hi : lo, in = v->what.right ? lo : hi;
    const double leave = std::abs(out - at.x) / speed;
    drive.add_property_track(track, eng::Interpolation::Linear);
    drive.add_property_key(track, 0.0, at);
    drive.add_property_key(track, leave, eng::Vec2{out, at.y});
    // A vehicle standing at its entry end needs the full length to leave, so the jump key is held
    // to the end of the loop.
    drive.add_property_key(track, std::min(leave + kJump, drive.length), eng::Vec2{in, at.y});
    drive.add_property_key(track, drive.length, at);
    const size_t index = driven_.size() - 1;
    // The callback keeps an index, not a reference, because driven_ may move its elements as it
    // grows. The watch stops it from writing to a vehicle that no longer exists.
    bind_property(track, [this, index](const eng::AnimValue& value) {
      const auto& [vehicle, watch] = driven_[index];
      if (!watch.expired() && std::holds_alternative<eng::Vec2>(value))
        vehicle->position = std::get<eng::Vec2>(value);
    });
  }
}

void Cars_anim::_ready() {
  play("all_cars_driving");
}

// --- skaters ---------------------------------------------------------------------------------

Skater::Skater(std::string skater_look, bool goes_right, std::string name)
    : eng::StaticBody2D(std::move(name)), look(std::move(skater_look)), go_right(goes_right) {
  make_solid(*this);
}

void Skater::_ready() {
  sprite = get<eng::AnimatedSprite2D>("AnimatedSprite");
  // The strip holds one heading only; the other is its mirror image.
  if (sprite && go_right) sprite->flip_h = true;
}

std::unique_ptr<Skater> make_skater(std::string look, bool go_right, std::string name) {
  const std::string picture = "Level/Props/Skater_" + look + ".png";
  auto s = std::make_unique<Skater>(std::move(look), go_right, std::move(name));
  auto* sprite = add_strip(*s, "AnimatedSprite", picture, Skater::kFrame.size, 2,
                           {{"default", {0, 1}, 4.0, true}});
  sprite->offset = Skater::kFrame.sprite_offset();
  sprite->autoplay = "default";
  // Centred one radius above the anchor, so the circle's lowest point rests on the anchor.
  s->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kSkaterRadius))->position = {
      0, -kSkaterRadius};
  return s;
}

Skaters_anim_left_home4::Skaters_anim_left_home4(std::string name)
    : eng::AnimationPlayer(std::move(name)) {
  // The name has to equal the one in the method key that ends each crossing; that key is what
  // keeps the cycle going.
  bind_method("start_timer", [this] { start_timer(); });
}

// Skater i is played under the name kLooks[i], so the array has to follow that order. The course
// needs at least one point and the speed has to be above zero. Key times add up leg by leg: (0,0),
// (30,0), (30,40) at 10 px/s gives keys at 0, 3 and 7 s, with the return at 7.001 s.
void Skaters_anim_left_home4::set_crossings(const std::array<Skater*, 6>& skaters,
                                            const std::vector<eng::Vec2>& course, double speed) {
  for (size_t i = 0; i < skaters.size(); ++i) {
    skaters_[i] = {skaters[i], skaters[i]->watch()};
    const std::string look = Skater::kLooks[i];
    eng::Animation& a = add_animation(look);
    a.loop = false;
    a.add_property_track(look, eng::Interpolation::Linear);
    double t = 0;
    a.add_property_key(look, 0.0, course.front());
    for (size_t k = 1; k < course.size(); ++k) {
      t += (course[k] - course[k - 1]).length() / speed;
      a.add_property_key(look, t, course[k]);
    }
    // The waiting place is read now, so the skaters have to be standing there before this call.
    a.add_property_key(look, t + kJump, skaters[i]->position);
    a.length = t + kJump;
    a.add_method_key(a.length, "start_timer");
    bind_property(look, [this, i](const eng::AnimValue& value) {
      const auto& [skater, watch] = skaters_[i];
      if (!watch.expired() && std::holds_alternative<eng::Vec2>(value))
        skater->position = std::get<eng::Vec2>(value);
    });
  }
}

// The pauses are drawn from the one shared generator, seeded once for the whole program.
void Skaters_anim_left_home4::_ready() {
  SkateTimer = get<eng::Timer>("SkateTimer");
  if (SkateTimer) SkateTimer->timeout.connect(this, [this] { _on_SkateTimer_timeout(); });
  start_timer();
}

// Runs at start-up and from the last key of each crossing; stopping first means no crossing is
// playing during the pause.
void Skaters_anim_left_home4::start_timer() {
  stop();
  if (SkateTimer) SkateTimer->start(double(eng::rng().randi_range(1, 5)));
}

void Skaters_anim_left_home4::_on_SkateTimer_timeout() {
  // Draws 1 to 6 and shifts to an index of 0 to 5. Draws are independent, so the same skater may
  // go twice running.
  const auto pick = size_t(eng::rng().randi_range(1, int64_t(Skater::kLooks.size())));
  play(Skater::kLooks[pick - 1]);
}

// --- dry grass -------------------------------------------------------------------------------

dry_grass::dry_grass(std::string name) : eng::Sprite2D(std::move(name)) {
  hframes = kLooks;
}

void dry_grass::_ready() {
  shadow = get<eng::Sprite2D>("shadow");
  // One draw picks both the tuft's frame and its shadow's fit, so the two agree.
  frame = int(eng::rng().randi_range(0, kLooks - 1));
  if (!shadow) return;
  shadow->position = kTuftShadows[size_t(frame)].position;
  shadow->scale = kTuftShadows[size_t(frame)].scale;
}

std::unique_ptr<dry_grass> make_dry_grass(std::string name) {
  auto tuft = std::make_unique<dry_grass>(std::move(name));
  tuft->set_texture("Level/Props/dry_grass.png");
  tuft->offset = dry_grass::kFrame.sprite_offset();
  auto* shadow = tuft->add<eng::Sprite2D>("shadow");
  shadow->set_texture("Level/Props/dry_grass_shadow.png");
  // A child is otherwise drawn over its parent, which would put the shadow on top of the grass.
  shadow->show_behind_parent = true;
  return tuft;
}

}  // namespace game
