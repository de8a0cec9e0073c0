/*
 * Simulates bursts of confetti with a plain list of particles. Each burst replaces the whole list,
 * each frame moves and fades it, and drawing only reads it. A timer starts the next burst or, for
 * a one-shot, ends the node. Turning emission on bursts at once, and turning it off clears the
 * list and the timer.
 */
#include "game/effects/confetti.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/render/canvas.h"
#include "game/sounds/sound_player.h"

namespace game {

namespace {

constexpr double kFadePerSecond = 0.6;
constexpr double kDampX = 0.999;
constexpr double kDampY = 0.991;
constexpr double kWaitLowDivisor = 2.5;
constexpr double kWaitHighFactor = 1.5;

}  // namespace

const std::vector<eng::Color>& FakeConfettiParticles::default_colors() {
  static const std::vector<eng::Color> kColors = {
      eng::Color::hex(0x008751), eng::Color::hex(0x00e436), eng::Color::hex(0x29adff),
      eng::Color::hex(0x7e2553), eng::Color::hex(0x83769c), eng::Color::hex(0xff004d),
      eng::Color::hex(0xff77a8), eng::Color::hex(0xffa300), eng::Color::hex(0xffec27)};
  return kColors;
}

FakeConfettiParticles::FakeConfettiParticles(std::string name)
    : eng::Node2D(std::move(name)), colors(default_colors()) {
  sound_ = add<SoundPlayer>("confetti_explode", "Music & Sounds/Sounds/confetti_explode");
}

FakeConfettiParticles::~FakeConfettiParticles() = default;

void FakeConfettiParticles::_ready() {
  set_emitting(true);
  if (random_time) draw_wait();
}

void FakeConfettiParticles::set_emitting(bool on) {
  // Setting the same state again does nothing, so a repeated "on" doesn't restart a burst that is
  // under way.
  if (on == emitting_) return;
  emitting_ = on;
  if (on) {
    burst();
  } else {
    particles_.clear();
    timer_ = 0.0;
  }
}

void FakeConfettiParticles::draw_wait() {
  // A timer_wait_time of 5 gives a wait between 2 and 7.5 seconds.
  wait_ =
      eng::rng().randf_range(timer_wait_time / kWaitLowDivisor, timer_wait_time * kWaitHighFactor);
}

void FakeConfettiParticles::_process(double delta) {
  if (!emitting_) return;
  timer_ += delta;
  const double wait = random_time ? wait_ : timer_wait_time;
  if (timer_ > wait) {
    timer_ = 0.0;
    if (random_time) draw_wait();
    if (one_shot) {
      // The return matters: without it a finished one-shot would burst and sound once more.
      set_emitting(false);
      queue_free();
      return;
    }
    burst();
    sound_->play();
  }
  move_particles(delta);
}

void FakeConfettiParticles::burst() {
  particles_.clear();
  ++bursts_;
  eng::Random& r = eng::rng();
  // An amount of 50 gives 25 to 100 pieces.
  const int count =
      random_amount ? int(std::round(r.randf_range(amount / 2.0, amount * 2.0))) : amount;
  // Picked once per burst, so all its pieces start from the same point.
  const eng::Vec2 origin = random_position ? eng::Vec2{r.randf_range(0, visibility_rect.size.x),
                                                       r.randf_range(0, visibility_rect.size.y)}
                                           : eng::Vec2{};
  // A size of 3 gives whole sides from 2 to 6.
  const int side_lo = int(std::ceil(size / 2.0)), side_hi = int(std::ceil(size * 2.0));
  particles_.reserve(std::size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    Particle p;
    // An empty palette falls back to white; the random index would otherwise have no valid range.
    p.color = colors.empty() ? eng::Color{1, 1, 1, 1}
                             : colors[std::size_t(r.randi_range(0, int64_t(colors.size()) - 1))];
    p.gravity = {r.randf_range(-200, 200), r.randf_range(400, 800)};
    p.position = origin;
    const double side = random_size ? double(r.randi_range(side_lo, side_hi)) : size;
    p.size = {side, side};
    p.velocity = {r.randf_range(-200, 200), r.randf_range(-800, -600)};
    particles_.push_back(p);
  }
}

void FakeConfettiParticles::move_particles(double dt) {
  for (Particle& p : particles_) {
    // From an alpha of 1 a piece is gone after about 1.7 seconds. It stays in the list until the
    // next burst, and _draw skips it.
    if (fade) p.color.a -= float(kFadePerSecond * dt);
    p.velocity.x *= kDampX;
    p.velocity.y *= kDampY;
    // Gravity is a steady drift here and doesn't build up in the velocity. A piece with velocity
    // -700 and gravity 600 starts out rising at about 100 a second, then falls once damping has
    // brought its velocity below 600.
    p.position += (p.velocity + p.gravity) * dt;
  }
}

void FakeConfettiParticles::_draw(eng::Canvas& canvas) {
  for (const Particle& p : particles_) {
    if (p.color.a <= 0.0f) continue;
    // A square hangs from its position by the top left corner, while a circle is centred on it.
    // The radius is half the side: (4 + 4) / 4 = 2.
    if (type == Shape::Square)
      canvas.draw_rect({p.position, p.size}, p.color);
    else
      canvas.draw_circle(p.position, (p.size.x + p.size.y) / 4.0, p.color);
  }
}

}  // namespace game
