#pragma once

#include <cstdint>

#include "engine/physics/layers.h"

// The collision layers that carry meaning in the game. Level data names them by bit number
// ("bit n" is 1 << n), code by these constants; both must agree, so both read them from here.
namespace game::layers {

// Bit numbers, as the level files write them.
inline constexpr int kWallsBit = 0;
inline constexpr int kRacerBit = 1;      // every racer body, players and opponents
inline constexpr int kPushAwayBit = 4;   // push-away areas and nothing else
inline constexpr int kOpponentBit = 6;   // opponent bodies, on top of kRacerBit
inline constexpr int kDeskChairBit = 7;  // desk chair bodies: on neither racer bit

inline constexpr uint32_t kWalls = eng::layer_bit(kWallsBit);
inline constexpr uint32_t kRacer = eng::layer_bit(kRacerBit);
inline constexpr uint32_t kPushAway = eng::layer_bit(kPushAwayBit);
inline constexpr uint32_t kOpponent = eng::layer_bit(kOpponentBit);
inline constexpr uint32_t kDeskChair = eng::layer_bit(kDeskChairBit);

// Racers slide along walls and standing chairs; they pass through each other and only push.
inline constexpr uint32_t kRacerMask = kWalls | kDeskChair;
// What a desk chair's nearness area and the lines and zones look for.
inline constexpr uint32_t kAnyRacer = kRacer | kOpponent;

}  // namespace game::layers
