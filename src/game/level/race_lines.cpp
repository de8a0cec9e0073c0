/*
 * Turns racers' overlaps with lines and zones into signals on the race and direction buses.
 * RaceLine's _ready either removes the node in a collect mode or connects entry to the subclass's
 * handler, which tests the body's layers and emits the racer's id. Direction zones share one class
 * and find their signal through a table indexed by their arrow. Waypoints stands apart: it gathers
 * its children's positions and announces them once.
 */
#include "game/level/race_lines.h"

#include <array>

#include "game/player/racer_body.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/race.h"
#include "game/state/layers.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

// The msg member points to a signal inside DirectionMessages and is applied to the live bus when a
// zone is entered.
struct ArrowInfo {
  const char* cls;
  eng::Signal<int> DirectionMessages::*msg;
};

// Indexed by the Arrow value, so the rows have to keep the enum's order; a swapped row would
// announce the wrong arrow.
constexpr std::array<ArrowInfo, 8> kArrows{{
    {"direction_down", &DirectionMessages::dir_down},
    {"direction_down_split", &DirectionMessages::dir_down_split},
    {"direction_left", &DirectionMessages::dir_left},
    {"direction_left_split", &DirectionMessages::dir_left_split},
    {"direction_right", &DirectionMessages::dir_right},
    {"direction_right_split", &DirectionMessages::dir_right_split},
    {"direction_up", &DirectionMessages::dir_up},
    {"direction_up_split", &DirectionMessages::dir_up_split},
}};

}  // namespace

void RaceLine::_ready() {
  const Stats_Signals* s = stats();
  if (s && is_collect(s->race_mode)) {
    // Gone from the first frame: no entry of this frame may report either.
    set_monitoring(false);
    // Deletion waits until later, which is why monitoring is switched off first.
    queue_free();
    return;
  }
  // The handler is virtual, so this one connection serves each kind of line.
  body_entered.connect(this, [this](eng::Node* b) { _on_body_entered(b); });
}

Start_Finish_Line::Start_Finish_Line(std::string name) : RaceLine(std::move(name)) {
  // On no layer itself, the line is not found by others' masks; it only looks for racers.
  collision_layer = 0;
  collision_mask = layers::kRacer;
}

void Start_Finish_Line::_on_body_entered(eng::Node* body) {
  Stats_Signals* s = stats();
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!s || !r) return;
  // Ids start at 1 and the array at 0. A racer whose entry is no longer 0 crosses without a
  // report.
  if (s->playersFinished[size_t(r->id - 1)] == 0) s->bus.race.round_started.emit(r->id);
}

Mid_Race_Line::Mid_Race_Line(std::string name) : RaceLine(std::move(name)) {
  collision_layer = 0;
  collision_mask = layers::kRacer;
}

void Mid_Race_Line::_on_body_entered(eng::Node* body) {
  Stats_Signals* s = stats();
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (s && r) s->bus.race.round_mid_reached.emit(r->id);
}

DirectionZone::DirectionZone(Arrow a, std::string name) : RaceLine(std::move(name)), arrow(a) {
  collision_layer = 0;
  collision_mask = layers::kAnyRacer;
}

void DirectionZone::_ready() {
  RaceLine::_ready();
  // The base may have just removed this zone for a collect mode; then there is no exit to listen
  // for.
  if (is_queued_for_deletion()) return;
  body_exited.connect(this, [this](eng::Node* b) { _on_body_exited(b); });
}

// Up to three separate reports go out, in this order. With let_roll_active set, opponent 3
// entering a left zone sends dir_left(3) and let_roll(true, 3). Player 1 entering it in a lap race
// sends dir_left(1) and update_checkpoint with the zone's number and last flag.
void DirectionZone::_on_body_entered(eng::Node* body) {
  Stats_Signals* s = stats();
  if (!s) return;
  if (RacerBody* r = racer_on_layers(body, layers::kRacer))
    (s->bus.direction.*kArrows[size_t(arrow)].msg).emit(r->id);
  if (let_roll_active)
    if (RacerBody* r = racer_on_layers(body, layers::kOpponent))
      s->bus.direction.let_roll.emit(true, r->id);
  if (is_lap_race(s->race_mode))
    if (RacerBody* r = racer_of(body); r && (r->id == 1 || r->id == 2))
      s->bus.direction.update_checkpoint.emit(r->id, checkpointNo, lastCheckpoint);
}

// Closes what the entry opened: let_roll goes out with false for the same opponent.
void DirectionZone::_on_body_exited(eng::Node* body) {
  Stats_Signals* s = stats();
  if (!s || !let_roll_active) return;
  if (RacerBody* r = racer_on_layers(body, layers::kOpponent))
    s->bus.direction.let_roll.emit(false, r->id);
}

const char* arrow_class_name(Arrow a) {
  return kArrows[size_t(a)].cls;
}

// Builds the subclass named in kArrows for the same arrow, so a new arrow needs an enum value, a
// table row, a class and a case here. A value outside the enum gives null.
std::unique_ptr<DirectionZone> make_direction_zone(Arrow a, std::string name) {
  switch (a) {
    case Arrow::Down:
      return std::make_unique<direction_down>(std::move(name));
    case Arrow::DownSplit:
      return std::make_unique<direction_down_split>(std::move(name));
    case Arrow::Left:
      return std::make_unique<direction_left>(std::move(name));
    case Arrow::LeftSplit:
      return std::make_unique<direction_left_split>(std::move(name));
    case Arrow::Right:
      return std::make_unique<direction_right>(std::move(name));
    case Arrow::RightSplit:
      return std::make_unique<direction_right_split>(std::move(name));
    case Arrow::Up:
      return std::make_unique<direction_up>(std::move(name));
    case Arrow::UpSplit:
      return std::make_unique<direction_up_split>(std::move(name));
  }
  return nullptr;
}

void Waypoints::_ready() {
  // Cleared first, so a second run does not append the points twice.
  waypoints.clear();
  for (size_t i = 0; i < child_count(); ++i)
    if (auto* p = dynamic_cast<eng::Node2D*>(child(i))) waypoints.push_back(p->global_position());
  // Sent even when the list is empty; a listener has to be connected before this runs to hear it.
  waypoints_announced.emit(waypoints);
}

}  // namespace game
