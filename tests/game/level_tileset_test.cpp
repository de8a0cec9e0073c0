// The pictures kept in data/tiles/ for the map editor must be what the game draws.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/tiled/tiled_loader.h"
#include "game/level/tileset_art.h"
#include "platform/sdl/sdl_image.h"

namespace {

namespace fs = std::filesystem;

TEST(LevelTilesets, KeptPicturesMatchTheArt) {
  const fs::path tiles = fs::path(SWIVEL_TEST_DATA_DIR) / "tiles";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(tiles)) {
    if (entry.path().extension() != ".tsj") continue;
    std::string error;
    const auto ts = eng::tiled::load_tileset(entry.path().string(), error);
    ASSERT_TRUE(ts) << error;
    for (const game::TilesetPicture& p : game::tileset_pictures(*ts)) {
      // The ASSERTs guard the dereferences that follow and end the whole test at the first missing
      // picture, while the EXPECTs let the loop go on to the next one.
      ASSERT_TRUE(p.expected) << p.file << ": the art makes no '" << p.resource << "'";
      const auto kept = eng::sdl::load_image_file(p.file);
      ASSERT_TRUE(kept) << p.file << " is missing; run make_tilesets";
      EXPECT_EQ(kept->width(), p.expected->width()) << p.file;
      EXPECT_EQ(kept->height(), p.expected->height()) << p.file;
      EXPECT_TRUE(kept->pixels() == p.expected->pixels())
          << p.file << " no longer matches '" << p.resource << "'; run make_tilesets";
      // The tileset says how big the editor draws it.
      for (const auto& t : ts->tiles) {
        // Tiles that name another file are passed over, so the width is compared just for those
        // drawing this picture.
        if (t.image == p.file) {
          EXPECT_EQ(t.image_width, p.expected->width()) << p.file;
        }
      }
      ++checked;
    }
  }
  // A folder without .tsj files would run the loop zero times and pass, so at least 11 pictures
  // must have been compared.
  EXPECT_GT(checked, 10);
}

}  // namespace
