/*
 * Ties scene nodes to objects in a physics world. Poses, layers and shapes go from the nodes to
 * the world at sync points; moves and overlap events come back as node positions and signals. A
 * write to a followed field only marks the object due, and sync_physics later compares with what
 * the world was last told and sends the differences. An object must be registered before its
 * shapes attach, since attach needs its world and id. While registered, the world holds the
 * current on/off switches; the node fields carry them over the time outside a tree.
 */
#include <algorithm>
#include <cstdio>

#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/physics/static_body_2d.h"

namespace eng {

namespace {

// Turns world events into the areas' signals. Objects of a node-backed world carry their
// node as the user pointer.
void deliver_to_nodes(const OverlapEvent& e) {
  CollisionObject2D* area = CollisionObject2D::from_user(e.area_user);
  CollisionObject2D* other = CollisionObject2D::from_user(e.other_user);
  // A null user means the node is being destroyed or the object has no node, so there is nothing
  // to signal.
  if (!area || !other) return;
  auto* a = static_cast<Area2D*>(area);
  if (e.other_is_area) {
    auto* o = static_cast<Area2D*>(other);
    (e.entered ? a->area_entered : a->area_exited).emit(o);
  } else {
    (e.entered ? a->body_entered : a->body_exited).emit(other);
  }
}

// A Node2D's own transform without the trigonometry when it is only moved.
Transform2 local_xform(const Node2D* n) {
  if (n->rotation == 0.0 && n->scale == Vec2{1, 1}) {
    Transform2 t;
    t.origin = n->position;
    return t;
  }
  return n->get_transform();
}

bool is_translation(const Transform2& t) {
  return t.x == Vec2{1, 0} && t.y == Vec2{0, 1};
}

// Exact comparison, so even the smallest move reaches the world. A NaN equals nothing, itself
// included, so a transform holding one counts as changed each time it is compared.
bool same(const Transform2& a, const Transform2& b) {
  return a.origin == b.origin && a.x == b.x && a.y == b.y;
}

}  // namespace

void attach_physics(SceneTree& tree, PhysicsWorld& world) {
  tree.set_physics(&world);
  world.set_event_handler(deliver_to_nodes);
}

PhysicsWorld* physics_world_of(const Node* node) {
  if (!node || !node->tree()) return nullptr;
  return dynamic_cast<PhysicsWorld*>(node->tree()->physics());
}

// --- CollisionObject2D ------------------------------------------------------------------------

CollisionObject2D::CollisionObject2D(std::string name, BodyKind kind)
    : Node2D(std::move(name)), kind_(kind) {}

CollisionObject2D::~CollisionObject2D() {
  // Normally gone already (leaving the tree removes it); never report a half-destroyed node.
  if (world_) {
    // Cleared before remove(), so that a leave event raised by the removal finds no node and
    // deliver_to_nodes drops it.
    world_->set_user(id_, nullptr);
    world_->set_sync_source(id_, nullptr);
    world_->remove(id_);
  }
  // The ancestors and shape nodes hold pointers to this object as their follower. They may outlive
  // it, and a later pose write would then call into a destroyed object.
  drop_chain();
  for (ShapeLink& l : shapes_)
    for (Node2D* n : l.path)
      n->remove_pose_follower(&shape_follower_);
}

void CollisionObject2D::pose_written(const Node2D&) {
  chain_written_ = true;
  sync_due();
}

// Kept apart from the object's own pose_written: a write on a shape's path makes the shapes be
// checked again but leaves the cached global transform valid.
void CollisionObject2D::ShapeFollower::pose_written(const Node2D&) {
  object.shapes_written_ = true;
  object.sync_due();
}

void CollisionObject2D::sync_due() {
  // Without a world there is nothing to mark; _enter_tree reads the pose and layers afresh when
  // the object registers.
  if (world_) world_->mark_sync_due(id_);
}

// Must be called again whenever one of the three conditions changes, since the world keeps the
// last answer. One part that cannot be followed is enough to sync the whole object at every point.
void CollisionObject2D::update_sync_always() {
  if (world_)
    world_->set_sync_always(id_, !chain_followed_ || !shapes_followed_ || synced_every_point());
}

// Collects this node and the canvas items above it, and registers as follower of each Node2D among
// them. The old chain is dropped first, so a rebuild leaves no registration behind on former
// ancestors. An item that is not a Node2D still adds its transform, but turns caching off for the
// chain.
void CollisionObject2D::build_chain() {
  drop_chain();
  chain_followed_ = true;
  for (Node* n = this; n; n = n->parent()) {
    const CanvasItem* ci = n->as_canvas_item();
    if (!ci) break;  // a canvas layer or plain node starts a new space
    auto* n2d = dynamic_cast<Node2D*>(n);
    chain_.push_back({ci, n2d});
    if (n2d)
      n2d->add_pose_follower(this);
    else
      chain_followed_ = false;
  }
  chain_written_ = true;
}

void CollisionObject2D::drop_chain() {
  for (const Link& l : chain_)
    if (l.node2d) const_cast<Node2D*>(l.node2d)->remove_pose_follower(this);
  chain_.clear();
  chain_written_ = true;
}

Transform2 CollisionObject2D::global_xform() const {
  Transform2 t;
  bool first = true;
  for (const Link& l : chain_) {
    const Transform2 local = l.node2d ? local_xform(l.node2d) : l.item->get_transform();
    if (first) {
      t = local;
      first = false;
    } else if (is_translation(local)) {
      // A parent that only translates leaves the axes alone, so adding origins equals the full
      // product: a child at (3, 4) under a parent at (10, 0) lands at (13, 4).
      t.origin += local.origin;
    } else {
      // The chain runs from the nearest node outward, so each further ancestor multiplies from the
      // left.
      t = local * t;
    }
  }
  return t;
}

// Returns a reference to the cache, which the next remake overwrites; callers that need to keep
// the value copy it.
const Transform2& CollisionObject2D::current_xform(bool* remade) {
  if (chain_followed_ && !chain_written_) {
    if (remade) *remade = false;
    return chain_xform_;
  }
  if (remade) *remade = true;
  chain_xform_ = global_xform();
  chain_written_ = false;
  return chain_xform_;
}

void CollisionObject2D::_enter_tree() {
  world_ = physics_world_of(this);
  if (!world_) {
    // One warning for the whole program, not one per object. The node stays unregistered and its
    // methods fall back to its own fields.
    static bool warned = false;
    if (!warned)
      std::fprintf(stderr, "physics: '%s' entered a tree without a physics world\n",
                   name().c_str());
    warned = true;
    return;
  }
  if (!world_->has_event_handler()) world_->set_event_handler(deliver_to_nodes);
  build_chain();
  // The synced values start as exactly what the world is given below, so the first sync sends
  // nothing unless something was written in between.
  synced_xform_ = current_xform();
  synced_layer_ = collision_layer;
  synced_mask_ = collision_mask;
  // The pointer must go in as a CollisionObject2D*, because from_user casts the void* back to that
  // type. The class has several bases, so a pointer to another base could hold a different
  // address.
  id_ = world_->create(kind_, synced_xform_, static_cast<CollisionObject2D*>(this));
  world_->set_collision_layer(id_, collision_layer);
  world_->set_collision_mask(id_, collision_mask);
  world_->set_collision_enabled(id_, collision_enabled_);
  world_->set_sync_source(id_, this);
  registered();
  // Comes last, as it needs the id and the result of build_chain().
  update_sync_always();
}

void CollisionObject2D::_exit_tree() {
  if (!world_) return;
  // Runs while the id is still valid, so a subclass can read its switches back from the world.
  unregistering();
  // Each detach erases its entry, which ends the loop. It must happen while world_ is set, because
  // detach reads the shape's disabled switch back from the world.
  while (!shapes_.empty())
    detach(shapes_.back().shape);
  collision_enabled_ = world_->collision_enabled(id_);
  PhysicsWorld* w = world_;
  const PhysicsId id = id_;
  // Cleared before remove(), so code that runs on the leave signals sees this node as unregistered
  // and cannot use an id that is going away.
  world_ = nullptr;
  id_ = {};
  drop_chain();
  w->remove(id);  // the areas it was inside hear it leave now, while it is alive
}

void CollisionObject2D::sync_physics() {
  if (!world_) return;
  // A transform made before was compared with synced_xform_ then (and the world was told, or
  // it was the same): asking again would find the same answer, or refuse it again (NaN).
  bool remade = false;
  const Transform2& t = current_xform(&remade);
  if (remade && !same(t, synced_xform_)) {
    synced_xform_ = t;
    world_->set_transform(id_, t);
  }
  sync_layers_and_shapes();
}

void CollisionObject2D::sync_layers_and_shapes() {
  if (collision_layer != synced_layer_ || collision_mask != synced_mask_) {
    synced_layer_ = collision_layer;
    synced_mask_ = collision_mask;
    world_->set_collision_layer(id_, collision_layer);
    world_->set_collision_mask(id_, collision_mask);
  }
  // No pose of a shape (nor of a node between it and this object) written: each shape's
  // transform is the one synced_local_ was last found equal to.
  if (shapes_followed_ && !shapes_written_) return;
  // Cleared before the walk, so a pose written after this point raises it again for the next sync.
  shapes_written_ = false;
  for (ShapeLink& l : shapes_) {
    if (l.shape->index_ < 0) continue;
    if (l.direct) {
      // A direct shape's transform depends on its pose alone, so an equal pose spares building it.
      // A shape with nodes in between is rebuilt each time, as any of them may have moved.
      if (l.shape->pose_is(l.synced_pose)) continue;
      l.synced_pose = l.shape->pose();
    }
    sync_shape(l.shape);
  }
}

// Tells the world the position even if the node's transform is unchanged, which sync_physics alone
// would skip. The sync that follows finds the transform already sent and goes on to layers, shapes
// and whatever a subclass adds.
void CollisionObject2D::force_update_transform() {
  if (!world_) return;
  // The world may have moved the body itself since the last sync: tell it the node's truth.
  synced_xform_ = current_xform();
  world_->set_transform(id_, synced_xform_);
  sync_physics();
}

void CollisionObject2D::set_collision_enabled(bool on) {
  collision_enabled_ = on;
  if (world_) world_->set_collision_enabled(id_, on);
}

// While registered the field is left alone: the world makes the switch later,
// is_collision_enabled() asks the world, and _exit_tree copies the state back.
void CollisionObject2D::set_collision_enabled_deferred(bool on) {
  if (world_)
    world_->set_collision_enabled_deferred(id_, on);
  else
    collision_enabled_ = on;
}

bool CollisionObject2D::is_collision_enabled() const {
  return world_ ? world_->collision_enabled(id_) : collision_enabled_;
}

namespace {
// The shape's transform in its object's space.
Transform2 relative_xform(const CollisionShape2D* shape, const Node* object) {
  // Multiplies upward and stops below the object, whose own transform is not included. A shape at
  // (5, 0) under a node at (2, 1) with scale 2 and no rotation gets origin (12, 1).
  Transform2 t = local_xform(shape);
  for (const Node* n = shape->parent(); n && n != object; n = n->parent())
    if (const CanvasItem* ci = n->as_canvas_item()) t = ci->get_transform() * t;
  return t;
}
}  // namespace

// Appends to `out` and returns false if some canvas item on the way cannot report its writes; the
// Node2Ds found are followed all the same.
bool CollisionObject2D::shape_path(const CollisionShape2D* shape, std::vector<Node2D*>& out) const {
  out.push_back(const_cast<CollisionShape2D*>(shape));
  bool followed = true;
  for (Node* n = shape->parent(); n && n != this; n = n->parent()) {
    if (!n->as_canvas_item()) continue;  // no transform of its own
    if (auto* n2d = dynamic_cast<Node2D*>(n))
      out.push_back(n2d);
    else
      followed = false;
  }
  return followed;
}

void CollisionObject2D::attach(CollisionShape2D* shape) {
  // The object has no world, so the shape keeps index_ -1 and its setters change only its own
  // fields.
  if (!world_) return;
  shape->synced_local_ = relative_xform(shape, this);
  shape->index_ = world_->add_shape(id_, shape->shape_, shape->synced_local_, shape->disabled_);
  std::vector<Node2D*> path;
  const bool followed = shape_path(shape, path);
  for (Node2D* n : path)
    n->add_pose_follower(&shape_follower_);
  // The pose is recorded together with the transform the world was just given, so the first sync
  // can skip an unmoved shape. The path is moved away here, so the follower loop has to come
  // before.
  shapes_.push_back({shape, shape->parent() == this, shape->pose(), std::move(path), followed});
  if (!followed) {
    shapes_followed_ = false;
    update_sync_always();
  }
}

// Can run twice for one shape, from the object's exit and from the shape's own. The second call
// finds no entry and index_ -1, and so changes nothing.
void CollisionObject2D::detach(CollisionShape2D* shape) {
  std::erase_if(shapes_, [&](const ShapeLink& l) {
    if (l.shape != shape) return false;
    for (Node2D* n : l.path)
      n->remove_pose_follower(&shape_follower_);
    return true;
  });
  // The shape that could not be followed may be the one gone: the rest may need no sync at
  // every point, now or after the object enters a tree again.
  if (!shapes_followed_ && std::ranges::all_of(shapes_, &ShapeLink::followed)) {
    shapes_followed_ = true;
    update_sync_always();
  }
  if (world_ && shape->index_ >= 0) {
    // A deferred switch changes only the world's copy, so it is read back before the shape is
    // removed; the next attach starts from it.
    shape->disabled_ = world_->shape_disabled(id_, shape->index_);
    world_->remove_shape(id_, shape->index_);
  }
  shape->index_ = -1;
}

void CollisionObject2D::sync_shape(CollisionShape2D* shape) {
  const Transform2 t = relative_xform(shape, this);
  if (same(t, shape->synced_local_)) return;
  shape->synced_local_ = t;
  world_->set_shape_transform(id_, shape->index_, t);
}

// --- CollisionShape2D -------------------------------------------------------------------------

CollisionShape2D::CollisionShape2D(std::string name, Shape shape)
    : Node2D(std::move(name)), shape_(std::move(shape)) {}

CollisionShape2D::~CollisionShape2D() = default;

void CollisionShape2D::_enter_tree() {
  // The search ends at the first object found, or at a node that is no canvas item, since an
  // object beyond that lies in another space.
  for (Node* n = parent(); n; n = n->parent()) {
    if (auto* o = dynamic_cast<CollisionObject2D*>(n)) {
      owner_ = o;
      break;
    }
    if (!n->as_canvas_item()) break;
  }
  if (owner_) owner_->attach(this);
}

void CollisionShape2D::_exit_tree() {
  if (owner_) owner_->detach(this);
  owner_ = nullptr;
}

void CollisionShape2D::set_shape(const Shape& s) {
  // Stored in the node as well, so a shape set outside a world is used when it attaches.
  shape_ = s;
  if (owner_ && owner_->world_ && index_ >= 0) owner_->world_->set_shape(owner_->id_, index_, s);
}

bool CollisionShape2D::is_disabled() const {
  if (owner_ && owner_->world_ && index_ >= 0)
    return owner_->world_->shape_disabled(owner_->id_, index_);
  return disabled_;
}

void CollisionShape2D::set_disabled(bool d) {
  disabled_ = d;
  if (owner_ && owner_->world_ && index_ >= 0)
    owner_->world_->set_shape_disabled(owner_->id_, index_, d);
}

void CollisionShape2D::set_disabled_deferred(bool d) {
  if (owner_ && owner_->world_ && index_ >= 0)
    owner_->world_->set_shape_disabled_deferred(owner_->id_, index_, d);
  else
    disabled_ = d;
}

// --- KinematicBody2D --------------------------------------------------------------------------

void KinematicBody2D::write_back(Vec2 before) {
  // `before` has to be read after force_update_transform(), so that a difference means the world
  // moved the body. A body that did not move gets no pose write and wakes no followers.
  const Vec2 after = world()->position(physics_id());
  if (after != before) set_global_position(after);
}

Vec2 KinematicBody2D::move_and_slide(Vec2 velocity, double delta) {
  // A negative delta selects the physics step; 0 is taken as given. With velocity (120, 0) and
  // delta 0.5 the motion is 60 px.
  if (delta < 0) delta = SceneTree::kPhysicsDt;
  slides_.clear();
  // Without a world the node moves the full distance, meets nothing and gets its velocity back
  // unchanged. The contacts were cleared above, so get_slide_count() is 0.
  if (!is_registered()) {
    set_global_position(global_position() + velocity * delta);
    return velocity;
  }
  force_update_transform();  // the game may have placed it since the last step
  const Vec2 before = world()->position(physics_id());
  const Vec2 out = world()->move_and_slide(physics_id(), velocity, delta, &slides_);
  write_back(before);
  return out;
}

// Leaves the contacts of the last move_and_slide as they are; the one hit is only returned.
// Unregistered, it moves by all of `motion` and reports no contact.
std::optional<Collision> KinematicBody2D::move_and_collide(Vec2 motion) {
  if (!is_registered()) {
    set_global_position(global_position() + motion);
    return std::nullopt;
  }
  force_update_transform();
  const Vec2 before = world()->position(physics_id());
  auto hit = world()->move_and_collide(physics_id(), motion);
  write_back(before);
  return hit;
}

bool KinematicBody2D::test_move(Vec2 motion, Collision* hit) {
  if (!is_registered()) return false;
  force_update_transform();
  const auto c = world()->test_move(physics_id(), motion);
  // Written only on a contact; otherwise the caller's object keeps its old content.
  if (c && hit) *hit = *c;
  return c.has_value();
}

Node* KinematicBody2D::collider_node(const Collision& c) {
  return CollisionObject2D::from_user(c.collider_user);
}

// --- Area2D -----------------------------------------------------------------------------------

Area2D::Area2D(std::string name) : CollisionObject2D(std::move(name), BodyKind::Area) {}

void Area2D::registered() {
  world()->set_monitoring(physics_id(), monitoring_);
  world()->set_monitorable(physics_id(), monitorable_);
  // excluded_ is a plain pointer that may outlive its body, so the watch must be asked before it
  // is followed.
  if (excluded_ && !excluded_watch_.expired())
    world()->set_excluded_body(physics_id(), excluded_->physics_id());
}

// Deferred switches reach only the world, so the fields are refreshed here for the next time the
// area registers.
void Area2D::unregistering() {
  monitoring_ = world()->monitoring(physics_id());
  monitorable_ = world()->monitorable(physics_id());
}

bool Area2D::synced_every_point() const {
  // The excluded body's death and its joining the world are not written anywhere followed.
  return excluded_ != nullptr;
}

void Area2D::sync_physics() {
  CollisionObject2D::sync_physics();
  if (!is_registered()) return;
  // The excluded body may have joined the world after this area did.
  const PhysicsId ex =
      (excluded_ && !excluded_watch_.expired()) ? excluded_->physics_id() : PhysicsId{};
  // A body that has died or has no world object yields the default id. Comparing first keeps an
  // unchanged exclusion from calling the world's setter at every sync.
  if (world()->excluded_body(physics_id()) != ex) world()->set_excluded_body(physics_id(), ex);
}

bool Area2D::is_monitoring() const {
  return is_registered() ? world()->monitoring(physics_id()) : monitoring_;
}
void Area2D::set_monitoring(bool on) {
  monitoring_ = on;
  if (is_registered()) world()->set_monitoring(physics_id(), on);
}
void Area2D::set_monitoring_deferred(bool on) {
  if (is_registered())
    world()->set_monitoring_deferred(physics_id(), on);
  else
    monitoring_ = on;
}
bool Area2D::is_monitorable() const {
  return is_registered() ? world()->monitorable(physics_id()) : monitorable_;
}
void Area2D::set_monitorable(bool on) {
  monitorable_ = on;
  if (is_registered()) world()->set_monitorable(physics_id(), on);
}
void Area2D::set_monitorable_deferred(bool on) {
  if (is_registered())
    world()->set_monitorable_deferred(physics_id(), on);
  else
    monitorable_ = on;
}

void Area2D::exclude_body(CollisionObject2D* body) {
  excluded_ = body;
  excluded_watch_ = body ? body->watch() : LifeWatch{};
  // Has to follow the change of excluded_, which synced_every_point() reads. Excluding a body
  // makes the area sync at every point, and nullptr ends that unless its chain or shapes still
  // require it.
  update_sync_always();
  if (is_registered())
    world()->set_excluded_body(physics_id(), body ? body->physics_id() : PhysicsId{});
}

// Empty outside a world; world objects without a node are left out, so the list holds no null
// pointers.
std::vector<Node*> Area2D::get_overlapping_bodies() const {
  std::vector<Node*> out;
  if (!is_registered()) return out;
  for (PhysicsId id : world()->overlapping_bodies(physics_id()))
    if (CollisionObject2D* n = from_user(world()->user(id))) out.push_back(n);
  return out;
}

std::vector<Area2D*> Area2D::get_overlapping_areas() const {
  std::vector<Area2D*> out;
  if (!is_registered()) return out;
  for (PhysicsId id : world()->overlapping_areas(physics_id()))
    if (CollisionObject2D* n = from_user(world()->user(id))) out.push_back(static_cast<Area2D*>(n));
  return out;
}

// Builds the whole list for each call, so a caller testing many bodies does better to fetch it
// once. A null body gives false.
bool Area2D::overlaps_body(const Node* body) const {
  for (Node* n : get_overlapping_bodies())
    if (n == body) return true;
  return false;
}

bool Area2D::overlaps_area(const Area2D* area) const {
  for (Area2D* a : get_overlapping_areas())
    if (a == area) return true;
  return false;
}

}  // namespace eng
