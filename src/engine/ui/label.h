#pragma once

#include <string>
#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text_layout.h"

namespace eng::ui {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// Text in a named shared font. The text is drawn exactly as given, leading blanks included
// (screens place some labels by them); "\n" breaks lines, and with autowrap the lines also
// break to fit the label's width. Setting a font's size through fonts() changes every label that
// uses it at the next frame.
class Label : public Control {
 public:
  explicit Label(std::string name = {}, std::string text = {});

  std::string text;
  std::string font = "default";
  Color color{1, 1, 1, 1};
  bool outline = false;  // also on when the font itself is outlined
  HAlign align = HAlign::Left;
  VAlign valign = VAlign::Top;
  bool autowrap = false;

  void set_text(std::string t) { text = std::move(t); }
  // The lines as they are drawn now (laid out again when text, font size or width changed).
  const TextLayout& layout() const;
  // Size the text takes.
  Vec2 text_size() const;
  // Top-left of each line in the label's own coordinates, as drawn.
  Vec2 line_origin(size_t line) const;

  void _draw(Canvas& canvas) override;

 protected:
  virtual std::vector<TextRun> runs() const { return {{text, color}}; }

 private:
  struct Key {
    std::vector<TextRun> runs;
    std::string font;
    int font_size = 0;
    int face = 0;
    double wrap = 0.0;
    bool operator==(const Key&) const = default;
  };
  mutable Key key_;
  mutable TextLayout layout_;
  mutable bool laid_out_ = false;
};

// A label whose text carries colour markup ("[color=#ff0000]red[/color] and plain"); text
// outside any colour tag takes `color`, the default text colour.
class RichLabel : public Label {
 public:
  using Label::Label;
  void set_default_color(Color c) { color = c; }
  Color default_color() const { return color; }

 protected:
  std::vector<TextRun> runs() const override { return parse_color_markup(text, color); }
};

}  // namespace eng::ui
