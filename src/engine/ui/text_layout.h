#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace eng::ui {

// A stretch of text in one colour.
struct TextRun {
  std::string text;
  Color color{1, 1, 1, 1};
  bool operator==(const TextRun&) const = default;
};

struct LaidLine {
  struct Piece {
    std::string text;
    Color color;
    double x = 0.0;  // from the line's left edge
  };
  std::vector<Piece> pieces;
  double width = 0.0;
};

struct TextLayout {
  std::vector<LaidLine> lines;
  double line_height = 0.0;
  double width = 0.0;  // of the widest line
  double height() const { return line_height * double(lines.size()); }
};

// Longer texts are laid out as their first this many characters (every character of a line is
// measured again as the line grows, so the cost rises with the square of a line's length).
inline constexpr size_t kMaxLaidOutCodePoints = 2048;
// The first over-long text of a run is reported on stderr, the later ones are not; this makes the
// next one reported again, as at the start of the program.
void forget_long_text_report();

// Lays runs out in lines with the named font: a line break ("\n") always starts a new line; with
// a wrap width above 0 lines also break between words, and between any two characters of
// Japanese text or inside a word longer than the width. Spaces at the start of the text and after
// a line break are kept (some labels are placed by their leading blanks); spaces where a line
// wraps are dropped.
TextLayout layout_text(const std::vector<TextRun>& runs, std::string_view font,
                       double wrap_width = 0.0);

// Reads the simple colour markup of rich labels: "[color=#rrggbb]...[/color]" (also #rrggbbaa
// and a few names: white, black, red, green, blue, yellow, gray), nested; "[lb]" and "[rb]" give
// literal brackets. Anything else in brackets, and a stray closing tag, stays as written.
std::vector<TextRun> parse_color_markup(std::string_view markup, Color default_color);

}  // namespace eng::ui
