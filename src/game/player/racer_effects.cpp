/*
 * Restarts or clears a look; both functions rewind to frame 0 and do nothing on null.
 */
#include "game/player/racer_effects.h"

#include "engine/anim/animated_sprite2d.h"

namespace game {

void show_effect(eng::AnimatedSprite2D* fx) {
  if (!fx) return;
  fx->set_frame(0);
  fx->show();
  fx->play();
}

void reset_effect(eng::AnimatedSprite2D* fx) {
  if (!fx) return;
  fx->hide();
  fx->stop();
  fx->set_frame(0);
}

}  // namespace game
