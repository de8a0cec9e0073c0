// The platform in a window (SDL's offscreen video driver): each drawing path when forced, and
// the choice by the machine.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/render_frame.h"
#include "offscreen_gl.h"
#include "platform/sdl/render_path.h"
#include "platform/sdl/sdl_platform.h"

namespace eng::sdl {
namespace {

class WindowedPlatform : public ::testing::Test {
 protected:
  void SetUp() override {
    // The environment belongs to the whole process, so the earlier driver is remembered for
    // TearDown. It is copied into a string because the setenv below may invalidate the pointer
    // from getenv.
    const char* old = std::getenv("SDL_VIDEODRIVER");
    old_driver_ = old ? old : "";
    // SDL reads this variable when its video subsystem starts, so it has to be set before a test
    // calls start.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  void TearDown() override {
    keep_gl_libraries_loaded();
    platform_.shutdown();
    setenv("SDL_VIDEODRIVER", old_driver_.c_str(), 1);
  }
  // 640×360 is exactly twice the canvas, so the scale is 2 and there are no bars; the window pixel
  // checks count on that. Muting and vsync off spare the tests an audio device and waiting for the
  // display.
  bool start(RenderPath path) {
    PlatformOptions o;
    o.mute = true;
    o.vsync = false;
    o.render_path = path;
    o.window_width = 640;
    o.window_height = 360;
    return platform_.init(o);
  }

  std::string old_driver_;
  SdlPlatform platform_;
};

// Two red canvas pixels, (0, 0) and (1, 0), on black. The frame is small enough that both edges of
// the rectangle can be checked exactly.
RenderFrame red_corner() {
  RenderFrame f;
  f.clear_color = {0, 0, 0, 1};
  f.views.push_back({});
  DrawCommand r;
  r.kind = DrawCommand::Kind::Rect;
  r.dst = {0, 0, 2, 1};
  r.color = {1, 0, 0, 1};
  f.world.push_back(r);
  return f;
}

TEST_F(WindowedPlatform, SoftwarePathCopiesTheCanvasIntoTheWindow) {
  ASSERT_TRUE(start(RenderPath::Software)) << SDL_GetError();
  EXPECT_EQ(platform_.render_path(), RenderPath::Software);
  EXPECT_EQ(platform_.renderer(), nullptr);
  platform_.present(red_corner());
  SDL_Surface* out = SDL_GetWindowSurface(platform_.window());
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(out->w, 640);
  // Rows are found through the pitch, which is in bytes and may exceed the visible width. The
  // pixel is read as a whole Uint32, so this relies on a four-byte window format.
  auto at = [&](int x, int y) {
    Uint8 r, g, b;
    const auto* row = static_cast<const uint8_t*>(out->pixels) + y * out->pitch;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * out->format->BytesPerPixel), out->format,
               &r, &g, &b);
    return Rgba{r, g, b, 255};
  };
  // Scale 2: canvas pixels (0..1, 0) are the 4×2 block at the window's top left.
  EXPECT_EQ(at(0, 0), (Rgba{255, 0, 0, 255}));
  // The last pixel of the red block; the next two checks are the first ones past its right and
  // bottom edges.
  EXPECT_EQ(at(3, 1), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(at(4, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(at(0, 2), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(platform_.pointer().box.scale, 2);
}

TEST_F(WindowedPlatform, GpuPathDrawsWithTheRenderer) {
  // A forced GPU path may still be unavailable: start can fail, or succeed on another path. Both
  // cases skip the test instead of failing it.
  if (!start(RenderPath::Gpu)) GTEST_SKIP() << "no window here: " << SDL_GetError();
  if (platform_.render_path() != RenderPath::Gpu) GTEST_SKIP() << "no GPU renderer here";
  EXPECT_NE(platform_.renderer(), nullptr);
  platform_.present(red_corner());
  Image canvas;
  // This reads the canvas and not the window, so the coordinates are unscaled: red ends at x = 1.
  ASSERT_TRUE(platform_.canvas()->read_canvas(canvas));
  EXPECT_EQ(canvas.get(1, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(canvas.get(2, 0), (Rgba{0, 0, 0, 255}));
}

// On the machine choosing, a GL that is a software rasteriser never keeps the GPU path.
TEST_F(WindowedPlatform, MachineChoiceAvoidsSoftwareGl) {
  std::string gl;
  // A first run learns which GL the machine offers. If the GPU path does not come up, gl stays
  // empty.
  if (start(RenderPath::Gpu) && platform_.render_path() == RenderPath::Gpu)
    gl = platform_.gl_renderer_name();
  keep_gl_libraries_loaded();
  platform_.shutdown();
  ASSERT_TRUE(start(RenderPath::Auto)) << SDL_GetError();
  // An empty name does not count as software GL, so in that case the expected path depends on
  // has_graphics_device alone.
  if (!has_graphics_device() || is_software_gl(gl))
    EXPECT_EQ(platform_.render_path(), RenderPath::Software) << "GL here: " << gl;
  else
    EXPECT_EQ(platform_.render_path(), RenderPath::Gpu) << "GL here: " << gl;
}

TEST(RenderPathChoice, NamesOptionAndEnvironment) {
  EXPECT_EQ(parse_render_path("software"), RenderPath::Software);
  EXPECT_EQ(parse_render_path("GPU"), RenderPath::Gpu);
  EXPECT_EQ(parse_render_path("auto"), RenderPath::Auto);
  EXPECT_EQ(parse_render_path("vulkan"), std::nullopt);
  EXPECT_STREQ(render_path_name(RenderPath::Software), "software");

  const char* old = std::getenv(kRenderPathVariable);
  // A copy is needed, since the calls below may invalidate old; afterwards old only tells whether
  // the variable was set.
  const std::string saved = old ? old : "";
  unsetenv(kRenderPathVariable);
  // The order of precedence is the option, then the variable, then Auto.
  EXPECT_EQ(requested_render_path(std::nullopt), RenderPath::Auto);
  setenv(kRenderPathVariable, "software", 1);
  EXPECT_EQ(requested_render_path(std::nullopt), RenderPath::Software);
  EXPECT_EQ(requested_render_path(RenderPath::Gpu), RenderPath::Gpu);  // the option wins
  // An unknown value is not fatal: the choice falls back to Auto and the warning repeats the
  // setting.
  setenv(kRenderPathVariable, "fast", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(requested_render_path(std::nullopt), RenderPath::Auto);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("SWIVEL_RENDERER=fast"), std::string::npos);
  if (old)
    setenv(kRenderPathVariable, saved.c_str(), 1);
  else
    unsetenv(kRenderPathVariable);
}

TEST(RenderPathChoice, SoftwareRasterisersAreKnownByName) {
  struct Case {
    const char* gl;
    bool software;
  };
  // The word LLVM alone must not decide: a real AMD driver also names it, while llvmpipe is a
  // rasteriser.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa DRI swrast", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49)", false},
      {"", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(is_software_gl(c.gl), c.software) << c.gl;
}

}  // namespace
}  // namespace eng::sdl
