#pragma once

#include "engine/core/signal.h"

namespace game {

// The bus messages of selection.
struct SelectionMessages {
  eng::Signal<int, int> character;  // player_id, char_id
  eng::Signal<bool> sameChars;      // value
};

}  // namespace game
