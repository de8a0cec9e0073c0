#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/rect2.h"
#include "engine/render/canvas.h"

namespace eng::ui {

// How buttons and fields look unless a control says otherwise. Picture names are resource names
// of the picture library, drawn as nine-slices (the corners keep their size, the edges and the
// middle stretch); an empty name or a missing picture falls back to flat rectangles in the
// colours below.
struct ButtonLook {
  std::string normal, hover, pressed, focus, disabled;
  double slice = 3.0;  // border width of the pictures in pixels
  Color fill = Color::hex(0x124e89);
  Color fill_hover = Color::hex(0x0099db);
  Color fill_pressed = Color::hex(0x3a4466);
  Color border = Color::hex(0x181425);
  Color focus_border = Color::hex(0xfeae34);
  Color focus_outline = Color::hex(0x181425);  // around the focus ring, for any background
  Color text = Color::hex(0xffffff);
  Color text_disabled = Color::hex(0x8b9bb4);
  Color disabled_modulate{0.5f, 0.5f, 0.5f, 1.0f};
};

struct CheckLook {
  std::string on, off;  // pictures of the box, ticked and empty
  double box = 10.0;    // size of the flat box when there are no pictures
  Color box_fill = Color::hex(0xc0cbdc);
  Color tick = Color::hex(0x3e8948);
};

struct FieldLook {
  std::string background;
  double slice = 3.0;
  Color fill = Color::hex(0x181425);
  Color border = Color::hex(0x5a6988);
  Color focus_border = Color::hex(0xfeae34);
  Color text = Color::hex(0xffffff);
  Color placeholder = Color::hex(0x8b9bb4);
  Color caret = Color::hex(0xfee761);
};

struct JoystickLook {
  std::string base, tip;  // pictures, centred on the base and tip positions
  Color base_fill{0.15f, 0.17f, 0.27f, 0.55f};
  Color tip_fill{0.75f, 0.8f, 0.86f, 0.85f};
  Color pressed_modulate{1.0f, 1.0f, 1.0f, 1.0f};
  Color rest_modulate{1.0f, 1.0f, 1.0f, 0.6f};
};

struct Theme {
  std::string font = "default";
  ButtonLook button;
  CheckLook check;
  FieldLook field;
  JoystickLook joystick;
};

// The game sets its look once at start-up; controls read it when they draw.
Theme& theme();

// Draws a picture into `dst` with its borders of `slice` pixels unstretched. False when the
// picture does not exist (nothing drawn).
bool draw_nine_slice(Canvas& canvas, std::string_view picture, Rect2 dst, double slice,
                     Color modulate = {});
// A filled rectangle with a one-pixel frame.
void draw_box(Canvas& canvas, Rect2 r, Color fill, Color border);
// The mark of the focused control, drawn last so no icon or text covers it: a ring in `ring`
// just outside `r` and a second one in `outline` around it, which shows on light and dark
// backgrounds alike and around icons of the ring's own colour.
void draw_focus_ring(Canvas& canvas, Rect2 r, Color ring, Color outline);

}  // namespace eng::ui
