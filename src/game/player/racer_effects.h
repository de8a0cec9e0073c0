#pragma once

namespace eng {
class AnimatedSprite2D;
}  // namespace eng

namespace game {

// A racer's bubbles and boost looks start from their first frame each time they show, so that
// a look shown again never picks up where the last one stopped. Both take a missing one.
void show_effect(eng::AnimatedSprite2D* fx);
void reset_effect(eng::AnimatedSprite2D* fx);

}  // namespace game
