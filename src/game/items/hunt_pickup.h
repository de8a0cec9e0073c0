#pragma once

#include "engine/math/color.h"
#include "game/state/race_mode.h"
#include "game/state/season.h"

namespace eng {
class Node;
class Node2D;
class AnimationPlayer;
}  // namespace eng

namespace game {

// What the seasonal hunts gather: Easter eggs, Halloween sweets and Christmas presents.
enum class HuntItem { Egg, Sweet, Present };

// The hunt an item belongs to (its one-player form).
RaceMode hunt_mode(HuntItem item);

// Whether the run's season is this item's (Easter, Halloween, Christmas). Outside it the level
// frees the item's group at once, and the item draws nothing from the shared generator: a race
// repeats whatever the maps hold for the seasons.
bool in_season(HuntItem item);

// Whether the run is this item's hunt, for one player or two; outside it the item is scenery.
bool hunt_running(HuntItem item);

// A player's gathering of an item: the item's bus message with the player's id, the pickup
// chime at that player's pitch for this kind, and the pitch 0.05 higher for the next one. The
// pitch grows without limit; the mixer keeps what it plays in its range.
void announce_pickup(eng::Node* from, HuntItem item, int player_id);

// A player's touch on a hunt item: marks it gone, announces the pickup and frees the item. A
// touch by anyone but players 1 and 2 leaves it lying.
void gather(eng::Node& item, HuntItem kind, int player_id, bool& gone);

// The pitch field of this kind for player 1 or 2 on the global state node.
double& chime_pitch(HuntItem item, int player_id);

// A tint for an egg's or a sweet's parts: red, green and blue each from 0.3 to 1.
eng::Color random_pickup_colour();

// The slow bob of an item lying out, on the node's "look" child: adds "float" to `player`.
void add_bob(eng::AnimationPlayer& player, eng::Node2D& look);

}  // namespace game
