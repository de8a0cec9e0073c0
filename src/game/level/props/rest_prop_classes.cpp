/*
 * Builds the rest and service props from map objects. The factories for props with a timer first
 * check their wait with positive_wait and give up with null if it is bad; the others go straight
 * to their make function. All of them end in placed, which sets the position from the object and
 * the prop's own frame.
 */
#include "game/level/props/rest_prop_classes.h"

#include <fmt/core.h>

#include "game/level/props/computer_rozezer.h"
#include "game/level/props/pool_yellow.h"
#include "game/level/props/smoker.h"
#include "game/level/props/valentine_couch.h"
#include "game/level/props/ze_ruzu.h"

namespace game {

namespace {

namespace tiled = eng::tiled;

// A wait given by the map, which must be above 0; nothing when the map gives a bad one.
std::optional<double> positive_wait(const tiled::Object& o, const char* property, double fallback,
                                    LevelBuildContext& ctx) {
  // Zero, negative and NaN waits all fail this comparison. The refusal is reported here, so the
  // caller has nothing left to do but return null.
  const double wait = o.properties.get_float(property, fallback);
  if (wait > 0) return wait;
  refuse_object(ctx, o, fmt::format("{} must be above 0, not {}", property, wait));
  return std::nullopt;
}

template <class Prop>
std::unique_ptr<eng::Node> placed(std::unique_ptr<Prop> prop, const tiled::Object& o) {
  // A prop type must offer a kFrame to be placed here. It should be the frame its picture is added
  // with, as in the pool, or picture and node drift apart.
  prop->position = prop_position(o, Prop::kFrame);
  return prop;
}

std::unique_ptr<eng::Node> pool(const tiled::Object& o, LevelBuildContext& ctx) {
  // A healTime of 0.5 halves the pool's default rate, from 8 energy a second to 4.
  const auto wait = positive_wait(o, "healTime", Pool_yellow::kHealWait, ctx);
  if (!wait) return nullptr;
  return placed(make_pool_yellow(*wait, name_or(o, "Pool_yellow")), o);
}

std::unique_ptr<eng::Node> couch(const tiled::Object& o, LevelBuildContext& ctx) {
  const auto wait = positive_wait(o, "healTime", valentine_couch::kHealWait, ctx);
  if (!wait) return nullptr;
  return placed(make_valentine_couch(*wait, name_or(o, "valentine_couch")), o);
}

std::unique_ptr<eng::Node> smoker(const tiled::Object& o, LevelBuildContext& ctx) {
  const auto wait = positive_wait(o, "checkTime", Smoker::kCheckWait, ctx);
  if (!wait) return nullptr;
  return placed(make_smoker(*wait, name_or(o, "Smoker")), o);
}

std::unique_ptr<eng::Node> food_stand(const tiled::Object& o, LevelBuildContext&) {
  return placed(make_ze_ruzu(name_or(o, "ZeRUZU")), o);
}

std::unique_ptr<eng::Node> computer(const tiled::Object& o, LevelBuildContext&) {
  return placed(make_computer_rozezer(name_or(o, "Computer_Rozezer")), o);
}

}  // namespace

void add_rest_prop_classes(std::map<std::string, LevelClassFactory, std::less<>>& t) {
  t["Pool_yellow"] = pool;
  t["valentine_couch"] = couch;
  t["Smoker"] = smoker;
  t["ZeRUZU"] = food_stand;
  t["Computer_Rozezer"] = computer;
}

}  // namespace game
