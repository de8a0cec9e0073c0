#pragma once

#include <vector>

#include "engine/render/canvas_backend.h"

namespace eng {

// The pixels of a one-pixel line from (x1, y1) to (x2, y2), both ends included, after clipping
// the line to `bounds`: the same pixels on every renderer (the GPU's own lines differ between
// drivers). Nothing when the line misses the bounds.
void line_pixels(int x1, int y1, int x2, int y2, const PixelRect& bounds,
                 std::vector<PixelPoint>& out);

}  // namespace eng
