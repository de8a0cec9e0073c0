/*
 * Moves pictures between files and the engine's Image by way of SDL surfaces. Both directions use
 * SDL_PIXELFORMAT_RGBA32, whose bytes lie in R, G, B, A order on any machine, so pixels are copied
 * without swapping channels. Surfaces are freed by hand before returning, and failures go to
 * stderr.
 */
#include "platform/sdl/sdl_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include <fmt/core.h>

namespace eng::sdl {

std::optional<Image> load_image_file(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    fmt::print(stderr, "swivel: cannot read picture {}: {}\n", path, IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    fmt::print(stderr, "swivel: cannot convert picture {}: {}\n", path, SDL_GetError());
    return std::nullopt;
  }
  Image img(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Row by row, because a surface's pitch in bytes may be wider than w * 4 while Image rows are
  // packed.
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(img.pixels().data() + size_t(y) * rgba->w,
                static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                size_t(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return img;
}

bool save_png(const Image& image, const std::string& path, int scale) {
  if (image.empty()) {
    fmt::print(stderr, "swivel: no picture to write to {}\n", path);
    return false;
  }
  // Keeps the divisions by scale below away from zero: 0 becomes 1, and 40 becomes 16.
  scale = std::clamp(scale, 1, 16);
  const int w = image.width() * scale, h = image.height() * scale;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    fmt::print(stderr, "swivel: cannot make a {}x{} picture: {}\n", w, h, SDL_GetError());
    return false;
  }
  SDL_LockSurface(s);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Rgba*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch);
    // With scale 3, output rows 0 to 2 read source row 0 and row 3 reads row 1.
    const Rgba* src = image.pixels().data() + size_t(y / scale) * image.width();
    for (int x = 0; x < w; ++x)
      row[x] = src[x / scale];
  }
  SDL_UnlockSurface(s);
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) fmt::print(stderr, "swivel: cannot write {}: {}\n", path, IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace eng::sdl
