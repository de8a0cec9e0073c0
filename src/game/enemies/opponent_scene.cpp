#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "game/enemies/chair_detection_zone.h"
#include "game/enemies/opponent_blend_space.h"
#include "game/enemies/push_away_area.h"
#include "game/player/player_animations.h"
#include "game/player/racer_layout.h"
#include "game/state/layers.h"

// The opponent scene, built from data: every opponent of a level is this scene with its own id.
namespace game {

namespace {

// How far an opponent on foot sees desk chairs: from the back of the start grid to the last
// chair of the row beside it, so the last opponent off the grid still finds the chair left over.
constexpr double kChairSight = 256.0;

struct SpriteSpec {
  const char* node;
  const char* picture;
  bool behind;
};
constexpr std::array<SpriteSpec, 4> kBubbles{{
    {"annoyed_bubble", "Effects/Bubbles/annoyed.png", false},
    {"love_bubble", "Effects/Bubbles/love.png", false},
    {"smile_bubble", "Effects/Bubbles/smile.png", false},
    {"fear_bubble", "Effects/Bubbles/fear.png", false},
}};
constexpr std::array<SpriteSpec, 2> kEffects{{
    {"turbo", "Effects/turbo.png", true},
    {"tires_shield", "Effects/tires_shield.png", false},
}};

struct TimerSpec {
  const char* node;
  double wait;
};
// All one-shot. The retarget wait keeps the crowd of the first corner from sending everyone
// back along the line; the charge and boost of the slipstream match the players'.
constexpr std::array<TimerSpec, 10> kTimers{{
    {"StuckTimer", OpponentBlendSpace::kStuckWait},
    {"RetargetTimer", 2.0},
    {"RetargetStartTimer", OpponentBlendSpace::kRetargetStartWait},
    {"LetRollTimer", 0.6},
    {"TurboTimer", 3.0},
    {"TiresTimer", 3.0},
    {"slipstreamTimer", 1.5},
    {"slipstreamTimer_speed", 2.0},
    {"LoveBubbleTimer", 1.0},
    // Long enough for every start-up of the level (its results screen's included) to be over.
    {"SendNameTimer", 1.0},
}};

constexpr std::array<std::pair<const char*, const char*>, 4> kFacingMethods{{
    {"_down", "play_slipstream_down"},
    {"_left", "play_slipstream_left"},
    {"_right", "play_slipstream_right"},
    {"_up", "play_slipstream_up"},
}};

// The racers' animations, with the roll animations asking for the slipstream look of their
// facing at every loop and whenever the facing changes.
eng::AnimationLibrary make_library() {
  const eng::AnimationLibrary& base = player_animation_library();
  eng::AnimationLibrary lib;
  for (std::string_view state : kFacingStates) {
    const bool rolls =
        std::find(kRollStates.begin(), kRollStates.end(), state) != kRollStates.end();
    for (const auto& [suffix, method] : kFacingMethods) {
      const std::string name = std::string(state) + suffix;
      const auto anim = base.find(name);
      if (!anim) continue;
      eng::Animation copy = *anim;
      if (rolls) copy.add_method_key(0.0, method);
      lib.add(name, std::move(copy));
    }
  }
  if (const auto sit = base.find("Sit")) lib.add("Sit", *sit);
  return lib;
}

const eng::AnimationLibrary& opponent_animation_library() {
  static const eng::AnimationLibrary lib = make_library();
  return lib;
}

std::shared_ptr<const eng::SpriteFrames> looping(std::initializer_list<const char*> names,
                                                 int count, double fps, bool loop = true) {
  auto frames = std::make_shared<eng::SpriteFrames>();
  for (const char* n : names) {
    eng::FrameAnimation a;
    for (int i = 0; i < count; ++i)
      a.frames.push_back(i);
    a.fps = fps;
    a.loop = loop;
    frames->add(n, std::move(a));
  }
  return frames;
}

eng::AnimatedSprite2D* add_animated(eng::Node& parent, const char* name, const char* picture,
                                    int frame_px, int frame_count,
                                    std::shared_ptr<const eng::SpriteFrames> frames) {
  auto* s = parent.add<eng::AnimatedSprite2D>(name);
  s->sheet = eng::SpriteSheet{picture, frame_px, frame_px, frame_count, 1};
  s->set_frames(std::move(frames));
  s->visible = false;
  return s;
}

void add_body(OpponentBlendSpace& o) {
  o.add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kRacerBodyRadius));
  auto* sprite = o.add<eng::Sprite2D>("Sprite");
  sprite->hframes = art::kRacerSheetCols;
  sprite->vframes = art::kRacerSheetRows;
  sprite->offset = kRacerSpriteOffset;
  auto* light = o.add<eng::PointLight2D>("Light2D");
  light->enabled = false;
  light->radius = kRacerLightRadius;
}

void add_areas(OpponentBlendSpace& o) {
  auto* push = o.add<SoftCollision>("PushAwayArea");
  push->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kRacerPushRadius));

  auto* zone = o.add<ChairDetectionZone>("ChairDetectionZone");
  zone->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kChairSight));

  auto* marker = o.add<eng::Node2D>("Slipstream");
  auto* stream = marker->add<eng::Area2D>("slipstreamarea");
  stream->collision_layer = 0;
  stream->collision_mask = layers::kAnyRacer;
  stream->set_monitorable(false);
  stream->exclude_body(&o);
  auto* shape = stream->add<eng::CollisionShape2D>(
      "CollisionPolygon2D", eng::Shape::polygon({kSlipstreamArea.begin(), kSlipstreamArea.end()}));
  shape->set_disabled(true);
}

void add_looks(OpponentBlendSpace& o) {
  static const auto bubble_frames = looping({"default"}, 1, 1.0);
  static const auto effect_frames = looping({"default"}, 4, 8.0);
  // The turbo flame plays once per pickup and then puts itself away.
  static const auto turbo_frames = looping({"default"}, 4, 8.0, false);
  static const auto charge_frames =
      looping({"before_down", "before_left", "before_right", "before_up"}, 4, 8.0);
  static const auto boost_frames = looping({"down", "left", "right", "up"}, 4, 12.0);
  for (const SpriteSpec& b : kBubbles) {
    auto* s = add_animated(o, b.node, b.picture, 12, 1, bubble_frames);
    s->set_animation("default");
    s->position = kRacerBubbleOffset;
  }
  for (const SpriteSpec& e : kEffects) {
    auto* s = add_animated(o, e.node, e.picture, kRacerFrameSize, 4,
                           std::string_view(e.node) == "turbo" ? turbo_frames : effect_frames);
    s->set_animation("default");
    s->position = kRacerSpriteOffset;
    s->show_behind_parent = e.behind;
  }
  add_animated(o, "slipstreamAnim", "Effects/slipstream.png", kRacerFrameSize, 4, charge_frames)
      ->position = kRacerSpriteOffset;
  add_animated(o, "slipstreamAnim_speed", "Effects/slipstream_speed.png", kRacerFrameSize, 4,
               boost_frames)
      ->position = kRacerSpriteOffset;
}

void add_timers(OpponentBlendSpace& o) {
  for (const TimerSpec& t : kTimers)
    o.add<eng::Timer>(t.node, t.wait, true);
}

void add_animation(OpponentBlendSpace& o) {
  auto* player = o.add<eng::AnimationPlayer>("AnimationPlayer");
  player->library() = opponent_animation_library();
  auto* tree = o.add<eng::AnimationTree>("AnimationTree");
  tree->set_player(player);
  build_player_state_machine(tree->state_machine());
  tree->state_machine().set_library(&opponent_animation_library());
}

}  // namespace

void build_opponent_scene(OpponentBlendSpace& o, int id) {
  o.id = id;
  add_body(o);
  add_areas(o);
  add_looks(o);
  add_timers(o);
  add_animation(o);
}

std::unique_ptr<OpponentBlendSpace> make_opponent(int id, std::string name) {
  auto o = std::make_unique<OpponentBlendSpace>(name.empty() ? opponent_name(id) : name);
  build_opponent_scene(*o, id);
  return o;
}

}  // namespace game
