#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/image.h"

namespace eng {

// A picture's rows as runs of empty, solid and see-through pixels. A floor or wall layer is a
// picture of the whole map drawn every frame; with its runs known, the empty parts are skipped
// and the solid parts copied as they are, and only the rest is blended pixel by pixel.
class PictureRuns {
 public:
  enum class Kind : uint8_t { Empty, Solid, Mixed };
  struct Run {
    int x0, x1;  // [x0, x1) of the picture's row
    Kind kind;
  };

  explicit PictureRuns(const Image& picture);

  // The runs of row y, left to right, covering the whole row.
  const Run* begin(int y) const { return runs_.data() + first_[size_t(y)]; }
  const Run* end(int y) const { return runs_.data() + first_[size_t(y) + 1]; }

 private:
  std::vector<Run> runs_;
  std::vector<size_t> first_;  // by row, one more than rows
};

}  // namespace eng
