/*
 * Keeps the shared table of named fonts and measures text, through the platform's measurer when
 * one is set and by estimate otherwise.
 */
#include "engine/render/fonts.h"

#include <cmath>

#include <utf8.h>

namespace eng {

void Fonts::define(const std::string& name, int size, bool outline) {
  // The first definition wins, so defining a font again does not undo a size set since.
  fonts_.try_emplace(name, Font{size, outline});
}

void Fonts::set_size(const std::string& name, int size) {
  // An unknown name is added here, with its outline off.
  fonts_[name].size = size;
}

Fonts::Font Fonts::get(std::string_view name) const {
  auto it = fonts_.find(name);
  return it == fonts_.end() ? Font{} : it->second;
}

Vec2 Fonts::measure(std::string_view font, std::string_view utf8) const {
  return measure_size(get(font).size, utf8);
}

Vec2 Fonts::measure_size(int size, std::string_view utf8) const {
  if (measurer_) return measurer_->measure(face_, size, utf8);
  // Estimate: an average glyph is a little over half the size wide.
  const auto cps = utf8::is_valid(utf8.begin(), utf8.end())
                       ? utf8::distance(utf8.begin(), utf8.end())
                       : std::ptrdiff_t(utf8.size());
  // Four characters at size 8 give 19.2, rounded up to 20 wide, and 9.6 high. Invalid UTF-8 is
  // counted in bytes.
  return {std::ceil(double(cps) * size * 0.6), double(size) * 1.2};
}

Fonts& fonts() {
  static Fonts f;
  return f;
}

}  // namespace eng
