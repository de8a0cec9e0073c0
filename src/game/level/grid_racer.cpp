/*
 * Puts an opponent on the grid as a standing racer body with a picture. The factory sets the id
 * and the sprite before the node starts, and _ready then uses the id to read the racer's character
 * and chair from the global state and choose its sheet.
 */
#include "game/level/grid_racer.h"

#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite2d.h"
#include "game/player/character_sheets.h"
#include "game/player/racer_layout.h"
#include "game/state/layers.h"
#include "game/state/stats_signals.h"

namespace game {

GridRacer::GridRacer(std::string name) : eng::KinematicBody2D(std::move(name)) {
  collision_layer = layers::kRacer | layers::kOpponent;
  collision_mask = layers::kRacerMask;
}

void GridRacer::_ready() {
  if (!sprite) return;
  int character = 1, chair = 0;
  Season season = Season::None;
  // The id is checked first because it becomes an index: racer 3 reads entry 2. Otherwise the
  // defaults above stand.
  if (const Stats_Signals* s = stats(); s && valid_racer(id)) {
    character = s->character[size_t(id - 1)];
    chair = s->chairType[size_t(id - 1)];
    season = s->seasonEvent;
  }
  // A run state outside the known looks (a hand-made save, a test) keeps the first sheet.
  const auto sheet = sheet_name(season, chair, character);
  sprite->set_texture(sheet ? *sheet : std::string("Player/Char1_6c.png"));
}

std::unique_ptr<GridRacer> make_grid_racer(int id, std::string name) {
  auto r = std::make_unique<GridRacer>(std::move(name));
  r->id = id;
  r->add<eng::CollisionShape2D>("CollisionShape2D", eng::Shape::circle(kRacerBodyRadius));
  auto* sprite = r->add<eng::Sprite2D>("Sprite");
  sprite->hframes = art::kRacerSheetCols;
  sprite->vframes = art::kRacerSheetRows;
  sprite->frame = 0;  // idle, facing down
  // Lifts the picture 8 px, so the body circle lies below its middle.
  sprite->offset = {0, -8};
  r->sprite = sprite;
  return r;
}

}  // namespace game
