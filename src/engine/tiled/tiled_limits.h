#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

// How large a map and its tilesets may be. Far above what any home needs (the largest is
// 104 × 68 tiles of 16 px, one group deep in four, under 200 objects), and low enough that a
// damaged or hostile file can ask for no more than a few hundred megabytes while it is read and
// drawn.
namespace eng::tiled::limits {

inline constexpr std::size_t kFileBytes = 8u * 1024u * 1024u;
inline constexpr int kJsonDepth = 64;
inline constexpr int64_t kId = std::numeric_limits<int>::max();  // of objects, layers, tiles
inline constexpr int kGroupDepth = 16;

inline constexpr int kMapTiles = 1024;       // tiles along one side of a map
inline constexpr int kTileSize = 1024;       // pixels along one side of a tile (and margins)
inline constexpr int64_t kMapPixels = 4096;  // pixels along one side of the whole map
inline constexpr int kTileLayers = 8;        // each is drawn into one picture of the map's size
inline constexpr int kObjects = 20000;       // in the whole map
inline constexpr int kPoints = 4096;         // of one polygon or polyline
inline constexpr int kProperties = 256;      // of one map, layer, tile or object

inline constexpr int kTilesets = 64;
inline constexpr int kTilesetTiles = 65536;
inline constexpr int kTilesetColumns = 4096;
inline constexpr int kImageSide = 16384;  // pixels along one side of a tileset picture

inline constexpr int kClasses = 1024;  // types a project file declares
inline constexpr int kClassMembers = 256;

}  // namespace eng::tiled::limits
