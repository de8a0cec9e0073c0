#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <utf8.h>

namespace eng::sdl {

namespace {
constexpr int kMinSize = 4;
constexpr int kMaxSize = 128;
}  // namespace

SdlText::SdlText() : paths_{kLatinFontPath, kJapaneseFontPath} {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    fmt::print(stderr, "swivel: the font library did not start: {}\n", TTF_GetError());
    return;
  }
  ttf_ready_ = true;
}

SdlText::~SdlText() {
  close_all();
  if (ttf_ready_) TTF_Quit();
}

void SdlText::close_all() {
  for (auto& [key, f] : open_) {
    if (f) TTF_CloseFont(f);
  }
  open_.clear();
}

void SdlText::set_font_path(FontFace face, std::string path) {
  close_all();
  paths_[int(face)] = std::move(path);
  reported_[int(face)] = false;
}

TTF_Font* SdlText::font(FontFace face, int size) {
  if (!ttf_ready_) return nullptr;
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

Vec2 SdlText::measure(FontFace face, int size, std::string_view utf8) {
  const std::string text(utf8);
  if (TTF_Font* f = font(face, size)) {
    int w = 0, h = 0;
    if (text.empty()) return {0, double(TTF_FontHeight(f))};
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return {double(w), double(h)};
  }
  const auto cps = utf8::is_valid(utf8.begin(), utf8.end())
                       ? utf8::distance(utf8.begin(), utf8.end())
                       : std::ptrdiff_t(utf8.size());
  return {std::ceil(double(cps) * size * 0.6), double(size) * 1.2};
}

SDL_Surface* SdlText::render(FontFace face, int size, std::string_view utf8) {
  if (utf8.empty()) return nullptr;
  TTF_Font* f = font(face, size);
  if (!f) return nullptr;
  const std::string text(utf8);
  SDL_Surface* solid = TTF_RenderUTF8_Solid(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!solid) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(solid, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(solid);
  return rgba;
}

}  // namespace eng::sdl
