#pragma once

#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/render/canvas_size.h"

namespace game {

class SoundPlayer;

// A confetti burst that draws its own particles: from a random point of its rectangle they fly
// up, drift, slow down and fade, and after a random wait the next burst pops. It is driven by
// two fields only: `emitting` (through set_emitting) and `amount`.
class FakeConfettiParticles : public eng::Node2D {
 public:
  enum class Shape { Square = 0, Circle = 1 };

  struct Particle {
    eng::Color color;
    eng::Vec2 gravity;  // constant drift, px/s, added to each step and never to the velocity
    eng::Vec2 position;
    eng::Vec2 size;
    eng::Vec2 velocity;
  };

  explicit FakeConfettiParticles(std::string name = "FakeConfettiParticles");
  ~FakeConfettiParticles() override;

  Shape type = Shape::Square;
  int amount = 200;
  bool random_amount = true;
  double size = 2.0;
  bool random_size = true;
  eng::Rect2 visibility_rect{{0, 0}, eng::kCanvasSize};
  std::vector<eng::Color> colors;
  bool random_position = true;
  bool one_shot = false;
  bool fade = true;
  double timer_wait_time = 1.0;
  bool random_time = true;

  bool emitting() const { return emitting_; }
  // Switching on bursts at once (silently); switching off empties the screen. Writing the value
  // it already has does nothing.
  void set_emitting(bool on);

  const std::vector<Particle>& particles() const { return particles_; }
  double timer() const { return timer_; }
  double current_wait() const { return wait_; }
  int bursts() const { return bursts_; }
  SoundPlayer* confetti_explode() const { return sound_; }

  void _ready() override;
  void _process(double delta) override;
  void _draw(eng::Canvas& canvas) override;

  // The nine colours of the game's confetti.
  static const std::vector<eng::Color>& default_colors();

 private:
  void burst();
  void draw_wait();
  void move_particles(double dt);

  bool emitting_ = false;
  std::vector<Particle> particles_;
  double timer_ = 0.0;
  double wait_ = 1.0;
  int bursts_ = 0;
  SoundPlayer* sound_ = nullptr;
};

}  // namespace game
