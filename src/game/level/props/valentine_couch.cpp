#include "game/level/props/valentine_couch.h"

#include "engine/anim/animated_sprite2d.h"
#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/physics/area_2d.h"
#include "engine/render/sprite2d.h"
#include "game/level/props/pool_yellow.h"
#include "game/player/character_sheets.h"
#include "game/player/player.h"
#include "game/player/racer_effects.h"
#include "game/sounds/one_shot_sound.h"
#include "game/state/bus/props.h"
#include "game/state/layers.h"

namespace game {

namespace {

// Character 18 never sits on the couch.
constexpr int kLastSitter = 17;

// A racer is drawn 8 px above its feet and its bubbles 26 px above them.
constexpr eng::Vec2 kFigureOffset{0, -8};
constexpr eng::Vec2 kBubbleAbove{0, -26};

// The couch's body leaves a slot over the right seat and behind it: the sitter's 4 px body at
// the seat and at the getting-up spot touches nothing.
constexpr eng::Vec2 kLeftPartCentre{-6.5, -8}, kLeftPartHalf{9.5, 8};
constexpr eng::Vec2 kRightArmCentre{14.5, -7}, kRightArmHalf{1.5, 7};
constexpr eng::Vec2 kAreaCentre{0, -8}, kAreaHalf{22, 16};

}  // namespace

valentine_couch::valentine_couch(std::string name) : eng::StaticBody2D(std::move(name)) {
  make_solid(*this);
}

void valentine_couch::_ready() {
  Char = get<eng::Sprite2D>("Char");
  bubble_sad = get<eng::AnimatedSprite2D>("Char/bubble_sad");
  bubble_surprised = get<eng::AnimatedSprite2D>("Char/bubble_surprised");
  bubble_love = get<eng::AnimatedSprite2D>("Char/bubble_love");
  area = get<eng::Area2D>("Area2D");
  HealingTimer1 = get<eng::Timer>("HealingTimer1");
  HealingTimer2 = get<eng::Timer>("HealingTimer2");
  player_sat_down.fill(false);
  // One draw from the shared generator, which the program seeded once; a restart draws anew.
  sitter = int(eng::rng().randi_range(1, kLastSitter));
  if (Char) {
    if (const auto sheet = couch_sitter_sheet(sitter)) Char->set_texture(*sheet);
    Char->frame = kSittingFrame;
  }
  if (bubble_sad) show_effect(bubble_sad);
  reset_effect(bubble_surprised);
  reset_effect(bubble_love);
  if (Stats_Signals* s = stats()) {
    s->bus.props.sit_down.connect_method(this, &valentine_couch::position_player);
    s->bus.props.no_heal.connect_method(this, &valentine_couch::timer_stop);
  }
  if (area) {
    area->body_entered.connect(this, [this](eng::Node* b) { _on_body_entered(b); });
    area->body_exited.connect(this, [this](eng::Node* b) { _on_body_exited(b); });
  }
  if (HealingTimer1) HealingTimer1->timeout.connect(this, [this] { _on_HealingTimer1_timeout(); });
  if (HealingTimer2) HealingTimer2->timeout.connect(this, [this] { _on_HealingTimer2_timeout(); });
}

void valentine_couch::_on_body_entered(eng::Node* body) {
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!r) return;
  if (Char) Char->frame = kLookingFrame;
  if (bubble_sad) bubble_sad->hide();
  if (bubble_surprised) show_effect(bubble_surprised);
  if (Stats_Signals* s = stats()) s->bus.props.nearCouchUp.emit(r->id);
}

void valentine_couch::_on_body_exited(eng::Node* body) {
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!r) return;
  if (Stats_Signals* s = stats()) s->bus.props.awayFromChouchUp.emit(r->id);
  if (Char) Char->frame = kSittingFrame;
  reset_effect(bubble_love);
  reset_effect(bubble_surprised);
  if (bubble_sad) show_effect(bubble_sad);
}

void valentine_couch::position_player(Player* player) {
  if (!player) return;
  const int id = player->id;
  if (id == 1 || id == 2) {
    player_sat_down[size_t(id - 1)] = true;
    if (eng::Timer* t = id == 1 ? HealingTimer1 : HealingTimer2) t->start();
  }
  player->set_global_position(global_position() + kSeat);
  player->velocity = {0, 0.0001};
  // Seated above the couch's own depth, so the couch does not hide its sitter.
  player->z_index = z_index + 1;
  if (Char) Char->frame = kSittingFrame;
  reset_effect(bubble_surprised);
  if (bubble_love) show_effect(bubble_love);
  play_one_shot(this, "CouchSound");
}

// Whoever the couch serves stops healing whatever else is true; only the step up off the couch
// needs the sitter still near it.
void valentine_couch::timer_stop(int player_id, Player* player) {
  if (!player || (player_id != 1 && player_id != 2)) return;
  const size_t i = size_t(player_id - 1);
  if (!player_sat_down[i]) return;
  player_sat_down[i] = false;
  if (eng::Timer* t = player_id == 1 ? HealingTimer1 : HealingTimer2) t->stop();
  player->z_index = 0;
  if (player->is_near_couch_up) player->set_global_position(player->global_position() + kGetUp);
}

void valentine_couch::_on_HealingTimer1_timeout() {
  if (player_sat_down[0]) heal_player(1, kHealPerTick);
}

void valentine_couch::_on_HealingTimer2_timeout() {
  if (player_sat_down[1]) heal_player(2, kHealPerTick);
}

std::unique_ptr<valentine_couch> make_valentine_couch(double heal_wait, std::string name) {
  auto couch = std::make_unique<valentine_couch>(std::move(name));
  add_picture(*couch, "Sprite", "Level/Props/valentine_couch.png", valentine_couch::kFrame);
  add_box(*couch, kLeftPartCentre, kLeftPartHalf);
  add_box(*couch, kRightArmCentre, kRightArmHalf);
  auto* sitter = couch->add<eng::Sprite2D>("Char");
  sitter->hframes = 8;
  sitter->vframes = 8;
  sitter->position = valentine_couch::kSitterSeat;
  sitter->offset = kFigureOffset;
  for (const char* look : {"sad", "surprised", "love"})
    add_bubble(*sitter, std::string("bubble_") + look, look, kBubbleAbove);
  add_detection_area(*couch, "Area2D", layers::kRacer, eng::Shape::rectangle(kAreaHalf),
                     kAreaCentre);
  couch->add<eng::Timer>("HealingTimer1", heal_wait);
  couch->add<eng::Timer>("HealingTimer2", heal_wait);
  return couch;
}

}  // namespace game
