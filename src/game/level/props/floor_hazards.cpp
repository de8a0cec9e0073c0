/*
 * Handles floor areas that react to racers crossing them. Carpets and puddles share one base that
 * checks who crossed and on which desk chair, then lets the subclass emit its signal on the
 * surfaces bus; the effect on the chair is left to the listeners. The leeching area instead takes
 * energy from player 1 or 2 directly and stays disarmed for that player until a timer fires. The
 * make functions derive the drawn rectangle from the collision shape, so picture and area cover
 * the same ground.
 */
#include "game/level/props/floor_hazards.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/timer.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/picture_library.h"
#include "game/player/racer_body.h"
#include "game/state/bus/surfaces.h"
#include "game/state/layers.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

// Seat codes 0 to 5 are the desk chairs, both ends included.
bool is_desk_chair(int seat) {
  return seat >= 0 && seat <= 5;
}

// The desk chair a racer's seat code names, or -1 (on foot, the couch, anything else).
int ridden_chair(const Stats_Signals& s, int racer_id) {
  // Racer ids count from 1 and the seats from 0, so racer 1 reads slot 0. An id below 1 must not
  // get here, since the cast would turn it into a huge index.
  const int seat = s.sit[size_t(racer_id - 1)];
  return is_desk_chair(seat) ? seat : -1;
}

// The area only senses: it sits on no layer itself, and `mask` picks the layers whose bodies it
// notices.
void configure_area(eng::Area2D& a, uint32_t mask) {
  a.collision_layer = 0;
  a.collision_mask = mask;
  a.set_monitorable(false);
}

}  // namespace

// The box is in the shape's own coordinates. A circle of radius 8 gives position (-8, -8) and size
// (16, 16).
eng::Rect2 shape_bounds(const eng::Shape& shape) {
  switch (shape.type) {
    case eng::ShapeType::Circle:
      return {{-shape.radius, -shape.radius}, {2 * shape.radius, 2 * shape.radius}};
    case eng::ShapeType::Rectangle:
      return {-shape.half_extents, shape.half_extents * 2.0};
    default:
      break;
  }
  // front() below needs at least one point; a shape without points gets an empty rectangle.
  if (shape.points.empty()) return {};
  // Starting from the first point, not from zero, keeps the origin out of the box. Points (2, 3)
  // and (10, 5) give position (2, 3) and size (8, 2).
  eng::Vec2 lo = shape.points.front(), hi = lo;
  for (const eng::Vec2& p : shape.points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi - lo};
}

// --- carpets and puddles ---------------------------------------------------------------------

FloorPatch::FloorPatch(std::string name) : eng::Area2D(std::move(name)) {
  configure_area(*this, layers::kAnyRacer);
}

void FloorPatch::_ready() {
  body_entered.connect(this, [this](eng::Node* b) { _on_body_entered(b); });
  body_exited.connect(this, [this](eng::Node* b) { _on_body_exited(b); });
}

void FloorPatch::_process(double delta) {
  // This clock only picks the picture in _draw.
  time_ += delta;
}

void FloorPatch::_draw(eng::Canvas& canvas) {
  if (picture.empty()) return;
  const eng::TextureId tex = eng::pictures().get(picture);
  const eng::Image* img = eng::pictures().image(tex);
  if (!img) return;
  // Treats a count of 0 or less as a single picture, which keeps the division and the remainder
  // below valid.
  const int n = std::max(frames, 1);
  const double fw = double(img->width()) / n;
  // The frames lie side by side and repeat. With 2 frames at 2 per second, a time of 1.7 s gives
  // int(3.4) = 3, and 3 % 2 picks frame 1.
  const int f = int(time_ * fps) % n;
  canvas.draw_texture_region(tex, {{f * fw, 0}, {fw, double(img->height())}}, picture_rect);
}

void FloorPatch::_on_body_entered(eng::Node* body) {
  Stats_Signals* s = stats();
  RacerBody* r = racer_on_layers(body, layers::kAnyRacer);
  if (!s || !r || r->tires) return;  // a wheel shield rolls over the patch unharmed
  // Chair 0 is a real chair, hence the test for >= 0. Racers on foot or on the couch get -1 and
  // cause no signal.
  if (const int chair = ridden_chair(*s, r->id); chair >= 0) entered(chair, r->id);
}

// The wheel shield is not asked on the way out: a racer that came in shielded and lost the
// shield inside gets its normal values back all the same.
void FloorPatch::_on_body_exited(eng::Node* body) {
  Stats_Signals* s = stats();
  RacerBody* r = racer_on_layers(body, layers::kAnyRacer);
  if (!s || !r) return;
  if (const int chair = ridden_chair(*s, r->id); chair >= 0) left(chair, r->id);
}

// stats() is used unchecked here and in the three methods below; the handlers that call them have
// already returned if it is null.
void Carpet::entered(int chair, int player_id) {
  stats()->bus.surfaces.chairOnCarpet.emit(chair, player_id);
}
void Carpet::left(int chair, int player_id) {
  stats()->bus.surfaces.chairLeftCarpet.emit(chair, player_id);
}
void water_puddle::entered(int chair, int player_id) {
  stats()->bus.surfaces.chairOnWater.emit(chair, player_id);
}
void water_puddle::left(int chair, int player_id) {
  stats()->bus.surfaces.chairLeftWater.emit(chair, player_id);
}

// --- leeching area ---------------------------------------------------------------------------

LeechingArea::LeechingArea(std::string name) : eng::Area2D(std::move(name)) {
  // Listens on kRacer, where the patches use kAnyRacer.
  configure_area(*this, layers::kRacer);
}

void LeechingArea::_ready() {
  EnergyAbsorberTimer1 = get<eng::Timer>("EnergyAbsorberTimer1");
  EnergyAbsorberTimer2 = get<eng::Timer>("EnergyAbsorberTimer2");
  // Both players start armed, so the first entry of each one drains.
  leeching1 = true;
  leeching2 = true;
  body_entered.connect(this, [this](eng::Node* b) { _on_LeechingArea_body_entered(b); });
  if (EnergyAbsorberTimer1)
    EnergyAbsorberTimer1->timeout.connect(this, [this] { _on_EnergyAbsorberTimer1_timeout(); });
  if (EnergyAbsorberTimer2)
    EnergyAbsorberTimer2->timeout.connect(this, [this] { _on_EnergyAbsorberTimer2_timeout(); });
}

// Drains on entry only. A player who stays inside until the timer fires loses nothing more; the
// next drain takes leaving and coming in again. The two players have separate flags and timers, so
// one does not shield the other.
void LeechingArea::_on_LeechingArea_body_entered(eng::Node* body) {
  Stats_Signals* s = stats();
  RacerBody* r = racer_on_layers(body, layers::kRacer);
  if (!s || !r || (r->id != 1 && r->id != 2)) return;  // opponents pass unharmed
  // A reference, so that clearing it below changes the member itself.
  bool& armed = r->id == 1 ? leeching1 : leeching2;
  if (!armed) return;
  armed = false;
  // The timer is what arms this player again; without one the flag would stay off after the first
  // drain.
  if (eng::Timer* t = r->id == 1 ? EnergyAbsorberTimer1 : EnergyAbsorberTimer2) t->start();
  // Through the setter twice when it overshoots, so the bars end on the value that holds.
  s->set_energy(r->id, s->energy(r->id) - kDrain);
  if (s->energy(r->id) <= 0) s->set_energy(r->id, 0);
}

void LeechingArea::_on_EnergyAbsorberTimer1_timeout() {
  leeching1 = true;
}
void LeechingArea::_on_EnergyAbsorberTimer2_timeout() {
  leeching2 = true;
}

void LeechingArea::_process(double delta) {
  // Serves the drawing alone; rearming runs on the two timers.
  time_ += delta;
}

// No picture of its own: a dark, slowly breathing stain with a sickly green rim, so it reads as
// something to keep off on any floor.
void LeechingArea::_draw(eng::Canvas& canvas) {
  // Swings between 0 and 1 once every 1.6 s: 0.5 at the start, 1 at 0.4 s and 0 at 1.2 s. The
  // stain's opacity thus moves between 0.45 and 0.60.
  const float pulse = float(0.5 + 0.5 * std::sin(time_ * 2.0 * std::numbers::pi / 1.6));
  canvas.draw_rect(look_rect, {0.22f, 0.05f, 0.28f, 0.45f + 0.15f * pulse});
  const eng::Vec2 c = look_rect.position + look_rect.size / 2.0;
  // The spot scales with the shorter side, so it stays inside a narrow area: a 50 by 20 rectangle
  // gives a radius between 4 and 5.6.
  const double r = std::min(look_rect.size.x, look_rect.size.y) * (0.2 + 0.08 * pulse);
  canvas.draw_circle(c, r, {0.35f, 0.8f, 0.25f, 0.35f});
  canvas.draw_rect(look_rect, {0.45f, 0.95f, 0.3f, 0.5f + 0.3f * pulse}, false, 1.0);
}

// --- building --------------------------------------------------------------------------------

std::unique_ptr<Carpet> make_carpet(eng::Shape shape, std::string picture, std::string name) {
  auto c = std::make_unique<Carpet>(std::move(name));
  c->picture = std::move(picture);
  // The bounds must be read before the shape is moved into the collision child on the next line.
  // The two makers below keep the same order.
  c->picture_rect = shape_bounds(shape);
  c->add<eng::CollisionShape2D>("CollisionShape2D", std::move(shape));
  return c;
}

std::unique_ptr<water_puddle> make_water_puddle(eng::Shape shape, std::string name) {
  auto w = std::make_unique<water_puddle>(std::move(name));
  w->picture = "Level/Props/water_puddle.png";
  // The strip holds two pictures side by side, and _draw divides its width by this number.
  w->frames = 2;
  w->picture_rect = shape_bounds(shape);
  w->add<eng::CollisionShape2D>("CollisionShape2D", std::move(shape));
  return w;
}

std::unique_ptr<LeechingArea> make_leeching_area(eng::Shape shape, std::string name) {
  auto a = std::make_unique<LeechingArea>(std::move(name));
  a->look_rect = shape_bounds(shape);
  a->add<eng::CollisionShape2D>("CollisionShape2D", std::move(shape));
  // The names must match those _ready looks up, and both timers must be in place before it runs.
  // Each uses the same rearm time.
  a->add<eng::Timer>("EnergyAbsorberTimer1", LeechingArea::kRearmTime, true);
  a->add<eng::Timer>("EnergyAbsorberTimer2", LeechingArea::kRearmTime, true);
  return a;
}

}  // namespace game
