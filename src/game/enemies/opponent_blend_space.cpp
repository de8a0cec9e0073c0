/*
 * Drives an opponent from start-up to the finish. _ready finds the children, settles look and
 * chair handling, picks the race line by difficulty and then connects the bus and the timers. Each
 * physics step either walks toward a chair in sight or steers along the race line, and adds any
 * push at the end; mount is the switch from walking to riding. Bus handlers and timers do not move
 * the body themselves: they set flags and rates such as letRoll, reset_position, ROLL_SPEED and
 * ACCELERATION, which the next step reads.
 */
#include "game/enemies/opponent_blend_space.h"

#include <cmath>
#include <numbers>

#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/random.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/path/path2d.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "game/enemies/chair_detection_zone.h"
#include "game/enemies/opponent_chair_table.h"
#include "game/enemies/push_away_area.h"
#include "game/level/desk_chair.h"
#include "game/player/player_animations.h"
#include "game/player/racer_boosts.h"
#include "game/player/racer_effects.h"
#include "game/player/racer_handling.h"
#include "game/player/racer_speeds.h"
#include "game/player/racer_timers.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/race.h"
#include "game/state/bus/racers.h"
#include "game/state/bus/seating.h"
#include "game/state/bus/selection.h"
#include "game/state/bus/surfaces.h"
#include "game/state/layers.h"
#include "game/state/save_keys.h"

namespace game {

namespace {

constexpr double kLoveBubbleWait = 1.0;
// While letting roll the opponent only leans a little toward its target.
constexpr double kLetRollLean = 0.2;

// Difficulty 0 casual, 1 easy, 2 normal, 3 hard.
constexpr std::array<int, 4> kDifficultyModifier{-15, -5, 0, 3};
constexpr int kDefaultDifficulty = 1;

// The values index kChargeLooks and kBoostLooks, so the order of all three must agree.
enum Direction { kDown = 0, kLeft = 1, kRight = 2, kUp = 3 };
constexpr std::array<const char*, 4> kChargeLooks{"before_down", "before_left", "before_right",
                                                  "before_up"};
constexpr std::array<const char*, 4> kBoostLooks{"down", "left", "right", "up"};

bool valid_chair(int chair) {
  return chair >= 0 && chair < kDeskChairCount;
}

}  // namespace

// The first opponent has no number and the count goes on from there: the next id gives
// "Opponent2".
std::string opponent_name(int id) {
  return id == OpponentBlendSpace::kFirstOpponentId
             ? "Opponent"
             : "Opponent" + std::to_string(id - OpponentBlendSpace::kFirstOpponentId + 1);
}

OpponentBlendSpace::OpponentBlendSpace(std::string name)
    : OpponentBlendSpace(std::move(name), OpponentRules{}) {}

OpponentBlendSpace::OpponentBlendSpace(std::string name, const OpponentRules& rules)
    : eng::KinematicBody2D(std::move(name)), rules_(rules) {
  collision_layer = layers::kRacer | layers::kOpponent;
  collision_mask = layers::kRacerMask;
  id = kFirstOpponentId;
  MAX_SPEED = kWalkSpeed;
  ROLL_SPEED = kNormalRollSpeed;
  ACCELERATION = 400;
  ROLL_FRICTION = 20;
}

OpponentBlendSpace::~OpponentBlendSpace() = default;

// --- start-up --------------------------------------------------------------------------------

void OpponentBlendSpace::_ready() {
  // First, because the steps after it work through these pointers: draw_look would find no sprite
  // or light to dress and subscribe no timers to connect.
  find_children();
  // The one generator was seeded at program start; seeding it here would break --seed.
  draw_look();
  // Needs the chair type that draw_look settles, and sets the speedModifier that set_up_difficulty
  // adds into rollSpeed.
  choose_chair();
  if (PushAwayArea) PushAwayArea->id = id;
  Stats_Signals* s = stats();
  if (s && s->bigChairModeActive) scale = {2, 2};
  // Effects off and the animation standing idle until the race moves it.
  set_slipstream_shape(false);
  reset_effect(slipstreamAnim);
  reset_effect(slipstreamAnim_speed);
  reset_effect(fear_bubble);
  if (animationTree) {
    animationTree->set_active(true);
    animationTree->travel("Idle");
  }
  // On foot, heading for a chair, at the first point of its race line.
  racePointsIndex = 0;
  state = GETACHAIR;
  // Kept so that normal_control can undo a puddle; the speed grip also takes its dry base from the
  // first.
  initial_acceleration = ACCELERATION;
  initial_roll_friction = ROLL_FRICTION;
  letRollCounter = 1;
  retargeting = false;
  set_up_difficulty();
  subscribe();
  // Listeners that start after this opponent (the results screen) hear its character from this
  // later announcement.
  if (SendNameTimer) SendNameTimer->start();
}

void OpponentBlendSpace::find_children() {
  sprite = get<eng::Sprite2D>("Sprite");
  light = get<eng::PointLight2D>("Light2D");
  animationPlayer = get<eng::AnimationPlayer>("AnimationPlayer");
  animationTree = get<eng::AnimationTree>("AnimationTree");
  PushAwayArea = get<SoftCollision>("PushAwayArea");
  chairDetectionZone = get<ChairDetectionZone>("ChairDetectionZone");
  annoyed_bubble = get<eng::AnimatedSprite2D>("annoyed_bubble");
  love_bubble = get<eng::AnimatedSprite2D>("love_bubble");
  smile_bubble = get<eng::AnimatedSprite2D>("smile_bubble");
  fear_bubble = get<eng::AnimatedSprite2D>("fear_bubble");
  turboFX = get<eng::AnimatedSprite2D>("turbo");
  tiresFX = get<eng::AnimatedSprite2D>("tires_shield");
  slipstreamPosition = get<eng::Node2D>("Slipstream");
  slipstreamarea = get<eng::Area2D>("Slipstream/slipstreamarea");
  slipstreamShape = get<eng::CollisionShape2D>("Slipstream/slipstreamarea/CollisionPolygon2D");
  slipstreamAnim = get<eng::AnimatedSprite2D>("slipstreamAnim");
  slipstreamAnim_speed = get<eng::AnimatedSprite2D>("slipstreamAnim_speed");
  StuckTimer = get<eng::Timer>("StuckTimer");
  RetargetTimer = get<eng::Timer>("RetargetTimer");
  RetargetStartTimer = get<eng::Timer>("RetargetStartTimer");
  LetRollTimer = get<eng::Timer>("LetRollTimer");
  turboTimer = get<eng::Timer>("TurboTimer");
  tiresTimer = get<eng::Timer>("TiresTimer");
  slipstreamTimer = get<eng::Timer>("slipstreamTimer");
  slipstreamTimer_speed = get<eng::Timer>("slipstreamTimer_speed");
  LoveBubbleTimer = get<eng::Timer>("LoveBubbleTimer");
  SendNameTimer = get<eng::Timer>("SendNameTimer");
}

void OpponentBlendSpace::draw_look() {
  Stats_Signals* s = stats();
  if (!s || !valid_racer(id)) return;
  const size_t slot = size_t(id - 1);
  if (!s->chooseSameChars) {
    // Every chair type and character, the secret ones included: opponents unlock nothing.
    s->chairType[slot] = int(eng::rng().randi_range(0, kOpponentChairTypes - 1));
    char_select = int(eng::rng().randi_range(1, rules_.last_character));
    // Before updateChar, which picks the picture from the sheets chosen here.
    check_season();
    checkForDoubleChar(char_select);
  } else {
    // A restart with the same racers keeps the character and chair type of the last race.
    char_select = s->character[slot];
    check_season();
  }
  updateChar(char_select);
  // checkForDoubleChar announces only when it has to move on, so a character that was free at once
  // is first heard of here.
  s->bus.selection.character.emit(id, char_select);
}

// Steps upward from the candidate until a character nobody holds turns up, going from the last one
// back to 1. With 5 and 6 taken, a candidate of 5 announces 6, then 7, and 7 stays.
void OpponentBlendSpace::checkForDoubleChar(int candidate) {
  Stats_Signals* s = stats();
  if (!s) return;
  auto taken = [s](int c) {
    for (int held : s->character)
      if (held == c) return true;
    return false;
  };
  // Each step is announced, so the own slot holds the last candidate while the next is tested.
  // Seven slots cannot hold the seventeen or eighteen characters: the search always ends.
  bool found = taken(candidate);
  while (found) {
    candidate = candidate >= rules_.last_character ? 1 : candidate + 1;
    // Tested before it is announced: the announcement writes the own slot, and a test after it
    // would find the candidate taken by this very opponent and keep searching.
    found = taken(candidate);
    s->bus.selection.character.emit(id, candidate);
  }
  char_select = candidate;
}

void OpponentBlendSpace::check_season() {
  const Stats_Signals* s = stats();
  if (!s || !valid_racer(id)) return;
  // The qualifier is needed: inside the class the plain name means this member, not the free
  // function.
  const SeasonChoice choice = game::check_season(s->seasonEvent, s->chairType[size_t(id - 1)]);
  if (choice.sheets) sheets_ = *choice.sheets;
  if (choice.light && light) {
    light->enabled = choice.light->enabled;
    if (choice.light->energy) light->energy = *choice.light->energy;
    if (choice.light->color) light->color = *choice.light->color;
  }
}

void OpponentBlendSpace::updateChar(int character) {
  const auto name = sheet_for_character(sheets_, character, rules_.last_character);
  if (!name) return;  // the sprite keeps the scene's sheet
  sheet_ = *name;
  if (sprite) sprite->set_texture(sheet_);
}

void OpponentBlendSpace::choose_chair() {
  const Stats_Signals* s = stats();
  if (!s || !valid_racer(id)) return;
  const OpponentChairHandling* h = rules_.chair_handling(s->chairType[size_t(id - 1)]);
  if (!h) return;
  speedModifier = h->speedModifier;
  accelModifier = h->accelModifier;
  frictModifier = h->frictModifier;
  powerModifier = h->powerModifier;
  no_control_acceleration = h->no_control_acceleration;
  _chairPower = h->_chairPower;
}

void OpponentBlendSpace::set_up_difficulty() {
  const Stats_Signals* s = stats();
  int difficulty = !s                          ? kDefaultDifficulty
                   : rules_.difficulty_from_ai ? s->difficultyAI
                                               : int(s->setting_int(save_keys::kDifficulty));
  // A stored 7 or -1 becomes 1, which also keeps the array index below in range.
  if (difficulty < 0 || difficulty > 3) difficulty = kDefaultDifficulty;
  difficultyModifier = kDifficultyModifier[size_t(difficulty)];
  // Casual and easy share the easy line. A missing or empty line falls back to it below; if that
  // is empty too, racePoints stays empty and race_step does nothing.
  eng::Path2D* line = difficulty <= 1   ? raceLineEasy
                      : difficulty == 2 ? raceLineNormal
                                        : raceLineHard;
  // Positions in level space from here on: the opponent compares its global position with them.
  racePoints.clear();
  if (line) racePoints = line->baked_points_global();
  if (racePoints.empty() && raceLineEasy) racePoints = raceLineEasy->baked_points_global();
  if (!racePoints.empty()) target = racePoints.front();
  // Gives the lean a speed for a rider that lets roll before it has steered even once.
  if (rules_.leans_while_letting_roll) rollSpeed = ROLL_SPEED + difficultyModifier + speedModifier;
}

void OpponentBlendSpace::subscribe() {
  Stats_Signals* s = stats();
  if (s) {
    // The bus speaks to all racers at once. Apart from updateChairPosition, which concerns chairs
    // only, the handlers compare the announced player with id and drop the rest.
    Bus& bus = s->bus;
    bus.seating.nearChair.connect_method(this, &OpponentBlendSpace::ready_to_mount);
    bus.seating.awayFromChair.connect_method(this, &OpponentBlendSpace::no_mount);
    bus.seating.sit.connect_method(this, &OpponentBlendSpace::sit_down);
    bus.seating.chairPosition.connect_method(this, &OpponentBlendSpace::updateChairPosition);
    bus.surfaces.chairOnCarpet.connect_method(this, &OpponentBlendSpace::slow_roll);
    bus.surfaces.chairLeftCarpet.connect_method(this, &OpponentBlendSpace::normal_roll);
    bus.surfaces.chairOnWater.connect_method(this, &OpponentBlendSpace::no_control);
    bus.surfaces.chairLeftWater.connect_method(this, &OpponentBlendSpace::normal_control);
    bus.race.finish.connect_method(this, &OpponentBlendSpace::stand_still);
    bus.direction.let_roll.connect_method(this, &OpponentBlendSpace::let_roll);
    bus.racers.slipstream.connect_method(this, &OpponentBlendSpace::slipstream);
  }
  auto on = [this](eng::Timer* t, void (OpponentBlendSpace::*fn)()) {
    if (t) t->timeout.connect(this, [this, fn] { (this->*fn)(); });
  };
  on(StuckTimer, &OpponentBlendSpace::_on_StuckTimer_timeout);
  on(RetargetTimer, &OpponentBlendSpace::_on_RetargetTimer_timeout);
  on(RetargetStartTimer, &OpponentBlendSpace::_on_RetargetStartTimer_timeout);
  on(LetRollTimer, &OpponentBlendSpace::_on_LetRollTimer_timeout);
  on(SendNameTimer, &OpponentBlendSpace::_on_SendNameTimer_timeout);
  connect_boost_timers(*this);
  if (slipstreamarea) {
    slipstreamarea->body_entered.connect(
        this, [this](eng::Node* b) { _on_slipstreamarea_body_entered(b); });
    slipstreamarea->body_exited.connect(
        this, [this](eng::Node* b) { _on_slipstreamarea_body_exited(b); });
  }
  if (animationPlayer) {
    // The animations do not touch the sprite directly: frame keys arrive here, and method keys
    // pick the slipstream drawing that matches the facing.
    animationPlayer->bind_property("frame", [this](const eng::AnimValue& v) {
      if (sprite && std::holds_alternative<int>(v)) sprite->frame = std::get<int>(v);
    });
    animationPlayer->bind_method("play_slipstream_down", [this] { play_slipstream_down(); });
    animationPlayer->bind_method("play_slipstream_left", [this] { play_slipstream_left(); });
    animationPlayer->bind_method("play_slipstream_right", [this] { play_slipstream_right(); });
    animationPlayer->bind_method("play_slipstream_up", [this] { play_slipstream_up(); });
  }
}

void OpponentBlendSpace::_on_SendNameTimer_timeout() {
  if (Stats_Signals* s = stats()) s->bus.selection.character.emit(id, char_select);
}

// --- the fixed step --------------------------------------------------------------------------

void OpponentBlendSpace::_physics_process(double delta) {
  switch (state) {
    case GETACHAIR: {
      // The start is drawn anew in each step, so with several chairs in sight the goal can change
      // from step to step. The draw is made even with no chair in view, and the seeded generator
      // moves on with it.
      getAChair(int(eng::rng().randi_range(0, kDeskChairCount - 1)), delta);
      break;
    }
    case RACE:
      race_step(delta);
      break;
  }
  // Last, so the push acts on the velocity that walking or steering has just left.
  push_response(delta);
}

void OpponentBlendSpace::push_response(double delta) {
  if (!PushAwayArea || !PushAwayArea->is_colliding()) return;
  Stats_Signals* s = stats();
  if (s && s->seasonEvent == Season::Secret && love_bubble) {
    show_effect(love_bubble);
    if (LoveBubbleTimer) LoveBubbleTimer->start(kLoveBubbleWait);
  }
  const bool riding = is_riding();
  velocity += PushAwayArea->get_push_vector() * delta * push_strength(*this, riding);
  if (riding) {
    // A rider being pushed is not counted as stuck; each step of contact starts the wait afresh.
    if (StuckTimer) StuckTimer->start(kStuckWait);
    // retargeting turns true once RetargetTimer has run out. lookingUpWaypoints keeps a long
    // contact from restarting the start timer in each step, which would put the search off until
    // the contact ends; find_nearest_waypoint clears it.
    if (retargeting && !lookingUpWaypoints) {
      lookingUpWaypoints = true;
      if (RetargetStartTimer) RetargetStartTimer->start(kRetargetStartWait);
    }
  }
  // A slide of its own, on top of the one that steering made in this step. While letting roll it
  // is the only one.
  velocity = move_and_slide(velocity);
}

// Gives the lowest chair flagged as sat on, or -1 for none, which callers must not use as an
// index.
int OpponentBlendSpace::riding_chair() const {
  for (int k = 0; k < kDeskChairCount; ++k)
    if (is_on_chair[size_t(k)]) return k;
  return -1;
}

bool OpponentBlendSpace::may_move() const {
  const Stats_Signals* s = stats();
  return s && valid_racer(id) && s->allow_movement[size_t(id - 1)];
}

void OpponentBlendSpace::travel_with(std::string_view state_name, eng::Vec2 blend) {
  if (!animationTree) return;
  animationTree->state_machine().set_blend_position(state_name, blend);
  animationTree->travel(state_name);
}

// --- chair seeking ---------------------------------------------------------------------------

void OpponentBlendSpace::getAChair(int start, double delta) {
  if (!chairDetectionZone) return;
  int chair_id = -1;
  Desk_chair* chair = nullptr;
  // Goes round the slots once from the random start: with start 4 and six chairs it asks 4, 5, 0,
  // 1, 2, 3 and stops at the first chair in sight, whose id stays in chair_id.
  for (int k = 0; k < kDeskChairCount && !chair; ++k) {
    chair_id = (start + k) % kDeskChairCount;
    chair = chairDetectionZone->chair(chair_id);
  }
  if (!chair) return;  // nothing in sight: wait where it stands
  const eng::Vec2 at = chair->global_position();
  if (may_move()) accelerate_towards_point(at, delta);
  if (animationTree) animationTree->state_machine().set_blend_position("Walk", velocity);
  // Mounting does not ask for movement: an opponent placed beside a chair takes it on the grid.
  if (global_position().distance_to(at) <= kMountDistance && is_near_chair[size_t(chair_id)] &&
      !held_by_other(chair_id))
    mount(chair_id, *chair);
}

void OpponentBlendSpace::accelerate_towards_point(eng::Vec2 point, double delta) {
  const eng::Vec2 direction = global_position().direction_to(point);
  velocity = eng::move_toward(velocity, direction * MAX_SPEED, ACCELERATION * delta);
  velocity = move_and_slide(velocity);
  travel_with("Walk", velocity);
}

// Two racers reaching one chair in the same step: the first one's seat already holds it.
bool OpponentBlendSpace::held_by_other(int chair_id) const {
  const Stats_Signals* s = stats();
  if (!s) return false;
  for (int other = 1; other <= kRacerCount; ++other)
    if (other != id && s->sit[size_t(other - 1)] == chair_id) return true;
  return false;
}

void OpponentBlendSpace::mount(int chair_id, const Desk_chair& chair) {
  Stats_Signals* s = stats();
  // Raised before the signals go out, so a handler that asks mine() or riding_chair() already
  // finds the opponent seated.
  is_on_chair[size_t(chair_id)] = true;
  if (s) {
    s->bus.seating.chairInUse.emit(chair_id, id);
    s->bus.seating.sit.emit(chair_id, id);
  }
  // Onto the chair where it really stands: an announcement this opponent missed would leave the
  // remembered spot at the level's origin.
  set_global_position(chair.global_position());
  force_update_transform();
  if (PushAwayArea) PushAwayArea->pushingFactor = _chairPower;
  travel_with(kRollStates[size_t(chair_id)], velocity);
  if (RetargetTimer) RetargetTimer->start();
  state = RACE;
  // A rider never looks for a chair again: the wide zone would only follow it through the
  // physics grid for the rest of the race.
  if (chairDetectionZone) {
    // queue_free only marks the node, so the pointer is cleared at once; getAChair returns on
    // null.
    chairDetectionZone->queue_free();
    chairDetectionZone = nullptr;
  }
}

void OpponentBlendSpace::updateChairPosition(int chairId, eng::Vec2 chairPosition) {
  if (valid_chair(chairId)) chairPositions[size_t(chairId)] = chairPosition;
}

void OpponentBlendSpace::ready_to_mount(int chair, int player) {
  if (player == id && valid_chair(chair)) is_near_chair[size_t(chair)] = true;
}

void OpponentBlendSpace::no_mount(int chair, int player) {
  if (player == id && valid_chair(chair)) is_near_chair[size_t(chair)] = false;
}

void OpponentBlendSpace::sit_down(int where, int player) {
  if (player != id || !valid_chair(where)) return;  // the couch (10) and on foot (666) do nothing
  is_on_chair[size_t(where)] = true;
  state = RACE;
}

// --- race line -------------------------------------------------------------------------------

void OpponentBlendSpace::race_step(double delta) {
  if (racePoints.empty()) return;  // no line to ride: it sits still on its chair
  const int n = int(racePoints.size());
  const bool riding = is_riding();
  const bool moving = may_move();
  // Armed once, in the first step that it rides and may move, so waiting on the grid does not
  // count as being stuck.
  if (riding && moving && !stuck_armed_) {
    stuck_armed_ = true;
    if (StuckTimer) StuckTimer->start(kStuckWait);
  }
  if (!letRoll) {
    target = racePoints[size_t(racePointsIndex)];
    // At most one point is ticked off in each step. The index wraps, so on a line of 120 points
    // 119 is followed by 0 and the next lap begins.
    if (global_position().distance_to(target) <= kWaypointReach) {
      racePointsIndex = (racePointsIndex + 1) % n;
      target = racePoints[size_t(racePointsIndex)];
      if (moving && StuckTimer) StuckTimer->start(kStuckWait);
    }
    if (riding) roll_towards_point(target, riding_chair(), delta);
  } else if (riding) {
    // Letting roll: the body holds its place (only a push moves it) while the velocity eases
    // toward a slow lean at the target, or toward standing still, from which steering resumes
    // once the flag clears. A negative rate moves it away instead.
    const eng::Vec2 toward = rules_.leans_while_letting_roll
                                 ? global_position().direction_to(target) * rollSpeed * kLetRollLean
                                 : eng::Vec2{};
    velocity = eng::move_toward(velocity, toward, (ROLL_FRICTION + frictModifier) * delta);
  }
  // Set by the stuck timer and carried out here, after steering. The rider lands on the point
  // after the one it could not reach, with a fresh wait, and steers again even inside a let-roll
  // zone.
  if (reset_position) {
    racePointsIndex = (racePointsIndex + 1) % n;
    set_global_position(racePoints[size_t(racePointsIndex)]);
    force_update_transform();
    if (StuckTimer) StuckTimer->start(kStuckWait);
    reset_position = false;
    letRoll = false;
  }
}

void OpponentBlendSpace::roll_towards_point(eng::Vec2 point, int chair, double delta) {
  const eng::Vec2 direction = global_position().direction_to(point);
  // ROLL_SPEED changes with surface and boost; difficulty and chair add to it: on hard with a
  // chair modifier of 10 the goal is ROLL_SPEED + 3 + 10.
  const double speed = ROLL_SPEED + difficultyModifier + speedModifier;
  if (rules_.leans_while_letting_roll) rollSpeed = speed;
  velocity = eng::move_toward(velocity, direction * speed, (ACCELERATION + accelModifier) * delta);
  velocity = move_and_slide(velocity);
  const double base = isOnWater ? double(no_control_acceleration) : initial_acceleration;
  const bool fast = take_speed_grip(*this, velocity, base);
  // Only a fast rider leaves a stream. Riding up at (0, -50), the angle below is pi/2 - pi/2 = 0
  // and the shape stays pointing down; riding left at (-50, 0) it is 0 - pi/2, which turns it to
  // the right.
  set_slipstream_shape(fast);
  // The stream trails straight behind: the area's shape points down when unturned.
  if (fast && slipstreamPosition)
    slipstreamPosition->rotation = (-velocity).angle() - std::numbers::pi / 2;
  if (valid_chair(chair)) travel_with(kRollStates[size_t(chair)], velocity);
}

void OpponentBlendSpace::let_roll(bool noAccel, int player_id) {
  if (player_id != id) return;
  if (noAccel) {
    // The first two let-roll zones of a race are only counted.
    if (letRollCounter <= 2) {
      // The counter starts at 1: the first zone makes it 2, the second 3, and from the third on
      // the zones take effect.
      ++letRollCounter;
      return;
    }
    // Ends the roll by itself if no signal for leaving the zone comes first.
    if (LetRollTimer) LetRollTimer->start();
    letRoll = true;
  } else {
    if (LetRollTimer) LetRollTimer->stop();
    letRoll = false;
  }
}

void OpponentBlendSpace::find_nearest_waypoint() {
  const int n = int(racePoints.size());
  const int i = racePointsIndex;
  const eng::Vec2 t = target;
  const eng::Vec2 at = global_position();
  // The window applies only away from both ends of the line. With a window of 20 and 100 points,
  // index 50 looks at 30 to 49, while index 90 looks at 0 to 89.
  const int from = (i >= kSearchWindow && i <= n - kSearchWindow) ? i - kSearchWindow : 0;
  // Backwards only, and always against the target the search began with.
  for (int k = from; k < i && k < n; ++k) {
    // Later hits overwrite earlier ones, so of the points closer than the starting target the one
    // with the highest index stays. If none is closer, target and index are unchanged.
    if (at.distance_to(racePoints[size_t(k)]) < at.distance_to(t)) {
      target = racePoints[size_t(k)];
      racePointsIndex = k;
    }
  }
  lookingUpWaypoints = false;
  if (StuckTimer) StuckTimer->start(kStuckWait);
}

void OpponentBlendSpace::_on_StuckTimer_timeout() {
  if (may_move()) {
    // Only a flag: the jump itself waits for race_step, inside the physics step.
    reset_position = true;
  } else {
    // Not moving yet (or any more): the count starts again instead of resetting it later.
    reset_position = false;
    if (StuckTimer) StuckTimer->start(kStuckWait);
  }
}

void OpponentBlendSpace::_on_RetargetTimer_timeout() {
  retargeting = true;
}

void OpponentBlendSpace::_on_RetargetStartTimer_timeout() {
  find_nearest_waypoint();
}

void OpponentBlendSpace::_on_LetRollTimer_timeout() {
  letRoll = false;
}

// --- surfaces --------------------------------------------------------------------------------

bool OpponentBlendSpace::mine(int chair, int player_id) const {
  return player_id == id && valid_chair(chair) && is_on_chair[size_t(chair)];
}

void OpponentBlendSpace::slow_roll(int chair, int player_id) {
  if (!mine(chair, player_id)) return;
  // Worked out from surface and turbo together, so a boost that is running is taken into account
  // on both entering and leaving the carpet.
  ROLL_SPEED = roll_speed(true, turbo);
  isOnCarpet = true;
  show_effect(annoyed_bubble);
}

void OpponentBlendSpace::normal_roll(int chair, int player_id) {
  if (!mine(chair, player_id)) return;
  ROLL_SPEED = roll_speed(false, turbo);
  isOnCarpet = false;
  reset_effect(annoyed_bubble);
}

void OpponentBlendSpace::no_control(int chair, int player_id) {
  if (!mine(chair, player_id)) return;
  // Velocity is left alone: only the rates at which it can change are replaced, until
  // normal_control restores the two saved at start-up.
  ACCELERATION = no_control_acceleration;
  ROLL_FRICTION = kWaterRollFriction;
  isOnWater = true;
  show_effect(annoyed_bubble);
}

void OpponentBlendSpace::normal_control(int chair, int player_id) {
  if (!mine(chair, player_id)) return;
  ACCELERATION = initial_acceleration;
  ROLL_FRICTION = initial_roll_friction;
  isOnWater = false;
  reset_effect(annoyed_bubble);
}

// --- pickups ---------------------------------------------------------------------------------

void OpponentBlendSpace::_on_TurboTimer_timeout() {
  // Passes on whether a slipstream boost is still running and whether the chair is on carpet,
  // since both have a say in ROLL_SPEED.
  end_turbo_sneakers(*this, slipstreamMode == 2, isOnCarpet);
}

void OpponentBlendSpace::_on_turbo_animation_finished() {
  reset_effect(turboFX);
}

// The wheel shield's 150 coasting rate stays until a puddle's exit sets it back.
void OpponentBlendSpace::_on_TiresTimer_timeout() {
  tires = false;
  reset_effect(tiresFX);
}

// --- slipstream ------------------------------------------------------------------------------

void OpponentBlendSpace::set_slipstream_shape(bool on) {
  // The argument is turned round because the shape stores `disabled`. The change is deferred
  // because roll_towards_point asks for it in the middle of the physics step.
  if (slipstreamShape) slipstreamShape->set_disabled_deferred(!on);
}

void OpponentBlendSpace::_on_slipstreamarea_body_entered(eng::Node* body) {
  announce_slipstream(*this, body, true);
}

void OpponentBlendSpace::_on_slipstreamarea_body_exited(eng::Node* body) {
  announce_slipstream(*this, body, false);
}

// On foot too: the charge waits in ROLL_SPEED until the opponent rolls.
void OpponentBlendSpace::slipstream(bool isInStream, int player_id) {
  if (player_id != id) return;
  // slipstreamMode goes 0 idle, 1 charging, 2 boosting. Entering a stream starts the charge,
  // leaving early cancels it, slipstreamTimer turns it into a boost and slipstreamTimer_speed ends
  // that. Entering or leaving during a boost changes nothing.
  if (slipstreamMode == 0 && isInStream) {
    if (slipstreamTimer) slipstreamTimer->start();
    slipstreamMode = 1;
    if (slipstreamAnim) slipstreamAnim->show();
  } else if (slipstreamMode == 1 && !isInStream) {
    // Without this the charge would still ripen into a boost outside the stream.
    if (slipstreamTimer) slipstreamTimer->stop();
    reset_effect(slipstreamAnim);
    slipstreamCurrentAnim = -1;
    slipstreamMode = 0;
  }
}

void OpponentBlendSpace::_on_slipstreamTimer_timeout() {
  if (slipstreamTimer_speed) slipstreamTimer_speed->start();
  slipstreamMode = 2;
  reset_effect(slipstreamAnim);
  if (slipstreamAnim_speed) slipstreamAnim_speed->show();
  ROLL_SPEED = kBoostRollSpeed;
  // Remembered beside the speed, so that roll_speed knows of the boost when the chair meets or
  // leaves a carpet meanwhile.
  turbo = true;
}

void OpponentBlendSpace::_on_slipstreamTimer_speed_timeout() {
  reset_effect(slipstreamAnim_speed);
  end_slipstream_boost(*this, isOnCarpet);
  slipstreamMode = 0;
  slipstreamCurrentAnim = -1;
}

// Method keys of the animations call this again and again. Each look has a code, 0 to 3 while
// charging and 4 to 7 while boosting, so left gives 1 or 5; a code already playing returns early
// and the drawing does not restart. In mode 0 fx stays null and nothing plays.
void OpponentBlendSpace::play_slipstream(int direction) {
  eng::AnimatedSprite2D* fx = nullptr;
  int code = -1;
  const char* animation = nullptr;
  if (slipstreamMode == 1) {
    fx = slipstreamAnim, code = direction, animation = kChargeLooks[size_t(direction)];
  } else if (slipstreamMode == 2) {
    fx = slipstreamAnim_speed, code = 4 + direction, animation = kBoostLooks[size_t(direction)];
  }
  if (!fx || code == slipstreamCurrentAnim) return;
  // Facing up, the stream trails below the rider and is drawn behind it.
  fx->show_behind_parent = direction == kUp;
  fx->play(animation);
  slipstreamCurrentAnim = code;
}

void OpponentBlendSpace::play_slipstream_down() {
  play_slipstream(kDown);
}
void OpponentBlendSpace::play_slipstream_left() {
  play_slipstream(kLeft);
}
void OpponentBlendSpace::play_slipstream_right() {
  play_slipstream(kRight);
}
void OpponentBlendSpace::play_slipstream_up() {
  play_slipstream(kUp);
}

// --- bubbles, fear, finish -------------------------------------------------------------------

void OpponentBlendSpace::_on_LoveBubbleTimer_timeout() {
  reset_effect(love_bubble);
}

// Called by the fear area on entry, with noFear on exit. The smile bubble is hidden to make room
// and not shown again by noFear.
void OpponentBlendSpace::fear() {
  show_effect(fear_bubble);
  if (smile_bubble) smile_bubble->hide();
}

void OpponentBlendSpace::noFear() {
  reset_effect(fear_bubble);
}

void OpponentBlendSpace::stand_still(int player_id) {
  if (player_id != id || !tree()) return;
  // The finished opponent rolls on for half a second. The wait dies with the opponent, so a
  // restart inside that half second never reaches a freed one.
  tree()->wait(kFinishStopDelay, this, [this] {
    velocity = {};
    // With movement off, the stuck timer only restarts itself, so the finished opponent is not set
    // back on its line.
    if (Stats_Signals* s = stats(); s && valid_racer(id)) s->allow_movement[size_t(id - 1)] = false;
    if (animationTree) animationTree->travel("Idle");
    // From here riding_chair gives -1 and mine() turns down later surface signals.
    is_on_chair.fill(false);
  });
}

}  // namespace game
