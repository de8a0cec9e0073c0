#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/node2d.h"
#include "engine/physics/physics_world.h"

namespace eng {

class CollisionShape2D;
class SceneTree;

// Makes `world` the physics of `tree` and lets scene nodes hear its events. The world must
// outlive the tree (the tree's teardown removes the nodes' objects from it).
void attach_physics(SceneTree& tree, PhysicsWorld& world);

// The physics world of the tree the node is in, or nullptr.
PhysicsWorld* physics_world_of(const Node* node);

// A node with an object in the tree's physics world. The object exists while the node is in
// the tree; its transform follows the node's global transform (a scaled parent scales the
// shapes) and its layer and mask follow the fields below, at every sync point of a step.
// Leaving the tree reports the node as leaving every area it was inside, while it is still
// alive, except when a whole scene is torn down.
//
// The object follows the poses of the nodes its transform is made of (itself, its ancestors,
// its shapes) and its layer fields: a write of any of them asks the world to sync it at the
// next sync point, and an object nothing was written for is not looked at. What cannot be
// followed (a canvas item that is not a Node2D in the chain) is synced at every point.
class CollisionObject2D : public Node2D, public PhysicsSyncSource, private PoseFollower {
 public:
  ~CollisionObject2D() override;

  WatchedValue<uint32_t, CollisionObject2D> collision_layer{this, 1};
  WatchedValue<uint32_t, CollisionObject2D> collision_mask{this, 1};
  // Called by the layer fields (the pose fields tell Node2D::field_written).
  void field_written() { sync_due(); }

  PhysicsId physics_id() const { return id_; }
  PhysicsWorld* world() const { return world_; }
  bool is_registered() const { return world_ != nullptr; }

  // Collision off: blocks nothing, detects nothing, is detected by nothing. The deferred form
  // takes effect after this physics step, like the shape and detection switches.
  void set_collision_enabled(bool on);
  void set_collision_enabled_deferred(bool on);
  bool is_collision_enabled() const;

  // Pushes the node's current global transform to the world at once (after a teleport that
  // other movers must see within the same step).
  void force_update_transform();

  void _enter_tree() final;
  void _exit_tree() final;
  void sync_physics() override;

  // The node behind a world object of a node-backed world.
  static CollisionObject2D* from_user(void* user) { return static_cast<CollisionObject2D*>(user); }

 protected:
  CollisionObject2D(std::string name, BodyKind kind);
  // Asks the world to sync this object at its next sync point.
  void sync_due();
  // Whether the world must sync this object at every sync point whatever was written.
  virtual bool synced_every_point() const { return false; }
  void update_sync_always();
  // After the object was created in the world, before the node's shapes join it.
  virtual void registered() {}
  // Before the object leaves the world.
  virtual void unregistering() {}

 private:
  friend class CollisionShape2D;
  struct Link {
    const CanvasItem* item;
    const Node2D* node2d;  // the same item when it is a Node2D: its fields are read directly
  };
  // Shape nodes (and the nodes between them and this object) tell this one.
  struct ShapeFollower : PoseFollower {
    explicit ShapeFollower(CollisionObject2D& o) : object(o) {}
    void pose_written(const Node2D&) override;
    CollisionObject2D& object;
  };
  void pose_written(const Node2D& node) override;
  void build_chain();
  void drop_chain();
  Transform2 global_xform() const;
  // global_xform(), made again only when a pose of the chain was written since it was last
  // made (always for a chain that cannot be followed). `remade` tells which.
  const Transform2& current_xform(bool* remade = nullptr);
  void sync_layers_and_shapes();
  void attach(CollisionShape2D* shape);
  void detach(CollisionShape2D* shape);
  void sync_shape(CollisionShape2D* shape);
  // The Node2Ds between the shape and this object, the shape first; false when one of them
  // is another kind of canvas item.
  bool shape_path(const CollisionShape2D* shape, std::vector<Node2D*>& out) const;

  BodyKind kind_;
  PhysicsWorld* world_ = nullptr;
  PhysicsId id_;
  bool collision_enabled_ = true;
  std::vector<Link> chain_;  // this node and its canvas-item ancestors, nearest first
  // The transform current_xform() last made. Only a chain of Node2Ds is followed: another
  // canvas item's transform is not made of fields alone.
  Transform2 chain_xform_;
  bool chain_followed_ = false;
  bool chain_written_ = true;    // a pose of the chain was written since chain_xform_ was made
  bool shapes_written_ = true;   // a shape's pose (or one above it) was written since the last look
  bool shapes_followed_ = true;  // every shape in shapes_ is followed
  ShapeFollower shape_follower_{*this};
  // What the world was last told, so an unchanged node costs no calls into the world.
  Transform2 synced_xform_;
  uint32_t synced_layer_ = 0, synced_mask_ = 0;
  // A shape of this object as the sync walks it, kept here so the walk reads little of the
  // shape node itself.
  struct ShapeLink {
    CollisionShape2D* shape;
    bool direct;         // right under this object: its local transform is made of its pose alone
    Pose2D synced_pose;  // a direct shape's pose when synced_local_ was last checked
    std::vector<Node2D*> path;  // the nodes it follows: the shape and any Node2D above it
    bool followed;              // the path holds every canvas item between it and this object
  };
  std::vector<ShapeLink> shapes_;
};

}  // namespace eng
