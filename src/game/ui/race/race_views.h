#pragma once

#include <vector>

#include "engine/math/rect2.h"
#include "engine/math/transform2.h"

namespace eng {
class Node;
}

namespace game {

// One player's view of the race: where it lies on the screen and how the world maps into it.
struct RaceView {
  eng::Rect2 screen;
  eng::Transform2 world_to_screen;
  eng::Vec2 to_screen(eng::Vec2 world) const;
};

// The views of a running level: the two halves of the split screen in player order, or the
// whole screen seen through the current camera. Empty when the scene has no camera.
std::vector<RaceView> race_views(eng::Node& scene);

// The screen box of every racer's frame (it stands on its feet) and of every desk chair waiting
// on the floor, as a view shows them.
std::vector<eng::Rect2> racer_boxes(eng::Node& scene, const RaceView& view);

// The screen boxes of the texts, bars and pictures that the race screens show now, leaving out
// `except` and anything that spans the whole screen.
std::vector<eng::Rect2> screen_text_boxes(eng::Node& scene,
                                          const std::vector<const eng::Node*>& except);

// The place for a box of `size` inside `view` whose `ink` (parts of the box, from its top-left
// corner) covers none of `keep_clear`: the first free one of a few spots round the middle of
// the view, above it first, else the spot that covers least of them.
eng::Rect2 free_spot(const eng::Rect2& view, eng::Vec2 size, const std::vector<eng::Rect2>& ink,
                     const std::vector<eng::Rect2>& keep_clear);

}  // namespace game
