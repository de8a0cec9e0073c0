/*
 * Turns opponent objects of a level map into racer nodes. Registration stores one instance of a
 * shared template per revision in the class table. Each instance checks the id, builds and places
 * the node, then hands over its race-line pointers for linking.
 */
#include "game/enemies/opponent_level_object.h"

#include <fmt/core.h>

#include "game/enemies/opponent_blend_space.h"
#include "game/enemies/opponent_blend_space_backup.h"
#include "game/enemies/opponent_blend_space_pre0_3_1_5.h"
#include "game/level/level_builder.h"
#include "game/level/racer_objects.h"

namespace game {

namespace {

namespace tiled = eng::tiled;

using MakeOpponent = std::unique_ptr<OpponentBlendSpace> (*)(int id, std::string name);

template <MakeOpponent make, RaceLinesNeeded needed>
std::unique_ptr<eng::Node> make_opponent_object(const tiled::Object& o, LevelBuildContext& ctx) {
  // Without an id property the object becomes racer 3, so two such objects would share that id.
  const int id = int(o.properties.get_int("id", OpponentBlendSpace::kFirstOpponentId));
  if (id < OpponentBlendSpace::kFirstOpponentId || id > kRacerCount)
    return refuse_object(ctx, o, fmt::format("an opponent has id 3 to 7, not {}", id));
  auto opponent = make(id, o.name.empty() ? opponent_name(id) : o.name);
  opponent->position = stand_point(o);
  // These addresses point into the node itself, so they outlive the move of the unique_ptr on
  // return.
  link_race_lines_later(
      o, ctx, {&opponent->raceLineEasy, &opponent->raceLineNormal, &opponent->raceLineHard},
      needed);
  return opponent;
}

// A unique_ptr to a derived revision converts on return, but a pointer to its maker does not
// convert to MakeOpponent, hence these wrappers.
std::unique_ptr<OpponentBlendSpace> current(int id, std::string name) {
  return make_opponent(id, std::move(name));
}
std::unique_ptr<OpponentBlendSpace> pre0_3_1_5(int id, std::string name) {
  return make_opponent_pre0_3_1_5(id, std::move(name));
}
std::unique_ptr<OpponentBlendSpace> backup(int id, std::string name) {
  return make_opponent_backup(id, std::move(name));
}

}  // namespace

void register_opponent_class() {
  auto& table = level_classes();
  table["Opponent"] = make_opponent_object<current, RaceLinesNeeded::All>;
  table[kOpponentPre0_3_1_5Class] = make_opponent_object<pre0_3_1_5, RaceLinesNeeded::All>;
  // It only ever rides its easy line, so that is the only one a map must give it.
  table[kOpponentBackupClass] = make_opponent_object<backup, RaceLinesNeeded::EasyOnly>;
}

}  // namespace game
