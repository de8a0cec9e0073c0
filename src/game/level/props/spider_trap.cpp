/*
 * Builds a chimney trap with a spider inside and plays the spider's run along a course. A body
 * entering the trigger brings the spider out and starts IdleTimer, whose timeout sends runDown;
 * Spider_anim_track4 answers with "run_down" and then "run_left". Keys in those animations write
 * the spider's position and call back to the trap, last of all backToOrigin, which hides the
 * spider and rearms the trap. Call set_trap before set_course, because the course is converted
 * with the trap's position.
 */
#include "game/level/props/spider_trap.h"

#include "engine/anim/animated_sprite2d.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/enemies/fear_area.h"
#include "game/enemies/push_away_area.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/layers.h"

namespace game {

namespace {

// The three circles share a centre, so a racer coming closer meets fear at 26 px, the push at 12
// and the solid body at 6.
constexpr double kSpiderBodyRadius = 6;
constexpr double kPushRadius = 12;
constexpr double kFearRadius = 26;
constexpr eng::Vec2 kSpiderFrame{32, 32};
constexpr eng::Vec2 kSpiderSpriteOffset{0, -10};
// The box reaches down to y = 14. A resting spider at y = 23 with a body radius of 6 starts at 17,
// so it stands clear of the chimney.
constexpr eng::Vec2 kChimneyCentre{0, 2}, kChimneyHalf{12, 12};

struct Pose {
  const char* name;
  std::vector<int> frames;
  double fps;
};
// Sheet frames: 0-1 sitting, 2-5 walking down, 6-9 walking left.
const Pose kPoses[] = {{"idle_down", {0, 1}, 3.0},
                       {"walk_down", {2, 3, 4, 5}, 10.0},
                       {"walk_left", {6, 7, 8, 9}, 10.0}};

eng::AnimationLibrary spider_animations() {
  eng::AnimationLibrary lib;
  for (const Pose& p : kPoses) {
    eng::Animation& a = lib.add(p.name);
    a.loop = true;
    // Dividing the frame count by the rate gives the last frame its full share before the loop:
    // four frames at 10 fps have keys at 0, 0.1, 0.2 and 0.3 s and a length of 0.4 s.
    a.length = double(p.frames.size()) / p.fps;
    a.add_property_track("frame", eng::Interpolation::Step);
    for (size_t i = 0; i < p.frames.size(); ++i)
      a.add_property_key("frame", double(i) / p.fps, p.frames[i]);
  }
  return lib;
}

std::unique_ptr<Big_Spider> make_big_spider() {
  auto spider = std::make_unique<Big_Spider>();
  spider->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kSpiderBodyRadius));
  // The single "default" strip makes all ten frames available; which one shows is decided by the
  // AnimationPlayer through the "frame" property bound in _ready.
  auto* sprite =
      add_strip(*spider, "Sprite", "Enemies/Big_Spider.png", kSpiderFrame, Big_Spider::kSheetFrames,
                {{"default", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1.0, false}});
  sprite->offset = kSpiderSpriteOffset;
  auto* push = spider->add<SoftCollisionSpider>("PushAwayArea");
  push->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kPushRadius));
  spider->add<FearArea>("FearArea")
      ->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kFearRadius));
  spider->add<eng::AnimationPlayer>("AnimationPlayer")->library() = spider_animations();
  return spider;
}

}  // namespace

// --- the spider ------------------------------------------------------------------------------

Big_Spider::Big_Spider(std::string name) : eng::StaticBody2D(std::move(name)) {
  make_solid(*this);
}

// This has to run before the trap's own _ready, which reaches the shape, the areas and the player
// through these pointers and skips those that are still null.
void Big_Spider::_ready() {
  bodyShape = get<eng::CollisionShape2D>("CollisionShape2D");
  sprite = get<eng::AnimatedSprite2D>("Sprite");
  PushAwayArea = get<SoftCollisionSpider>("PushAwayArea");
  fearArea = get<FearArea>("FearArea");
  animationPlayer = get<eng::AnimationPlayer>("AnimationPlayer");
  if (animationPlayer && sprite)
    animationPlayer->bind_property("frame", [this](const eng::AnimValue& v) {
      if (std::holds_alternative<int>(v)) sprite->set_frame(std::get<int>(v));
    });
}

// --- the trap --------------------------------------------------------------------------------

trap_spider::trap_spider(std::string name) : eng::StaticBody2D(std::move(name)) {
  make_solid(*this);
}

void trap_spider::_ready() {
  spider = get<Big_Spider>("YSort/Big_Spider");
  SpiderTrigger = get<eng::Area2D>("SpiderTrigger");
  IdleTimer = get<eng::Timer>("IdleTimer");
  if (spider) spider->hide();
  // The trap starts with the spider inactive as well as hidden, since hiding alone would not
  // switch off its body and areas.
  switch_spider(false);
  if (spider && spider->animationPlayer) spider->animationPlayer->play("idle_down");
  isActive = false;
  if (SpiderTrigger)
    SpiderTrigger->body_entered.connect(
        this, [this](eng::Node* b) { _on_SpiderTrigger_body_entered(b); });
  if (IdleTimer) IdleTimer->timeout.connect(this, [this] { _on_IdleTimer_timeout(); });
}

// Out of hiding the spider is detectable as well as detecting: a hidden spider neither pushes
// nor is pushed against, and frightens nobody.
void trap_spider::switch_spider(bool on) {
  if (!spider) return;
  // The flag is inverted because a shape is disabled where an area is enabled. The changes are
  // deferred since this is also called from a body_entered handler, so the old state may still be
  // read right after the call.
  if (spider->bodyShape) spider->bodyShape->set_disabled_deferred(!on);
  if (spider->PushAwayArea) {
    spider->PushAwayArea->set_monitoring_deferred(on);
    spider->PushAwayArea->set_monitorable_deferred(on);
  }
  if (spider->fearArea) spider->fearArea->set_monitoring_deferred(on);
}

void trap_spider::_on_SpiderTrigger_body_entered(eng::Node*) {
  // While a run is on, further bodies neither restart the timer nor interrupt the walk.
  if (isActive || !spider) return;
  spider->show();
  if (spider->animationPlayer) spider->animationPlayer->play("idle_down");
  switch_spider(true);
  if (IdleTimer) IdleTimer->start();
  isActive = true;
  play_one_shot(this, "SpiderSound");
}

// This changes only the leg movement, which loops in place; the movement along the course comes
// from whoever answers runDown.
void trap_spider::_on_IdleTimer_timeout() {
  if (spider && spider->animationPlayer) spider->animationPlayer->play("walk_down");
  runDown.emit();
}

void trap_spider::walkLeft() {
  if (spider && spider->animationPlayer) spider->animationPlayer->play("walk_left");
}

void trap_spider::backToOrigin() {
  if (!spider) return;
  spider->hide();
  switch_spider(false);
  if (spider->animationPlayer) spider->animationPlayer->play("idle_down");
  // The spider is hidden before it is moved, so it is not shown jumping back to the chimney.
  spider->position = kRestPosition;
  // This rearms the trap, but only a new entry springs it: a racer already standing in the trigger
  // has to leave and come back.
  isActive = false;
}

std::unique_ptr<trap_spider> make_trap_spider(const SpiderTriggerShape& trigger, double idle_wait,
                                              std::string name) {
  auto trap = std::make_unique<trap_spider>(std::move(name));
  add_picture(*trap, "Sprite", "Level/Props/Chimney_white.png", trap_spider::kFrame);
  add_box(*trap, kChimneyCentre, kChimneyHalf);
  // The spider hangs under this node and not directly under the trap, so the names here must agree
  // with the path "YSort/Big_Spider" used in _ready.
  auto* layer = trap->add<eng::Node2D>("YSort");
  layer->y_sort = true;
  auto spider = make_big_spider();
  spider->position = trap_spider::kRestPosition;
  layer->add_child(std::move(spider));
  const eng::Rect2& r = trigger.rect;
  // The rectangle is given by corner and size, the shape by half size and centre: the default
  // {-32, 24}, {64, 48} becomes half {32, 24} around {0, 48}. A mask of 0 falls back to the racer
  // layer.
  add_detection_area(*trap, "SpiderTrigger", trigger.mask ? trigger.mask : layers::kRacer,
                     eng::Shape::rectangle(r.size / 2.0), r.position + r.size / 2.0);
  trap->add<eng::Timer>("IdleTimer", idle_wait, true);
  return trap;
}

// --- the run ---------------------------------------------------------------------------------

Spider_anim_track4::Spider_anim_track4(std::string name) : eng::AnimationPlayer(std::move(name)) {
  // Each position key asks trap() again, so a run that outlives its trap writes nothing.
  bind_property("spider_position", [this](const eng::AnimValue& v) {
    trap_spider* t = trap();
    if (t && t->spider && std::holds_alternative<eng::Vec2>(v))
      t->spider->position = std::get<eng::Vec2>(v);
  });
  // The names bound here are the ones set_course writes into its method keys; a renamed method
  // must be changed in both places.
  bind_method("runLeft", [this] { runLeft(); });
  bind_method("walkLeft", [this] { walkLeft.emit(); });
  // The run stops before the spider is put back, so no later frame of it moves the spider away
  // from its rest position again.
  bind_method("backToOrigin", [this] {
    stop();
    if (trap_spider* t = trap()) t->backToOrigin();
  });
}

// The two connections run in opposite directions: the trap's runDown starts this player, and this
// player's walkLeft tells the trap to change the spider's walk.
void Spider_anim_track4::set_trap(trap_spider* t) {
  trap_ = t;
  trap_watch_ = t ? t->watch() : eng::LifeWatch{};
  if (!t) return;
  t->runDown.connect(this, [this] { _on_Chimney_white_runDown(); });
  walkLeft.connect(t, [t] { t->walkLeft(); });
}

// Without a trap the stored pointer is itself null, so the result is null whether or not the empty
// watch counts as expired.
trap_spider* Spider_anim_track4::trap() const {
  return trap_watch_.expired() ? nullptr : trap_;
}

// Points become offsets from the trap, and distances become key times. With the trap at (100, 27),
// speed 40 and points (100, 50), (100, 90), (60, 90), the spider goes from (0, 23) to (0, 63) in 1
// s, then to (-40, 63) in another second. The speed must be above zero because it divides each
// distance. The trap's position is read once, so moving the trap later does not shift the course.
void Spider_anim_track4::set_course(const std::vector<eng::Vec2>& points, double speed) {
  const eng::Vec2 origin = trap_ ? trap_->position : eng::Vec2{};
  auto leg = [&](const char* name, size_t from, size_t to) -> eng::Animation& {
    eng::Animation& a = add_animation(name);
    a.loop = false;
    a.add_property_track("spider_position", eng::Interpolation::Linear);
    double t = 0;
    a.add_property_key("spider_position", 0.0, points[from] - origin);
    for (size_t i = from + 1; i <= to; ++i) {
      // Time adds up along the leg, so long and short segments are walked at the same speed.
      t += (points[i] - points[i - 1]).length() / speed;
      a.add_property_key("spider_position", t, points[i] - origin);
    }
    a.length = t;
    return a;
  };
  eng::Animation& down = leg("run_down", 0, 1);
  // The key on the last instant starts the second leg, whose first position is the same point 1,
  // so the spider does not jump at the handover.
  down.add_method_key(down.length, "runLeft");
  eng::Animation& left = leg("run_left", 1, points.size() - 1);
  left.add_method_key(0.0, "walkLeft");
  // Placed at the end of the leg, this lets the spider reach the last point before it is hidden.
  left.add_method_key(left.length, "backToOrigin");
}

void Spider_anim_track4::_on_Chimney_white_runDown() {
  play("run_down");
}

void Spider_anim_track4::runLeft() {
  play("run_left");
}

}  // namespace game
