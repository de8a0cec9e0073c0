/*
 * Sets the translated warning once, then shakes the label: _process adds up frame time and, when
 * kShakeEvery is reached, draws new offsets from kHome rather than from the last spot, so it
 * cannot drift.
 */
#include "game/ui/race/escape_ghost_label.h"

#include "engine/core/random.h"
#include "engine/text/translation_table.h"

namespace game {

Escape_Ghost_label::Escape_Ghost_label(std::string name) : eng::ui::Label(std::move(name)) {
  mouse_filter = eng::ui::MouseFilter::Ignore;
}

void Escape_Ghost_label::_ready() {
  text = eng::tr("TEXT_ESCAPE_GHOST");
}

void Escape_Ghost_label::_process(double delta) {
  shake_timer += delta;
  if (shake_timer < kShakeEvery) return;
  const double a = jitter_.randf_range(-kShakeReach, kShakeReach);
  const double b = jitter_.randf_range(-kShakeReach, kShakeReach);
  position = kHome + eng::Vec2{a, b};
  shake_timer = 0.0;
}

}  // namespace game
