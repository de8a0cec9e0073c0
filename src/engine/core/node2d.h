#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/watched.h"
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

class Node2D;

// Something that must hear when a node's position, rotation or scale is written (the physics
// object whose transform is made from the node's). It must not write a pose itself.
class PoseFollower {
 public:
  virtual ~PoseFollower() = default;
  virtual void pose_written(const Node2D& node) = 0;
};

// A canvas item with a position, rotation and scale. Setting a position teleports.
// Scaling a node scales its sprites, shapes and areas; speeds are the game's own business.
// The three fields tell the node's followers whenever they are written; they are written whole
// (a component alone cannot be assigned).
class Node2D : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;
  // The children go while this node's pose and followers are still whole.
  ~Node2D() override { destroy_children(); }

  WatchedVec2<Node2D> position{this, {}};
  WatchedValue<double, Node2D> rotation{this, 0.0};
  WatchedVec2<Node2D> scale{this, {1, 1}};

  // Called by the three fields.
  void field_written() {
    if (followers_)
      for (PoseFollower* f : *followers_)
        f->pose_written(*this);
  }
  // A follower is told until it stops following; it stops before it dies.
  void add_pose_follower(PoseFollower* f);
  void remove_pose_follower(PoseFollower* f);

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

 private:
  std::unique_ptr<std::vector<PoseFollower*>> followers_;
};

}  // namespace eng
