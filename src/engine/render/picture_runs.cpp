/*
 * Scans each row once and joins neighbouring pixels of the same alpha kind into runs.
 */
#include "engine/render/picture_runs.h"

namespace eng {

namespace {

PictureRuns::Kind kind_of(uint8_t alpha) {
  return alpha == 0     ? PictureRuns::Kind::Empty
         : alpha == 255 ? PictureRuns::Kind::Solid
                        : PictureRuns::Kind::Mixed;
}

}  // namespace

PictureRuns::PictureRuns(const Image& picture) {
  const int w = picture.width(), h = picture.height();
  first_.reserve(size_t(h) + 1);
  for (int y = 0; y < h; ++y) {
    first_.push_back(runs_.size());
    const Rgba* row = picture.pixels().data() + size_t(y) * w;
    int x = 0;
    while (x < w) {
      const Kind k = kind_of(row[x].a);
      int end = x + 1;
      while (end < w && kind_of(row[end].a) == k)
        ++end;
      // Alphas 0, 0, 255, 128 give [0, 2) Empty, [2, 3) Solid and [3, 4) Mixed.
      runs_.push_back({x, end, k});
      x = end;
    }
  }
  // Closes the last row, whose end is read from the entry after it.
  first_.push_back(runs_.size());
}

}  // namespace eng
