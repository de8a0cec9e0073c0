#pragma once

#include <string_view>
#include <vector>

#include "engine/input/action_table.h"
#include "engine/input/input_map.h"

namespace game {

// The controls a fresh install starts with: two players on one keyboard (player 1 on the arrows
// with Enter / Right Ctrl / keypad 0 to use, player 2 on W A S D with Space / E), joypad slot 0
// for player 1 and slot 1 for player 2 (d-pad, left stick, A to use), any joypad for the menus,
// Start or Escape to cancel, F11 or Alt+Enter for the window mode, the left mouse button as the
// shared use.
const std::vector<eng::ActionRow>& default_actions();

// Adds every default action with its default bindings, replacing the bindings of those that
// exist; other actions stay.
void load_default_actions(eng::InputMap& map);

// Keyboard layouts that move player 2's steering keys.
enum class KeyboardLayout { Qwerty, Azerty };

// The layout a language's players most likely type on ("fr", "fr_BE", "fr-CA" → AZERTY).
KeyboardLayout layout_for_language(std::string_view code);

// Player 2's keys for up and left after a remap, for the key prompts.
struct Player2Keys {
  eng::Key up;
  eng::Key left;
};

// On AZERTY, "up_2" steers with Z instead of W and "left_2" with Q instead of A, so that player 2
// keeps the same four keys under the left hand; on every other layout they go back to W and A.
// Lasts until the next call; other bindings of the two actions stay.
Player2Keys remap_player2_keys(eng::InputMap& map, KeyboardLayout layout);

}  // namespace game
