#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/physics/collision_object_2d.h"

namespace eng {

// An overlap area: reports bodies and other areas that come in and go out, once per object
// whatever the number of shapes, in a fixed order (area creation order, then the other's).
// It detects an object whose layer meets its mask; other areas only while they are monitorable.
class Area2D : public CollisionObject2D {
 public:
  explicit Area2D(std::string name = "Area2D");

  Signal<Node*> body_entered;
  Signal<Node*> body_exited;
  Signal<Area2D*> area_entered;
  Signal<Area2D*> area_exited;

  // Detection of others. Immediate for building a scene; during play switch it deferred
  // (after this physics step; off reports all inside as leaving, on those inside as entering).
  bool is_monitoring() const;
  void set_monitoring(bool on);
  void set_monitoring_deferred(bool on);
  // Whether other areas can detect this one.
  bool is_monitorable() const;
  void set_monitorable(bool on);
  void set_monitorable_deferred(bool on);

  // Never reports this body (the area's owner); nullptr excludes nothing.
  void exclude_body(CollisionObject2D* body);

  // What was reported inside and has not left, oldest first.
  std::vector<Node*> get_overlapping_bodies() const;
  std::vector<Area2D*> get_overlapping_areas() const;
  bool overlaps_body(const Node* body) const;
  bool overlaps_area(const Area2D* area) const;

  void sync_physics() override;

 protected:
  bool synced_every_point() const override;
  void registered() override;
  void unregistering() override;

 private:
  bool monitoring_ = true;
  bool monitorable_ = true;
  CollisionObject2D* excluded_ = nullptr;
  LifeWatch excluded_watch_;
};

}  // namespace eng
