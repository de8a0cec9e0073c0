/*
 * Turns UTF-8 strings into pixel sizes and into white surfaces or images, with SDL_ttf fonts
 * opened on demand. Measuring and rendering both start with split_runs, which cuts a string into
 * stretches of one font each and gets its fonts from font(). Opened fonts are cached by face and
 * size, measured sizes by face, size and text. Both caches are emptied together when a font file
 * changes, because a stored size holds only for the file it was measured with.
 */
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <fmt/core.h>
#include <utf8.h>

namespace eng::sdl {

namespace {
constexpr int kMinSize = 4;
constexpr int kMaxSize = 128;
constexpr size_t kMeasureCacheLimit = 4096;
}  // namespace

SdlText::SdlText() : paths_{kLatinFontPath, kJapaneseFontPath} {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    fmt::print(stderr, "swivel: the font library did not start: {}\n", TTF_GetError());
    return;
  }
  ttf_ready_ = true;
}

SdlText::~SdlText() {
  // The fonts have to be closed while the library is still running.
  close_all();
  if (ttf_ready_) TTF_Quit();
}

void SdlText::close_all() {
  measured_.clear();
  for (auto& [key, f] : open_) {
    // A null entry stands for a file that could not be opened.
    if (f) TTF_CloseFont(f);
  }
  open_.clear();
}

// Pointers handed out earlier by font() are dead after this call. Emptying the cache also forgets
// failed attempts, so the new file is tried, and a failure is reported again.
void SdlText::set_font_path(FontFace face, std::string path) {
  close_all();
  paths_[int(face)] = std::move(path);
  reported_[int(face)] = false;
}

TTF_Font* SdlText::font(FontFace face, int size) {
  if (!ttf_ready_) return nullptr;
  // Clamped before the key is made, so sizes 2 and 4 share one entry and 200 gives the font of
  // 128.
  size = std::clamp(size, kMinSize, kMaxSize);
  const auto key = std::make_pair(int(face), size);
  if (auto it = open_.find(key); it != open_.end()) return it->second;
  const std::string& path = paths_[int(face)];
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) {
    if (!reported_[int(face)]) {
      reported_[int(face)] = true;
      fmt::print(stderr, "swivel: font file {} could not be opened ({}); its text is not drawn\n",
                 path, TTF_GetError());
    }
  } else {
    // Hinting for monochrome output keeps stems a whole pixel wide at small sizes.
    TTF_SetFontHinting(f, TTF_HINTING_MONO);
  }
  open_[key] = f;  // a failure is remembered too, so it is tried (and reported) once
  return f;
}

bool SdlText::split_runs(FontFace face, int size, std::string_view utf8, std::vector<Run>& out) {
  out.clear();
  TTF_Font* primary = font(face, size);
  if (!primary) return false;
  // utf8::next throws on malformed input, so such text goes whole to the face's own font.
  if (!utf8::is_valid(utf8.begin(), utf8.end())) {
    out.push_back({primary, std::string(utf8)});
    return true;
  }
  TTF_Font* secondary = nullptr;
  bool secondary_tried = false;
  // In the Latin face, "A", a kanji, a space and another kanji become two runs: "A", then the rest
  // in the Japanese font, if that font has both kanji.
  for (auto it = utf8.begin(); it != utf8.end();) {
    const auto start = it;
    const uint32_t cp = utf8::next(it, utf8.end());
    TTF_Font* f = primary;
    // A character that neither font has stays with the primary one.
    if (cp > ' ' && !TTF_GlyphIsProvided32(primary, cp)) {
      if (!secondary_tried) {
        secondary_tried = true;
        secondary = font(face == FontFace::Latin ? FontFace::Japanese : FontFace::Latin, size);
      }
      if (secondary && TTF_GlyphIsProvided32(secondary, cp)) f = secondary;
    }
    // Spaces stay with the run they are in.
    if (!out.empty() && (out.back().font == f || cp == ' '))
      out.back().text.append(start, it);
    else
      out.push_back({f, std::string(start, it)});
  }
  return true;
}

Vec2 SdlText::measure(FontFace face, int size, std::string_view utf8) {
  std::string key = fmt::format("{}:{}:{}", int(face), size, utf8);
  if (auto it = measured_.find(key); it != measured_.end()) return it->second;
  // The whole cache is dropped at the limit, which bounds memory when texts keep changing.
  if (measured_.size() >= kMeasureCacheLimit) measured_.clear();
  const Vec2 size_px = measure_uncached(face, size, utf8);
  measured_.emplace(std::move(key), size_px);
  return size_px;
}

Vec2 SdlText::measure_uncached(FontFace face, int size, std::string_view utf8) {
  std::vector<Run> runs;
  if (split_runs(face, size, utf8, runs)) {
    // Starting from the font's line height gives an empty string width 0 but a full line of
    // height.
    int total = 0, height = TTF_FontHeight(font(face, size));
    for (const Run& r : runs) {
      int w = 0, h = 0;
      if (TTF_SizeUTF8(r.font, r.text.c_str(), &w, &h) == 0) {
        total += w;
        height = std::max(height, h);
      }
    }
    return {double(total), double(height)};
  }
  // Without a font, the estimate counts characters, or bytes if the text is malformed. Three
  // characters at size 16 give ceil(28.8) = 29 by 19.2.
  const auto cps = utf8::is_valid(utf8.begin(), utf8.end())
                       ? utf8::distance(utf8.begin(), utf8.end())
                       : std::ptrdiff_t(utf8.size());
  return {std::ceil(double(cps) * size * 0.6), double(size) * 1.2};
}

SDL_Surface* SdlText::render(FontFace face, int size, std::string_view utf8) {
  std::vector<Run> runs;
  if (utf8.empty() || !split_runs(face, size, utf8, runs)) return nullptr;
  std::vector<SDL_Surface*> pieces;
  int width = 0, ascent = 0, descent = 0;
  for (const Run& r : runs) {
    SDL_Surface* solid =
        TTF_RenderUTF8_Solid(r.font, r.text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba =
        solid ? SDL_ConvertSurfaceFormat(solid, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (solid) SDL_FreeSurface(solid);
    // A failed piece is kept as null, so that pieces[i] still belongs to runs[i] below.
    pieces.push_back(rgba);
    if (!rgba) continue;
    width += rgba->w;
    ascent = std::max(ascent, TTF_FontAscent(r.font));
    // Ascents 12 and 15 with heights 16 and 18 give ascent 15 and descent 4: a surface 19 high,
    // with the first piece at y = 3 and the second at 0.
    descent = std::max(descent, rgba->h - TTF_FontAscent(r.font));
  }
  SDL_Surface* out = nullptr;
  if (pieces.size() == 1) {
    out = pieces[0];
  } else if (width > 0) {
    // Pieces of different fonts share one baseline.
    out = SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_RGBA32);
    int x = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
      SDL_Surface* p = pieces[i];
      if (!p) continue;
      if (out) {
        // Copies the alpha as it is instead of blending the piece onto the transparent surface.
        SDL_SetSurfaceBlendMode(p, SDL_BLENDMODE_NONE);
        SDL_Rect dst{x, ascent - TTF_FontAscent(runs[i].font), p->w, p->h};
        SDL_BlitSurface(p, nullptr, out, &dst);
      }
      x += p->w;
      // Pieces are freed here even when the joined surface could not be made.
      SDL_FreeSurface(p);
    }
  } else {
    for (SDL_Surface* p : pieces)
      if (p) SDL_FreeSurface(p);
  }
  return out;
}

Image SdlText::render_image(FontFace face, int size, std::string_view utf8) {
  SDL_Surface* s = render(face, size, utf8);
  if (!s) return {};
  Image img(s->w, s->h);
  // Copied row by row because a surface's pitch can be larger than its width in bytes.
  if (SDL_LockSurface(s) == 0) {
    // RGBA32 is the byte order of Rgba.
    for (int y = 0; y < s->h; ++y)
      std::memcpy(img.pixels().data() + size_t(y) * s->w,
                  static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                  size_t(s->w) * sizeof(Rgba));
    SDL_UnlockSurface(s);
  }
  SDL_FreeSurface(s);
  return img;
}

}  // namespace eng::sdl
