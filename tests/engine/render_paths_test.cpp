// The two drawing paths draw the same picture: the GPU path (SDL's GL renderer, here Mesa's
// software GL on SDL's offscreen video driver) and the software path (the CPU backend).

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/picture_library.h"
#include "engine/render/render_frame.h"
#include "engine/render/soft_backend.h"
#include "offscreen_gl.h"
#include "platform/sdl/render_path.h"
#include "platform/sdl/sdl_canvas_renderer.h"
#include "platform/sdl/sdl_text.h"
#include "render_scenes.h"

namespace eng::sdl {
namespace {

using namespace render_scenes;

// Channels may differ by rounding: the GPU blends in floating point, the CPU in integers.
constexpr int kRounding = 2;

struct Difference {
  int pixels = 0;  // pixels with a channel further apart than the tolerance
  int largest = 0;
  int first_x = -1, first_y = -1;
};

Difference compare(const Image& a, const Image& b, int tolerance) {
  Difference d;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const Rgba p = a.get(x, y), q = b.get(x, y);
      const int m = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      d.largest = std::max(d.largest, m);
      if (m <= tolerance) continue;
      if (d.pixels++ == 0) {
        d.first_x = x;
        d.first_y = y;
      }
    }
  }
  return d;
}

class BothPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    soft_ =
        std::make_unique<SoftBackend>(320, 180, [this](FontFace f, int size, std::string_view s) {
          return text_.render_image(f, size, s);
        });
    std::string why;
    if (!gl_.open(why)) GTEST_SKIP() << why;
    gpu_ = std::make_unique<CanvasRenderer>(gl_.renderer(), &text_);
    ASSERT_TRUE(gpu_->ok());
    // The GPU path lights in one pass with a blend that SDL's GL renderer composes.
    EXPECT_TRUE(gpu_->blends_light());
  }
  void TearDown() override { gpu_.reset(); }
  Difference draw_both(const RenderFrame& f, int tolerance) {
    soft_->draw(f);
    gpu_->draw(f);
    EXPECT_TRUE(soft_->read_canvas(soft_img_));
    EXPECT_TRUE(gpu_->read_canvas(gpu_img_));
    return compare(gpu_img_, soft_img_, tolerance);
  }

  SdlText text_;
  OffscreenGl gl_;
  std::unique_ptr<CanvasRenderer> gpu_;
  std::unique_ptr<SoftBackend> soft_;
  Image soft_img_, gpu_img_;
};

TEST_F(BothPaths, EveryKindOfDrawingMatches) {
  struct Case {
    const char* name;
    RenderFrame (*make)();
    int tolerance = kRounding;
    int allowed = 0;  // pixels that may differ more
  };
  const Case cases[] = {
      {"sprites copied, flipped, scaled and faded", sprites_frame},
      // The edge pixels of a turned picture land by the GPU's own precision.
      {"sprites turned", turned_sprites_frame, kRounding, 4},
      {"rectangles, outlines, discs, lines, quads", shapes_frame},
      {"text with and without outline", text_frame},
      {"two views with their own cameras", views_frame},
      {"night tint and lights", lights_frame},
      // Linear filtering rounds in the GPU's own precision, three times over.
      {"glow", glow_frame, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Difference d = draw_both(c.make(), c.tolerance);
    EXPECT_LE(d.pixels, c.allowed)
        << "first at " << d.first_x << "," << d.first_y << " gpu "
        << int(gpu_img_.get(d.first_x, d.first_y).r) << ","
        << int(gpu_img_.get(d.first_x, d.first_y).g) << ","
        << int(gpu_img_.get(d.first_x, d.first_y).b) << " cpu "
        << int(soft_img_.get(d.first_x, d.first_y).r) << ","
        << int(soft_img_.get(d.first_x, d.first_y).g) << ","
        << int(soft_img_.get(d.first_x, d.first_y).b) << ", largest " << d.largest;
  }
}

}  // namespace
}  // namespace eng::sdl
