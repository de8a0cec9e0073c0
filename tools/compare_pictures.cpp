// Compares two pictures pixel by pixel (a screenshot before and after a change to the drawing):
// prints how many pixels differ, by how much at most, and where; optionally writes a picture
// of the differences. Exit code 0 when they are identical within the tolerance, 1 when not,
// 2 when a picture cannot be read.
//
//   compare_pictures BEFORE.png AFTER.png [--tolerance N] [--diff diff.png]

#include <SDL.h>
#include <SDL_image.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/sdl_image.h"

int main(int argc, char** argv) {
  CLI::App app{"Compares two pictures pixel by pixel."};
  std::string a_path, b_path, diff_path;
  int tolerance = 0;
  app.add_option("before", a_path)->required();
  app.add_option("after", b_path)->required();
  app.add_option("--tolerance", tolerance, "Largest channel difference still counted as equal");
  app.add_option("--diff", diff_path, "Write the differing pixels (white) over a dimmed copy");
  CLI11_PARSE(app, argc, argv);

  IMG_Init(IMG_INIT_PNG);
  const auto a = eng::sdl::load_image_file(a_path);
  const auto b = eng::sdl::load_image_file(b_path);
  if (!a || !b) return 2;
  if (a->width() != b->width() || a->height() != b->height()) {
    std::printf("sizes differ: %dx%d and %dx%d\n", a->width(), a->height(), b->width(),
                b->height());
    return 1;
  }
  int differing = 0, worst = 0;
  int x0 = a->width(), y0 = a->height(), x1 = -1, y1 = -1;
  eng::Image diff(a->width(), a->height());
  for (int y = 0; y < a->height(); ++y) {
    for (int x = 0; x < a->width(); ++x) {
      const eng::Rgba p = a->get(x, y), q = b->get(x, y);
      const int d = std::max(
          {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
      worst = std::max(worst, d);
      const bool differs = d > tolerance;
      diff.set(x, y,
               differs ? eng::Rgba{255, 255, 255, 255}
                       : eng::Rgba{uint8_t(p.r / 4), uint8_t(p.g / 4), uint8_t(p.b / 4), 255});
      if (!differs) continue;
      ++differing;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  if (differing == 0)
    std::printf("identical (largest difference %d)\n", worst);
  else
    std::printf("%d pixels differ by more than %d (largest %d), within x %d..%d, y %d..%d\n",
                differing, tolerance, worst, x0, x1, y0, y1);
  if (!diff_path.empty()) eng::sdl::save_png(diff, diff_path);
  IMG_Quit();
  return differing == 0 ? 0 : 1;
}
