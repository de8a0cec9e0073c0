#pragma once

#include "engine/math/rect2.h"

// One rule for the corner texts of every race screen, over the whole screen or over each half of
// the split screen: a column at the top right of the player's view, the same inset from the
// view's corner, one line pitch and one text size, so the same text sits the same way in the
// one- and the two-player screens.
namespace game::hud {

inline constexpr double kInset = 3;       // from the view's top and right edges
inline constexpr double kLine = 10;       // line pitch, also the height of a line
inline constexpr double kWidth = 95;      // a column over the whole screen
inline constexpr double kHalfWidth = 66;  // a column over a half
// The size of the corner texts (Japanese needs more pixels to read).
inline constexpr int kTextSize = 8;
inline constexpr int kTextSizeJa = 10;

// The texts of a column end at its right edge and grow leftward as far as a language asks.
// The column of a view: 0 the whole screen, 1 and 2 the halves of the split screen.
struct Column {
  double x, width;
  constexpr double right() const { return x + width; }
};
// The halves of the split screen: 0–159 and 161–320, with the divider between them.
constexpr double view_left(int view) {
  return view == 2 ? 161 : 0;
}
constexpr Column column(int view) {
  const double right = view == 1 ? 159 : 320;
  const double width = view == 0 ? kWidth : kHalfWidth;
  return {right - kInset - width, width};
}
// Line `row` (from 0) of a view's column.
constexpr eng::Rect2 line(int view, int row) {
  const Column c = column(view);
  return {{c.x, kInset + kLine * row}, {c.width, kLine}};
}

// The direction arrow has the top-left corner of the view to itself, on its plate (30 px
// round), away from the corner texts however long they grow; a gap to the leader shows under it.
inline constexpr double kArrowPlate = 30;
constexpr eng::Vec2 arrow_centre(int view) {
  return {view_left(view) + kInset + kArrowPlate / 2, kInset + kArrowPlate / 2};
}
constexpr eng::Rect2 gap_line(int view) {
  return {{view_left(view) + kInset, kInset + kArrowPlate + 2}, {kHalfWidth, kLine}};
}

}  // namespace game::hud
