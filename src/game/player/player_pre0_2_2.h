#pragma once

#include <memory>
#include <string>

#include "game/player/player.h"

namespace game {

// The earlier revision of the player racer, which a level may place on Player1 and Player2 in
// place of the current one. It plays by the current racer's rules but for these: its own
// chair-type numbers (and no push power of its own: its push-away area announces id 1 and power
// 3 to everyone), 25 less acceleration again when out of energy, a drain by the run's
// difficultyAI, no oil, no wrong-way detection, no name labels, characters 1 to 17 only, a chair
// taken where the racer stands and left without stepping off it, and a finish that stops the
// racer in the same step.
class Player_pre0_2_2 : public Player {
 public:
  explicit Player_pre0_2_2(std::string name = "Player");
};

// The player scene with the revision's behaviour.
std::unique_ptr<Player_pre0_2_2> make_player_pre0_2_2(int id, std::string name = {});

}  // namespace game
