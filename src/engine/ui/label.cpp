/*
 * Lays out a label's text, places its lines within the control's size and draws them. Measuring,
 * line origins and drawing share the cached result of layout(), so what callers measure matches
 * what appears.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/render/fonts.h"

namespace eng::ui {

Label::Label(std::string name, std::string t) : Control(std::move(name)), text(std::move(t)) {
  mouse_filter = MouseFilter::Ignore;
}

const TextLayout& Label::layout() const {
  // The key holds what the layout is built from, run colours included. The wrap width is 0 without
  // autowrap, so resizing such a label keeps the cached lines.
  Key k{runs(), font, fonts().get(font).size, int(fonts().face()), autowrap ? size.x : 0.0};
  if (!laid_out_ || !(k == key_)) {
    layout_ = layout_text(k.runs, font, k.wrap);
    key_ = std::move(k);
    laid_out_ = true;
  }
  return layout_;
}

Vec2 Label::text_size() const {
  const TextLayout& l = layout();
  return {l.width, l.height()};
}

Vec2 Label::line_origin(size_t line) const {
  const TextLayout& l = layout();
  double y = 0.0;
  if (valign == VAlign::Center)
    y = (size.y - l.height()) / 2.0;
  else if (valign == VAlign::Bottom)
    y = size.y - l.height();
  y += double(line) * l.line_height;
  // A line index past the end counts as zero wide, so centring in a 100 pixel label gives x 50.
  const double w = line < l.lines.size() ? l.lines[line].width : 0.0;
  double x = 0.0;
  if (align == HAlign::Center)
    x = (size.x - w) / 2.0;
  else if (align == HAlign::Right)
    x = size.x - w;
  // Whole pixels: the pixel font smears between them.
  return {std::floor(x), std::floor(y)};
}

void Label::_draw(Canvas& canvas) {
  const TextLayout& l = layout();
  for (size_t i = 0; i < l.lines.size(); ++i) {
    const Vec2 origin = line_origin(i);
    for (const auto& p : l.lines[i].pieces)
      canvas.draw_text(font, origin + Vec2{p.x, 0.0}, p.text, p.color, outline);
  }
}

}  // namespace eng::ui
