#pragma once

#include "engine/core/signal.h"
#include "engine/math/vec2.h"

namespace game {

class Player;

// The named messages through which the game's objects talk. Each is broadcast to every
// subscriber; a handler acts only when the racer or chair id in it is its own.
// Ids: racer 1–2 players, 3–7 opponents; chair 0–5; seat code 0–5, 666 on foot.
struct Bus {
  template <class... A>
  using Msg = eng::Signal<A...>;

  // Seating.
  Msg<int, eng::Vec2> chairPosition;  // chair_id, chair_pos (world)
  Msg<int, int> nearChair;            // chairNear, player_id
  Msg<int, int> awayFromChair;        // chairAway, player_id
  Msg<int, int> chairInUse;           // chairUse, player_id
  Msg<int, eng::Vec2> chairUnused;    // chairUnused, _position (world)
  Msg<int, int> sit;                  // where (seat code), player_id

  // Surfaces: seat code from `sit`, racer id.
  Msg<int, int> chairOnCarpet;
  Msg<int, int> chairLeftCarpet;
  Msg<int, int> chairOnWater;
  Msg<int, int> chairLeftWater;
  Msg<int, int> chairOnOil;

  // Rest and service props (players only).
  Msg<int> nearCouchUp;           // player_id
  Msg<int> awayFromChouchUp;      // player_id
  Msg<Player*> sit_down;          // player
  Msg<int> nearPool;              // player_id
  Msg<int> awayFromPool;          // player_id
  Msg<Player*, int> get_in_pool;  // player, player_id
  Msg<int, Player*> no_heal;      // player_id, player
  Msg<int> nearSmoker;            // player_id
  Msg<int> awayFromSmoker;        // player_id
  Msg<Player*> checkFood;         // player
  Msg<> giveFood;
  Msg<> FoodCollected;
  Msg<bool, int> nearPC;  // isNear, player_id
  Msg<> usePC;

  // Racers among themselves.
  Msg<bool, int> slipstream;    // isInStream, player_id (the racer in the stream)
  Msg<int, double> chairPower;  // id (666 the spider), pushFactor

  // Energy.
  Msg<double, int> energy_changed;      // energy (unclamped), player_id
  Msg<double, int> max_energy_changed;  // energy, player_id
  Msg<int> no_energy;                   // player_id
  Msg<int> energy_not_zero;             // player_id
  Msg<int> gameOver;                    // player_id

  // Race flow.
  Msg<> hideIndicator;
  Msg<> playMusic;
  Msg<int> round_started;                 // player_id
  Msg<int> round_mid_reached;             // player_id
  Msg<int, double> update_race_progress;  // player_id, progress (laps + fraction)
  Msg<int> finish;                        // player_id
  Msg<int> stand_still;                   // player_id

  // Direction and checkpoints.
  Msg<int> dir_down;
  Msg<int> dir_down_split;
  Msg<int> dir_left;
  Msg<int> dir_left_split;
  Msg<int> dir_right;
  Msg<int> dir_right_split;
  Msg<int> dir_up;
  Msg<int> dir_up_split;
  Msg<int> dir_wrong;                     // player_id
  Msg<int, bool> wrong_direction;         // player_id, state
  Msg<int, int, bool> update_checkpoint;  // player_id, checkpointNo, lastCheckpoint
  Msg<bool, int> let_roll;                // letRoll, player_id (opponent)

  // Seasonal pickups.
  Msg<int> egg_collected;
  Msg<int> sweet_collected;
  Msg<int> present_collected;
  Msg<int> ghost_encounter;
  Msg<int, int> ghost_encounter2p;  // player_id, token
  Msg<int> ghost_spawn2p;           // token

  // Selection.
  Msg<int, int> character;  // player_id, char_id
  Msg<bool> sameChars;      // value

  // Pause.
  Msg<> pause;
  Msg<> unpause;

  // Haptics.
  Msg<int, int, int> vibrate;  // player_id, pattern, device_id
};

}  // namespace game
