#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/physics_stepper.h"
#include "engine/math/transform2.h"
#include "engine/physics/layers.h"
#include "engine/physics/shape.h"
#include "engine/physics/spatial_grid.h"

namespace eng {

enum class BodyKind : uint8_t { Static, Kinematic, Area };

// Names an object of a world. A removed object's id never names a later one.
struct PhysicsId {
  uint32_t slot = std::numeric_limits<uint32_t>::max();
  uint32_t generation = 0;
  bool valid() const { return slot != std::numeric_limits<uint32_t>::max(); }
  auto operator<=>(const PhysicsId&) const = default;
};

// An area's enter or exit of a body or another area, as handed to the event handler.
struct OverlapEvent {
  PhysicsId area;
  PhysicsId other;
  void* area_user = nullptr;
  void* other_user = nullptr;
  bool other_is_area = false;
  bool entered = false;
};

// A contact met by a moving body.
struct Collision {
  PhysicsId collider;
  void* collider_user = nullptr;
  Vec2 normal;     // away from the collider, toward the mover
  Vec2 travel;     // how far the mover went before the contact
  Vec2 remainder;  // the part of the motion left at the contact
};

struct QueryFilter {
  uint32_t mask = 0xFFFFFFFFu;
  bool bodies = true;
  bool areas = false;
  PhysicsId exclude{};
};

// Lets an owner (a scene node) push its current transform into the world at the sync points
// (the start of each step and before overlaps are computed). Must not add or remove objects,
// nor move anything. A source is asked only when it said something changed (mark_sync_due) or
// asked to be asked every time (set_sync_always).
class PhysicsSyncSource {
 public:
  virtual ~PhysicsSyncSource() = default;
  virtual void sync_physics() = 0;
};

// A 2D top-down world of static bodies, kinematic bodies and overlap areas, with no knowledge of
// scene nodes. The main loop drives it through PhysicsStepper: deliver_events → (moves) →
// flush_deferred → compute_overlaps.
class PhysicsWorld : public PhysicsStepper {
 public:
  // How far a mover keeps from what it touches, so the next slide does not start in contact.
  static constexpr double kSafeMargin = 0.01;
  static constexpr int kMaxSlides = 4;

  explicit PhysicsWorld(double cell_size = 64.0);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // --- objects ------------------------------------------------------------------------------
  PhysicsId create(BodyKind kind, const Transform2& xform = {}, void* user = nullptr);
  // Every area the object was inside reports it as leaving, now, unless in teardown.
  // Removing an area drops the events it had queued.
  void remove(PhysicsId id);
  bool exists(PhysicsId id) const { return get(id) != nullptr; }
  size_t object_count() const { return object_count_; }
  BodyKind kind(PhysicsId id) const;
  void* user(PhysicsId id) const;
  void set_user(PhysicsId id, void* user);
  void set_sync_source(PhysicsId id, PhysicsSyncSource* source);
  // The object's source is asked at the next sync point of its kind (once, however often this
  // is called).
  void mark_sync_due(PhysicsId id);
  // The object's source is asked at every sync point of its kind.
  void set_sync_always(PhysicsId id, bool always);
  // Checking: every sync point also asks every other source, and counts those whose answer
  // changed the world (a change nothing marked, which a sync point would otherwise miss).
  void set_sync_audit(bool on) { sync_audit_ = on; }
  uint64_t sync_audit_misses() const { return sync_audit_misses_; }

  // Teleports: no sweep. Non-finite transforms are refused with a message.
  void set_transform(PhysicsId id, const Transform2& xform);
  Transform2 transform(PhysicsId id) const;
  void set_position(PhysicsId id, Vec2 position);
  Vec2 position(PhysicsId id) const;

  void set_collision_layer(PhysicsId id, uint32_t layer);
  void set_collision_mask(PhysicsId id, uint32_t mask);
  uint32_t collision_layer(PhysicsId id) const;
  uint32_t collision_mask(PhysicsId id) const;

  // An object with collision off blocks nothing, detects nothing and is detected by nothing.
  void set_collision_enabled(PhysicsId id, bool on);
  void set_collision_enabled_deferred(PhysicsId id, bool on);
  bool collision_enabled(PhysicsId id) const;

  // --- shapes -------------------------------------------------------------------------------
  // Returns the shape's index in its object, or -1 for an unknown object.
  int add_shape(PhysicsId id, const Shape& shape, const Transform2& local = {},
                bool disabled = false);
  void remove_shape(PhysicsId id, int shape);
  void set_shape(PhysicsId id, int shape, const Shape& s);
  void set_shape_transform(PhysicsId id, int shape, const Transform2& local);
  void set_shape_disabled(PhysicsId id, int shape, bool disabled);
  void set_shape_disabled_deferred(PhysicsId id, int shape, bool disabled);
  bool shape_disabled(PhysicsId id, int shape) const;
  size_t shape_count(PhysicsId id) const;  // live shapes

  // --- areas --------------------------------------------------------------------------------
  void set_monitoring(PhysicsId area, bool on);
  void set_monitoring_deferred(PhysicsId area, bool on);
  bool monitoring(PhysicsId area) const;
  void set_monitorable(PhysicsId area, bool on);
  void set_monitorable_deferred(PhysicsId area, bool on);
  bool monitorable(PhysicsId area) const;
  // The area never reports this body (its owner). An invalid id excludes nothing.
  void set_excluded_body(PhysicsId area, PhysicsId body);
  PhysicsId excluded_body(PhysicsId area) const;
  // What the area has reported as inside, oldest entry first.
  const std::vector<PhysicsId>& overlapping_bodies(PhysicsId area) const;
  const std::vector<PhysicsId>& overlapping_areas(PhysicsId area) const;

  // --- movement -----------------------------------------------------------------------------
  // Moves by velocity × dt against solid bodies whose layer is in the mover's mask, sliding
  // along contacts, and returns the velocity with each contact's normal part removed.
  // `contacts`, when given, receives the contacts of this move.
  Vec2 move_and_slide(PhysicsId body, Vec2 velocity, double dt,
                      std::vector<Collision>* contacts = nullptr);
  // Moves by `motion` and stops at the first contact.
  std::optional<Collision> move_and_collide(PhysicsId body, Vec2 motion);
  // Would moving by `motion` hit something? Moves nothing.
  std::optional<Collision> test_move(PhysicsId body, Vec2 motion);

  // --- queries ------------------------------------------------------------------------------
  std::vector<PhysicsId> intersect_point(Vec2 point, const QueryFilter& filter = {});
  std::vector<PhysicsId> intersect_shape(const Shape& shape, const Transform2& xform,
                                         const QueryFilter& filter = {});

  // --- step ---------------------------------------------------------------------------------
  using EventHandler = std::function<void(const OverlapEvent&)>;
  void set_event_handler(EventHandler handler) { handler_ = std::move(handler); }
  bool has_event_handler() const { return bool(handler_); }

  void deliver_events() override;
  void flush_deferred() override;
  void compute_overlaps() override;
  void set_teardown(bool on) override { teardown_ = on; }
  bool teardown() const { return teardown_; }
  size_t queued_events() const { return queue_.size(); }
  // Asks the sync sources that are due (or always asked) for their current transforms, in
  // creation-slot order; static bodies only when asked. A source nothing was marked for
  // would change nothing, so the world ends as if every source had been asked.
  void sync_transforms(bool with_static = true);

 private:
  struct ShapeSlot {
    Shape shape;
    std::vector<Vec2> local_core;
    double local_radius = 0.0;
    Transform2 local;
    WorldShape world;
    uint32_t proxy = 0;
    bool disabled = false;
    bool alive = false;
  };
  struct Inside {
    uint64_t serial;
    PhysicsId id;
  };
  struct Object {
    PhysicsId id;
    uint64_t serial = 0;
    BodyKind kind = BodyKind::Static;
    void* user = nullptr;
    Transform2 xform;
    uint32_t layer = 1, mask = 1;
    bool collision_enabled = true;
    bool monitoring = true, monitorable = true;
    PhysicsId excluded;
    uint32_t mark = 0;
    uint64_t changed_in = 0;      // the overlap pass generation it last changed in
    bool ever_computed = false;   // an area: has had a pass (its `current` is a pass's result)
    bool searches_cells = false;  // an area: every shape's grid search walks cells
    std::vector<ShapeSlot> shapes;
    std::vector<Inside> current;  // what the last compute found inside, by serial
    std::vector<PhysicsId> reported_bodies, reported_areas;
  };
  struct Queued {
    PhysicsId area, other;
    bool entered;
    bool other_is_area;
  };
  enum class Switch : uint8_t { Monitoring, Monitorable, ShapeDisabled, Collision };
  struct Pending {
    Switch what;
    PhysicsId id;
    int shape;
    bool value;
  };
  struct Candidate {
    const Object* obj;
    const WorldShape* shape;
  };
  // A shape of an object that changed since the last overlap pass.
  struct Moved {
    Rect2 box;
    uint32_t layer;
    uint32_t slot;
    int shape;
  };

  Object* get(PhysicsId id) const;
  ShapeSlot* shape_slot(Object* o, int shape) const;
  static uint64_t payload(uint32_t slot, int shape) {
    return (uint64_t(slot) << 32) | uint32_t(shape);
  }
  void place_shape(Object& o, ShapeSlot& s);
  void refresh_shapes(Object& o);
  bool blocks(const Object& mover, const Object& other, int shape) const;
  void gather_solids(const Object& mover, Vec2 offset, double reach);
  Vec2 prepare(const Object& mover, Vec2 motion);
  bool recover(const Object& mover, Vec2& offset);
  bool cast(const Object& mover, Vec2 offset, Vec2 motion, double* t, Vec2* normal,
            const Object** hit);
  void translate_object(Object& o, Vec2 d);
  bool detects(const Object& area, const Object& other, int shape) const;
  // Whatever changes an object's geometry, layers, switches or shapes marks it for the next
  // overlap pass.
  void mark_changed(Object& o);
  void gather_moved();
  void find_inside(Object& a);
  bool unchanged_area(const Object& a) const;
  void find_inside_again(Object& a);
  bool overlap(const WorldShape& a, const WorldShape& b);
  void apply(const Pending& p);

  std::vector<std::unique_ptr<Object>> slots_;
  // Each slot's sync source and kind side by side, so a sync pass reads no object.
  struct SyncSlot {
    PhysicsSyncSource* source = nullptr;
    BodyKind kind = BodyKind::Static;
    bool due = false;
    bool always = false;
    bool picked = false;  // in this sync point's list
  };
  std::vector<SyncSlot> syncs_;
  std::vector<uint32_t> due_;     // slots marked due, each once
  std::vector<uint32_t> always_;  // slots asked at every sync point
  std::vector<uint32_t> picked_;  // this sync point's slots
  std::vector<uint32_t> generations_;
  std::vector<uint32_t> free_slots_;
  std::vector<uint32_t> areas_;  // area slots in creation order
  size_t object_count_ = 0;
  uint64_t next_serial_ = 1;
  uint32_t mark_ = 0;
  SpatialGrid grid_;
  std::vector<Queued> queue_;
  std::vector<Pending> pending_;
  EventHandler handler_;
  bool teardown_ = false;
  bool delivering_ = false;
  bool sync_audit_ = false;
  uint64_t sync_audit_misses_ = 0;
  uint64_t mutations_ = 0;  // changes a sync made to objects (counted for the audit)
  // Scratch space reused between calls so a step does not allocate.
  std::vector<Vec2> md_;
  std::vector<Candidate> solids_;
  std::vector<Inside> found_;
  uint64_t generation_ = 1;
  std::vector<PhysicsId> changed_;  // marked since the last overlap pass, once each
  std::vector<Moved> moved_;
};

}  // namespace eng
