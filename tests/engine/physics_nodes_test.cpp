#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_tree.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/kinematic_body_2d.h"
#include "engine/physics/static_body_2d.h"
#include "engine/render/canvas_item.h"

namespace eng {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A racer-like body that moves at its velocity in every physics step.
struct Mover : KinematicBody2D {
  using KinematicBody2D::KinematicBody2D;
  Vec2 velocity;
  Vec2 returned;
  int hits = 0;  // read by exit handlers: the node must still be alive then
  void _physics_process(double) override { returned = move_and_slide(velocity); }
};

template <class T>
T* with_shape(T* obj, const Shape& s, Vec2 at = {}) {
  auto* cs = obj->template add<CollisionShape2D>("Shape", s);
  cs->position = at;
  return obj;
}

// Declared before the tree so that it outlives it.
struct Scene {
  PhysicsWorld world;
  SceneTree tree;
  Node* root = nullptr;
  std::vector<std::string> log;

  Scene() {
    attach_physics(tree, world);
    tree.set_virtual_clock(true);
    tree.set_initial_scene(std::make_unique<Node>("Level"));
    root = tree.current_scene();
  }
  void listen(Area2D* a) {
    a->body_entered.connect(
        a, [this, a](Node* n) { log.push_back("+" + a->name() + " " + n->name()); });
    a->body_exited.connect(
        a, [this, a](Node* n) { log.push_back("-" + a->name() + " " + n->name()); });
    a->area_entered.connect(
        a, [this, a](Area2D* n) { log.push_back("+" + a->name() + " " + n->name()); });
    a->area_exited.connect(
        a, [this, a](Area2D* n) { log.push_back("-" + a->name() + " " + n->name()); });
  }
  Area2D* area(Node* parent, const std::string& name, Vec2 at, double r = 10) {
    auto* a = parent->add<Area2D>(name);
    a->collision_layer = 0;  // areas do not see one another unless a test says so
    a->position = at;
    with_shape(a, Shape::circle(r));
    listen(a);
    return a;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      tree.frame(SceneTree::kPhysicsDt);
  }
};

TEST(PhysicsNodes, AreasSignalBodiesThatMoveInAndOutOneStepLater) {
  Scene s;
  Area2D* zone = s.area(s.root, "Zone", {100, 0});
  auto* racer = with_shape(s.root->add<Mover>("Racer"), Shape::circle(4));
  racer->velocity = {600, 0};  // 10 px per step
  s.frames(8);                 // at x = 80 after 8 steps: inside the zone from x > 86
  EXPECT_THAT(s.log, IsEmpty());
  s.frames(2);  // the step that moves it in queues the event; the next one delivers it
  EXPECT_THAT(s.log, ElementsAre("+Zone Racer"));
  EXPECT_THAT(zone->get_overlapping_bodies(), ElementsAre(racer));
  EXPECT_NEAR(racer->position.x, 100, 1e-9);
  s.frames(4);
  EXPECT_THAT(s.log, ElementsAre("+Zone Racer", "-Zone Racer"));
}

TEST(PhysicsNodes, AFreedBodyLeavesEveryAreaWhileStillAlive) {
  Scene s;
  Area2D* a = s.area(s.root, "A", {0, 0});
  Area2D* b = s.area(s.root, "B", {0, 0});
  auto* racer = with_shape(s.root->add<Mover>("Racer"), Shape::circle(4));
  racer->hits = 7;
  std::vector<int> seen;
  a->body_exited.connect(a, [&](Node* n) { seen.push_back(static_cast<Mover*>(n)->hits); });
  s.frames(2);
  racer->queue_free();
  racer->queue_free();
  EXPECT_EQ(s.log.size(), 2u);  // still inside until the end of the frame
  s.frames(1);
  EXPECT_THAT(s.log, ElementsAre("+A Racer", "+B Racer", "-A Racer", "-B Racer"));
  EXPECT_THAT(seen, ElementsAre(7));
  EXPECT_THAT(b->get_overlapping_bodies(), IsEmpty());
}

TEST(PhysicsNodes, ReplacingTheSceneReportsNothing) {
  Scene s;
  s.area(s.root, "A", {0, 0});
  with_shape(s.root->add<Mover>("Racer"), Shape::circle(4));
  s.frames(2);
  s.log.clear();
  s.tree.set_initial_scene(std::make_unique<Node>("Next"));
  EXPECT_THAT(s.log, IsEmpty());
  EXPECT_EQ(s.world.object_count(), 0u);
}

TEST(PhysicsNodes, AParentsScaleScalesShapesButNotVelocities) {
  Scene s;
  auto* big = s.root->add<Node2D>("Big");
  big->scale = {2, 2};
  big->position = {50, 0};
  Area2D* a = s.area(big, "A", {0, 0}, 5);  // radius 10 at x = 50
  auto* near = with_shape(s.root->add<StaticBody2D>("Near"), Shape::circle(1));
  near->position = {60.5, 0};
  auto* far = with_shape(s.root->add<StaticBody2D>("Far"), Shape::circle(1));
  far->position = {61.5, 0};
  auto* racer = with_shape(big->add<Mover>("Racer"), Shape::circle(1));
  racer->position = {0, 40};  // world (50, 80)
  racer->velocity = {60, 0};
  s.frames(2);
  EXPECT_THAT(a->get_overlapping_bodies(), ElementsAre(near));
  // 1 px per step in world space, so half a pixel of the scaled parent's space.
  EXPECT_NEAR(racer->global_position().x, 52, 1e-9);
  EXPECT_NEAR(racer->position.x, 1, 1e-9);
  (void)far;
}

TEST(PhysicsNodes, SlidingAlongAWallWritesThePositionBack) {
  Scene s;
  auto* wall = with_shape(s.root->add<StaticBody2D>("Wall"), Shape::rectangle({8, 500}));
  wall->position = {108, 0};
  auto* holder = s.root->add<Node2D>("Holder");
  holder->position = {10, 10};
  auto* racer = with_shape(holder->add<Mover>("Racer"), Shape::circle(5));
  racer->position = {80, 0};  // world (90, 10)
  racer->velocity = {300, 120};
  s.frames(3);
  EXPECT_NEAR(racer->returned.x, 0, 1e-9);
  EXPECT_NEAR(racer->returned.y, 120, 1e-9);
  EXPECT_NEAR(racer->global_position().x, 95, 0.05);
  EXPECT_NEAR(racer->global_position().y, 16, 0.05);
  ASSERT_EQ(racer->get_slide_count(), 1u);
  EXPECT_EQ(KinematicBody2D::collider_node(racer->get_slide_collision(0)), wall);
  // A teleport of the wall is seen by the next move at once.
  wall->position = {300, 0};
  racer->velocity = {300, 0};
  s.frames(1);
  EXPECT_NEAR(racer->global_position().x, 100, 0.05);
}

TEST(PhysicsNodes, DeferredSwitchesFromHandlersTakeEffectAfterTheStep) {
  Scene s;
  Area2D* zone = s.area(s.root, "Zone", {0, 0});
  auto* shape = static_cast<CollisionShape2D*>(zone->child(0));
  with_shape(s.root->add<StaticBody2D>("Chair"), Shape::circle(3));
  // On entering, switch the shape off and on again and off: the last switch wins.
  zone->body_entered.connect(zone, [&](Node*) {
    shape->set_disabled_deferred(true);
    shape->set_disabled_deferred(false);
    shape->set_disabled_deferred(true);
    EXPECT_FALSE(shape->is_disabled());
  });
  s.frames(2);
  EXPECT_TRUE(shape->is_disabled());
  s.frames(1);
  EXPECT_THAT(s.log, ElementsAre("+Zone Chair", "-Zone Chair"));
  zone->set_monitoring_deferred(false);
  shape->set_disabled_deferred(false);
  s.frames(2);
  zone->set_monitoring_deferred(true);
  s.frames(2);
  EXPECT_THAT(s.log, ElementsAre("+Zone Chair", "-Zone Chair", "+Zone Chair"));
}

TEST(PhysicsNodes, AnAreaUnderItsBodyIgnoresItAndSeesOthers) {
  Scene s;
  auto* racer = with_shape(s.root->add<Mover>("Racer"), Shape::circle(4));
  Area2D* push = s.area(racer, "Push", {0, 0});
  auto* other = with_shape(s.root->add<Mover>("Other"), Shape::circle(4));
  other->position = {40, 0};
  Area2D* other_push = s.area(other, "OtherPush", {0, 0});
  for (Area2D* a : {push, other_push}) {
    a->collision_layer = layer_bit(4);
    a->collision_mask = layer_bits({0, 4});  // bodies on bit 0 and push-away areas
  }
  push->exclude_body(racer);
  other_push->exclude_body(other);
  s.frames(2);
  EXPECT_THAT(s.log, IsEmpty());
  other->velocity = {-600, 0};  // 10 px a step toward the racer, stopped by its body
  s.frames(5);
  EXPECT_THAT(push->get_overlapping_areas(), ElementsAre(other_push));
  EXPECT_THAT(push->get_overlapping_bodies(), ElementsAre(other));
  EXPECT_THAT(other_push->get_overlapping_bodies(), ElementsAre(racer));
  EXPECT_TRUE(push->overlaps_area(other_push));
  EXPECT_FALSE(push->overlaps_body(racer));
  EXPECT_NEAR(other->position.x, 8, 0.05);
  // The two areas met in one step: the older area's handler ran first.
  const auto first = std::find(s.log.begin(), s.log.end(), "+Push OtherPush");
  const auto second = std::find(s.log.begin(), s.log.end(), "+OtherPush Push");
  ASSERT_NE(second, s.log.end());
  EXPECT_LT(first, second);
  EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "+Push Racer"), 0);
}

TEST(PhysicsNodes, LayerChangesAndShapesAddedLaterAreSeen) {
  Scene s;
  Area2D* zone = s.area(s.root, "Zone", {0, 0});
  zone->collision_mask = layer_bit(6);
  auto* opp = s.root->add<StaticBody2D>("Opponent");
  s.frames(2);
  with_shape(opp, Shape::circle(2));
  s.frames(2);
  EXPECT_THAT(s.log, IsEmpty());  // on bit 0, the zone sees bit 6
  opp->collision_layer = layer_bits({1, 6});
  s.frames(2);
  EXPECT_THAT(s.log, ElementsAre("+Zone Opponent"));
  // A removed shape makes it leave at the next step.
  opp->remove_child(opp->child(0));
  s.frames(2);
  EXPECT_THAT(s.log, ElementsAre("+Zone Opponent", "-Zone Opponent"));
}

// A canvas item whose transform is not made of Node2D fields: what hangs under it cannot be
// followed by its writes and must be read at every step.
struct Shifter : CanvasItem {
  using CanvasItem::CanvasItem;
  Vec2 offset;
  Transform2 get_transform() const override {
    Transform2 t;
    t.origin = offset;
    return t;
  }
};

// The world sees every write a body's place is made of, at the next step: its own fields, an
// ancestor's, its shape's, a node's between it and its shape, its layer, and a transform that is
// not made of fields at all. The body starts at (100, 0), 100 px right of a zone at the origin
// (for the layer case: inside, on a layer the zone does not see); one write brings it in.
TEST(PhysicsNodes, EveryWriteThatPlacesABodyIsSeenAtTheNextStep) {
  struct Built {
    Node2D* top;         // at (50, 0)
    Shifter* shifter;    // under the top, in its own case only
    StaticBody2D* body;  // at (50, 0) under the top (or the shifter)
    Node2D* between;     // between the body and its shape
    CollisionShape2D* shape;
  };
  struct Case {
    const char* name;
    bool starts_on_hidden_layer;
    void (*write)(Built&);
    bool shifted = false;
  };
  const Case cases[] = {
      {"the body's position", false,
       [](Built& b) {
         b.body->position = {-50, 0};
       }},
      {"the body's position, added to", false,
       [](Built& b) {
         b.body->position += {-100, 0};
       }},
      {"an ancestor's position", false,
       [](Built& b) {
         b.top->position = {-50, 0};
       }},
      {"an ancestor's scale", false,
       [](Built& b) {
         b.top->scale = {-1, 1};
       }},
      {"an ancestor's rotation", false, [](Built& b) { b.top->rotation = 3.14159265358979; }},
      {"the shape's position", false,
       [](Built& b) {
         b.shape->position = {-100, 0};
       }},
      {"a node's between body and shape", false,
       [](Built& b) {
         b.between->position = {-100, 0};
       }},
      {"a canvas item's own transform", false,
       [](Built& b) {
         b.shifter->offset = {-100, 0};
       },
       true},
      {"the body's layer", true, [](Built& b) { b.body->collision_layer = layer_bit(6); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.world.set_sync_audit(true);
    Area2D* zone = s.area(s.root, "Zone", {0, 0});
    zone->collision_mask = layer_bit(6);
    Built b{};
    b.top = s.root->add<Node2D>("Top");
    b.top->position = {50, 0};
    Node* above = b.top;
    if (c.shifted) above = b.shifter = b.top->add<Shifter>("Shifter");
    b.body = above->add<StaticBody2D>("Body");
    b.body->position = c.starts_on_hidden_layer ? Vec2{-50, 0} : Vec2{50, 0};
    b.body->collision_layer = c.starts_on_hidden_layer ? layer_bit(0) : layer_bit(6);
    b.between = b.body->add<Node2D>("Between");
    b.shape = b.between->add<CollisionShape2D>("Shape", Shape::circle(4));
    s.frames(2);
    ASSERT_THAT(s.log, IsEmpty());
    c.write(b);
    s.frames(2);
    EXPECT_THAT(s.log, ElementsAre("+Zone Body"));
    // Every sync point also asked every other object: none had anything new to say.
    EXPECT_EQ(s.world.sync_audit_misses(), 0u);
  }
}

TEST(PhysicsNodes, TestMoveFindsTheChairEightPixelsAway) {
  Scene s;
  auto* chair = with_shape(s.root->add<StaticBody2D>("Chair"), Shape::circle(4));
  chair->position = {0, 10};
  auto* racer = with_shape(s.root->add<Mover>("Racer"), Shape::circle(3));
  s.frames(1);
  Collision hit;
  EXPECT_TRUE(racer->test_move({0, 8}, &hit));
  EXPECT_EQ(KinematicBody2D::collider_node(hit), chair);
  EXPECT_FALSE(racer->test_move({0, -8}));
  const auto stop = racer->move_and_collide({0, 8});
  ASSERT_TRUE(stop.has_value());
  EXPECT_NEAR(racer->position.y, 3, 0.05);
}

}  // namespace
}  // namespace eng
