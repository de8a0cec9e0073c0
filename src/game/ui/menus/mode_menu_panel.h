#pragma once

// Rules of the title's mode menu; the handlers are members of Title (title.h).
namespace game {

// The mode a mode arrow leads to in a season, for one or two players; a value the season's ring
// does not name stays as it is.
int mode_arrow(int seasonEvent, bool multiplayer, int race_mode, bool right);
// The same, passing over the modes the game has no race screen for (race_mode_playable).
int playable_mode_arrow(int seasonEvent, bool multiplayer, int race_mode, bool right);
// A mode in its one-player / two-player form (other values stay).
int one_player_form(int race_mode);
int two_player_form(int race_mode);
// Translation key of a mode, or nullptr for a value that is not a mode.
const char* mode_text_key(int race_mode);
// Translation key of a difficulty 0 to 3, or nullptr.
const char* difficulty_key(int difficulty);

}  // namespace game
