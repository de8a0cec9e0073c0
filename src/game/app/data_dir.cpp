/*
 * Picks the folder for save files and finds the game's data folder by trying several places in
 * order.
 */
#include "game/app/data_dir.h"

#include <cstdlib>
#include <filesystem>

#include "engine/storage/file_io.h"

namespace game {

std::filesystem::path save_folder(const std::filesystem::path& override_dir) {
  return eng::user_data_dir(kSaveFolderName, override_dir);
}

std::string find_data_dir(const char* argv0) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (const char* env = std::getenv("SWIVEL_DATA_DIR"); env && *env && fs::is_directory(env, ec))
    return env;
  if (argv0 && *argv0) {
    const fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
    // For bin/swivel inside an install folder this tries bin/data, then data beside bin. A
    // candidate counts only if it holds "levels", so an unrelated data folder is passed over.
    for (const fs::path& candidate :
         {exe.parent_path() / "data", exe.parent_path().parent_path() / "data"})
      if (fs::is_directory(candidate / "levels", ec)) return candidate.string();
  }
  return SWIVEL_SOURCE_DATA_DIR;
}

}  // namespace game
