/*
 * Keeps bodies and areas in reusable slots, moves bodies against solid shapes, answers overlap
 * queries and tells areas what enters or leaves them. Shapes sit in a grid as world-space boxes: a
 * grid search gives candidates, and exact geometry then decides. Changes are noted in changed_, so
 * compute_overlaps can look again at little more than what moved; it only queues events, and
 * deliver_events later updates the reported lists and calls the handler. Deferred switches wait in
 * pending_ until flush_deferred applies them. The buffers md_, solids_ and found_ are scratch
 * shared between methods, so their contents last only until the next use.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {
bool finite(const Transform2& t) {
  return std::isfinite(t.x.x) && std::isfinite(t.x.y) && std::isfinite(t.y.x) &&
         std::isfinite(t.y.y) && std::isfinite(t.origin.x) && std::isfinite(t.origin.y);
}
// Compares exactly, with no tolerance: a basis that differs by one rounding step counts as new and
// makes set_transform rebuild the shapes.
bool same_basis(const Transform2& a, const Transform2& b) {
  return a.x == b.x && a.y == b.y;
}
Rect2 moved(const Rect2& r, Vec2 d) {
  return {r.position + d, r.size};
}
// The box covering both the start and the end of a straight motion, and so everything between
// them.
Rect2 swept(const Rect2& r, Vec2 motion) {
  return r.merge(moved(r, motion));
}
// Removes the part of v along n, which must have unit length. With v = (3, -4) and n = (0, 1) the
// dot product is -4, so the result is (3, 0).
Vec2 slide(Vec2 v, Vec2 n) {
  return v - n * v.dot(n);
}
// Gives the overlap getters something to return by reference when the id names nothing.
const std::vector<PhysicsId> kNone;
}  // namespace

PhysicsWorld::PhysicsWorld(double cell_size) : grid_(cell_size) {}
PhysicsWorld::~PhysicsWorld() = default;

// Resolves an id to its object, or null when the slot is out of range, empty or reused. An id {4,
// 0} stops matching once its object is removed, because the next object in slot 4 gets generation
// 1.
PhysicsWorld::Object* PhysicsWorld::get(PhysicsId id) const {
  if (id.slot >= slots_.size()) return nullptr;
  Object* o = slots_[id.slot].get();
  return (o && o->id.generation == id.generation) ? o : nullptr;
}

// Accepts a null object, so callers can pass the result of get() straight in. Removed shapes stay
// in the vector as dead entries and also give null.
PhysicsWorld::ShapeSlot* PhysicsWorld::shape_slot(Object* o, int shape) const {
  if (!o || shape < 0 || size_t(shape) >= o->shapes.size()) return nullptr;
  ShapeSlot* s = &o->shapes[size_t(shape)];
  return s->alive ? s : nullptr;
}

// --- objects ----------------------------------------------------------------------------------

PhysicsId PhysicsWorld::create(BodyKind kind, const Transform2& xform, void* user) {
  uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = uint32_t(slots_.size());
    slots_.emplace_back();
    // syncs_ and generations_ are indexed by the same slot number as slots_, so the three must
    // grow together.
    syncs_.emplace_back();
    generations_.push_back(0);
  }
  auto o = std::make_unique<Object>();
  o->id = PhysicsId{slot, generations_[slot]};
  // Slots are reused but serials are not, so the serial is what gives creation order wherever
  // results or events are sorted.
  o->serial = next_serial_++;
  o->kind = kind;
  o->user = user;
  o->xform = finite(xform) ? xform : Transform2{};
  mark_changed(*o);
  const PhysicsId id = o->id;
  // The kind is copied here so that sync_transforms can choose its sources without touching the
  // objects.
  syncs_[slot] = {nullptr, kind};
  slots_[slot] = std::move(o);
  if (kind == BodyKind::Area) areas_.push_back(slot);  // serials grow, so this stays sorted
  ++object_count_;
  return id;
}

// Takes the object out of every structure first and calls the handler last, so a handler that
// calls back into the world finds the removal complete. Exits are told at once here, not through
// queue_.
void PhysicsWorld::remove(PhysicsId id) {
  Object* o = get(id);
  if (!o) return;
  // Copied now because the object is destroyed before the exit events that carry these values are
  // sent.
  void* gone_user = o->user;
  const bool gone_is_area = o->kind == BodyKind::Area;

  // Every area that reported this object inside hears it leave (in area creation order).
  std::vector<std::pair<PhysicsId, void*>> tell;
  for (uint32_t slot : areas_) {
    Object* a = slots_[slot].get();
    if (a == o) continue;
    // current is what the last overlap pass found, while the reported lists hold what handlers
    // were told. Both must forget the object, but only an area that had reported it is owed an
    // exit.
    std::erase_if(a->current, [&](const Inside& in) { return in.id == id; });
    auto& list = gone_is_area ? a->reported_areas : a->reported_bodies;
    auto it = std::find(list.begin(), list.end(), id);
    if (it == list.end()) continue;
    list.erase(it);
    tell.emplace_back(a->id, a->user);
  }

  // The grid refers to shapes by slot number, so entries left behind would later point at whatever
  // object takes the slot next.
  for (ShapeSlot& s : o->shapes)
    if (s.alive) grid_.remove(s.proxy);
  std::erase_if(pending_, [&](const Pending& p) { return p.id == id; });
  if (gone_is_area) std::erase(areas_, id.slot);
  // Makes the ids already handed out for this slot stale. This per-slot count is separate from
  // generation_, which numbers the overlap passes.
  ++generations_[id.slot];
  slots_[id.slot].reset();  // its queued events now name nothing and are skipped
  // The always flag has to be read before the next line clears it. A leftover entry in due_ needs
  // no search, because sync_transforms skips slots whose due flag is off.
  if (syncs_[id.slot].always) std::erase(always_, id.slot);
  syncs_[id.slot] = {};
  free_slots_.push_back(id.slot);
  --object_count_;

  if (teardown_ || !handler_) return;
  for (const auto& [area, area_user] : tell) {
    if (!get(area)) continue;  // an earlier exit handler removed it
    handler_(OverlapEvent{area, id, area_user, gone_user, gone_is_area, false});
  }
}

BodyKind PhysicsWorld::kind(PhysicsId id) const {
  const Object* o = get(id);
  return o ? o->kind : BodyKind::Static;
}

void* PhysicsWorld::user(PhysicsId id) const {
  const Object* o = get(id);
  return o ? o->user : nullptr;
}

void PhysicsWorld::set_user(PhysicsId id, void* user) {
  if (Object* o = get(id)) o->user = user;
}

void PhysicsWorld::set_sync_source(PhysicsId id, PhysicsSyncSource* source) {
  if (!get(id)) return;
  syncs_[id.slot].source = source;
  // A new source is read at the next sync that takes its kind, even if nothing else marks it due.
  if (source) mark_sync_due(id);
}

// Puts the object in changed_ at most once per overlap pass. changed_in also tells the pass that
// an earlier result for this object can't be reused, so a change that affects overlaps must come
// through here.
void PhysicsWorld::mark_changed(Object& o) {
  if (o.changed_in == generation_) return;
  o.changed_in = generation_;
  changed_.push_back(o.id);
}

void PhysicsWorld::place_shape(Object& o, ShapeSlot& s) {
  mark_changed(o);
  // The world transform of a shape is the object's transform applied to the shape's local one. The
  // grid box must be updated with it, or searches would look in the old place.
  s.world.build(s.local_core, s.local_radius, o.xform * s.local);
  grid_.update(s.proxy, s.world.aabb);
}

void PhysicsWorld::refresh_shapes(Object& o) {
  for (ShapeSlot& s : o.shapes)
    if (s.alive) place_shape(o, s);
}

// Shifts the built world shapes instead of rebuilding them, which is enough while the basis stays
// the same. A zero shift returns before marking anything, so a resting object costs the next
// overlap pass nothing.
void PhysicsWorld::translate_object(Object& o, Vec2 d) {
  if (d == Vec2{}) return;
  mark_changed(o);
  // mutations_ is compared before and after a source's sync call in the audit, so it must not
  // advance when nothing moved.
  ++mutations_;
  o.xform.origin += d;
  for (ShapeSlot& s : o.shapes) {
    if (!s.alive) continue;
    s.world.translate(d);
    grid_.update(s.proxy, s.world.aabb);
  }
}

void PhysicsWorld::set_transform(PhysicsId id, const Transform2& xform) {
  Object* o = get(id);
  if (!o) return;
  if (!finite(xform)) {
    static bool told = false;  // a broken node would say it every step
    if (!told) std::fprintf(stderr, "physics: ignoring a non-finite transform\n");
    told = true;
    return;
  }
  if (same_basis(o->xform, xform)) {
    translate_object(*o, xform.origin - o->xform.origin);
    o->xform.origin = xform.origin;  // exact, whatever the rounding of the sum
    return;
  }
  o->xform = xform;
  ++mutations_;
  refresh_shapes(*o);
}

Transform2 PhysicsWorld::transform(PhysicsId id) const {
  const Object* o = get(id);
  return o ? o->xform : Transform2{};
}

void PhysicsWorld::set_position(PhysicsId id, Vec2 position) {
  const Object* o = get(id);
  if (!o) return;
  // Goes through set_transform with the basis unchanged, which gives the finite check and the
  // cheap translation.
  Transform2 t = o->xform;
  t.origin = position;
  set_transform(id, t);
}

Vec2 PhysicsWorld::position(PhysicsId id) const {
  return transform(id).origin;
}

void PhysicsWorld::set_collision_layer(PhysicsId id, uint32_t layer) {
  Object* o = get(id);
  if (!o) return;
  mark_changed(*o);
  ++mutations_;
  o->layer = layer;
  // The grid holds its own copy of the layer as tags and filters searches by it, so the two must
  // change together.
  for (const ShapeSlot& s : o->shapes)
    if (s.alive) grid_.set_tags(s.proxy, layer);
}
void PhysicsWorld::set_collision_mask(PhysicsId id, uint32_t mask) {
  if (Object* o = get(id)) {
    mark_changed(*o);
    ++mutations_;
    o->mask = mask;
  }
}
uint32_t PhysicsWorld::collision_layer(PhysicsId id) const {
  const Object* o = get(id);
  return o ? o->layer : 0;
}
uint32_t PhysicsWorld::collision_mask(PhysicsId id) const {
  const Object* o = get(id);
  return o ? o->mask : 0;
}

void PhysicsWorld::set_collision_enabled(PhysicsId id, bool on) {
  if (Object* o = get(id)) {
    mark_changed(*o);
    o->collision_enabled = on;
  }
}
void PhysicsWorld::set_collision_enabled_deferred(PhysicsId id, bool on) {
  // The shape index -1 marks a switch for the whole object. Nothing changes until flush_deferred
  // runs.
  if (get(id)) pending_.push_back({Switch::Collision, id, -1, on});
}
bool PhysicsWorld::collision_enabled(PhysicsId id) const {
  const Object* o = get(id);
  return o && o->collision_enabled;
}

// --- shapes -----------------------------------------------------------------------------------

int PhysicsWorld::add_shape(PhysicsId id, const Shape& shape, const Transform2& local,
                            bool disabled) {
  Object* o = get(id);
  if (!o) return -1;
  // Takes the first dead entry before growing, so the indices of the other shapes never shift.
  // With shapes 0 and 2 alive and 1 removed, the new shape gets index 1.
  size_t index = 0;
  while (index < o->shapes.size() && o->shapes[index].alive)
    ++index;
  if (index == o->shapes.size()) o->shapes.emplace_back();
  mark_changed(*o);
  ShapeSlot& s = o->shapes[index];
  // Clears whatever a removed shape left in a reused entry.
  s = ShapeSlot{};
  s.shape = shape;
  shape.core(s.local_core);
  s.local_radius = shape.core_radius();
  s.local = finite(local) ? local : Transform2{};
  s.disabled = disabled;
  s.alive = true;
  s.world.build(s.local_core, s.local_radius, o->xform * s.local);
  // Grid callbacks take the payload apart again: the object slot is in the high 32 bits and the
  // shape index in the low 32.
  s.proxy = grid_.insert(s.world.aabb, payload(id.slot, int(index)), o->layer);
  return int(index);
}

void PhysicsWorld::remove_shape(PhysicsId id, int shape) {
  Object* o = get(id);
  ShapeSlot* s = shape_slot(o, shape);
  if (!s) return;
  mark_changed(*o);
  grid_.remove(s->proxy);
  s->alive = false;
  // The index may be handed to a new shape before the next flush, and a switch queued for the old
  // one would then act on it.
  std::erase_if(pending_, [&](const Pending& p) { return p.id == id && p.shape == shape; });
}

void PhysicsWorld::set_shape(PhysicsId id, int shape, const Shape& sh) {
  Object* o = get(id);
  ShapeSlot* s = shape_slot(o, shape);
  if (!s) return;
  s->shape = sh;
  sh.core(s->local_core);
  s->local_radius = sh.core_radius();
  place_shape(*o, *s);
}

void PhysicsWorld::set_shape_transform(PhysicsId id, int shape, const Transform2& local) {
  Object* o = get(id);
  ShapeSlot* s = shape_slot(o, shape);
  if (!s || !finite(local)) return;
  // Setting the same local transform again must not mark the object changed, or its area would
  // lose the cheap path in compute_overlaps.
  if (local.x == s->local.x && local.y == s->local.y && local.origin == s->local.origin) return;
  ++mutations_;
  s->local = local;
  place_shape(*o, *s);
}

void PhysicsWorld::set_shape_disabled(PhysicsId id, int shape, bool disabled) {
  Object* o = get(id);
  if (ShapeSlot* s = shape_slot(o, shape)) {
    mark_changed(*o);
    s->disabled = disabled;
  }
}
void PhysicsWorld::set_shape_disabled_deferred(PhysicsId id, int shape, bool disabled) {
  if (shape_slot(get(id), shape)) pending_.push_back({Switch::ShapeDisabled, id, shape, disabled});
}
bool PhysicsWorld::shape_disabled(PhysicsId id, int shape) const {
  const ShapeSlot* s = shape_slot(get(id), shape);
  // A stale id or a removed shape counts as disabled.
  return !s || s->disabled;
}
size_t PhysicsWorld::shape_count(PhysicsId id) const {
  const Object* o = get(id);
  if (!o) return 0;
  return size_t(std::count_if(o->shapes.begin(), o->shapes.end(),
                              [](const ShapeSlot& s) { return s.alive; }));
}

// --- areas ------------------------------------------------------------------------------------

void PhysicsWorld::set_monitoring(PhysicsId area, bool on) {
  if (Object* o = get(area)) {
    mark_changed(*o);
    o->monitoring = on;
  }
}
void PhysicsWorld::set_monitoring_deferred(PhysicsId area, bool on) {
  if (get(area)) pending_.push_back({Switch::Monitoring, area, -1, on});
}
// False for a body whatever its flag holds, since only areas watch for overlaps.
bool PhysicsWorld::monitoring(PhysicsId area) const {
  const Object* o = get(area);
  return o && o->kind == BodyKind::Area && o->monitoring;
}
void PhysicsWorld::set_monitorable(PhysicsId area, bool on) {
  if (Object* o = get(area)) {
    mark_changed(*o);
    o->monitorable = on;
  }
}
void PhysicsWorld::set_monitorable_deferred(PhysicsId area, bool on) {
  if (get(area)) pending_.push_back({Switch::Monitorable, area, -1, on});
}
bool PhysicsWorld::monitorable(PhysicsId area) const {
  const Object* o = get(area);
  return o && o->kind == BodyKind::Area && o->monitorable;
}
void PhysicsWorld::set_excluded_body(PhysicsId area, PhysicsId body) {
  if (Object* o = get(area)) {
    mark_changed(*o);
    ++mutations_;
    o->excluded = body;
  }
}
PhysicsId PhysicsWorld::excluded_body(PhysicsId area) const {
  const Object* o = get(area);
  return o ? o->excluded : PhysicsId{};
}
// Returns the live list that deliver_events and remove edit, so a caller that loops over it while
// either can run needs a copy. It shows what handlers have been told, which can lag behind the
// last overlap pass.
const std::vector<PhysicsId>& PhysicsWorld::overlapping_bodies(PhysicsId area) const {
  const Object* o = get(area);
  return o ? o->reported_bodies : kNone;
}
const std::vector<PhysicsId>& PhysicsWorld::overlapping_areas(PhysicsId area) const {
  const Object* o = get(area);
  return o ? o->reported_areas : kNone;
}

// --- narrow phase -----------------------------------------------------------------------------

// Shapes a and b overlap when the origin lies inside their Minkowski difference grown by
// both radii; touching is not overlapping.
bool PhysicsWorld::overlap(const WorldShape& a, const WorldShape& b) {
  if (!a.aabb.intersects(b.aabb)) return false;
  // With radii 3 and 4 the sum is 7: cores 6.9 apart overlap, while cores exactly 7 apart only
  // touch and give false.
  const double r = a.radius + b.radius;
  // When one core is a single point, its distance to the other core is enough, and the Minkowski
  // difference need not be built.
  if (a.pts.size() == 1) return geom::signed_distance(b.pts, a.pts[0]) < r;
  if (b.pts.size() == 1) return geom::signed_distance(a.pts, b.pts[0]) < r;
  geom::minkowski_difference(a.pts, b.pts, md_);
  return geom::signed_distance(md_, {}) < r;
}

// --- movement ---------------------------------------------------------------------------------

bool PhysicsWorld::blocks(const Object& mover, const Object& other, int shape) const {
  if (&other == &mover || other.kind == BodyKind::Area || !other.collision_enabled) return false;
  if (!layers_meet(other.layer, mover.mask)) return false;
  const ShapeSlot& s = other.shapes[size_t(shape)];
  return s.alive && !s.disabled;
}

// Collects the solid shapes within reach of the mover: every slide stays within the length of
// the motion from where it starts.
void PhysicsWorld::gather_solids(const Object& mover, Vec2 offset, double reach) {
  solids_.clear();
  bool any = false;
  Rect2 box;
  for (const ShapeSlot& s : mover.shapes) {
    if (!s.alive || s.disabled) continue;
    box = any ? box.merge(s.world.aabb) : s.world.aabb;
    any = true;
  }
  // A mover without an enabled shape gets no candidates, so it moves freely.
  if (!any) return;
  // The box grows on all sides, not just along the motion, because a slide can turn. A motion of
  // length 10 searches 10 plus two margins around the mover.
  box = moved(box, offset).grow(reach + 2 * kSafeMargin);
  grid_.query(
      box,
      [&](uint64_t p) {
        const uint32_t slot = uint32_t(p >> 32);
        const int shape = int(uint32_t(p));
        const Object* other = slots_[slot].get();
        if (!other || !blocks(mover, *other, shape)) return;
        // These are raw pointers into the objects' shape vectors. They hold only while no object
        // or shape is added or removed, which is why every move gathers afresh.
        solids_.push_back({other, &other->shapes[size_t(shape)].world});
      },
      mover.mask);
}

// Pushes the mover (at `offset`) out of whatever it overlaps or nearly touches, so it ends at
// least a margin away. A few passes settle a body wedged between two walls.
bool PhysicsWorld::recover(const Object& mover, Vec2& offset) {
  bool moved_any = false;
  for (int pass = 0; pass < 4; ++pass) {
    bool pushed = false;
    for (const ShapeSlot& s : mover.shapes) {
      if (!s.alive || s.disabled) continue;
      for (const Candidate& c : solids_) {
        const double r = s.world.radius + c.shape->radius;
        // md_ holds the offsets of the mover at which the two cores would overlap, so the distance
        // from offset to it is the gap between the cores.
        geom::minkowski_difference(s.world.pts, c.shape->pts, md_);
        Vec2 n;
        const double d = geom::signed_distance(md_, offset, &n);
        // Pushing starts below half a margin but goes out to a full one, so a body resting near
        // the margin isn't nudged again by rounding. At a gap of 0.4 margins it is pushed by 0.6;
        // at 0.6 it is left alone.
        if (d >= r + kSafeMargin * 0.5) continue;
        offset += n * (r + kSafeMargin - d);
        pushed = true;
      }
    }
    if (!pushed) break;
    moved_any = true;
  }
  return moved_any;
}

// Returns the recovery push as an offset and leaves the mover where it is. Later tests add the
// offset to the stored shapes, so the grid is updated once at the end of a move, and test_move
// need not update it at all.
Vec2 PhysicsWorld::prepare(const Object& mover, Vec2 motion) {
  Vec2 offset{};
  const double reach = motion.length();
  gather_solids(mover, offset, reach);
  if (recover(mover, offset)) {  // pushed out of something: look again from where it is now
    gather_solids(mover, offset, reach);
    recover(mover, offset);
  }
  return offset;
}

// The first contact along `motion` from `offset`: fraction t of the motion and the normal.
bool PhysicsWorld::cast(const Object& mover, Vec2 offset, Vec2 motion, double* t_out, Vec2* n_out,
                        const Object** hit) {
  // Contacts count only for fractions up to 1, so 2.0 means none found yet.
  double best = 2.0;
  for (const ShapeSlot& s : mover.shapes) {
    if (!s.alive || s.disabled) continue;
    for (const Candidate& c : solids_) {
      const double r = s.world.radius + c.shape->radius;
      // A cheap box test along the whole motion, which spares most distant pairs the polygon work.
      if (!swept(moved(s.world.aabb, offset), motion).grow(kSafeMargin).intersects(c.shape->aabb))
        continue;
      geom::minkowski_difference(s.world.pts, c.shape->pts, md_);
      Vec2 n;
      const double d = geom::signed_distance(md_, offset, &n);
      double t;
      if (d < r) {
        // Still touching after recovery (rounding): only motion into it counts, at once.
        if (motion.dot(n) >= 0) continue;
        t = 0.0;
      } else if (!geom::ray_enter(md_, r, offset, motion, &t, &n)) {
        continue;
      }
      // On a tie the earlier candidate stays, because the comparison is strict.
      if (t < best) {
        best = t;
        *n_out = n;
        *hit = c.obj;
      }
    }
  }
  if (best > 1.0) return false;
  *t_out = best;
  return true;
}

// Moves the body, turning the leftover motion along each surface it meets, and returns the
// velocity without the parts that ran into those surfaces. A stale id or an area gets its velocity
// back unchanged, and non-finite input gives zero.
Vec2 PhysicsWorld::move_and_slide(PhysicsId body, Vec2 velocity, double dt,
                                  std::vector<Collision>* contacts) {
  if (contacts) contacts->clear();
  Object* o = get(body);
  if (!o || o->kind == BodyKind::Area) return velocity;
  if (!std::isfinite(velocity.x) || !std::isfinite(velocity.y) || !std::isfinite(dt)) {
    static bool told = false;
    if (!told) std::fprintf(stderr, "physics: ignoring a non-finite move\n");
    told = true;
    return {};
  }
  Vec2 motion = velocity * dt;
  Vec2 offset = prepare(*o, motion);
  // Motion still left after the last allowed slide is dropped.
  for (int i = 0; i < kMaxSlides; ++i) {
    // The candidates from prepare are still good here, since they were gathered for the full
    // length of the motion in every direction.
    if (i > 0) recover(*o, offset);
    // The limit is on the squared length, so motions shorter than 1e-9 end the loop. This also
    // keeps the division by len below away from zero.
    if (motion.length_squared() < 1e-18) break;
    double t;
    Vec2 n;
    const Object* hit = nullptr;
    if (!cast(*o, offset, motion, &t, &n, &hit)) {
      offset += motion;
      break;
    }
    // Stop short along the motion so the gap to the contact is about the margin.
    const double len = motion.length();
    // The margin is measured along the normal, so backing off along a slanted motion takes more: a
    // cosine of 0.5 takes two margins. The floor of 0.05 caps it at 20 for grazing hits.
    const double cosine = std::max(-motion.dot(n) / len, 0.05);
    // With a length of 10 and a head-on contact at t = 0.5, the body goes 5 minus one margin. The
    // lower bound of 0 stops a body already within the margin from being moved backwards.
    const double go = std::max(0.0, t * len - kSafeMargin / cosine);
    const Vec2 travel = motion * (go / len);
    offset += travel;
    const Vec2 rest = motion - travel;
    if (contacts) contacts->push_back({hit->id, hit->user, n, travel, rest});
    // Only what was not yet travelled is turned along the surface, while the velocity is turned
    // whole.
    motion = slide(rest, n);
    velocity = slide(velocity, n);
  }
  translate_object(*o, offset);
  return velocity;
}

// Moves up to the first contact and stops there, handing back the unused motion for the caller to
// deal with.
std::optional<Collision> PhysicsWorld::move_and_collide(PhysicsId body, Vec2 motion) {
  Object* o = get(body);
  if (!o || o->kind == BodyKind::Area || !std::isfinite(motion.x) || !std::isfinite(motion.y))
    return std::nullopt;
  Vec2 offset = prepare(*o, motion);
  double t;
  Vec2 n;
  const Object* hit = nullptr;
  std::optional<Collision> out;
  if (motion.length_squared() > 0 && cast(*o, offset, motion, &t, &n, &hit)) {
    const double len = motion.length();
    const double cosine = std::max(-motion.dot(n) / len, 0.05);
    const Vec2 travel = motion * (std::max(0.0, t * len - kSafeMargin / cosine) / len);
    out = Collision{hit->id, hit->user, n, travel, motion - travel};
    offset += travel;
  } else {
    // Zero motion also comes here, so the body still gets its push out of anything it overlapped.
    offset += motion;
  }
  translate_object(*o, offset);
  return out;
}

// Leaves the body in place. The travel reported runs right up to the contact, without the margin
// that move_and_collide holds back, and any recovery push is used for the test but not reported.
std::optional<Collision> PhysicsWorld::test_move(PhysicsId body, Vec2 motion) {
  const Object* o = get(body);
  if (!o || o->kind == BodyKind::Area || !std::isfinite(motion.x) || !std::isfinite(motion.y))
    return std::nullopt;
  Vec2 offset = prepare(*o, motion);
  double t;
  Vec2 n;
  const Object* hit = nullptr;
  if (motion.length_squared() == 0 || !cast(*o, offset, motion, &t, &n, &hit)) return std::nullopt;
  const Vec2 travel = motion * t;
  return Collision{hit->id, hit->user, n, travel, motion - travel};
}

// --- queries ----------------------------------------------------------------------------------

namespace {
bool kind_passes(BodyKind k, const QueryFilter& f) {
  return k == BodyKind::Area ? f.areas : f.bodies;
}
}  // namespace

std::vector<PhysicsId> PhysicsWorld::intersect_point(Vec2 point, const QueryFilter& filter) {
  std::vector<PhysicsId> out;
  std::vector<uint64_t> serials;
  // A fresh number makes all earlier marks stale without visiting the objects. An object stamped
  // with it is already in the result, so one with several matching shapes appears once.
  ++mark_;
  grid_.query(
      Rect2{point, {}},
      [&](uint64_t p) {
        Object* o = slots_[uint32_t(p >> 32)].get();
        if (!o || o->mark == mark_ || o->id == filter.exclude || !o->collision_enabled) return;
        if (!kind_passes(o->kind, filter) || !layers_meet(o->layer, filter.mask)) return;
        const ShapeSlot& s = o->shapes[size_t(uint32_t(p))];
        if (!s.alive || s.disabled) return;
        const double d = geom::signed_distance(s.world.pts, point);
        // A rounded shape leaves out its boundary: with radius 5, a point at distance 5 misses. A
        // shape without radius would have no room for that test at its edge, so distance 0 counts
        // as a hit.
        if (!(d < s.world.radius || (s.world.radius == 0 && d <= 0))) return;
        o->mark = mark_;
        out.push_back(o->id);
      },
      filter.mask);
  // The grid's visiting order is no promise to callers; sorting by serial gives creation order.
  std::sort(out.begin(), out.end(),
            [this](PhysicsId a, PhysicsId b) { return get(a)->serial < get(b)->serial; });
  return out;
}

std::vector<PhysicsId> PhysicsWorld::intersect_shape(const Shape& shape, const Transform2& xform,
                                                     const QueryFilter& filter) {
  std::vector<PhysicsId> out;
  if (!finite(xform)) return out;
  std::vector<Vec2> core;
  shape.core(core);
  WorldShape q;
  q.build(core, shape.core_radius(), xform);
  ++mark_;
  grid_.query(
      q.aabb,
      [&](uint64_t p) {
        Object* o = slots_[uint32_t(p >> 32)].get();
        if (!o || o->mark == mark_ || o->id == filter.exclude || !o->collision_enabled) return;
        if (!kind_passes(o->kind, filter) || !layers_meet(o->layer, filter.mask)) return;
        const ShapeSlot& s = o->shapes[size_t(uint32_t(p))];
        if (!s.alive || s.disabled || !overlap(q, s.world)) return;
        o->mark = mark_;
        out.push_back(o->id);
      },
      filter.mask);
  std::sort(out.begin(), out.end(),
            [this](PhysicsId a, PhysicsId b) { return get(a)->serial < get(b)->serial; });
  return out;
}

// --- step -------------------------------------------------------------------------------------

void PhysicsWorld::mark_sync_due(PhysicsId id) {
  if (!get(id)) return;
  SyncSlot& s = syncs_[id.slot];
  if (s.due) return;
  s.due = true;
  due_.push_back(id.slot);
}

void PhysicsWorld::set_sync_always(PhysicsId id, bool always) {
  if (!get(id)) return;
  SyncSlot& s = syncs_[id.slot];
  if (s.always == always) return;
  s.always = always;
  if (always)
    always_.push_back(id.slot);
  else
    std::erase(always_, id.slot);
}

// Collects the sources that are due or always read, then asks each to bring its object up to date.
// Without with_static, static bodies stay queued for a later call.
void PhysicsWorld::sync_transforms(bool with_static) {
  auto takes = [with_static](const SyncSlot& s) {
    return s.source && (with_static || s.kind != BodyKind::Static);
  };
  picked_.clear();
  auto pick = [&](uint32_t slot) {
    SyncSlot& s = syncs_[slot];
    // The picked flag keeps a slot that is both due and always read from being called twice.
    if (s.picked || !takes(s)) return;
    s.picked = true;
    picked_.push_back(slot);
  };
  // Packs the waiting slots to the front of due_ in place; kept never passes the read position.
  size_t kept = 0;
  for (uint32_t slot : due_) {
    SyncSlot& s = syncs_[slot];
    if (!s.due) continue;  // its object was removed
    if (takes(s)) {
      // Cleared before any source is called, so a source that marks itself due during its call is
      // queued again for the next sync.
      s.due = false;
      pick(slot);
    } else {
      due_[kept++] = slot;  // a static body waits for the next sync point that takes it
    }
  }
  due_.resize(kept);
  for (uint32_t slot : always_)
    pick(slot);
  // The same order as asking every source: the world changes in the same sequence.
  std::sort(picked_.begin(), picked_.end());
  // Audit mode asks every eligible source and counts those that changed the world without having
  // been picked, that is, changes for which nobody called mark_sync_due.
  if (sync_audit_) {
    for (uint32_t slot = 0; slot < syncs_.size(); ++slot) {
      SyncSlot& s = syncs_[slot];
      if (!takes(s)) continue;
      const uint64_t before = mutations_;
      s.source->sync_physics();
      if (!s.picked && mutations_ != before) ++sync_audit_misses_;
    }
  } else {
    for (uint32_t slot : picked_)
      if (syncs_[slot].source) syncs_[slot].source->sync_physics();
  }
  for (uint32_t slot : picked_)
    syncs_[slot].picked = false;
}

void PhysicsWorld::deliver_events() {
  // A handler that calls this gets an immediate return, so deliveries never nest.
  if (delivering_) return;
  sync_transforms();
  delivering_ = true;
  std::vector<Queued> events;
  // Events queued from here on wait for the next delivery, and the loop runs over a list that
  // handlers can't alter.
  events.swap(queue_);
  bool told = false;
  for (const Queued& e : events) {
    Object* a = get(e.area);
    Object* other = get(e.other);
    if (!a || !other) continue;  // removed by an earlier handler: its exits were told then
    // The reported list is updated just before the handler runs, so overlapping_bodies and
    // overlapping_areas already agree with the event being told. An event that would change
    // nothing in the list is dropped.
    auto& list = e.other_is_area ? a->reported_areas : a->reported_bodies;
    auto it = std::find(list.begin(), list.end(), e.other);
    if (e.entered) {
      if (it != list.end()) continue;
      list.push_back(e.other);
    } else {
      if (it == list.end()) continue;
      list.erase(it);
    }
    if (handler_) {
      handler_(OverlapEvent{a->id, other->id, a->user, other->user, e.other_is_area, e.entered});
      told = true;
    }
  }
  delivering_ = false;
  // Handlers may have placed things (a chair reappearing); the moves of this step must see it.
  if (told) sync_transforms();
}

void PhysicsWorld::apply(const Pending& p) {
  Object* o = get(p.id);
  if (!o) return;
  mark_changed(*o);
  switch (p.what) {
    case Switch::Monitoring:
      o->monitoring = p.value;
      break;
    case Switch::Monitorable:
      o->monitorable = p.value;
      break;
    case Switch::Collision:
      o->collision_enabled = p.value;
      break;
    case Switch::ShapeDisabled:
      if (ShapeSlot* s = shape_slot(o, p.shape)) s->disabled = p.value;
      break;
  }
}

void PhysicsWorld::flush_deferred() {
  // Applied in order, so the last switch of a step wins; a switch to the value already held
  // changes nothing, and what changed is found by the next compute_overlaps.
  std::vector<Pending> work;
  work.swap(pending_);
  for (const Pending& p : work)
    apply(p);
}

// One way like blocks(): the area's mask against the other's layer. Other areas must also be
// monitorable, while bodies are detected whatever that flag says.
bool PhysicsWorld::detects(const Object& area, const Object& other, int shape) const {
  if (&other == &area || !other.collision_enabled || other.id == area.excluded) return false;
  if (other.kind == BodyKind::Area && !other.monitorable) return false;
  if (!layers_meet(other.layer, area.mask)) return false;
  const ShapeSlot& s = other.shapes[size_t(shape)];
  return s.alive && !s.disabled;
}

// Everything the area detects now: a search of the grid around each of its shapes.
void PhysicsWorld::find_inside(Object& a) {
  ++mark_;
  a.searches_cells = true;
  for (const ShapeSlot& s : a.shapes) {
    if (!s.alive || s.disabled) continue;
    // One shape whose search did not go cell by cell is enough to turn this off for the whole
    // area.
    a.searches_cells = a.searches_cells && grid_.searches_cells(s.world.aabb);
    grid_.query(
        s.world.aabb,
        [&](uint64_t p) {
          Object* o = slots_[uint32_t(p >> 32)].get();
          const int shape = int(uint32_t(p));
          if (!o || o->mark == mark_ || !detects(a, *o, shape)) return;
          if (!overlap(s.world, o->shapes[size_t(shape)].world)) return;
          o->mark = mark_;
          found_.push_back({o->serial, o->id});
        },
        a.mask);
  }
}

// Whether find_inside() can be replaced by looking at what changed: the area itself is as it
// was at its last search, and each of its shapes was searched cell by cell (a search over too
// many cells goes through every entry instead, with rules of its own).
bool PhysicsWorld::unchanged_area(const Object& a) const {
  return a.changed_in != generation_ && a.ever_computed && a.searches_cells;
}

// The same set as find_inside() for an area that has not changed since the last pass: what
// did not change either is inside exactly as it was, and only what changed is looked at again,
// with the grid's own test (boxes that touch, finite boxes only).
void PhysicsWorld::find_inside_again(Object& a) {
  for (const Inside& in : a.current) {
    const Object* o = get(in.id);
    // Objects that changed are left out here and can only return through moved_, so the two
    // sources share no object and found_ gets no duplicates.
    if (o && o->changed_in != generation_) found_.push_back(in);
  }
  ++mark_;
  for (const ShapeSlot& s : a.shapes) {
    if (!s.alive || s.disabled || !SpatialGrid::finite_box(s.world.aabb)) continue;
    for (const Moved& m : moved_) {
      if (!layers_meet(m.layer, a.mask) || !SpatialGrid::touches(m.box, s.world.aabb)) continue;
      // Needs no null check: gather_moved listed only live objects, and no callback runs between
      // it and this loop.
      Object* o = slots_[m.slot].get();
      if (o->mark == mark_ || !detects(a, *o, m.shape)) continue;
      if (!overlap(s.world, o->shapes[size_t(m.shape)].world)) continue;
      o->mark = mark_;
      found_.push_back({o->serial, o->id});
    }
  }
}

void PhysicsWorld::gather_moved() {
  moved_.clear();
  for (PhysicsId id : changed_) {
    const Object* o = get(id);
    // An object changed and then removed is still listed in changed_.
    if (!o) continue;
    for (size_t k = 0; k < o->shapes.size(); ++k) {
      const ShapeSlot& s = o->shapes[k];
      // A shape that was switched off gets no entry, so an object that lost its last active shape
      // isn't found again and the area queues its exit.
      if (!s.alive || s.disabled || !SpatialGrid::finite_box(s.world.aabb)) continue;
      moved_.push_back({s.world.aabb, o->layer, id.slot, int(k)});
    }
  }
}

// Compares what each area holds now with its previous pass and queues the differences. No handler
// is called here; deliver_events does that.
void PhysicsWorld::compute_overlaps() {
  // Walls and other static bodies were synced at the start of the step (and after any event
  // handler); re-reading their many shapes again here would cost a fifth of a race's time.
  sync_transforms(false);
  // Most areas of a level (zones, lines, carpets) stay put: for those only what moved or
  // switched since the last pass can have come in or gone out.
  gather_moved();
  for (uint32_t slot : areas_) {
    Object& a = *slots_[slot];
    found_.clear();
    // An area that is switched off finds nothing, so everything it held before is queued as
    // leaving.
    if (a.monitoring && a.collision_enabled) {
      if (unchanged_area(a))
        find_inside_again(a);
      else
        find_inside(a);
      std::sort(found_.begin(), found_.end(),
                [](const Inside& x, const Inside& y) { return x.serial < y.serial; });
    }
    a.ever_computed = true;
    // Both lists are in creation order: walk them together. Leaving comes before entering,
    // so an area that swaps one neighbour for another ends with the new one.
    size_t i = 0, j = 0;
    // With current serials 3, 5, 8 and found serials 3, 7, 8, this walk matches 3, queues an exit
    // for 5, passes over 7 and matches 8. The second walk then queues the entry of 7.
    while (i < a.current.size() || j < found_.size()) {
      if (j == found_.size() || (i < a.current.size() && a.current[i].serial < found_[j].serial)) {
        const PhysicsId gone = a.current[i++].id;
        // An object that no longer exists gets no exit here, since remove() has told it already.
        if (const Object* g = get(gone))
          queue_.push_back({a.id, gone, false, g->kind == BodyKind::Area});
      } else if (i == a.current.size() || found_[j].serial < a.current[i].serial) {
        ++j;
      } else {
        ++i;
        ++j;
      }
    }
    for (size_t k = 0, m = 0; k < found_.size(); ++k) {
      while (m < a.current.size() && a.current[m].serial < found_[k].serial)
        ++m;
      if (m < a.current.size() && a.current[m].serial == found_[k].serial) continue;
      const Object* o = get(found_[k].id);
      queue_.push_back({a.id, found_[k].id, true, o->kind == BodyKind::Area});
    }
    // The new set becomes the base for the next pass, and found_ takes over the old storage for
    // the next area.
    a.current.swap(found_);
  }
  changed_.clear();
  // Makes every changed_in mark out of date at once. It belongs with the clear above: an object
  // changed from now on must be listed anew for the next pass.
  ++generation_;
}

}  // namespace eng
