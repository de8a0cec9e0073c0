#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec2.h"
#include "engine/physics/kinematic_body_2d.h"
#include "game/player/character_sheets.h"
#include "game/player/player_rules.h"
#include "game/player/racer_body.h"

namespace eng {
class Area2D;
class Node2D;
class AnimatedSprite2D;
class AnimationPlayer;
class AnimationTree;
class CollisionShape2D;
class PointLight2D;
class Sprite2D;
class Timer;
}  // namespace eng

namespace eng::ui {
class Label;
}

namespace game {

class SoftCollision;
class StreamPlayer;

// The racer a human steers: walks, takes one of the level's six desk chairs and rolls on it,
// and visits the couch, the pool, the food stand, the smoker and the computer. Player1 and
// Player2 are the same scene (make_player) with another `id`. An earlier revision of the racer
// is this class with its own rules (player_rules.h).
class Player : public eng::KinematicBody2D, public RacerBody {
 public:
  enum State { MOVE = 0, USE = 1, SIT = 2 };

  explicit Player(std::string name = "Player");
  ~Player() override;

  // How this revision of the racer plays.
  const PlayerRules& rules() const { return rules_; }

  // --- tuning the level sets (id, MAX_SPEED, ROLL_SPEED, ACCELERATION, ROLL_FRICTION are on
  // RacerBody) ------------------------------------------------------------------------------
  double FRICTION = 450;

  // --- state ---------------------------------------------------------------------------------
  State state = MOVE;
  eng::Vec2 velocity;
  eng::Vec2 roll_vector{0, 1};
  std::array<bool, kDeskChairCount> is_on_chair{};
  std::array<bool, kDeskChairCount> is_near_chair{};
  std::array<eng::Vec2, kDeskChairCount> chairPositions{};
  bool is_near_couch_up = false;
  bool is_near_pool = false;
  bool is_in_pool = false;
  bool nearFood = false;
  bool nearSmoker = false;
  bool isNearPC = false;

  // Chair type (choose_chair); powerModifier lives on RacerBody because the fear area writes it.
  int speedModifier = 0;
  int accelModifier = 0;
  int frictModifier = 0;
  int energyModifier = 0;
  int no_control_acceleration = 50;
  int _chairPower = 3;

  // Energy penalties, surfaces, slipstream and checkpoints: kept here for their handlers.
  double speedModifierEnergy = 0;
  double accelModifierEnergy = 0;
  bool lowEnergy = false;
  bool wasOnCarpet = false;
  bool wasOnWater = false;
  bool isOnOil = false;
  int slipstreamMode = 0;          // 0 none, 1 charging, 2 boosted
  int slipstreamCurrentAnim = -1;  // -1 none, 0-3 charge, 4-7 boost (down, left, right, up)
  int currentCheckpointNo = 1;
  eng::AnimatedSprite2D* currentIndicator = nullptr;

  double initial_acceleration = 400;
  double initial_roll_friction = 150;

  // --- children, found by name at start-up ---------------------------------------------------
  eng::Sprite2D* sprite = nullptr;
  eng::PointLight2D* light = nullptr;
  eng::AnimatedSprite2D* annoyedBubble = nullptr;
  eng::AnimatedSprite2D* sweatBubble = nullptr;
  eng::AnimatedSprite2D* loveBubble = nullptr;
  eng::AnimatedSprite2D* smileBubble = nullptr;
  eng::AnimatedSprite2D* fearBubble = nullptr;
  eng::AnimatedSprite2D* water = nullptr;
  eng::AnimatedSprite2D* slipstreamAnim = nullptr;
  eng::AnimatedSprite2D* slipstreamAnim_speed = nullptr;
  StreamPlayer* beforeSlipstream = nullptr;
  eng::AnimatedSprite2D* PlayerIndicator1 = nullptr;
  eng::AnimatedSprite2D* PlayerIndicator2 = nullptr;
  eng::ui::Label* PlayerLabel = nullptr;
  eng::ui::Label* PlayerLabel2 = nullptr;
  eng::Timer* EnergyUseTimer = nullptr;
  eng::Timer* LoveBubbleTimer = nullptr;
  eng::Timer* tiresPatternTimer = nullptr;
  eng::Timer* slipstreamTimer = nullptr;
  eng::Timer* slipstreamTimer_speed = nullptr;
  eng::Timer* slipstreamExitDelay = nullptr;
  eng::Timer* OilTimer = nullptr;
  SoftCollision* PushAwayArea = nullptr;
  eng::Area2D* slipstreamarea = nullptr;
  eng::Node2D* slipstreamNode = nullptr;  // holds the area; turned to trail behind the rider

  eng::CollisionShape2D* slipstreamShape = nullptr;
  eng::AnimationPlayer* animationPlayer = nullptr;
  // Idle, walk, use, sit and the six roll states.
  eng::AnimationTree* animationTree = nullptr;

  // --- engine callbacks ----------------------------------------------------------------------
  void _ready() override;
  void _physics_process(double delta) override;
  void _input(const eng::InputEvent& event) override;

  // --- steps ---------------------------------------------------------------------------------
  void move_state(double delta);
  void use_state();
  void sit_still();
  // Slide movement with the current velocity; the velocity becomes what the walls leave of it.
  void move();
  void choose_chair();
  // The sheet set and light of the season, and the sheet of the racer's character.
  void check_season();
  void updateChar();

  // --- bus handlers --------------------------------------------------------------------------
  void sit_down(int where, int player);
  void ready_to_mount(int chair, int player);
  void no_mount(int chair, int player);
  void updateChairPosition(int chairId, eng::Vec2 chairPosition);
  void ready_for_couch_up(int player_id);
  void no_sit(int player_id);
  void ready_for_pool(int player_id);
  void no_pool(int player_id);
  void is_near_smoker(int player_id);
  void away_from_smoker(int player_id);
  void nearPC(bool isNear, int player_id);
  void stand_still(int player_id);

  // Surfaces (the carpet's and the puddle's messages) and the oil the bus knows of.
  void slow_roll(int chair, int player_id);
  void normal_roll(int chair, int player_id);
  void no_control(int chair, int player_id);
  void normal_control(int chair, int player_id);
  void on_oil(int chair, int player_id);
  void slipstream(bool isInStream, int player_id);

  // Energy: the bus's gameOver and energy_not_zero for this racer.
  void no_energy(int player_id);
  void energy_not_zero(int player_id);
  void _on_EnergyUseTimer_timeout();
  void check_energy();
  void low_energy();
  void normal_energy();
  // The drain of one tick at the difficulty set, with this racer's chair type.
  int energy_drain() const;
  // The difficulty the drain follows: the saved one, or the run's difficultyAI.
  int64_t drain_difficulty() const;

  // Checkpoints and the name marker.
  void update_checkpoint(int player_id, int checkpointNo, bool lastCheckpoint);
  void hide_Indicator();
  void write_name_labels();

  // Boost and slipstream timers and effects.
  void _on_TurboTimer_timeout();
  void _on_TiresTimer_timeout();
  void _on_TiresPatternTimer_timeout();
  void _on_turbo_animation_finished();
  void _on_slipstreamTimer_timeout();
  void _on_slipstreamTimer_speed_timeout();
  void _on_slipstreamExitDelay_timeout();
  void _on_OilTimer_timeout();
  // The roll animations call the one of their facing.
  void play_slipstream_down();
  void play_slipstream_left();
  void play_slipstream_right();
  void play_slipstream_up();

  // The use animations call it when the reach ends.
  void use_animation_finished();
  void _on_LoveBubbleTimer_timeout();

  void fear() override;
  void noFear() override;
  // Removes the racer from the level at the end of the frame.
  void destroy();

  // The desk chair ridden (the lowest riding flag), or -1 on foot.
  int riding_chair() const;
  bool is_riding() const { return riding_chair() >= 0; }

 protected:
  Player(std::string name, const PlayerRules& rules);

 private:
  void find_children();
  void bind_animation();
  void subscribe();

  void name_actions();
  eng::Vec2 input_vector() const;
  bool use_counts() const;
  void set_facing(eng::Vec2 direction);
  void travel(std::string_view state);
  void run_energy_timer(int chair);
  void play_slipstream(int direction);
  void connect_timers();
  void keep_indicator();
  void pause_energy_timer();

  void roll(int chair, eng::Vec2 input, double delta);
  void walk(eng::Vec2 input, double delta);
  void pool_step(eng::Vec2 input, double delta);
  void push_response(double delta);

  // The nearest chair this racer may take: near it and not already held by another racer.
  int chair_to_take() const;
  void take_chair(int chair);
  void leave_chair(int chair);
  eng::Vec2 mount_position(int chair) const;
  void step_off_chair();
  // Velocity zero, standing idle, off every chair: what the finish leaves of a racer.
  void stop_after_finish();
  void set_slipstream_shape(bool on);
  void _on_slipstream_body(eng::Node* body, bool entered);

  PlayerRules rules_;
  SheetSet sheets_ = default_sheet_set();
  std::array<std::string, 5> actions_;  // left, right, up, down, use of this racer's id
  eng::Vec2 facing_;                    // the facing last given to the animation states
  double step_delta_ = 1.0 / 60.0;
  double use_time_ = 0.0;
};

// The name label's text: the name after 6 to 1 spaces by its length in characters (0-2, 3-4,
// ... 11-12); nullopt for 13 characters or more, which leaves the label as it was.
std::optional<std::string> name_label_text(std::string_view name);

// Builds a complete player racer: body and shape, push-away area, slipstream area, sprite,
// light, bubbles, effects, timers and animation machine.
std::unique_ptr<Player> make_player(int id, std::string name = {});

// Gives a racer of any revision its id and the children of the player scene that its rules use.
void build_player_scene(Player& p, int id);

}  // namespace game
