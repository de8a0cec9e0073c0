/*
 * Runs a button from input to drawing. A pointer press starts a hold owned by that pointer; its
 * release over the button, or the accept action while focused, ends in press(), which flips a
 * toggle and then emits. Signal handlers may destroy the button, so a LifeWatch is checked before
 * members are touched after an emit. Drawing and the focus ring share content_layout, so the ring
 * follows the icon where it is really drawn, and CheckButton reuses the text and icon part beside
 * its own tick box.
 */
#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.h"
#include "engine/render/fonts.h"

namespace eng::ui {

Button::Button(std::string name, std::string t) : Control(std::move(name)), text(std::move(t)) {
  focus_mode = FocusMode::All;
}

// Disabling during a hold drops it, so the later release emits neither button_up nor pressed, even
// if the button is enabled again in between.
void Button::set_disabled(bool d) {
  disabled = d;
  if (d) holding_ = false;
}

// An unchanged value emits nothing, so a handler that sets the same state again does not loop. The
// state is stored first, so handlers of `toggled` read the new one.
void Button::set_pressed(bool p) {
  if (p == pressed_) return;
  pressed_ = p;
  toggled.emit(p);
}

void Button::press() {
  // Taken before the toggle, because a handler of `toggled` may destroy the button before
  // `pressed` is emitted.
  LifeWatch self = watch();
  if (toggle_mode) set_pressed(!pressed_);
  if (!self.expired()) pressed.emit();
}

bool Button::_pointer_event(const PointerEvent& e) {
  using K = PointerEvent::Kind;
  switch (e.kind) {
    case K::Press:
      // While one pointer holds the button, a second one's press is used up without taking over
      // the hold. A disabled button that is not held reports the press as unused.
      if (disabled || holding_) return holding_;
      holding_ = true;
      holder_ = e.pointer;
      holder_inside_ = true;
      button_down.emit();
      return true;
    case K::Move:
      // Only the holding pointer changes this flag, so another finger or the mouse passing by does
      // not alter the pressed look.
      if (holding_ && e.pointer == holder_) holder_inside_ = e.inside;
      return false;  // motion stays visible to everything else
    case K::Release: {
      // Releases arrive here even from outside the button, which is how a press dragged off still
      // ends its hold.
      if (!holding_ || e.pointer != holder_) return false;
      holding_ = false;
      LifeWatch self = watch();
      button_up.emit();
      // A handler of button_up may have destroyed or disabled the button, so both are checked
      // after the emit.
      if (!self.expired() && e.inside && !disabled) press();
      return true;
    }
  }
  return false;
}

bool Button::_focused_input(const InputEvent& event) {
  if (!tree() || !tree()->input().event_presses(event, "ui_accept")) return false;
  if (disabled) return true;  // a disabled button still swallows its accept
  press();
  return true;
}

// Lays out icon and text as one block, aligned in the room right of `left`, and centres each
// vertically on its own height.
Button::Content Button::content_layout(double left) const {
  const std::string& f = font.empty() ? theme().font : font;
  Content c;
  c.text_size = text.empty() ? Vec2{} : fonts().measure(f, text);
  Vec2 icon_size;
  if (const Image* img = pictures().image(icon))
    icon_size = {double(img->width()), double(img->height())};
  const double gap = (icon && !text.empty()) ? 2.0 : 0.0;
  const double content = icon_size.x + gap + c.text_size.x;
  const double room = size.x - left;
  double x = left;
  if (align == HAlign::Center)
    x = left + (room - content) / 2.0;
  else if (align == HAlign::Right)
    x = size.x - content;
  // Rounds down to whole pixels. In a button 100 wide with `left` 0, a 16 pixel icon and 41 pixels
  // of text make a block of 59; centred, it starts at 20.5, so the icon goes to 20 and the text to
  // 38.
  x = std::floor(x);
  c.icon = {{x, std::floor((size.y - icon_size.y) / 2.0)}, icon_size};
  if (icon) x += icon_size.x + gap;
  c.text_at = {x, std::floor((size.y - c.text_size.y) / 2.0)};
  return c;
}

namespace {

// The part of a picture that shows: the box round its pixels that are not fully transparent.
Rect2 visible_part(const Image& img) {
  // The box starts inside out, so the first visible pixel sets all four edges; x1 still at -1
  // means none was found.
  int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.get(x, y).a > 0) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) return {};
  // Both edges are inclusive, hence the + 1: columns 3 to 7 are 5 wide.
  return {double(x0), double(y0), double(x1 - x0 + 1), double(y1 - y0 + 1)};
}

}  // namespace

Rect2 Button::focus_rect() const {
  Rect2 r{{0, 0}, size};
  const Image* img = pictures().image(icon);
  if (!img) return r;
  // An icon that shows past the button: the ring goes round all of it, not through it.
  const Rect2 shown = visible_part(*img);
  // A fully transparent icon has an empty box and must not stretch the ring.
  if (shown.size.x <= 0) return r;
  // The visible box is in picture pixels; as the icon is drawn unscaled, adding its position gives
  // button space.
  const Rect2 drawn{content_layout(content_left()).icon.position + shown.position, shown.size};
  const Vec2 lo{std::min(r.position.x, drawn.position.x), std::min(r.position.y, drawn.position.y)};
  const Vec2 hi{std::max(r.end().x, drawn.end().x), std::max(r.end().y, drawn.end().y)};
  return {lo, hi - lo};
}

void Button::draw_text_and_icon(Canvas& canvas, double left) {
  const ButtonLook& l = current_look();
  const std::string& f = font.empty() ? theme().font : font;
  const Content c = content_layout(left);
  const Color mod = disabled ? l.disabled_modulate : Color{1, 1, 1, 1};
  if (icon) canvas.draw_texture_region(icon, {{0, 0}, c.icon.size}, c.icon, mod);
  if (!text.empty()) {
    // The bool becomes 0 or 1, so the text sinks one pixel while held with the pointer inside; the
    // icon stays put.
    const Vec2 at = c.text_at + Vec2{0, double(holding_ && holder_inside_)};
    canvas.draw_text(f, at, text, disabled ? l.text_disabled : l.text);
  }
}

bool Button::shows_focus() const {
  return has_focus() && !disabled && !pointer_leads();
}

void Button::_draw(Canvas& canvas) {
  const ButtonLook& l = current_look();
  // Dragging off lifts the held look, but a toggle that is on stays down.
  const bool down = (holding_ && holder_inside_) || (toggle_mode && pressed_);
  const bool focus = shows_focus();
  if (!flat) {
    const Rect2 r{{0, 0}, size};
    const std::string* pic = &l.normal;
    Color fill = l.fill;
    // The order decides which look wins: disabled, then down, focus and hover. Focus and hover
    // cannot both apply, since shows_focus needs the pointer not to lead.
    if (disabled) {
      pic = l.disabled.empty() ? &l.normal : &l.disabled;
    } else if (down) {
      pic = &l.pressed;
      fill = l.fill_pressed;
    } else if (focus) {
      pic = &l.focus;
    } else if (is_hovered() && pointer_leads()) {
      pic = l.hover.empty() ? &l.focus : &l.hover;
      fill = l.fill_hover;
    }
    // Only the borrowed normal picture is dimmed; a disabled picture of its own is drawn as it is.
    const Color mod = disabled && l.disabled.empty() ? l.disabled_modulate : Color{1, 1, 1, 1};
    // When the picture is not drawn, a plain box in the matching fill takes its place.
    if (!draw_nine_slice(canvas, *pic, r, l.slice, mod)) {
      draw_box(canvas, r, disabled ? fill * l.disabled_modulate : fill,
               focus ? l.focus_border : l.border);
    }
  }
  draw_text_and_icon(canvas, content_left());
  // Drawn last so the ring lies over the background, text and icon.
  if (focus) draw_focus_ring(canvas, focus_rect(), l.focus_border, l.focus_outline);
}

// Follows the same on or off picture as _draw, plus 3 pixels of space, so the text shifts on a
// toggle if the two differ in width.
double CheckButton::content_left() const {
  const CheckLook& c = check_look ? *check_look : theme().check;
  const std::string& pic = is_pressed() ? c.on : c.off;
  if (const Image* img = pic.empty() ? nullptr : pictures().image(pictures().get(pic)))
    return img->width() + 3.0;
  return c.box + 3.0;
}

// Replaces the base drawing altogether, so no button background appears whatever `flat` says.
void CheckButton::_draw(Canvas& canvas) {
  const CheckLook& c = check_look ? *check_look : theme().check;
  const std::string& pic = is_pressed() ? c.on : c.off;
  const TextureId tex = pic.empty() ? 0 : pictures().get(pic);
  const Color mod = disabled ? current_look().disabled_modulate : Color{1, 1, 1, 1};
  // The picture keeps its own size, centred vertically at the left edge; without one, a box and a
  // tick are drawn from the look's colours.
  if (const Image* img = pictures().image(tex)) {
    const Vec2 s{double(img->width()), double(img->height())};
    canvas.draw_texture_region(tex, {{0, 0}, s}, {{0, std::floor((size.y - s.y) / 2)}, s}, mod);
  } else {
    const Rect2 box{0, std::floor((size.y - c.box) / 2), c.box, c.box};
    draw_box(canvas, box, c.box_fill * mod, current_look().border);
    if (is_pressed()) canvas.draw_rect(box.grow(-2.5), c.tick * mod);
  }
  draw_text_and_icon(canvas, content_left());
  if (shows_focus()) {
    const ButtonLook& l = current_look();
    draw_focus_ring(canvas, focus_rect(), l.focus_border, l.focus_outline);
  }
}

}  // namespace eng::ui
