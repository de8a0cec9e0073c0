#pragma once

#include <vector>

#include "engine/render/canvas_size.h"
#include "engine/render/draw_command.h"

namespace eng {

class SceneTree;

struct RenderLight {
  Vec2 position;  // world
  Color color{1, 1, 1, 1};
  double energy = 1.0;
  double radius = 48.0;
};

struct RenderView {
  Rect2 screen_rect{{0, 0}, kCanvasSize};  // part of the logical canvas
  Transform2 view;                         // world → view pixels
};

// Everything one frame shows, in drawing order, ready for a backend: the world (seen through
// each view), lights over it, and the screen layers on top.
struct RenderFrame {
  Vec2 canvas_size = kCanvasSize;
  Color clear_color{0.06f, 0.05f, 0.08f, 1};
  std::vector<DrawCommand> world;
  std::vector<RenderLight> lights;
  Color world_tint{1, 1, 1, 1};
  bool glow = false;
  double glow_strength = 1.0;
  std::vector<RenderView> views;
  std::vector<DrawCommand> screen;
};

// Walks the tree once and orders its drawing: screen layers by `layer`, then z index, then tree
// order (children of a y-sorted parent by their global y, so racers pass in front of each other).
void build_render_frame(const SceneTree& tree, RenderFrame& out);

}  // namespace eng
