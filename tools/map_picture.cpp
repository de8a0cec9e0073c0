// Measures how wide the route of a home is along its racing path and draws the path onto a
// picture of the whole map (made by tools/map_pictures from the Tiled editor's renderer).
//
//   map_picture --level Home_Level0                     print the route width figures
//   map_picture --level Home_Level0 --map in.png --out out.png
//       also draw the racing path over in.png: a cross bar at every sample, green where the
//       route is narrow enough, red where it is too wide, magenta where the path runs into
//       something solid

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <fmt/core.h>

#include "art/art.h"
#include "engine/path/path2d.h"
#include "engine/render/picture_library.h"
#include "engine/text/translation_table.h"
#include "game/level/home_level.h"
#include "game/level/level_builder.h"
#include "game/level/route_width.h"
#include "platform/sdl/sdl_image.h"

namespace {

using eng::Rgba;
using eng::Vec2;
namespace rw = game::route_width;

void line(eng::Image& img, Vec2 a, Vec2 b, Rgba c, int thick = 1) {
  const double len = (b - a).length();
  const int steps = std::max(1, int(std::ceil(len)));
  for (int i = 0; i <= steps; ++i) {
    const Vec2 p = a + (b - a) * (double(i) / steps);
    for (int dy = 0; dy < thick; ++dy)
      for (int dx = 0; dx < thick; ++dx)
        img.blend(int(std::floor(p.x)) + dx - thick / 2, int(std::floor(p.y)) + dy - thick / 2, c);
  }
}

void draw_report(eng::Image& img, const rw::Report& r, const eng::Path2D& path) {
  constexpr Rgba kPass{60, 220, 90, 110}, kFail{240, 40, 40, 200}, kInside{255, 0, 255, 230};
  for (const rw::Sample& s : r.samples) {
    const Rgba c = !s.inside.empty() ? kInside : s.passes ? kPass : kFail;
    line(img, s.at - s.normal * s.right.length, s.at + s.normal * s.left.length, c);
  }
  const auto& pts = path.baked_points_global();
  for (size_t i = 0; i < pts.size(); ++i)
    line(img, pts[i], pts[(i + 1) % pts.size()], Rgba{255, 230, 40, 255}, 2);
  // The start of the path, and which way it runs.
  if (r.samples.size() > 2) {
    const rw::Sample& s0 = r.samples[0];
    line(img, s0.at - s0.normal * 12.0, s0.at + s0.normal * 12.0, Rgba{255, 255, 255, 255}, 3);
    line(img, s0.at, r.samples[2].at, Rgba{255, 255, 255, 255}, 3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Measures the route width of a home and draws its racing path"};
  std::string data_dir = SWIVEL_SOURCE_DATA_DIR, level, map_picture, out;
  app.add_option("--data", data_dir, "the data folder");
  app.add_option("--level", level, "the level, e.g. Home_Level0")->required();
  app.add_option("--map", map_picture, "a picture of the whole map to draw on");
  app.add_option("--out", out, "where to write the picture with the path");
  CLI11_PARSE(app, argc, argv);

  eng::pictures().set_data_dir(data_dir);
  eng::pictures().set_generator([](std::string_view name) { return art::make_picture(name); });
  eng::pictures().set_decoder(eng::sdl::load_image_file);
  // The level's screens look up their texts while they are built.
  eng::translations().load_file(std::filesystem::path(data_dir) / "translations.csv");
  std::string error;
  auto lvl = game::load_level(level, error);
  if (!lvl) {
    fmt::print(stderr, "map_picture: {}\n", error);
    return 1;
  }
  rw::free_season_groups(*lvl);
  const auto* path = dynamic_cast<const eng::Path2D*>(lvl->find_child("RacingPathHard"));
  if (!path) {
    fmt::print(stderr, "map_picture: {} has no RacingPathHard\n", level);
    return 1;
  }
  const rw::Report r = rw::measure(*lvl, *path);
  fmt::print("{}: {:.1f} % of {} samples within the route width ({:.0f} px of path)\n", level,
             100.0 * r.pass_share(), r.samples.size(), r.length);
  fmt::print("{}", r.describe());

  if (map_picture.empty() || out.empty()) return 0;
  auto img = eng::sdl::load_image_file(map_picture);
  if (!img) return 1;
  draw_report(*img, r, *path);
  return eng::sdl::save_png(*img, out) ? 0 : 1;
}
