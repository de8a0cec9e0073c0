#pragma once

#include "engine/math/vec2.h"
#include "engine/physics/area_2d.h"

namespace game {

// What every push-away area tells the others: the id of its owner (a racer id, 666 the spider).
class PushAreaBase : public eng::Area2D {
 public:
  using eng::Area2D::Area2D;
  int id = 1;
};

// A racer's push-away area. Racers push each other apart softly while their areas overlap; how
// hard this racer is pushed is the chair power the other side announced on `chairPower` when
// the two met.
class SoftCollision : public PushAreaBase {
 public:
  explicit SoftCollision(std::string name = "PushAwayArea");

  int pushingFactor = 3;  // this racer's chair power, how hard it pushes others
  int _pushFactor = 3;    // how hard this racer is pushed: the power announced by `entered_id`
  int entered_id = 0;     // the area whose overlap began last; 0 after any overlap ends

  bool is_colliding() const;
  // Away from the first overlapping area, times the held factor; zero when that area is no
  // push-away area or sits on the same spot.
  eng::Vec2 get_push_vector() const;

  void set_pushFactor(int _id, double pushFactor);
  void _on_PushAwayArea_area_entered(eng::Area2D* area);
  void _on_PushAwayArea_area_exited(eng::Area2D* area);

  void _ready() override;
};

// The big spider's push-away area: it announces a fixed power of 10 to every area it meets and
// is never pushed itself.
class SoftCollisionSpider : public PushAreaBase {
 public:
  static constexpr int kSpiderId = 666;
  static constexpr int kSpiderPower = 10;

  explicit SoftCollisionSpider(std::string name = "PushAwayArea");
  void _on_PushAwayArea_area_entered(eng::Area2D* area);
  void _ready() override;
};

}  // namespace game
