/*
 * Answers global questions by walking up the parent chain on each call, and keeps the list of
 * followers told about pose writes.
 */
#include "engine/core/node2d.h"

#include <algorithm>

namespace eng {

// Unlike the transform walk, this one passes through plain nodes, so a hidden item above them
// still hides this one.
bool CanvasItem::is_visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (const CanvasItem* ci = n->as_canvas_item(); ci && !ci->visible) return false;
  }
  return true;
}

Transform2 CanvasItem::get_global_transform() const {
  Transform2 t = get_transform();
  for (const Node* n = parent(); n; n = n->parent()) {
    const CanvasItem* ci = n->as_canvas_item();
    if (!ci) break;  // a canvas layer or plain node starts a new space
    t = ci->get_transform() * t;
  }
  return t;
}

void Node2D::add_pose_follower(PoseFollower* f) {
  // Allocated on first use, so nodes without followers carry just a null pointer.
  if (!followers_) followers_ = std::make_unique<std::vector<PoseFollower*>>();
  followers_->push_back(f);
}

void Node2D::remove_pose_follower(PoseFollower* f) {
  if (!followers_) return;
  auto it = std::find(followers_->begin(), followers_->end(), f);
  if (it != followers_->end()) followers_->erase(it);
}

void Node2D::set_global_position(Vec2 p) {
  const CanvasItem* p_item = parent() ? parent()->as_canvas_item() : nullptr;
  // Writing position also notifies the followers.
  position = p_item ? p_item->get_global_transform().xform_inv(p) : p;
}

}  // namespace eng
