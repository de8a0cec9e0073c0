#pragma once

#include "engine/core/node.h"
#include "engine/math/rect2.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_size.h"

namespace eng {

// One view of the shared world on a part of the screen (split screen: one per player).
// When a scene has none, the world fills the screen seen through the current camera.
class ViewportView : public Node {
 public:
  using Node::Node;
  Rect2 screen_rect{{0, 0}, kCanvasSize};
  // Followed camera; a freed camera leaves the view where it was.
  void set_camera(Camera2D* cam) {
    camera_ = cam;
    camera_watch_ = cam ? cam->watch() : LifeWatch{};
  }
  Camera2D* camera() const { return camera_watch_.expired() ? nullptr : camera_; }
  // The view last shown, kept when the camera is gone.
  mutable Transform2 last_view;

 private:
  Camera2D* camera_ = nullptr;
  LifeWatch camera_watch_;
};

}  // namespace eng
