/*
 * Places the canvas in an SDL surface where the letterbox says, then blackens what is left around
 * it. copy_canvas_to_surface checks scale and format, and either has copy_scaled_words write the
 * pixels directly or wraps the canvas in a surface for SDL to scale. The bars are painted last in
 * both cases.
 */
#include "platform/sdl/surface_output.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace eng::sdl {

namespace {

// Both formats keep red, green and blue in the same bits and differ in the top byte, alpha or
// unused, so one word layout serves both.
bool xrgb_words(const SDL_Surface* s) {
  const Uint32 f = s->format->format;
  return f == SDL_PIXELFORMAT_ARGB8888 || f == SDL_PIXELFORMAT_RGB888;
}

void fill_bars(const Letterbox& box, SDL_Surface* out) {
  const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
  // The side bars span just the box's height, so no bars overlap. A 1280×720 box at (43, 24) in a
  // 1366×768 surface leaves two bars of 1366×24 and two of 43×720.
  const SDL_Rect bars[4] = {{0, 0, out->w, box.y},
                            {0, box.y + box.h, out->w, out->h - box.y - box.h},
                            {0, box.y, box.x, box.h},
                            {box.x + box.w, box.y, out->w - box.x - box.w, box.h}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(out, &bar, black);
}

// Whole-number scale into 0x??RRGGBB words: one row made per canvas row, copied `scale` times.
void copy_scaled_words(const Image& canvas, const Letterbox& box, SDL_Surface* out) {
  const int scale = int(box.scale);
  // Clips the box to the surface: with box.x = -8, copying starts at column 0 from line[8].
  const int x0 = std::max(0, box.x), x1 = std::min(out->w, box.x + box.w);
  if (x1 <= x0) return;
  thread_local std::vector<Uint32> line;
  // The caller has checked that box.w is canvas width times scale, exactly what the loop below
  // writes.
  line.resize(size_t(box.w));
  auto* base = static_cast<uint8_t*>(out->pixels);
  for (int cy = 0; cy < canvas.height(); ++cy) {
    const Rgba* src = canvas.pixels().data() + size_t(cy) * canvas.width();
    Uint32* dst = line.data();
    for (int cx = 0; cx < canvas.width(); ++cx) {
      const Uint32 w = 0xFF000000u | Uint32(src[cx].r) << 16 | Uint32(src[cx].g) << 8 | src[cx].b;
      for (int k = 0; k < scale; ++k)
        *dst++ = w;
    }
    for (int k = 0; k < scale; ++k) {
      const int y = box.y + cy * scale + k;
      if (y < 0 || y >= out->h) continue;
      std::memcpy(base + size_t(y) * out->pitch + size_t(x0) * 4, line.data() + (x0 - box.x),
                  size_t(x1 - x0) * 4);
    }
  }
}

}  // namespace

void copy_canvas_to_surface(const Image& canvas, const Letterbox& box, SDL_Surface* out) {
  if (!out || canvas.empty() || box.w <= 0 || box.h <= 0) return;
  const bool whole = box.scale >= 1 && box.w == canvas.width() * int(box.scale) &&
                     box.h == canvas.height() * int(box.scale);
  if (whole && xrgb_words(out)) {
    if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return;
    copy_scaled_words(canvas, box, out);
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  } else {
    // This surface borrows the canvas's pixels, so freeing it leaves them alone.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(canvas.pixels().data()), canvas.width(), canvas.height(), 32,
        canvas.width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!src) return;
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_Rect dst{box.x, box.y, box.w, box.h};
    SDL_BlitScaled(src, nullptr, out, &dst);
    SDL_FreeSurface(src);
  }
  fill_bars(box, out);
}

}  // namespace eng::sdl
