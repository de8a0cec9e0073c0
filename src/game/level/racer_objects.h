#pragma once

#include <cstddef>
#include <string>

#include "engine/math/vec2.h"
#include "engine/tiled/tiled_map.h"

namespace eng {
class Path2D;
}  // namespace eng

namespace game {

struct LevelBuildContext;

// The map classes of the racers' earlier revisions, beside `Player` and `Opponent`.
inline constexpr const char* kPlayerPre0_2_2Class = "Player_pre0.2.2";
inline constexpr const char* kOpponentPre0_3_1_5Class = "Enemies/OpponentBlendSpace_pre0.3.1.5";
inline constexpr const char* kOpponentBackupClass = "Enemies/OpponentBlendSpace - backup";

// A racer stands where its point is; one drawn as a tile stands at its feet.
eng::Vec2 stand_point(const eng::tiled::Object& o);

// Where an opponent keeps the three race lines it rides by difficulty.
struct RaceLineSlots {
  eng::Path2D** easy;
  eng::Path2D** normal;
  eng::Path2D** hard;
};

// Which race lines an opponent's map object must name: all three, or only the easy one (an
// unset normal or hard line then stays unlinked).
enum class RaceLinesNeeded { All, EasyOnly };

// The race lines are other objects of the map, so they are linked once every object is built;
// a property that names no path refuses the object.
void link_race_lines_later(const eng::tiled::Object& o, LevelBuildContext& ctx, RaceLineSlots slots,
                           RaceLinesNeeded needed = RaceLinesNeeded::All);

}  // namespace game
