#include <gtest/gtest.h>

#include "engine/render/picture_runs.h"
#include "engine/render/soft_raster.h"

namespace eng {
namespace {

// A wall layer: mostly empty, solid walls, a see-through window and a fading edge.
Image wall_layer() {
  Image img(200, 150);
  img.fill_rect(0, 0, 200, 16, {120, 90, 60, 255});
  img.fill_rect(0, 0, 16, 150, {120, 90, 60, 255});
  img.fill_rect(60, 40, 30, 20, {160, 200, 230, 100});
  for (int x = 0; x < 200; ++x)
    img.set(x, 149, {10, 10, 10, uint8_t(x)});
  return img;
}

TEST(PictureRuns, CoverEachRowInRunsOfOneKind) {
  const Image img = wall_layer();
  const PictureRuns runs(img);
  auto kinds = [&](int y) {
    std::vector<std::pair<int, PictureRuns::Kind>> out;
    for (const auto* r = runs.begin(y); r != runs.end(y); ++r)
      out.emplace_back(r->x1, r->kind);
    return out;
  };
  using K = PictureRuns::Kind;
  EXPECT_EQ(kinds(0), (std::vector<std::pair<int, K>>{{200, K::Solid}}));
  EXPECT_EQ(kinds(50), (std::vector<std::pair<int, K>>{
                           {16, K::Solid}, {60, K::Empty}, {90, K::Mixed}, {200, K::Empty}}));
  // The fading bottom row: an empty first pixel, then see-through to the end.
  EXPECT_EQ(kinds(149), (std::vector<std::pair<int, K>>{{1, K::Empty}, {200, K::Mixed}}));
}

// Drawn by its runs, a layer lands exactly as pixel by pixel, clipped on every side.
TEST(PictureRuns, LayerDrawnByItsRunsIsTheSamePicture) {
  const Image layer = wall_layer();
  const PictureRuns runs(layer);
  const PixelRect places[] = {{0, 0, 200, 150}, {-30, -10, 200, 150}, {150, 100, 200, 150}};
  for (const PixelRect& dst : places) {
    SCOPED_TRACE(testing::Message() << dst.x << "," << dst.y);
    Image plain(320, 180, {30, 60, 90, 255}), fast = plain;
    SoftRaster a(plain), b(fast);
    const PixelRect clip{5, 3, 300, 170};
    a.set_clip(&clip);
    b.set_clip(&clip);
    a.copy(layer, {0, 0, 200, 150}, dst, {255, 255, 255, 255}, SoftRaster::Blend::Alpha, kFlipNone);
    b.copy(layer, {0, 0, 200, 150}, dst, {255, 255, 255, 255}, SoftRaster::Blend::Alpha, kFlipNone,
           &runs);
    EXPECT_EQ(plain.pixels(), fast.pixels());
  }
}

}  // namespace
}  // namespace eng
