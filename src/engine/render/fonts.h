#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/vec2.h"

namespace eng {

// Which typeface draws a text: DejaVu Sans for Latin and Cyrillic, Droid Sans Fallback for
// Japanese.
enum class FontFace { Latin, Japanese };

// The platform measures text with the real font; without one (unit tests) an estimate stands in.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual Vec2 measure(FontFace face, int size, std::string_view utf8) = 0;
};

// Shared named fonts whose size can change while the game runs: a size set once holds for every
// text drawn with that font (screens shrink some fonts for long Russian words).
class Fonts {
 public:
  struct Font {
    int size = 8;
    bool outline = false;
  };

  // Defines a font (or returns the existing one unchanged).
  void define(const std::string& name, int size, bool outline = false);
  void set_size(const std::string& name, int size);
  Font get(std::string_view name) const;
  bool has(std::string_view name) const { return fonts_.count(name) > 0; }

  // The face texts are drawn in right now (follows the locale).
  void set_face(FontFace f) { face_ = f; }
  FontFace face() const { return face_; }

  void set_measurer(TextMeasurer* m) { measurer_ = m; }
  // Size in pixels of a one-line text drawn with the named font.
  Vec2 measure(std::string_view font, std::string_view utf8) const;
  Vec2 measure_size(int size, std::string_view utf8) const;

 private:
  std::map<std::string, Font, std::less<>> fonts_;
  FontFace face_ = FontFace::Latin;
  TextMeasurer* measurer_ = nullptr;
};

Fonts& fonts();

}  // namespace eng
