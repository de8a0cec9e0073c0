#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/physics/kinematic_body_2d.h"
#include "game/enemies/opponent_rules.h"
#include "game/player/character_sheets.h"
#include "game/player/racer_body.h"

namespace eng {
class Area2D;
class AnimatedSprite2D;
class AnimationPlayer;
class AnimationTree;
class CollisionShape2D;
class Path2D;
class PointLight2D;
class Sprite2D;
class Timer;
}  // namespace eng

namespace game {

class ChairDetectionZone;
class Desk_chair;
class SoftCollision;

// A racer the game drives: it draws a character and a chair type, walks to a desk chair it can
// see, takes it through the same seat protocol as a player and then rides the race line of the
// difficulty, lap after lap, until its finish stops it. Opponent … Opponent5 of a level are this
// scene (make_opponent) with the ids 3 to 7. Its earlier revisions are this class with their own
// rules (opponent_rules.h).
class OpponentBlendSpace : public eng::KinematicBody2D, public RacerBody {
 public:
  enum State { GETACHAIR = 0, RACE = 1 };

  // The level's opponent slots start at racer id 3.
  static constexpr int kFirstOpponentId = 3;
  static constexpr double kMountDistance = 14.0;
  static constexpr double kWaypointReach = 25.0;
  static constexpr double kStuckWait = 3.0;
  static constexpr double kRetargetStartWait = 0.3;
  static constexpr int kSearchWindow = 21;

  explicit OpponentBlendSpace(std::string name = "Opponent");
  ~OpponentBlendSpace() override;

  // How this revision of the opponent plays.
  const OpponentRules& rules() const { return rules_; }

  // --- settings (id, ACCELERATION, MAX_SPEED, ROLL_SPEED, ROLL_FRICTION are on RacerBody) -----
  // The level's race-line paths; read once at start-up.
  eng::Path2D* raceLineEasy = nullptr;
  eng::Path2D* raceLineNormal = nullptr;
  eng::Path2D* raceLineHard = nullptr;

  // --- fields --------------------------------------------------------------------------------
  State state = GETACHAIR;
  eng::Vec2 velocity;
  int char_select = 1;

  // Chair type (choose_chair); powerModifier lives on RacerBody because the fear area writes it.
  int speedModifier = 0;
  int accelModifier = 0;
  int frictModifier = 0;
  int no_control_acceleration = 50;
  int _chairPower = 3;
  int difficultyModifier = 0;

  // Waypoints in level space, taken from the chosen race line at start-up.
  std::vector<eng::Vec2> racePoints;
  int racePointsIndex = 0;
  eng::Vec2 target;
  double rollSpeed = 90;
  double initial_acceleration = 400;
  double initial_roll_friction = 20;

  std::array<bool, 6> is_on_chair{};
  std::array<bool, 6> is_near_chair{};
  std::array<eng::Vec2, 6> chairPositions{};

  bool reset_position = false;
  bool retargeting = false;
  bool lookingUpWaypoints = false;
  bool letRoll = false;
  int letRollCounter = 1;

  bool isOnCarpet = false;
  bool isOnWater = false;
  // turbo, turbosneakers and tires live on RacerBody: the pickups write them.

  int slipstreamMode = 0;          // 0 none, 1 charging, 2 boosting
  int slipstreamCurrentAnim = -1;  // 0..3 charge looks, 4..7 boost looks (down, left, right, up)

  // --- children, found by name at start-up ---------------------------------------------------
  eng::Sprite2D* sprite = nullptr;
  eng::PointLight2D* light = nullptr;
  eng::AnimationPlayer* animationPlayer = nullptr;
  eng::AnimationTree* animationTree = nullptr;
  SoftCollision* PushAwayArea = nullptr;
  ChairDetectionZone* chairDetectionZone = nullptr;
  eng::AnimatedSprite2D* annoyed_bubble = nullptr;
  eng::AnimatedSprite2D* love_bubble = nullptr;
  eng::AnimatedSprite2D* smile_bubble = nullptr;
  eng::AnimatedSprite2D* fear_bubble = nullptr;
  // The slipstream area hangs under a positioning child that turns it behind the rider.
  eng::Node2D* slipstreamPosition = nullptr;
  eng::Area2D* slipstreamarea = nullptr;
  eng::CollisionShape2D* slipstreamShape = nullptr;
  eng::AnimatedSprite2D* slipstreamAnim = nullptr;
  eng::AnimatedSprite2D* slipstreamAnim_speed = nullptr;
  eng::Timer* StuckTimer = nullptr;
  eng::Timer* RetargetTimer = nullptr;
  eng::Timer* RetargetStartTimer = nullptr;
  eng::Timer* LetRollTimer = nullptr;
  eng::Timer* slipstreamTimer = nullptr;
  eng::Timer* slipstreamTimer_speed = nullptr;
  eng::Timer* LoveBubbleTimer = nullptr;
  eng::Timer* SendNameTimer = nullptr;

  // The sheet set of the current season and chair type, `Char1` to `Char18`.
  const SheetSet& sheets() const { return sheets_; }
  // The sheet on the sprite ("" while it keeps the scene's).
  const std::string& sheet() const { return sheet_; }

  // --- engine callbacks ----------------------------------------------------------------------
  void _ready() override;
  void _physics_process(double delta) override;

  // --- start-up ------------------------------------------------------------------------------
  void check_season();
  void updateChar(int character);
  void choose_chair();
  // The first character from `candidate` on that no racer's slot holds; announces each step.
  void checkForDoubleChar(int candidate);

  // --- chair seeking -------------------------------------------------------------------------
  void getAChair(int start, double delta);
  void accelerate_towards_point(eng::Vec2 point, double delta);
  void updateChairPosition(int chairId, eng::Vec2 chairPosition);
  void ready_to_mount(int chair, int player);
  void no_mount(int chair, int player);
  void sit_down(int where, int player);

  // --- race line -----------------------------------------------------------------------------
  void race_step(double delta);
  void roll_towards_point(eng::Vec2 point, int chair, double delta);
  void let_roll(bool noAccel, int player_id);
  void find_nearest_waypoint();
  void _on_StuckTimer_timeout();
  void _on_RetargetTimer_timeout();
  void _on_RetargetStartTimer_timeout();
  void _on_LetRollTimer_timeout();

  // --- reactions -----------------------------------------------------------------------------
  void slow_roll(int chair, int player_id);
  void normal_roll(int chair, int player_id);
  void no_control(int chair, int player_id);
  void normal_control(int chair, int player_id);
  void _on_TurboTimer_timeout();
  void _on_turbo_animation_finished();
  void _on_TiresTimer_timeout();
  void _on_slipstreamarea_body_entered(eng::Node* body);
  void _on_slipstreamarea_body_exited(eng::Node* body);
  void slipstream(bool isInStream, int player_id);
  void _on_slipstreamTimer_timeout();
  void _on_slipstreamTimer_speed_timeout();
  void play_slipstream_down();
  void play_slipstream_left();
  void play_slipstream_right();
  void play_slipstream_up();
  void _on_LoveBubbleTimer_timeout();
  void _on_SendNameTimer_timeout();
  void stand_still(int player_id);

  void fear() override;
  void noFear() override;

  // The lowest chair id it sits on, or -1 on foot.
  int riding_chair() const;
  bool is_riding() const { return riding_chair() >= 0; }
  // Its slot of allow_movement.
  bool may_move() const;

 protected:
  OpponentBlendSpace(std::string name, const OpponentRules& rules);

 private:
  void find_children();
  void draw_look();
  void set_up_difficulty();
  void subscribe();
  void push_response(double delta);
  void mount(int chair_id, const Desk_chair& chair);
  bool held_by_other(int chair_id) const;
  void play_slipstream(int direction);
  void set_slipstream_shape(bool on);
  void travel_with(std::string_view state_name, eng::Vec2 blend);
  bool mine(int chair, int player_id) const;

  OpponentRules rules_;
  SheetSet sheets_ = default_sheet_set();
  std::string sheet_;
  // The stuck timer waits for the first step that may move, so the countdown does not use up
  // an opponent's first 3 s on the grid.
  bool stuck_armed_ = false;
};

// Builds a complete opponent: body and shape, push-away area, chair detection zone, slipstream
// area and effects, sprite, light, bubbles, timers and the blend-space animation machine.
std::unique_ptr<OpponentBlendSpace> make_opponent(int id, std::string name = {});

// Gives an opponent of any revision its id and the children of the opponent scene.
void build_opponent_scene(OpponentBlendSpace& o, int id);

// The node name of an opponent by racer id: Opponent (3), Opponent2 (4) … Opponent5 (7).
std::string opponent_name(int id);

}  // namespace game
