#include "game/enemies/push_away_area.h"

#include <cmath>

#include "game/state/bus/racers.h"
#include "game/state/layers.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

constexpr int kFreeFactor = 3;

// Push-away areas only see each other.
void set_push_layers(eng::Area2D& area) {
  area.collision_layer = layers::kPushAway;
  area.collision_mask = layers::kPushAway;
}

}  // namespace

SoftCollision::SoftCollision(std::string name) : PushAreaBase(std::move(name)) {
  set_push_layers(*this);
}

void SoftCollision::_ready() {
  area_entered.connect(this, [this](eng::Area2D* a) { _on_PushAwayArea_area_entered(a); });
  area_exited.connect(this, [this](eng::Area2D* a) { _on_PushAwayArea_area_exited(a); });
  if (Stats_Signals* s = stats())
    s->bus.racers.chairPower.connect(this, [this](int i, double f) { set_pushFactor(i, f); });
}

bool SoftCollision::is_colliding() const {
  return !get_overlapping_areas().empty();
}

eng::Vec2 SoftCollision::get_push_vector() const {
  const auto& areas = get_overlapping_areas();
  if (areas.empty()) return {};
  // Only the oldest overlap gives the direction, even when a later one would push.
  const eng::Area2D* first = areas.front();
  if (!first || !eng::layers_meet(first->collision_layer, layers::kPushAway)) return {};
  return first->global_position().direction_to(global_position()) * double(_pushFactor);
}

void SoftCollision::set_pushFactor(int _id, double pushFactor) {
  if (entered_id == _id) _pushFactor = int(std::lround(pushFactor));
}

// Announce first, record second: of two areas that meet, only the one told first takes the
// other's power; the other keeps what it held.
void SoftCollision::_on_PushAwayArea_area_entered(eng::Area2D* area) {
  if (Stats_Signals* s = stats()) s->bus.racers.chairPower.emit(id, double(pushingFactor));
  const auto* other = dynamic_cast<const PushAreaBase*>(area);
  entered_id = other ? other->id : 0;
}

void SoftCollision::_on_PushAwayArea_area_exited(eng::Area2D* /*area*/) {
  entered_id = 0;
  _pushFactor = kFreeFactor;
}

SoftCollisionSpider::SoftCollisionSpider(std::string name) : PushAreaBase(std::move(name)) {
  id = kSpiderId;
  set_push_layers(*this);
}

void SoftCollisionSpider::_ready() {
  area_entered.connect(this, [this](eng::Area2D* a) { _on_PushAwayArea_area_entered(a); });
}

void SoftCollisionSpider::_on_PushAwayArea_area_entered(eng::Area2D* /*area*/) {
  if (Stats_Signals* s = stats()) s->bus.racers.chairPower.emit(kSpiderId, double(kSpiderPower));
}

}  // namespace game
