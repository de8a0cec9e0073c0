/*
 * Runs one steered racer on foot, on a desk chair, on the couch and in the pool. Each physics step
 * dispatches on state: move_state steers and slides the body, a use press switches to USE, and
 * use_state spends that press on the first chair or prop in reach, or on a plain reach. Bus
 * messages, filtered by racer id, set the flags those steps read, such as is_near_chair,
 * wasOnCarpet and slipstreamMode, while timers end or advance them. Surfaces and boosts write the
 * same speed fields, so the handlers that end one effect also take account of the others. _ready
 * has to find the children and save the starting acceleration and friction before it subscribes,
 * because the handlers use both.
 */
#include "game/player/player.h"

#include <algorithm>
#include <cmath>

#include "art/racer.h"
#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "engine/text/utf8_text.h"
#include "engine/ui/label.h"
#include "game/enemies/push_away_area.h"
#include "game/level/desk_chair.h"
#include "game/player/chair_types.h"
#include "game/player/character_sheets.h"
#include "game/player/player_animations.h"
#include "game/player/racer_boosts.h"
#include "game/player/racer_effects.h"
#include "game/player/racer_handling.h"
#include "game/player/racer_speeds.h"
#include "game/player/racer_timers.h"
#include "game/sounds/one_shot_sound.h"
#include "game/sounds/stream_player.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/energy.h"
#include "game/state/bus/haptics.h"
#include "game/state/bus/pausing.h"
#include "game/state/bus/props.h"
#include "game/state/bus/race.h"
#include "game/state/bus/racers.h"
#include "game/state/bus/seating.h"
#include "game/state/bus/surfaces.h"
#include "game/state/layers.h"
#include "game/state/save_keys.h"
#include "game/state/vibrate.h"

namespace game {

namespace {

// The seat number that means the couch in a sit message. It has to stay outside 0 to
// kDeskChairCount - 1, or sit_down would take it for a desk chair.
constexpr int kCouchSeat = 10;
// How far a racer that gets off its chair stands below it.
constexpr double kStepOffDistance = 8.0;
// The push area's pushingFactor once the racer is back on its feet; during a ride it holds
// _chairPower instead.
constexpr int kOnFootPower = 3;
// Low energy begins at this value and ends only above it, so exactly 35 still counts as low.
constexpr double kSweatyEnergy = 35.0;
// Replaces MAX_SPEED on foot, whereas kTiredSpeedPenalty is added to the rolling speed, so
// surface, boost and chair type still count for a tired rider.
constexpr double kTiredWalkSpeed = 40.0;
constexpr double kTiredSpeedPenalty = -20.0;
constexpr double kOilTime = 2.0;
// Desk chairs 0 to 2 set the drain's period to one second the first time they start it.
constexpr int kLastOneSecondChair = 2;
constexpr double kDrainPeriod = 1.0;
// The drain per tick before the chair type's offset, by difficulty (casual drains nothing).
constexpr int kDrainBase[] = {0, 2, 3, 4};

// One facing's look: charge is the animation for slipstreamMode 1, boost the one for mode 2, and
// behind draws the strip under the racer.
struct SlipstreamLook {
  const char* charge;
  const char* boost;
  bool behind;
  double rotation;  // the strips are drawn for a racer riding down the screen
};
// By direction: down, left, right, up. Riding up the screen, the rider hides the stream.
constexpr double kQuarterTurn = 1.5707963267948966;
// Indexed by play_slipstream's direction number, so the row order must not change. With y pointing
// down the screen a positive angle turns clockwise: down plus a quarter turn faces left, and minus
// a quarter turn faces right.
constexpr SlipstreamLook kSlipstreamLooks[] = {
    {"before_down", "down", false, 0.0},
    {"before_left", "left", false, kQuarterTurn},
    {"before_right", "right", false, -kQuarterTurn},
    {"before_up", "up", true, 2 * kQuarterTurn},
};

// Chair numbers arrive in bus messages and become array indices, so the handlers test them here
// first.
bool valid_chair(int chair) {
  return chair >= 0 && chair < kDeskChairCount;
}

}  // namespace

Player::Player(std::string name) : Player(std::move(name), PlayerRules{}) {}

Player::Player(std::string name, const PlayerRules& rules)
    : eng::KinematicBody2D(std::move(name)), rules_(rules) {
  collision_layer = layers::kRacer;
  collision_mask = layers::kRacerMask;
}

Player::~Player() = default;

// --- start-up --------------------------------------------------------------------------------

void Player::_ready() {
  // The action names are built from id once, so id must be set before the racer enters the tree.
  name_actions();
  find_children();
  bind_animation();
  Stats_Signals* s = stats();
  // Must come before updateChar, which picks the character's texture out of the sheet set chosen
  // here.
  check_season();
  choose_chair();
  if (PushAwayArea && rules_.tells_push_area) PushAwayArea->id = id;
  if (s && s->bigChairModeActive) scale = {2, 2};
  lowEnergy = false;
  currentCheckpointNo = 1;
  speedModifierEnergy = 0;
  accelModifierEnergy = 0;
  for (eng::AnimatedSprite2D* b :
       {annoyedBubble, sweatBubble, loveBubble, smileBubble, fearBubble, water})
    reset_effect(b);
  // Saved before any surface can change them: normal_control and leave_chair return to these
  // values, so a level's own tuning has to be in place before start-up.
  initial_acceleration = ACCELERATION;
  initial_roll_friction = ROLL_FRICTION;
  updateChar();
  // keep_indicator has only queued the other marker for removal at this point, so the label under
  // it still exists and both can be written.
  if (rules_.writes_name_labels) write_name_labels();
  set_slipstream_shape(false);
  for (eng::AnimatedSprite2D* fx : {slipstreamAnim, slipstreamAnim_speed}) {
    if (!fx) continue;
    fx->stop();
    fx->hide();
  }
  if (animationTree) {
    animationTree->set_active(true);
    animationTree->travel("Idle");
  }
  // Comes last so that a message arriving right away finds the children, chair values and saved
  // tuning ready.
  subscribe();
}

// Which children a racer has depends on its rules, so the rest of the class tests these pointers
// before using them.
void Player::find_children() {
  sprite = get<eng::Sprite2D>("Sprite");
  light = get<eng::PointLight2D>("Light2D");
  annoyedBubble = get<eng::AnimatedSprite2D>("annoyed_bubble");
  sweatBubble = get<eng::AnimatedSprite2D>("sweat_bubble");
  loveBubble = get<eng::AnimatedSprite2D>("love_bubble");
  smileBubble = get<eng::AnimatedSprite2D>("smile_bubble");
  fearBubble = get<eng::AnimatedSprite2D>("fear_bubble");
  water = get<eng::AnimatedSprite2D>("water_swimming");
  slipstreamAnim = get<eng::AnimatedSprite2D>("slipstreamAnim");
  slipstreamAnim_speed = get<eng::AnimatedSprite2D>("slipstreamAnim_speed");
  slipstreamNode = get<eng::Node2D>("Slipstream");
  beforeSlipstream = get<StreamPlayer>("beforeSlipstream");
  PlayerIndicator1 = get<eng::AnimatedSprite2D>("PlayerIndicator1");
  PlayerIndicator2 = get<eng::AnimatedSprite2D>("PlayerIndicator2");
  PlayerLabel = get<eng::ui::Label>("PlayerIndicator1/PlayerLabel");
  PlayerLabel2 = get<eng::ui::Label>("PlayerIndicator2/PlayerLabel2");
  turboFX = get<eng::AnimatedSprite2D>("turbo");
  tiresFX = get<eng::AnimatedSprite2D>("tires_shield");
  EnergyUseTimer = get<eng::Timer>("EnergyUseTimer");
  LoveBubbleTimer = get<eng::Timer>("LoveBubbleTimer");
  turboTimer = get<eng::Timer>("TurboTimer");
  tiresTimer = get<eng::Timer>("TiresTimer");
  tiresPatternTimer = get<eng::Timer>("TiresPatternTimer");
  slipstreamTimer = get<eng::Timer>("slipstreamTimer");
  slipstreamTimer_speed = get<eng::Timer>("slipstreamTimer_speed");
  slipstreamExitDelay = get<eng::Timer>("slipstreamExitDelay");
  OilTimer = get<eng::Timer>("OilTimer");
  PushAwayArea = get<SoftCollision>("PushAwayArea");
  slipstreamarea = get<eng::Area2D>("Slipstream/slipstreamarea");
  slipstreamShape = get<eng::CollisionShape2D>("Slipstream/slipstreamarea/CollisionPolygon2D");
  animationPlayer = get<eng::AnimationPlayer>("AnimationPlayer");
  animationTree = get<eng::AnimationTree>("AnimationTree");
}

// The animations key the sprite's frame, and the reach of a use calls back when it ends.
void Player::bind_animation() {
  if (animationPlayer) {
    animationPlayer->bind_property("frame", [this](const eng::AnimValue& v) {
      // Values of another type are skipped, since std::get would throw on a variant that does not
      // hold an int.
      if (sprite && std::holds_alternative<int>(v)) sprite->frame = std::get<int>(v);
    });
    animationPlayer->bind_method(std::string(kUseFinishedMethod),
                                 [this] { use_animation_finished(); });
    // The stream's facing comes from the animation being played and not from the steering code:
    // these calls lead to play_slipstream, which ignores them unless a charge or boost is on.
    animationPlayer->bind_method("play_slipstream_down", [this] { play_slipstream_down(); });
    animationPlayer->bind_method("play_slipstream_left", [this] { play_slipstream_left(); });
    animationPlayer->bind_method("play_slipstream_right", [this] { play_slipstream_right(); });
    animationPlayer->bind_method("play_slipstream_up", [this] { play_slipstream_up(); });
  }
}

void Player::check_season() {
  const Stats_Signals* s = stats();
  if (!s || !valid_racer(id)) return;
  // The qualified name is needed because the member function of the same name hides the namespace
  // one.
  const SeasonChoice choice = game::check_season(s->seasonEvent, s->chairType[size_t(id - 1)]);
  if (choice.sheets) sheets_ = *choice.sheets;
  if (choice.light && light) {
    light->enabled = choice.light->enabled;
    if (choice.light->energy) light->energy = *choice.light->energy;
    if (choice.light->color) light->color = *choice.light->color;
  }
}

void Player::updateChar() {
  const Stats_Signals* s = stats();
  if (!s || !valid_racer(id) || !sprite) return;
  // An empty result leaves the sprite's present texture in place.
  if (auto sheet =
          sheet_for_character(sheets_, s->character[size_t(id - 1)], rules_.last_character))
    sprite->set_texture(*sheet);
  keep_indicator();
}

// Each racer keeps the marker of its own player number and lets the other one go; the marker's
// light only burns in the darker seasons.
void Player::keep_indicator() {
  const Stats_Signals* s = stats();
  eng::AnimatedSprite2D* kept = id == 2 ? PlayerIndicator2 : PlayerIndicator1;
  eng::AnimatedSprite2D* other = id == 2 ? PlayerIndicator1 : PlayerIndicator2;
  if (other) other->queue_free();
  currentIndicator = kept;
  if (!kept) return;
  if (auto* l = kept->get<eng::PointLight2D>("Light2D")) l->enabled = s && is_lit(s->seasonEvent);
}

void Player::write_name_labels() {
  const Stats_Signals* s = stats();
  if (!s) return;
  if (auto t = name_label_text(s->playerName1); t && PlayerLabel) PlayerLabel->text = *t;
  if (auto t = name_label_text(s->playerName2); t && PlayerLabel2) PlayerLabel2->text = *t;
}

// The unsigned length makes the branch for short names necessary: for an empty name, length - 1
// would wrap to a huge number. A name of 5 characters gets 6 - 4 / 2 = 4 spaces and one of 12 gets
// 6 - 11 / 2 = 1, so the subtraction cannot go below zero.
std::optional<std::string> name_label_text(std::string_view name) {
  const size_t length = eng::utf8_length(name);
  if (length > 12) return std::nullopt;
  const size_t spaces = length <= 2 ? 6 : 6 - (length - 1) / 2;
  return std::string(spaces, ' ') + std::string(name);
}

void Player::choose_chair() {
  Stats_Signals* s = stats();
  if (!s || !valid_racer(id)) return;
  const ChairHandling* row = rules_.chair_handling(s->chairType[size_t(id - 1)]);
  if (!row) return;  // the start values are the regular chair's
  const ChairHandling& h = *row;
  speedModifier = h.speedModifier;
  accelModifier = h.accelModifier;
  frictModifier = h.frictModifier;
  powerModifier = h.powerModifier;
  energyModifier = h.energyModifier;
  no_control_acceleration = h.no_control_acceleration;
  _chairPower = h._chairPower;
}

void Player::subscribe() {
  Stats_Signals* s = stats();
  if (!s) return;
  Bus& bus = s->bus;
  bus.seating.sit.connect_method(this, &Player::sit_down);
  bus.seating.nearChair.connect_method(this, &Player::ready_to_mount);
  bus.seating.awayFromChair.connect_method(this, &Player::no_mount);
  if (rules_.mounts_at_chair)
    bus.seating.chairPosition.connect_method(this, &Player::updateChairPosition);
  bus.props.nearCouchUp.connect_method(this, &Player::ready_for_couch_up);
  bus.props.awayFromChouchUp.connect_method(this, &Player::no_sit);
  bus.props.nearPool.connect_method(this, &Player::ready_for_pool);
  bus.props.awayFromPool.connect_method(this, &Player::no_pool);
  bus.props.nearSmoker.connect_method(this, &Player::is_near_smoker);
  bus.props.awayFromSmoker.connect_method(this, &Player::away_from_smoker);
  bus.props.nearPC.connect_method(this, &Player::nearPC);
  bus.race.finish.connect_method(this, &Player::stand_still);
  bus.race.stand_still.connect_method(this, &Player::stand_still);
  bus.surfaces.chairOnCarpet.connect_method(this, &Player::slow_roll);
  bus.surfaces.chairLeftCarpet.connect_method(this, &Player::normal_roll);
  bus.surfaces.chairOnWater.connect_method(this, &Player::no_control);
  bus.surfaces.chairLeftWater.connect_method(this, &Player::normal_control);
  if (rules_.slides_on_oil) bus.surfaces.chairOnOil.connect_method(this, &Player::on_oil);
  bus.racers.slipstream.connect_method(this, &Player::slipstream);
  bus.energy.gameOver.connect_method(this, &Player::no_energy);
  bus.energy.energy_not_zero.connect_method(this, &Player::energy_not_zero);
  bus.race.hideIndicator.connect_method(this, &Player::hide_Indicator);
  // The wrong-way test takes checkpoint 1 to follow the last one, which holds only where laps are
  // driven.
  if (rules_.detects_wrong_way && is_lap_race(s->race_mode))
    bus.direction.update_checkpoint.connect_method(this, &Player::update_checkpoint);
  connect_timers();
  if (slipstreamarea) {
    slipstreamarea->body_entered.connect(this,
                                         [this](eng::Node* b) { _on_slipstream_body(b, true); });
    slipstreamarea->body_exited.connect(this,
                                        [this](eng::Node* b) { _on_slipstream_body(b, false); });
  }
}

void Player::connect_timers() {
  // Ties a timer to a member function and passes over a timer this racer does not have.
  auto on = [this](eng::Timer* t, void (Player::*fn)()) {
    if (t) t->timeout.connect(this, [this, fn] { (this->*fn)(); });
  };
  on(EnergyUseTimer, &Player::_on_EnergyUseTimer_timeout);
  on(tiresPatternTimer, &Player::_on_TiresPatternTimer_timeout);
  on(slipstreamExitDelay, &Player::_on_slipstreamExitDelay_timeout);
  on(OilTimer, &Player::_on_OilTimer_timeout);
  connect_boost_timers(*this);
}

// --- every frame and step --------------------------------------------------------------------

void Player::_physics_process(double delta) {
  // Kept for use_state, which takes no delta but has to add up how long a reach has lasted.
  step_delta_ = delta;
  switch (state) {
    case MOVE:
      move_state(delta);
      break;
    case USE:
      use_state();
      break;
    case SIT:
      sit_still();
      break;
  }
  // Runs after the state's own step and whatever the state, so a seated or reaching racer can be
  // pushed too, as can one whose movement is locked.
  push_response(delta);
  if (lowEnergy) check_energy();
}

void Player::_input(const eng::InputEvent& event) {
  if (tree() && tree()->input().event_presses(event, "ui_cancel"))
    if (Stats_Signals* s = stats()) s->bus.pausing.pause.emit();
}

void Player::name_actions() {
  const std::string n = std::to_string(id);
  actions_ = {"left_" + n, "right_" + n, "up_" + n, "down_" + n, "use_" + n};
}

// Normalizing gives a length of one or zero, so diagonal steering is no faster than straight.
// Callers compare the result with the zero vector to tell coasting from steering.
eng::Vec2 Player::input_vector() const {
  if (!tree() || !valid_racer(id)) return {};
  return tree()
      ->input()
      .get_vector(actions_[0], actions_[1], actions_[2], actions_[3])
      .normalized();
}

// The mouse action carries no racer number, so with mouse_input set a click counts for whichever
// racer asks.
bool Player::use_counts() const {
  if (!tree()) return false;
  const eng::InputMap& in = tree()->input();
  if (in.is_action_just_pressed_physics(actions_[4])) return true;
  const Stats_Signals* s = stats();
  return s && s->mouse_input && in.is_action_just_pressed_physics("mouse_use");
}

void Player::set_facing(eng::Vec2 direction) {
  // Writing the blend positions is skipped while the facing stays the same. Roll and walk return
  // early on empty input, so a zero direction does not get here, and pool_step can use zero to
  // force a rewrite.
  if (!animationTree || direction == facing_) return;
  facing_ = direction;
  for (std::string_view state_name : kFacingStates)
    animationTree->state_machine().set_blend_position(state_name, direction);
}

void Player::travel(std::string_view state_name) {
  if (animationTree) animationTree->travel(state_name);
}

// `chair` is the desk chair ridden, -1 on foot.
void Player::run_energy_timer(int chair) {
  if (!EnergyUseTimer) return;
  // Only a stopped timer is started; one that was merely paused goes on where it was. A racer that
  // keeps stopping and starting therefore cannot put off the next drain by restarting the period.
  if (EnergyUseTimer->is_stopped()) {
    if (chair >= 0 && chair <= kLastOneSecondChair)
      EnergyUseTimer->start(kDrainPeriod);
    else
      EnergyUseTimer->start();
  }
  EnergyUseTimer->paused = false;
}

void Player::pause_energy_timer() {
  if (EnergyUseTimer) EnergyUseTimer->paused = true;
}

int Player::riding_chair() const {
  for (int k = 0; k < kDeskChairCount; ++k)
    if (is_on_chair[size_t(k)]) return k;
  return -1;
}

void Player::move_state(double delta) {
  const Stats_Signals* s = stats();
  // While movement is locked the step leaves velocity, animation and the energy timer as they are,
  // and use presses are not looked at.
  if (!s || !valid_racer(id) || !s->allow_movement[size_t(id - 1)]) return;
  if (isOnOil) {
    // Sliding on oil: no steering, and the body stays where it is.
    velocity = eng::move_toward(velocity, roll_vector * MAX_SPEED, ACCELERATION * delta);
    // Leaving before move and before the use check means the slide only builds up velocity. Roll
    // or walk starts from that velocity once OilTimer clears isOnOil.
    return;
  }
  const eng::Vec2 input = input_vector();
  if (const int k = riding_chair(); k >= 0) {
    roll(k, input, delta);
    move();
    if (use_counts()) leave_chair(k);
  } else if (is_in_pool) {
    pool_step(input, delta);
  } else {
    walk(input, delta);
    move();
    if (use_counts()) {
      // The press only changes the state here; use_state acts on it in the next step, with
      // use_time_ starting from zero for a plain reach.
      state = USE;
      use_time_ = 0.0;
    }
  }
}

void Player::roll(int chair, eng::Vec2 input, double delta) {
  if (input == eng::Vec2{}) {
    pause_energy_timer();
    // Coasting slows by the surface's ROLL_FRICTION plus the chair type's offset, and on a puddle
    // the first part is kWaterRollFriction. The slipstream shape is not touched here, so it stays
    // as the last steered step left it.
    velocity = eng::move_toward(velocity, {}, (ROLL_FRICTION + frictModifier) * delta);
    return;
  }
  run_energy_timer(chair);
  roll_vector = input;
  set_facing(input);
  travel(kRollStates[size_t(chair)]);
  // The parts add up: a chair offset of 10 and the tired penalty of -20 give a top speed 10 below
  // ROLL_SPEED, which itself already reflects carpet or boost.
  const double top = ROLL_SPEED + speedModifier + speedModifierEnergy;
  const double accel = ACCELERATION + accelModifier + accelModifierEnergy;
  velocity = eng::move_toward(velocity, input * top, accel * delta);
  // The acceleration that belongs to the surface underfoot, so the grip is worked out from the
  // puddle's value while the racer is on water and from the saved one otherwise.
  const double base = wasOnWater ? double(no_control_acceleration) : initial_acceleration;
  const bool fast = take_speed_grip(*this, velocity, base);
  set_slipstream_shape(fast);
  // The stream trails behind the way the rider steers.
  if (slipstreamNode) slipstreamNode->rotation = std::atan2(input.x, -input.y);
}

void Player::walk(eng::Vec2 input, double delta) {
  if (input == eng::Vec2{}) {
    pause_energy_timer();
    travel("Idle");
    velocity = eng::move_toward(velocity, {}, FRICTION * delta);
    return;
  }
  run_energy_timer(-1);
  roll_vector = input;
  set_facing(input);
  travel("Walk");
  velocity = eng::move_toward(velocity, roll_vector * MAX_SPEED, ACCELERATION * delta);
}

// Paddling neither starts nor pauses the energy drain: it keeps what it had at the jump in.
void Player::pool_step(eng::Vec2 input, double delta) {
  if (input == eng::Vec2{}) {
    travel("Idle");
    velocity = eng::move_toward(velocity, {}, FRICTION * delta);
  } else {
    roll_vector = input;
    if (animationTree) {
      animationTree->state_machine().set_blend_position("Idle", input);
      animationTree->state_machine().set_blend_position("Walk", input);
      facing_ = {};  // the other states still face the old way
    }
    travel("Walk");
    velocity = eng::move_toward(velocity, roll_vector * MAX_SPEED, ACCELERATION * delta);
  }
  move();
  // In the pool a use press means getting out. It is spent here, so it does not lead to USE and
  // cannot take a chair or prop in the same go.
  if (use_counts()) {
    is_in_pool = false;
    if (Stats_Signals* s = stats()) s->bus.props.no_heal.emit(id, this);
  }
}

void Player::move() {
  velocity = move_and_slide(velocity);
}

void Player::push_response(double delta) {
  if (!PushAwayArea || !PushAwayArea->is_colliding()) return;
  Stats_Signals* s = stats();
  if (s && s->setting_int(save_keys::kVibrations) == 1)
    s->bus.haptics.vibrate.emit(id, kPushedPattern, id - 1);
  if (s && s->seasonEvent == Season::Secret && loveBubble) {
    show_effect(loveBubble);
    if (LoveBubbleTimer) LoveBubbleTimer->start(1.0);
  }
  // The push is added to the velocity, so for a moving racer it fades through the usual
  // acceleration or friction, while use_state clears it at the start of the next step.
  velocity += PushAwayArea->get_push_vector() * delta * push_strength(*this, is_riding());
  move();
}

// --- use -------------------------------------------------------------------------------------

void Player::use_state() {
  // Repeated in each step of a reach, so a push received meanwhile does not build up.
  velocity = {};
  Stats_Signals* s = stats();
  if (!s) return;
  // The first match wins: a racer close to both a free chair and the pool takes the chair. Chairs
  // held by others do not count, so the press then falls through to the next prop.
  if (const int k = chair_to_take(); k >= 0) {
    take_chair(k);
  } else if (is_near_couch_up) {
    s->bus.props.sit_down.emit(this);
    if (sprite) sprite->frame = art::racer_frame(art::FrameKind::Couch);
    show_effect(loveBubble);
    travel("Sit");
    state = SIT;
  } else if (is_near_pool && !is_in_pool) {
    s->bus.props.get_in_pool.emit(this, id);
    is_in_pool = true;
    state = MOVE;
  } else if (nearFood) {
    travel("Use");
    s->bus.props.giveFood.emit();
    state = MOVE;
  } else if (nearSmoker) {
    travel("Use");
    s->bus.props.checkFood.emit(this);
    pause_energy_timer();
    velocity = {};
    travel("Idle");
    state = MOVE;
  } else if (isNearPC) {
    travel("Use");
    s->bus.props.usePC.emit();
    state = MOVE;
  } else {
    // Nothing to use: reach out and stand still until the reach is over. The reach's own call
    // ends it; if that call never comes, its length does.
    travel("Use");
    use_time_ += step_delta_;
    // The small tolerance absorbs the rounding error of many added step lengths, which could
    // otherwise stretch the reach by one more step.
    if (use_time_ >= kUseAnimationLength - 1e-9) use_animation_finished();
  }
}

void Player::use_animation_finished() {
  // The animation's call can arrive after the state has moved on, so only USE is changed; a racer
  // already in SIT stays seated.
  if (state == USE) state = MOVE;
  use_time_ = 0.0;
}

void Player::sit_still() {
  travel("Sit");
  // The press that sat the racer down was spent two steps earlier, first on entering USE and then
  // on sitting, so it takes a new press to get up.
  if (!use_counts()) return;
  reset_effect(loveBubble);
  Stats_Signals* s = stats();
  if (s) s->bus.props.no_heal.emit(id, this);
  if (s && s->energy(id) > kSweatyEnergy && sweatBubble) sweatBubble->hide();
  state = MOVE;
}

// --- desk chairs -----------------------------------------------------------------------------

int Player::chair_to_take() const {
  const Stats_Signals* s = stats();
  // Chairs are tried by number and not by distance: near chairs 2 and 4 the racer takes 2, and it
  // gets 4 only if another racer's sit entry already holds 2.
  for (int k = 0; k < kDeskChairCount; ++k) {
    if (!is_near_chair[size_t(k)]) continue;
    // Two racers reaching one chair in the same step: the first holds it already.
    bool held = false;
    for (int other = 1; other <= kRacerCount; ++other)
      if (other != id && s && s->sit[size_t(other - 1)] == k) held = true;
    if (!held) return k;
  }
  return -1;
}

void Player::take_chair(int chair) {
  // Used without a null check, as is the chair index: use_state has already made sure of both, and
  // any new caller has to do the same.
  Stats_Signals* s = stats();
  is_on_chair[size_t(chair)] = true;
  s->bus.seating.chairInUse.emit(chair, id);
  s->bus.seating.sit.emit(chair, id);
  if (rules_.mounts_at_chair) set_global_position(mount_position(chair));
  if (PushAwayArea && rules_.tells_push_area) PushAwayArea->pushingFactor = _chairPower;
  travel(kRollStates[size_t(chair)]);
  // The last patch a ride ended on still holds the racer: it gets no new entry message from a
  // carpet or puddle it is already standing in.
  if (wasOnCarpet) {
    ROLL_SPEED = kCarpetRollSpeed;
    show_effect(annoyedBubble);
  } else if (wasOnWater) {
    // leave_chair put the dry acceleration back for walking, so the puddle's value has to be
    // applied again for the new ride.
    ACCELERATION = no_control_acceleration;
    ROLL_FRICTION = kWaterRollFriction;
    show_effect(annoyedBubble);
  }
  state = MOVE;
}

// The chair itself knows where it stands; the last announcement is only the fallback for a
// chair that is not in this scene.
eng::Vec2 Player::mount_position(int chair) const {
  // The const_cast is there only because the root lookup takes a non-const node; the racer itself
  // is not changed.
  if (Desk_chair* c = find_desk_chair(scene_root_of(const_cast<Player*>(this)), chair))
    return c->global_position();
  return chairPositions[size_t(chair)];
}

void Player::leave_chair(int chair) {
  Stats_Signals* s = stats();
  // Cleared before the messages go out, so handlers that ask riding_chair already see the racer on
  // foot. From here on the surface handlers ignore this racer too, which is why wasOnCarpet and
  // wasOnWater keep their last value until the next ride.
  is_on_chair[size_t(chair)] = false;
  set_slipstream_shape(false);
  // Sent before step_off_chair, so the chair is reported at the spot where the ride ended and not
  // 8 px below it.
  s->bus.seating.chairUnused.emit(chair, global_position());
  if (rules_.steps_off_chair) step_off_chair();
  if (PushAwayArea && rules_.tells_push_area) PushAwayArea->pushingFactor = kOnFootPower;
  s->bus.seating.sit.emit(kOnFoot, id);
  travel("Walk");
  // Walking uses ACCELERATION as well, so a puddle's value must not follow the racer off the
  // chair. ROLL_SPEED and ROLL_FRICTION are read only while rolling and can stay.
  ACCELERATION = initial_acceleration;
  reset_effect(annoyedBubble);
}

// Steps 8 px down off the chair, but never into a wall.
void Player::step_off_chair() {
  move_and_collide({0, kStepOffDistance});
}

void Player::sit_down(int where, int player) {
  if (player != id) return;
  if (valid_chair(where)) {
    // The message sent by take_chair also reaches this line and finds the flag already set, so
    // setting it again does no harm.
    is_on_chair[size_t(where)] = true;
    state = MOVE;
  } else if (where == kCouchSeat) {
    state = SIT;
  }
}

void Player::ready_to_mount(int chair, int player) {
  if (player == id && valid_chair(chair)) is_near_chair[size_t(chair)] = true;
}

void Player::no_mount(int chair, int player) {
  if (player == id && valid_chair(chair)) is_near_chair[size_t(chair)] = false;
}

void Player::updateChairPosition(int chairId, eng::Vec2 chairPosition) {
  if (valid_chair(chairId)) chairPositions[size_t(chairId)] = chairPosition;
}

// --- props -----------------------------------------------------------------------------------

void Player::ready_for_couch_up(int player_id) {
  if (player_id == id) is_near_couch_up = true;
}
void Player::no_sit(int player_id) {
  if (player_id == id) is_near_couch_up = false;
}
void Player::ready_for_pool(int player_id) {
  if (player_id == id) is_near_pool = true;
}
void Player::no_pool(int player_id) {
  if (player_id == id) is_near_pool = false;
}
void Player::is_near_smoker(int player_id) {
  if (player_id == id) nearSmoker = true;
}
void Player::away_from_smoker(int player_id) {
  if (player_id != id) return;
  nearSmoker = false;
  reset_effect(loveBubble);
}
void Player::nearPC(bool isNear, int player_id) {
  if (player_id == id) isNearPC = isNear;
}

// --- finish, bubbles, fear -------------------------------------------------------------------

void Player::stand_still(int player_id) {
  if (player_id != id || !tree()) return;
  pause_energy_timer();
  if (rules_.finish_stop_delay <= 0) {
    stop_after_finish();
    return;
  }
  // A finished racer rolls on for a moment. The wait dies with the racer, so a restart inside
  // it never reaches a freed one.
  tree()->wait(rules_.finish_stop_delay, this, [this] { stop_after_finish(); });
}

void Player::stop_after_finish() {
  velocity = {};
  travel("Idle");
  // The flags are cleared directly, without the chairUnused and sit messages that leave_chair
  // sends.
  is_on_chair.fill(false);
}

void Player::_on_LoveBubbleTimer_timeout() {
  reset_effect(loveBubble);
}

void Player::fear() {
  show_effect(fearBubble);
  if (smileBubble) smileBubble->hide();
}

void Player::noFear() {
  reset_effect(fearBubble);
}

void Player::destroy() {
  queue_free();
}

// --- slipstream ------------------------------------------------------------------------------

void Player::set_slipstream_shape(bool on) {
  if (slipstreamShape) slipstreamShape->set_disabled_deferred(!on);
}

void Player::_on_slipstream_body(eng::Node* body, bool entered) {
  announce_slipstream(*this, body, entered);
}

// --- surfaces --------------------------------------------------------------------------------

void Player::slow_roll(int chair, int player_id) {
  // Only the chair being ridden counts: a message for another chair, another racer or a racer on
  // foot changes nothing. The other surface handlers keep the same rule.
  if (player_id != id || !valid_chair(chair) || !is_on_chair[size_t(chair)]) return;
  // The speed is worked out again from both carpet and turbo, so entering or leaving a carpet in
  // the middle of a boost does not lose track of the boost.
  ROLL_SPEED = roll_speed(true, turbo);
  show_effect(annoyedBubble);
  wasOnCarpet = true;
}

void Player::normal_roll(int chair, int player_id) {
  if (player_id != id || !valid_chair(chair) || !is_on_chair[size_t(chair)]) return;
  ROLL_SPEED = roll_speed(false, turbo);
  reset_effect(annoyedBubble);
  wasOnCarpet = false;
}

void Player::no_control(int chair, int player_id) {
  if (player_id != id || !valid_chair(chair) || !is_on_chair[size_t(chair)]) return;
  ACCELERATION = no_control_acceleration;
  ROLL_FRICTION = kWaterRollFriction;
  show_effect(annoyedBubble);
  wasOnWater = true;
}

// One annoyed bubble serves carpet and water: leaving either hides it.
void Player::normal_control(int chair, int player_id) {
  if (player_id != id || !valid_chair(chair) || !is_on_chair[size_t(chair)]) return;
  ACCELERATION = initial_acceleration;
  ROLL_FRICTION = initial_roll_friction;
  reset_effect(annoyedBubble);
  wasOnWater = false;
}

void Player::on_oil(int chair, int player_id) {
  if (player_id != id || !valid_chair(chair) || !is_on_chair[size_t(chair)]) return;
  isOnOil = true;
  // A new oil message during a slide starts the time again, so the slide lasts two seconds from
  // the latest one.
  if (OilTimer) OilTimer->start(kOilTime);
}

void Player::_on_OilTimer_timeout() {
  isOnOil = false;
}

// --- boosts ----------------------------------------------------------------------------------

void Player::_on_TurboTimer_timeout() {
  // The slipstream boost uses the same turbo flag and ROLL_SPEED, so the ending is told whether
  // that boost is still on and whether the racer is on carpet.
  end_turbo_sneakers(*this, slipstreamMode == 2, wasOnCarpet);
}

void Player::_on_turbo_animation_finished() {
  reset_effect(turboFX);
}

void Player::_on_TiresTimer_timeout() {
  tires = false;
  reset_effect(tiresFX);
  // The pattern timer drives the shield's vibration and must stop with it, or the pulses could go
  // on after the shield has ended.
  if (tiresPatternTimer) tiresPatternTimer->stop();
}

void Player::_on_TiresPatternTimer_timeout() {
  Stats_Signals* s = stats();
  if (s && s->setting_int(save_keys::kVibrations) == 1)
    s->bus.haptics.vibrate.emit(id, kShieldPattern, id - 1);
}

// --- slipstream charge and boost -------------------------------------------------------------

void Player::slipstream(bool isInStream, int player_id) {
  if (player_id != id) return;
  // A charge starts only from mode 0 and only on a chair. Once the boost is on (mode 2), entering
  // or leaving a stream has no effect here.
  if (slipstreamMode == 0 && isInStream && is_riding()) {
    if (slipstreamTimer) slipstreamTimer->start();
    slipstreamMode = 1;
    if (slipstreamAnim) slipstreamAnim->show();
    if (beforeSlipstream) beforeSlipstream->play();
  } else if (slipstreamMode == 1 && !isInStream) {
    // Leaving does not end the charge at once. Coming back before the delay runs out stops the
    // delay, and slipstreamTimer has kept counting all along.
    if (slipstreamExitDelay) slipstreamExitDelay->start();
  } else if (slipstreamMode == 1 && isInStream) {
    if (slipstreamExitDelay) slipstreamExitDelay->stop();
  }
}

void Player::_on_slipstreamTimer_timeout() {
  if (beforeSlipstream) beforeSlipstream->stop();
  play_one_shot(this, "SlipstreamSound");
  if (slipstreamTimer_speed) slipstreamTimer_speed->start();
  // From here play_slipstream picks the boost strips. Their codes start at 4, so the next
  // animation call differs from the charge's code and switches the look even when the facing is
  // unchanged.
  slipstreamMode = 2;
  if (slipstreamAnim) {
    slipstreamAnim->hide();
    slipstreamAnim->stop();
  }
  if (slipstreamAnim_speed) slipstreamAnim_speed->show();
  ROLL_SPEED = kBoostRollSpeed;
  turbo = true;
}

void Player::_on_slipstreamTimer_speed_timeout() {
  if (slipstreamAnim_speed) {
    slipstreamAnim_speed->hide();
    slipstreamAnim_speed->stop();
  }
  // Needs wasOnCarpet because the racer may have rolled onto a carpet during the boost, and the
  // speed it falls back to depends on that.
  end_slipstream_boost(*this, wasOnCarpet);
  slipstreamMode = 0;
  slipstreamCurrentAnim = -1;
}

// Also runs out after the charge completed: the mode falls back to none while the boost's speed
// and look last until the boost time is over.
void Player::_on_slipstreamExitDelay_timeout() {
  if (slipstreamTimer) slipstreamTimer->stop();
  if (slipstreamAnim) slipstreamAnim->hide();
  slipstreamCurrentAnim = -1;
  slipstreamMode = 0;
  if (beforeSlipstream) beforeSlipstream->stop();
}

void Player::play_slipstream(int direction) {
  if (slipstreamMode != 1 && slipstreamMode != 2) return;
  const bool boost = slipstreamMode == 2;
  // Left is 1 while charging and 5 while boosted, so one number tells both phase and facing.
  const int code = boost ? direction + 4 : direction;
  // The roll animations call this over and over; without the check each call would start the strip
  // again from its first frame.
  if (slipstreamCurrentAnim == code) return;
  eng::AnimatedSprite2D* fx = boost ? slipstreamAnim_speed : slipstreamAnim;
  const SlipstreamLook& look = kSlipstreamLooks[direction];
  if (fx) {
    fx->show_behind_parent = look.behind;
    fx->rotation = look.rotation;
    fx->play(boost ? look.boost : look.charge);
  }
  slipstreamCurrentAnim = code;
}

void Player::play_slipstream_down() {
  play_slipstream(0);
}
void Player::play_slipstream_left() {
  play_slipstream(1);
}
void Player::play_slipstream_right() {
  play_slipstream(2);
}
void Player::play_slipstream_up() {
  play_slipstream(3);
}

// --- energy ----------------------------------------------------------------------------------

int64_t Player::drain_difficulty() const {
  const Stats_Signals* s = stats();
  if (!s) return 0;
  return rules_.drains_by_ai_difficulty ? s->difficultyAI : s->setting_int(save_keys::kDifficulty);
}

int Player::energy_drain() const {
  // Guards the table index and also makes difficulty 0 drain nothing at all, whatever the chair's
  // energyModifier is.
  const int64_t d = drain_difficulty();
  if (d <= 0 || d > 3) return 0;
  // For example, difficulty 2 with an energyModifier of -1 drains 3 - 1 = 2 a tick.
  return kDrainBase[d] + energyModifier;
}

void Player::_on_EnergyUseTimer_timeout() {
  Stats_Signals* s = stats();
  if (!s || (id != 1 && id != 2)) return;
  // An empty racer is left alone, so gameOver goes out once for each time the energy runs out and
  // not on every later tick.
  if (s->energy(id) <= 0) return;
  s->set_energy(id, s->energy(id) - energy_drain());
  // A tick can overshoot: energy 2 with a drain of 3 gives -1, which is set back to 0.
  if (s->energy(id) <= 0) {
    s->set_energy(id, 0);
    if (drain_difficulty() > 0) s->bus.energy.gameOver.emit(id);
  }
  // lowEnergy works as a latch: the bubble is shown once on the way down, and _physics_process
  // calls check_energy only while the latch is set.
  if (s->energy(id) <= kSweatyEnergy && !lowEnergy) {
    lowEnergy = true;
    low_energy();
  }
}

void Player::check_energy() {
  const Stats_Signals* s = stats();
  if (s && s->energy(id) > kSweatyEnergy) {
    lowEnergy = false;
    normal_energy();
  }
}

void Player::low_energy() {
  show_effect(sweatBubble);
}

void Player::normal_energy() {
  reset_effect(sweatBubble);
}

// Out of energy the racer goes on, only slower, until a drink or food gives some back.
void Player::no_energy(int player_id) {
  if (player_id != id) return;
  MAX_SPEED = kTiredWalkSpeed;
  speedModifierEnergy = kTiredSpeedPenalty;
  accelModifierEnergy = rules_.tired_accel_penalty;
}

void Player::energy_not_zero(int player_id) {
  if (player_id != id) return;
  MAX_SPEED = kWalkSpeed;
  speedModifierEnergy = 0;
  accelModifierEnergy = 0;
}

// --- checkpoints and the name marker ---------------------------------------------------------

// A wrong-way decision holds until a later checkpoint decides for the right way.
void Player::update_checkpoint(int player_id, int checkpointNo, bool lastCheckpoint) {
  if (player_id != id) return;
  Stats_Signals* s = stats();
  const int c = currentCheckpointNo;
  const int n = checkpointNo;
  if (s) {
    // Going back from 5 to 4 is wrong, and so is reaching the last checkpoint straight from 1,
    // which means the start was crossed backwards.
    if ((c > n && n > 1) || (c == 1 && lastCheckpoint)) {
      s->bus.direction.wrong_direction.emit(id, true);
      s->bus.direction.dir_wrong.emit(id);
    } else if ((c > n && n == 1) || c < n || !lastCheckpoint) {
      // Going from 5 to 1 starts a new lap and counts as right, as does any rise that is not from
      // 1 to the last. Touching the last checkpoint twice in a row matches neither branch, so the
      // earlier decision stands.
      s->bus.direction.wrong_direction.emit(id, false);
    }
  }
  // Stored after a wrong turn as well, so the next checkpoint is judged from where the racer
  // really is: after 5 to 4, going on to 5 counts as right again.
  currentCheckpointNo = n;
}

void Player::hide_Indicator() {
  if (!currentIndicator) return;
  currentIndicator->hide();
  currentIndicator->stop();
}

}  // namespace game
