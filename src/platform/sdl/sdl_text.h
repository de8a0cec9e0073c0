#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/image.h"

namespace eng::sdl {

// The game's two typefaces through SDL2_ttf, each opened once per size on first use. Text is
// rendered without anti-aliasing at canvas resolution, so that it scales up as crisp pixels like
// the rest of the art. Characters the face lacks come from the other face (the Japanese face has
// no Latin letters, and a racer's name may mix scripts). A font file that is missing is reported
// once, by name; its text then draws nothing and measures by estimate.
class SdlText : public TextMeasurer {
 public:
  static constexpr const char* kLatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kJapaneseFontPath =
      "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

  SdlText();
  ~SdlText() override;
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // For tests and mods: another file for a face (closes the sizes opened so far).
  void set_font_path(FontFace face, std::string path);

  Vec2 measure(FontFace face, int size, std::string_view utf8) override;
  // White text on transparent (RGBA32), to be tinted when drawn; nullptr when there is no font
  // or nothing to draw. The caller frees the surface.
  SDL_Surface* render(FontFace face, int size, std::string_view utf8);
  // The same as a picture; empty when there is nothing to draw.
  Image render_image(FontFace face, int size, std::string_view utf8);

  // The font at a size, or nullptr (reported once) when its file cannot be opened.
  TTF_Font* font(FontFace face, int size);

 private:
  struct Run {
    TTF_Font* font;
    std::string text;
  };
  // Splits the text into pieces that one font can draw each.
  Vec2 measure_uncached(FontFace face, int size, std::string_view utf8);
  bool split_runs(FontFace face, int size, std::string_view utf8, std::vector<Run>& out);
  void close_all();
  bool ttf_ready_ = false;
  std::string paths_[2];
  std::map<std::pair<int, int>, TTF_Font*> open_;  // (face, size)
  bool reported_[2] = {false, false};
  // Screens measure the same labels every frame.
  std::unordered_map<std::string, Vec2> measured_;
};

}  // namespace eng::sdl
