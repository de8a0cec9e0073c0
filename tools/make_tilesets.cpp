// Writes the pictures that the level tilesets in data/tiles/ reference, from the game's own
// art, so the Tiled editor shows every map exactly as the game draws it.
//
//   make_tilesets [--data DIR]          write every picture that is missing or out of date
//   make_tilesets --check               only report pictures that differ (exit 1 if any)
//   make_tilesets --sizes NAME...       print the size of art pictures (for writing a tileset)

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "art/art.h"
#include "engine/render/picture_library.h"
#include "engine/tiled/tiled_loader.h"
#include "game/level/tileset_art.h"
#include "platform/sdl/sdl_image.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  CLI::App app{"Writes the level tileset pictures from the game's art"};
  std::string data_dir = SWIVEL_SOURCE_DATA_DIR;
  bool check = false;
  std::vector<std::string> sizes;
  app.add_option("--data", data_dir, "the data folder");
  app.add_flag("--check", check, "report pictures that differ, write nothing");
  app.add_option("--sizes", sizes, "print the sizes of these art pictures");
  CLI11_PARSE(app, argc, argv);

  if (!sizes.empty()) {
    for (const std::string& n : sizes) {
      const auto img = art::make_picture(n);
      if (img)
        fmt::print("{} {} {}\n", n, img->width(), img->height());
      else
        fmt::print("{} unknown\n", n);
    }
    return 0;
  }

  eng::pictures().set_data_dir(data_dir);
  int bad = 0, written = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(data_dir) / "tiles", ec)) {
    if (entry.path().extension() != ".tsj") continue;
    std::string error;
    const auto ts = eng::tiled::load_tileset(entry.path().string(), error);
    if (!ts) {
      fmt::print(stderr, "make_tilesets: {}\n", error);
      ++bad;
      continue;
    }
    for (const game::TilesetPicture& p : game::tileset_pictures(*ts)) {
      if (!p.expected) {
        fmt::print(stderr, "make_tilesets: {}: the art makes no picture '{}'\n", p.file,
                   p.resource);
        ++bad;
        continue;
      }
      const auto kept = fs::exists(p.file) ? eng::sdl::load_image_file(p.file) : std::nullopt;
      const bool same = kept && kept->width() == p.expected->width() &&
                        kept->height() == p.expected->height() &&
                        kept->pixels() == p.expected->pixels();
      if (same) continue;
      if (check) {
        fmt::print(stderr, "make_tilesets: {} differs from '{}'\n", p.file, p.resource);
        ++bad;
        continue;
      }
      fs::create_directories(fs::path(p.file).parent_path(), ec);
      if (!eng::sdl::save_png(*p.expected, p.file)) {
        ++bad;
        continue;
      }
      fmt::print("wrote {}\n", p.file);
      ++written;
    }
  }
  if (!check) fmt::print("{} pictures written\n", written);
  return bad ? 1 : 0;
}
