#pragma once

#include <string>

#include "engine/render/picture_library.h"
#include "engine/ui/control.h"

namespace eng::ui {

// A picture in a rectangle.
class TextureRect : public Control {
 public:
  enum class Stretch { Scale, Keep, KeepCentered, Tile };

  explicit TextureRect(std::string name = {}) : Control(std::move(name)) {
    mouse_filter = MouseFilter::Pass;
  }
  TextureId texture = 0;
  Stretch stretch = Stretch::Scale;
  bool flip_h = false;
  bool flip_v = false;

  void set_texture(std::string_view picture) { texture = pictures().get(picture); }
  // Makes the control as big as its picture.
  void fit_to_texture();
  void _draw(Canvas& canvas) override;
};

// A flat rectangle of colour.
class ColorRect : public Control {
 public:
  explicit ColorRect(std::string name = {}, Color c = {1, 1, 1, 1})
      : Control(std::move(name)), color(c) {}
  Color color;
  void _draw(Canvas& canvas) override { canvas.draw_rect({{0, 0}, size}, color); }
};

// A backdrop for a group of controls: a nine-slice picture, or a filled frame without one.
// It takes the pointer, so clicks on an open dialog never reach the screen under it. Opaque, so
// nothing behind it shows through its texts.
class Panel : public Control {
 public:
  using Control::Control;
  std::string picture;
  double slice = 3.0;
  Color fill{0.15f, 0.17f, 0.27f, 1.0f};
  Color border{0.09f, 0.08f, 0.15f, 1.0f};
  // Laid over the whole canvas before the panel while it shows: a dialog puts the screen behind
  // it out of play evenly. Clear by default.
  Color dim_behind{0, 0, 0, 0};
  void _draw(Canvas& canvas) override;
};

// Lines its visible child controls up from its top-left corner, one under the other (or side by
// side), `separation` pixels apart, each at its own size. Children keep their place across the
// line; it runs when the box starts and every frame, so showing or hiding a child closes the gap.
class BoxContainer : public Control {
 public:
  explicit BoxContainer(std::string name = {}, bool stacked = true)
      : Control(std::move(name)), vertical(stacked) {
    mouse_filter = MouseFilter::Ignore;
  }
  bool vertical = true;
  double separation = 2.0;
  // Centres each child across the line instead of aligning it to the left / top.
  bool center = false;
  // Places the children now; also fits the box's size to them along the line.
  void arrange();
  void _ready() override { arrange(); }
  void _process(double /*delta*/) override { arrange(); }
};

class VBox : public BoxContainer {
 public:
  explicit VBox(std::string name = {}) : BoxContainer(std::move(name), true) {}
};

class HBox : public BoxContainer {
 public:
  explicit HBox(std::string name = {}) : BoxContainer(std::move(name), false) {}
};

}  // namespace eng::ui
