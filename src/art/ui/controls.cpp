#include <utility>

#include "art/catalog.h"
#include "art/draw.h"
#include "art/racer.h"

// Buttons, frames, arrows and the on-screen joystick of the menus and the race screens.
namespace art {
namespace {

using eng::Image;

// A picture drawn pointing up, turned to face `f`.
Image turned(const Image& up, Facing f) {
  const int n = up.width();
  Image out(n, n);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const eng::Rgba c = up.get(x, y);
      switch (f) {
        case Facing::Up:
          out.set(x, y, c);
          break;
        case Facing::Down:
          out.set(n - 1 - x, n - 1 - y, c);
          break;
        case Facing::Left:
          out.set(y, n - 1 - x, c);
          break;
        case Facing::Right:
          out.set(n - 1 - y, x, c);
          break;
      }
    }
  return out;
}

Image arrow(Facing f) {
  Image up(24, 24);
  for (int y = 0; y < 10; ++y)
    hline(up, 12 - y - 1, 2 + y, 2 * y + 2, P::Gold);
  rect(up, 8, 12, 8, 10, P::Gold);
  shade_top_left(up);
  outline(up, 4);
  return turned(up, f);
}

// The second arrow of a direction: two heads one behind the other and no shaft, so that it
// reads as the same way at a glance and still tells itself apart from the plain arrow.
Image double_arrow(Facing f) {
  Image up(24, 24);
  for (int head : {2, 11})
    for (int y = 0; y < 9; ++y)
      hline(up, 12 - y - 1, head + y, 2 * y + 2, y < 3 ? P::Yellow : P::Gold);
  shade_top_left(up);
  outline(up, 4);
  return turned(up, f);
}

// What a direction arrow stands on: a dark round plate with a black rim, so the arrow reads over
// any floor, furniture or racer, the player's own head included where the view meets the map's
// edge.
Image arrow_plate() {
  Image img(30, 30);
  ellipse(img, 0, 0, 30, 30, rgba(P::Black, 220));
  ellipse(img, 1, 1, 28, 28, rgba(P::Night, 200));
  return img;
}

Image wrong_way() {
  // A no-entry sign with a turn-back arrow: needs no words.
  Image img(32, 32);
  ellipse(img, 1, 1, 30, 30, P::Red);
  ellipse_outline(img, 1, 1, 30, 30, P::DarkRed);
  rect(img, 6, 13, 20, 6, P::White);
  outline(img, 4);
  return img;
}

Image button(int state) {
  Image b(64, 16);
  const P base = state == 1 ? P::Gold : state == 2 ? P::Orange : P::Blue;
  lit_box(b, 1, 1, 62, 14, base);
  if (state == 2) hline(b, 1, 1, 62, darker(base));
  outline_rect(b, 0, 0, 64, 16, P::Black);
  for (auto [x, y] : {std::pair{0, 0}, {63, 0}, {0, 15}, {63, 15}})
    b.set(x, y, {});
  return b;
}

Image panel() {
  Image p(96, 64);
  rect(p, 1, 1, 94, 62, P::Night);
  dither(p, 2, 2, 92, 60, P::Night, P::DarkSlate, 1);
  outline_rect(p, 0, 0, 96, 64, P::Black);
  outline_rect(p, 1, 1, 94, 62, P::Slate);
  hline(p, 2, 2, 92, P::Grey);
  return p;
}

Image checkbox(bool active) {
  Image c(12, 12);
  lit_box(c, 1, 1, 10, 10, P::LightGrey);
  outline_rect(c, 0, 0, 12, 12, P::Black);
  if (active) {
    line(c, 3, 6, 5, 8, P::MidGreen);
    line(c, 5, 8, 9, 3, P::MidGreen);
    line(c, 3, 5, 5, 7, P::Green);
    line(c, 5, 7, 9, 2, P::Green);
  }
  return c;
}

Image select_frame(P c) {
  Image f(36, 36);
  outline_rect(f, 0, 0, 36, 36, P::Black);
  outline_rect(f, 1, 1, 34, 34, c);
  outline_rect(f, 2, 2, 32, 32, darker(c));
  for (auto [x, y] : {std::pair{1, 1}, {30, 1}, {1, 30}, {30, 30}})
    rect(f, x, y, 5, 5, c);
  return f;
}

Image page_arrow(bool up) {
  Image a(16, 12);
  for (int i = 0; i < 6; ++i)
    hline(a, 8 - i - 1, up ? 3 + i : 8 - i, 2 * i + 2, P::White);
  outline(a, 3);
  return a;
}

Image joystick(bool knob) {
  if (knob) {
    Image k(24, 24);
    ellipse(k, 1, 1, 22, 22, rgba(P::LightGrey, 220));
    ellipse(k, 4, 3, 10, 8, rgba(P::White, 200));
    return k;
  }
  Image b(48, 48);
  ellipse(b, 0, 0, 48, 48, rgba(P::Night, 140));
  ellipse_outline(b, 0, 0, 48, 48, P::Grey);
  return b;
}

Image indicator(int player) {
  Image i(12, 12);
  const P c = player == 1 ? P::Blue : P::Red;
  rect(i, 1, 0, 10, 7, c);
  for (int k = 0; k < 4; ++k)
    hline(i, 2 + k, 7 + k, 8 - 2 * k, c);
  vline(i, 5, 2, 3, P::White);
  if (player == 1)
    vline(i, 6, 2, 3, P::White);
  else
    vline(i, 7, 2, 3, P::White);
  outline(i, 3);
  return i;
}

}  // namespace

namespace detail {

void add_controls(Catalog& c) {
  c.add("UI/arrow_down.png", [] { return arrow(Facing::Down); });
  c.add("UI/arrow_left.png", [] { return arrow(Facing::Left); });
  c.add("UI/arrow_right.png", [] { return arrow(Facing::Right); });
  c.add("UI/arrow_up.png", [] { return arrow(Facing::Up); });
  c.add("UI/arrow_down_split.png", [] { return double_arrow(Facing::Down); });
  c.add("UI/arrow_left_split.png", [] { return double_arrow(Facing::Left); });
  c.add("UI/arrow_right_split.png", [] { return double_arrow(Facing::Right); });
  c.add("UI/arrow_up_split.png", [] { return double_arrow(Facing::Up); });
  c.add("UI/wrong_way.png", wrong_way);
  c.add("UI/arrow_plate.png", arrow_plate);
  c.add("UI/button.png", [] { return button(0); });
  c.add("UI/button_focus.png", [] { return button(1); });
  c.add("UI/button_pressed.png", [] { return button(2); });
  c.add("UI/panel.png", panel);
  c.add("UI/Checkbox_active.png", [] { return checkbox(true); });
  c.add("UI/Checkbox_inactive.png", [] { return checkbox(false); });
  c.add("UI/CharSelectFrame.png", [] { return select_frame(P::Blue); });
  c.add("UI/CharSelectFrame2.png", [] { return select_frame(P::Green); });
  c.add("UI/arrow_page_up.png", [] { return page_arrow(true); });
  c.add("UI/arrow_page_down.png", [] { return page_arrow(false); });
  c.add("UI/joystick_base.png", [] { return joystick(false); });
  c.add("UI/joystick_knob.png", [] { return joystick(true); });
  c.add("UI/PlayerIndicator1.png", [] { return indicator(1); });
  c.add("UI/PlayerIndicator2.png", [] { return indicator(2); });
}

}  // namespace detail
}  // namespace art
