#pragma once

#include "engine/core/signal.h"

namespace game {

class Player;

// The bus messages of rest and service props, which only the players use.
struct PropMessages {
  eng::Signal<int> nearCouchUp;           // player_id
  eng::Signal<int> awayFromChouchUp;      // player_id
  eng::Signal<Player*> sit_down;          // player
  eng::Signal<int> nearPool;              // player_id
  eng::Signal<int> awayFromPool;          // player_id
  eng::Signal<Player*, int> get_in_pool;  // player, player_id
  eng::Signal<int, Player*> no_heal;      // player_id, player
  eng::Signal<int> nearSmoker;            // player_id
  eng::Signal<int> awayFromSmoker;        // player_id
  eng::Signal<Player*> checkFood;         // player
  eng::Signal<> giveFood;
  eng::Signal<> FoodCollected;
  eng::Signal<bool, int> nearPC;  // isNear, player_id
  eng::Signal<> usePC;
};

}  // namespace game
