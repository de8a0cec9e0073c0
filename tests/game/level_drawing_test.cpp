// Every home at Christmas (night tint, racer and chair lights), drawn on both paths: the GPU
// backend with SDL's GL renderer and the CPU backend draw the same picture.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/offscreen_gl.h"
#include "engine/render/render_frame.h"
#include "engine/render/soft_backend.h"
#include "game/state/season.h"
#include "level_fixture.h"
#include "platform/sdl/sdl_canvas_renderer.h"
#include "platform/sdl/sdl_text.h"

namespace {

struct Home {
  int track;
  bool split;
};

class LevelDrawing : public level_test::LevelTest, public testing::WithParamInterface<Home> {};

TEST_P(LevelDrawing, ChristmasLooksTheSameOnBothPaths) {
  eng::sdl::OffscreenGl gl;
  std::string why;
  if (!gl.open(why)) GTEST_SKIP() << why;
  eng::sdl::SdlText text;
  eng::fonts().set_measurer(&text);
  stats->seasonEvent = game::Season::Christmas;
  stats->addAI = true;
  stats->race_mode = GetParam().split ? game::RaceMode::Race2P : game::RaceMode::Race;
  start(GetParam().split, GetParam().track);
  allow_movement();
  step(120);

  eng::RenderFrame frame;
  eng::build_render_frame(tree, frame);
  ASSERT_FALSE(frame.lights.empty());
  eng::SoftBackend cpu(320, 180, [&](eng::FontFace f, int size, std::string_view s) {
    return text.render_image(f, size, s);
  });
  eng::sdl::CanvasRenderer gpu(gl.renderer(), &text);
  cpu.draw(frame);
  gpu.draw(frame);
  eng::Image a, b;
  ASSERT_TRUE(cpu.read_canvas(a));
  ASSERT_TRUE(gpu.read_canvas(b));
  eng::fonts().set_measurer(nullptr);

  // Within rounding everywhere, except for a few pixels of scaled pictures whose pixel centres
  // fall exactly on a texel edge, where GPUs themselves round either way.
  int apart = 0, largest = 0;
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) {
      const eng::Rgba p = a.get(x, y), q = b.get(x, y);
      const int d = std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
      apart += d > 2;
      largest = std::max(largest, d);
    }
  EXPECT_LE(apart, 4) << "largest difference " << largest;
}

INSTANTIATE_TEST_SUITE_P(EveryHome, LevelDrawing,
                         testing::Values(Home{0, false}, Home{1, false}, Home{2, false},
                                         Home{3, false}, Home{4, false}, Home{0, true}),
                         [](const testing::TestParamInfo<Home>& home) {
                           return "Home" + std::to_string(home.param.track) +
                                  (home.param.split ? "Split" : "");
                         });

}  // namespace
