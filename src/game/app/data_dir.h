#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// The folder of the players' save files under their per-user data folder. Players' saves live
// there since the first release: renaming it would lose them.
inline constexpr std::string_view kSaveFolderName = "swivel-rally";

// Where the save files go: `override_dir` (`--user-data-dir`) when it is not empty, else
// kSaveFolderName in the per-user data folder (eng::user_data_dir).
std::filesystem::path save_folder(const std::filesystem::path& override_dir);

// Where the game's data/ folder is: $SWIVEL_DATA_DIR, else data/ beside the program's folder
// (an installed copy), else the source tree's data/ (a build run from the repository).
std::string find_data_dir(const char* argv0);

}  // namespace game
