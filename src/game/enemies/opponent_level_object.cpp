#include "game/enemies/opponent_level_object.h"

#include <fmt/core.h>

#include "game/enemies/opponent_blend_space.h"
#include "game/level/level_builder.h"
#include "game/level/racer_objects.h"

namespace game {

namespace {

namespace tiled = eng::tiled;

std::nullptr_t refuse(LevelBuildContext& ctx, const tiled::Object& o, const std::string& why) {
  ctx.error = fmt::format("map {}: object '{}' (id {}): {}", ctx.map.path, o.name, o.id, why);
  return nullptr;
}

std::unique_ptr<eng::Node> make_opponent_object(const tiled::Object& o, LevelBuildContext& ctx) {
  const int id = int(o.properties.get_int("id", OpponentBlendSpace::kFirstOpponentId));
  if (id < OpponentBlendSpace::kFirstOpponentId || id > kRacerCount)
    return refuse(ctx, o, fmt::format("an opponent has id 3 to 7, not {}", id));
  auto opponent = make_opponent(id, o.name.empty() ? opponent_name(id) : o.name);
  opponent->position = stand_point(o);
  link_race_lines_later(
      o, ctx, {&opponent->raceLineEasy, &opponent->raceLineNormal, &opponent->raceLineHard},
      refuse);
  return opponent;
}

}  // namespace

void register_opponent_class() {
  level_classes()["Opponent"] = make_opponent_object;
}

}  // namespace game
