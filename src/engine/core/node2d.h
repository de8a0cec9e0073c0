#pragma once

#include <bit>
#include <cstdint>

#include "engine/render/canvas_item.h"

namespace eng {

// The three fields a Node2D's transform is made of, as read at one moment. Equal bits make the
// very transform that was made from them before, so a cache keyed on them changes no result.
struct Pose2D {
  Vec2 position;
  double rotation = 0.0;
  Vec2 scale{1, 1};
  bool same_bits(const Pose2D& o) const {
    return bits(position.x) == bits(o.position.x) && bits(position.y) == bits(o.position.y) &&
           bits(rotation) == bits(o.rotation) && bits(scale.x) == bits(o.scale.x) &&
           bits(scale.y) == bits(o.scale.y);
  }
  static uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }
};

// A canvas item with a position, rotation and scale. Setting a position teleports.
// Scaling a node scales its sprites, shapes and areas; speeds are the game's own business.
class Node2D : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;

  Vec2 position;
  double rotation = 0.0;
  Vec2 scale{1, 1};

  // Final: the physics sync reads these three fields and nothing else.
  Transform2 get_transform() const final { return Transform2::make(position, rotation, scale); }
  Pose2D pose() const { return {position, rotation, scale}; }
  // Whether the fields hold exactly these bits (read in place: the sync asks hundreds of
  // nodes a step).
  bool pose_is(const Pose2D& p) const {
    using B = Pose2D;
    return B::bits(position.x) == B::bits(p.position.x) &&
           B::bits(position.y) == B::bits(p.position.y) &&
           B::bits(rotation) == B::bits(p.rotation) && B::bits(scale.x) == B::bits(p.scale.x) &&
           B::bits(scale.y) == B::bits(p.scale.y);
  }
  Vec2 global_position() const { return get_global_transform().origin; }
  void set_global_position(Vec2 p);
  double global_rotation() const { return get_global_transform().get_rotation(); }
  Vec2 global_scale() const { return get_global_transform().get_scale(); }
  Vec2 to_local(Vec2 global) const { return get_global_transform().xform_inv(global); }
  Vec2 to_global(Vec2 local) const { return get_global_transform().xform(local); }

  // A count that grows whenever the pose differs from the one seen at the last look. It looks
  // at most once per `pass`: a caller promises that no pose changes within a pass and takes a
  // new one otherwise, so a node that many collision objects hang under is read once per sync.
  uint64_t pose_version(uint64_t pass) const {
    if (seen_pass_ != pass) {
      seen_pass_ = pass;
      if (!pose_is(seen_pose_)) {
        seen_pose_ = pose();
        ++pose_version_;
      }
    }
    return pose_version_;
  }

 private:
  mutable Pose2D seen_pose_;
  mutable uint64_t seen_pass_ = 0;
  mutable uint64_t pose_version_ = 0;
};

}  // namespace eng
