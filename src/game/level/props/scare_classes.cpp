/*
 * Builds the scares from map objects: two kinds of tentacles, the spider trap and the spider's
 * run. Tentacles and trap are complete once placed, but a run needs its trap, which may not be
 * built yet. So spider_run checks what the object alone can tell, then queues a link that later
 * finds the trap, compares the course with the spider's rest position and joins the two.
 */
#include "game/level/props/scare_classes.h"

#include <fmt/core.h>

#include "engine/tiled/tiled_shapes.h"
#include "game/level/props/spider_trap.h"
#include "game/level/props/tentacles.h"

namespace game {

namespace {

namespace tiled = eng::tiled;

// How close the course's first point must be to the spider's rest position.
constexpr double kStartSlack = 0.5;
// Three points make two legs: the one down and one more.
constexpr size_t kLeastCoursePoints = 3;

template <class Prop>
std::unique_ptr<eng::Node> placed(std::unique_ptr<Prop> prop, const tiled::Object& o) {
  prop->position = prop_position(o, Prop::kFrame);
  return prop;
}

std::unique_ptr<eng::Node> toilet(const tiled::Object& o, LevelBuildContext&) {
  return placed(make_toilet_tentacles(name_or(o, "toilet_tentacles")), o);
}

std::unique_ptr<eng::Node> trash(const tiled::Object& o, LevelBuildContext&) {
  return placed(make_trash_tentacles(name_or(o, "trash_tentacles")), o);
}

std::unique_ptr<eng::Node> trap(const tiled::Object& o, LevelBuildContext& ctx) {
  const auto& p = o.properties;
  SpiderTriggerShape trigger;
  // The defaults span x from -32 to 32 and y from 24 to 72, a box centred below the trap.
  trigger.rect = {{p.get_float("triggerX", -32), p.get_float("triggerY", 24)},
                  {p.get_float("triggerWidth", 64), p.get_float("triggerHeight", 48)}};
  // This is a bit mask and not a layer number: 2 means bit 1 alone, while 3 would mean bits 0 and
  // 1.
  trigger.mask = uint32_t(p.get_int("triggerMask", 2));
  const double idle = p.get_float("idleTime", trap_spider::kIdleWait);
  if (!(trigger.rect.size.x > 0) || !(trigger.rect.size.y > 0))
    return refuse_object(ctx, o, "its trigger needs a width and a height above 0");
  if (trigger.mask == 0) return refuse_object(ctx, o, "its trigger must see some layer");
  if (!(idle > 0))
    return refuse_object(ctx, o, fmt::format("idleTime must be above 0, not {}", idle));
  return placed(make_trap_spider(trigger, idle, name_or(o, "trap_spider")), o);
}

std::unique_ptr<eng::Node> spider_run(const tiled::Object& o, LevelBuildContext& ctx) {
  if (o.shape != tiled::ShapeKind::Polyline)
    return refuse_object(ctx, o, "the course is a polyline");
  const std::vector<eng::Vec2> course = tiled::object_points(o, false);
  if (course.size() < kLeastCoursePoints)
    return refuse_object(ctx, o, "the course needs a leg down and at least one more");
  const double speed = o.properties.get_float("speed", 60);
  if (!(speed > 0))
    return refuse_object(ctx, o, fmt::format("speed must be above 0, not {}", speed));
  auto run = std::make_unique<Spider_anim_track4>(name_or(o, "Spider_anim_track4"));
  Spider_anim_track4* raw = run.get();
  // Object, course and speed are captured by value because the link runs after this function has
  // returned. The node is held by a plain pointer and must still exist then; the checks above come
  // first so that no link is queued for a refused object.
  ctx.links.push_back([raw, obj = o, course, speed](LevelBuildContext& c) {
    // A null node and a node of another class both end up as null here, so one message serves
    // both.
    auto* t = dynamic_cast<trap_spider*>(c.node_of(obj.properties.get_object("trap")));
    if (!t) {
      refuse_object(c, obj, "property 'trap' names no trap_spider");
      return false;
    }
    const eng::Vec2 rest = t->position + trap_spider::kRestPosition;
    // The slack is a distance, not a limit per axis: 0.3 px off in both x and y is about 0.42 and
    // passes, 0.4 px in both is about 0.57 and is refused.
    if ((course.front() - rest).length() > kStartSlack) {
      refuse_object(
          c, obj,
          fmt::format("the course must start where the spider rests, at {},{}", rest.x, rest.y));
      return false;
    }
    raw->set_trap(t);
    raw->set_course(course, speed);
    return true;
  });
  return run;
}

}  // namespace

void add_scare_classes(std::map<std::string, LevelClassFactory, std::less<>>& t) {
  t["toilet_tentacles"] = toilet;
  t["trash_tentacles"] = trash;
  t["trap_spider"] = trap;
  t["Spider_anim_track4"] = spider_run;
}

}  // namespace game
