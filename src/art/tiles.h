#pragma once

#include <array>
#include <string>
#include <vector>

// Floor and wall tiles of the five homes and the garden (16 x 16 each).
namespace art {

inline constexpr int kTileSize = 16;
inline constexpr int kHomeCount = 5;

// The tiles of home N (track number) in the order of its tileset picture "tiles/home<N>.png":
// three floors (main, kitchen or bath, bedroom), the wall front, the wall top, a door, then
// the garden: grass, gravel path, stone path, soil. Each is also "Level/Tiles/<name>.png".
std::vector<std::string> home_tile_names(int home);
// Every material name (without folder or extension).
const std::vector<std::string>& tile_names();

}  // namespace art
