#pragma once

#include <string>

namespace game {

// Where the game's data/ folder is: $SWIVEL_DATA_DIR, else data/ beside the program's folder
// (an installed copy), else the source tree's data/ (a build run from the repository).
std::string find_data_dir(const char* argv0);

}  // namespace game
