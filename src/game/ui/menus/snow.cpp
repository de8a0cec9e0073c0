/*
 * Draws 48 drifting flakes whose start, speed and sway all follow from their index. _process moves
 * them down and _draw adds the sideways sway, so the stored x never changes.
 */
#include "game/ui/menus/snow.h"

#include <cmath>

#include "engine/render/picture_library.h"
#include "game/state/stats_signals.h"

namespace game {

SnowFlakes::SnowFlakes(std::string name, eng::Vec2 a) : eng::Node2D(std::move(name)), area(a) {
  // A fixed scatter: the same snow every run, spread evenly by a golden-ratio walk.
  for (size_t i = 0; i < flakes_.size(); ++i) {
    // Flake 1 lands at 0.618 of the width and 0.414 of the height and falls at about 15.8 a
    // second.
    const double u = std::fmod(double(i) * 0.618034, 1.0);
    const double v = std::fmod(double(i) * 0.414214, 1.0);
    flakes_[i] = {{u * area.x, v * area.y}, 10.0 + 14.0 * v, double(i)};
  }
}

void SnowFlakes::_process(double delta) {
  if (!playing) return;
  time_ += delta;
  for (Flake& f : flakes_) {
    f.p.y += f.speed * delta;
    // One past the bottom by 1 comes back at -3, just above the top edge.
    if (f.p.y > area.y) f.p.y -= area.y + 4;
  }
}

void SnowFlakes::_draw(eng::Canvas& canvas) {
  const eng::TextureId flake = eng::pictures().get("Effects/snowflake.png");
  for (size_t i = 0; i < flakes_.size(); ++i) {
    const Flake& f = flakes_[i];
    const double x = std::round(f.p.x + 3.0 * std::sin(time_ * 1.3 + f.phase));
    const eng::Vec2 at{x, std::round(f.p.y)};
    // Every third flake is the picture if it loaded; the rest are single pale dots.
    if (i % 3 == 0 && flake)
      canvas.draw_texture(flake, at);
    else
      canvas.draw_rect({at, {1, 1}}, {1, 1, 1, 0.85f});
  }
}

void Falling_Snow::_ready() {
  const Stats_Signals* s = stats();
  if (!s || s->seasonEvent != Season::Christmas) queue_free();
}

}  // namespace game
