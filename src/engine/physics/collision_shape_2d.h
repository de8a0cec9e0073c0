#pragma once

#include <string>

#include "engine/core/node2d.h"
#include "engine/math/transform2.h"
#include "engine/physics/shape.h"

namespace eng {

class CollisionObject2D;

// A shape of the nearest collision object above it (a body or an area). Its transform relative
// to that object places the shape; the object's scale scales it.
class CollisionShape2D : public Node2D {
 public:
  explicit CollisionShape2D(std::string name = "CollisionShape2D", Shape shape = Shape::circle(10));
  ~CollisionShape2D() override;

  const Shape& shape() const { return shape_; }
  void set_shape(const Shape& s);

  bool is_disabled() const;
  // Immediate: for building a scene. During play use the deferred form.
  void set_disabled(bool d);
  // Takes effect after this physics step; switching off reports every object inside the area
  // as leaving, on reports those inside as entering. The last switch of a step wins.
  void set_disabled_deferred(bool d);

  CollisionObject2D* owner_object() const { return owner_; }

  void _enter_tree() final;
  void _exit_tree() final;

 private:
  friend class CollisionObject2D;
  Shape shape_;
  bool disabled_ = false;
  CollisionObject2D* owner_ = nullptr;
  int index_ = -1;
  Transform2 synced_local_;
};

}  // namespace eng
