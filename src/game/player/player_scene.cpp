/*
 * Assembles the node tree of a player racer from small tables and helper functions.
 * build_player_scene sets the id and then adds body, areas, looks, markers, timers and animation
 * as children of the Player, each under a fixed node name. The racer's rules are read along the
 * way and leave out the name labels or the oil timer for a revision that does not use them. Frame
 * sets are function-local statics behind shared pointers to const, so racers share them while each
 * has its own sprites.
 */
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "engine/ui/label.h"
#include "game/enemies/push_away_area.h"
#include "game/player/player.h"
#include "game/player/player_animations.h"
#include "game/player/racer_layout.h"
#include "game/sounds/stream_player.h"
#include "game/state/layers.h"

// The player scene, built from data: every player racer is this scene with its own id.
namespace game {

namespace {

struct BubbleDef {
  const char* node;
  const char* picture;
};
constexpr std::array<BubbleDef, 5> kBubbles{{
    {"annoyed_bubble", "Effects/Bubbles/annoyed.png"},
    {"sweat_bubble", "Effects/Bubbles/sweat.png"},
    {"love_bubble", "Effects/Bubbles/love.png"},
    {"smile_bubble", "Effects/Bubbles/smile.png"},
    {"fear_bubble", "Effects/Bubbles/fear.png"},
}};

struct EffectDef {
  const char* node;
  const char* picture;
  bool behind;
  eng::Vec2 shift;  // from the racer's frame; the turbo flame licks out under the chair
};
constexpr std::array<EffectDef, 3> kEffects{{
    {"water_swimming", "Effects/water_swimming.png", false, {}},
    {"turbo", "Effects/turbo.png", true, {0, 7}},
    {"tires_shield", "Effects/tires_shield.png", false, {}},
}};

struct TimerDef {
  const char* node;
  double wait;
  bool one_shot;
};
// The drain ticks once a second while a direction is held; a charge behind another racer takes
// a second, the boost lasts two, and a charge survives half a second out of the stream. The
// wheel shield's buzz repeats twice a second.
constexpr std::array<TimerDef, 9> kTimers{{
    {"EnergyUseTimer", 1.0, false},
    {"LoveBubbleTimer", 1.0, true},
    {"TurboTimer", 3.0, true},
    {"TiresTimer", 3.0, true},
    {"TiresPatternTimer", 0.5, false},
    {"slipstreamTimer", 1.0, true},
    {"slipstreamTimer_speed", 2.0, true},
    {"slipstreamExitDelay", 0.5, true},
    {"OilTimer", 2.0, true},
}};

constexpr eng::Vec2 kIndicatorOffset{0, -34};
constexpr double kIndicatorLight = 28.0;

// The slipstream looks, one strip per effect, named by the direction the racer faces.
constexpr std::array<const char*, 4> kChargeLooks{"before_down", "before_left", "before_right",
                                                  "before_up"};

// Makes a set with one animation, "default", that runs through frames 0 to count - 1. Four frames
// at 8 fps last half a second; with `loop` false the same frames play once.
std::shared_ptr<const eng::SpriteFrames> looping_frames(int count, double fps, bool loop = true) {
  auto frames = std::make_shared<eng::SpriteFrames>();
  eng::FrameAnimation a;
  for (int i = 0; i < count; ++i)
    a.frames.push_back(i);
  a.fps = fps;
  a.loop = loop;
  frames->add("default", std::move(a));
  return frames;
}

// The frame count also picks the frame set: 1 gives the still bubble, anything else a set of four
// frames. A strip of another length would need a set of its own. The sprite starts hidden, with
// its animation already chosen.
eng::AnimatedSprite2D* add_animated(eng::Node& parent, const char* name, const char* picture,
                                    int frame_px, int frame_count) {
  auto* s = parent.add<eng::AnimatedSprite2D>(name);
  s->sheet = eng::SpriteSheet{picture, frame_px, frame_px, frame_count, 1};
  static const auto bubble_frames = looping_frames(1, 1.0);
  static const auto effect_frames = looping_frames(4, 8.0);
  // The turbo flame bursts once when the sneakers go on; the racer hides it when it is over.
  static const auto burst_frames = looping_frames(4, 8.0, false);
  // The string_view makes this a comparison of characters; two const char* would be compared by
  // address.
  s->set_frames(frame_count == 1                    ? bubble_frames
                : std::string_view(name) == "turbo" ? burst_frames
                                                    : effect_frames);
  s->set_animation("default");
  s->visible = false;
  return s;
}

void add_body(Player& p) {
  p.add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kRacerBodyRadius));
  auto* sprite = p.add<eng::Sprite2D>("Sprite");
  // The grid has to match the sheet layout, because the animations key plain frame numbers that
  // the sprite turns into a column and row.
  sprite->hframes = art::kRacerSheetCols;
  sprite->vframes = art::kRacerSheetRows;
  sprite->offset = kRacerSpriteOffset;
  auto* light = p.add<eng::PointLight2D>("Light2D");
  light->enabled = false;
  light->radius = kRacerLightRadius;
}

// Both sets hold one four-frame animation per direction, but the names differ: the charge keeps
// "before_left", while the boost drops the seven characters of "before_" and is left with "left".
// Code that plays a look has to use the form that belongs to its sprite.
std::shared_ptr<const eng::SpriteFrames> slipstream_frames(bool boost) {
  auto frames = std::make_shared<eng::SpriteFrames>();
  for (const char* look : kChargeLooks) {
    eng::FrameAnimation a;
    a.frames = {0, 1, 2, 3};
    a.fps = boost ? 12.0 : 8.0;
    const std::string name = look;
    frames->add(boost ? name.substr(std::string("before_").size()) : name, std::move(a));
  }
  return frames;
}

// Adds the charge sprite first and the boost sprite second, both hidden and over the racer's
// frame. No animation is chosen here, since these sets have one per direction and no "default".
void add_slipstream_looks(eng::Node& parent) {
  for (bool boost : {false, true}) {
    auto* s = parent.add<eng::AnimatedSprite2D>(boost ? "slipstreamAnim_speed" : "slipstreamAnim");
    s->sheet = eng::SpriteSheet{boost ? "Effects/slipstream_speed.png" : "Effects/slipstream.png",
                                kRacerFrameSize, kRacerFrameSize, 4, 1};
    static const auto charge = slipstream_frames(false);
    static const auto speed = slipstream_frames(true);
    s->set_frames(boost ? speed : charge);
    s->position = kRacerSpriteOffset;
    s->visible = false;
  }
}

// The marker over a racer before the race: its player number, a light and the player's name.
void add_indicators(Player& p) {
  static const auto frames = looping_frames(1, 1.0);
  // Both markers go into the scene whatever the racer's id is, and neither is hidden here.
  for (int n : {1, 2}) {
    const std::string num = std::to_string(n);
    auto* m = p.add<eng::AnimatedSprite2D>("PlayerIndicator" + num);
    m->sheet = eng::SpriteSheet{"UI/PlayerIndicator" + num + ".png", 12, 12, 1, 1};
    m->set_frames(frames);
    m->set_animation("default");
    m->autoplay = "default";
    m->position = kIndicatorOffset;
    auto* light = m->add<eng::PointLight2D>("Light2D");
    light->radius = kIndicatorLight;
    light->color =
        n == 1 ? eng::Color{0.5f, 0.7f, 1.0f, 1.0f} : eng::Color{1.0f, 0.55f, 0.5f, 1.0f};
    // Skips only the label; the marker and its light are already in place.
    if (!p.rules().writes_name_labels) continue;
    auto* label = m->add<eng::ui::Label>(n == 1 ? "PlayerLabel" : "PlayerLabel2");
    label->set_rect({{-24, -14}, {48, 8}});
    label->outline = true;
    label->mouse_filter = eng::ui::MouseFilter::Ignore;
  }
}

void add_areas(Player& p) {
  auto* push = p.add<SoftCollision>("PushAwayArea");
  push->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kRacerPushRadius));

  auto* marker = p.add<eng::Node2D>("Slipstream");
  // The stream only detects: layer 0 puts it on no layer, and its mask looks for racers. The
  // racer's own body would match that mask too, so it is excluded.
  auto* stream = marker->add<eng::Area2D>("slipstreamarea");
  stream->collision_layer = 0;
  stream->collision_mask = layers::kAnyRacer;
  stream->set_monitorable(false);
  stream->exclude_body(&p);
  auto* shape = stream->add<eng::CollisionShape2D>(
      "CollisionPolygon2D", eng::Shape::polygon({kSlipstreamArea.begin(), kSlipstreamArea.end()}));
  // Starts switched off, so the stream finds nobody until the shape is enabled.
  shape->set_disabled(true);
  add_slipstream_looks(p);
}

void add_looks(Player& p) {
  for (const BubbleDef& b : kBubbles) {
    auto* s = add_animated(p, b.node, b.picture, 12, 1);
    s->position = kRacerBubbleOffset;
  }
  for (const EffectDef& e : kEffects) {
    auto* s = add_animated(p, e.node, e.picture, kRacerFrameSize, 4);
    // With its shift of {0, 7} the turbo flame sits 7 px below the other effects, and it is drawn
    // behind the racer.
    s->position = kRacerSpriteOffset + e.shift;
    s->show_behind_parent = e.behind;
  }
}

void add_timers(Player& p) {
  for (const TimerDef& t : kTimers) {
    // A racer that does not slide on oil has no node of this name, so a lookup of it must allow
    // for that.
    if (std::string_view(t.node) == "OilTimer" && !p.rules().slides_on_oil) continue;
    p.add<eng::Timer>(t.node, t.wait, t.one_shot);
  }
  p.add<StreamPlayer>("beforeSlipstream", "Music & Sounds/Sounds/beforeSlipstream");
}

void add_animation(Player& p) {
  auto* player = p.add<eng::AnimationPlayer>("AnimationPlayer");
  // The player and the state machine below get the same library, so each clip name the machine
  // picks is one the player knows.
  player->library() = player_animation_library();
  auto* tree = p.add<eng::AnimationTree>("AnimationTree");
  tree->set_player(player);
  build_player_state_machine(tree->state_machine());
}

}  // namespace

// Meant to run once on a fresh Player, as a second call would add all the nodes again. The rules
// must be set by then, which the Player constructor sees to, because the helpers read them while
// adding nodes.
void build_player_scene(Player& p, int id) {
  p.id = id;
  add_body(p);
  add_areas(p);
  add_looks(p);
  add_indicators(p);
  add_timers(p);
  add_animation(p);
}

// An empty name falls back to the id, so id 2 gives "Player2". The caller owns the finished racer.
std::unique_ptr<Player> make_player(int id, std::string name) {
  auto p = std::make_unique<Player>(name.empty() ? "Player" + std::to_string(id) : name);
  build_player_scene(*p, id);
  return p;
}

}  // namespace game
