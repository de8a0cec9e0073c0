// Lights brighten what they fall on in its own colours, on every way of drawing: the CPU, the
// GPU backend on SDL's software renderer (which lights on the CPU after reading back), and GL.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/render/light_map.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_frame.h"
#include "engine/render/soft_backend.h"
#include "offscreen_gl.h"
#include "platform/sdl/sdl_canvas_renderer.h"

namespace eng::sdl {
namespace {

enum class Backend { Cpu, SdlSoftware, Gl };

// The night tint of the Christmas season.
constexpr Color kNight{0.42f, 0.41f, 0.69f, 1};

double hue_degrees(Rgba c) {
  const double r = c.r, g = c.g, b = c.b;
  const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
  if (hi == lo) return 0;
  double h = hi == r   ? (g - b) / (hi - lo)
             : hi == g ? 2 + (b - r) / (hi - lo)
                       : 4 + (r - g) / (hi - lo);
  h *= 60;
  return h < 0 ? h + 360 : h;
}

double hue_distance(double a, double b) {
  const double d = std::abs(a - b);
  return std::min(d, 360 - d);
}

int dominant(Rgba c) {
  return c.r >= c.g && c.r >= c.b ? 0 : c.g >= c.b ? 1 : 2;
}

uint8_t times(uint8_t c, float f) {
  return uint8_t(std::lround(std::min(255.0f, c * f)));
}

DrawCommand square(TextureId id, Vec2 at) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Texture;
  d.texture = id;
  d.xform.origin = at;
  d.src = d.dst = {0, 0, 16, 16};
  return d;
}

class Lights : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    switch (GetParam()) {
      case Backend::Cpu:
        canvas_ = std::make_unique<SoftBackend>(320, 180);
        return;
      case Backend::SdlSoftware:
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr);
        canvas_ = std::make_unique<CanvasRenderer>(renderer_, nullptr);
        return;
      case Backend::Gl: {
        std::string why;
        if (!gl_.open(why)) GTEST_SKIP() << why;
        canvas_ = std::make_unique<CanvasRenderer>(gl_.renderer(), nullptr);
        return;
      }
    }
  }
  void TearDown() override {
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  const Image& draw(const RenderFrame& f) {
    canvas_->draw(f);
    EXPECT_TRUE(canvas_->read_canvas(img_));
    return img_;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  OffscreenGl gl_;
  std::unique_ptr<CanvasBackend> canvas_;
  Image img_;
};

std::string backend_name(const testing::TestParamInfo<Backend>& param) {
  static const char* const kNames[] = {"Cpu", "SdlSoftware", "Gl"};
  return kNames[int(param.param)];
}

INSTANTIATE_TEST_SUITE_P(Backends, Lights,
                         testing::Values(Backend::Cpu, Backend::SdlSoftware, Backend::Gl),
                         backend_name);

// Red, green and blue sweaters under a white light of energy 1 at night: each keeps its own
// colour, only brighter; the same sweaters out of the light show colour × tint.
TEST_P(Lights, WhiteLightBrightensEachColourInItsOwnHue) {
  const Rgba colours[] = {{200, 40, 40, 255}, {40, 180, 50, 255}, {40, 60, 200, 255}};
  RenderFrame f;
  f.clear_color = {0, 0, 0, 1};
  f.views.push_back({});
  f.world_tint = kNight;
  for (int i = 0; i < 3; ++i) {
    const TextureId id = pictures().put("test/light/sweater" + std::to_string(i) + ".png",
                                        Image(16, 16, colours[i]));
    f.world.push_back(square(id, {40.0 + 100 * i, 40}));   // lit
    f.world.push_back(square(id, {40.0 + 100 * i, 140}));  // far from any light
    f.lights.push_back({{48.0 + 100 * i, 48}, {1, 1, 1, 1}, 1.0, 30});
  }
  draw(f);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "sweater " << i);
    const Rgba c = colours[i];
    const Rgba lit = img_.get(48 + 100 * i, 48), unlit = img_.get(48 + 100 * i, 148);
    EXPECT_EQ(dominant(lit), dominant(c));
    // The bluish night in the ambient turns the hue by a few degrees, no more.
    EXPECT_LT(hue_distance(hue_degrees(lit), hue_degrees(c)), 6.0);
    // Brighter than at night, not washed towards white: the weak channels stay weak.
    EXPECT_GT(lit.r + lit.g + lit.b, unlit.r + unlit.g + unlit.b);
    EXPECT_LT(std::min({lit.r, lit.g, lit.b}), 90);
    EXPECT_NEAR(unlit.r, times(c.r, kNight.r), 1);
    EXPECT_NEAR(unlit.g, times(c.g, kNight.g), 1);
    EXPECT_NEAR(unlit.b, times(c.b, kNight.b), 1);
  }
}

// lit = colour × (ambient + light), clamped: nothing appears on black, the light fades to the
// ambient at its rim, twice the energy adds twice the light, and the screen layers stay unlit.
TEST_P(Lights, LightMultipliesAndFadesToTheAmbient) {
  const TextureId white =
      pictures().put("test/light/white.png", Image(16, 16, {255, 255, 255, 255}));
  RenderFrame f;
  f.clear_color = {0, 0, 0, 1};
  f.views.push_back({});
  f.world_tint = {0.5f, 0.5f, 0.5f, 1};
  for (int y = 0; y < 180; y += 16)
    for (int x = 160; x < 320; x += 16)
      f.world.push_back(square(white, {double(x), double(y)}));
  f.lights.push_back({{80, 90}, {1, 1, 1, 1}, 1.0, 40});      // over black
  f.lights.push_back({{240, 90}, {1, 0.5f, 0, 1}, 0.5, 40});  // over white
  DrawCommand hud;
  hud.kind = DrawCommand::Kind::Rect;
  hud.dst = {230, 80, 20, 20};
  hud.color = {1, 1, 1, 1};
  f.screen.push_back(hud);
  draw(f);
  EXPECT_EQ(img_.get(80, 90), (Rgba{0, 0, 0, 255}));
  const Rgba ambient = img_.get(300, 10);
  EXPECT_NEAR(ambient.r, 128, 1);
  EXPECT_EQ(img_.get(240, 129), ambient);  // past the rim
  const Rgba near_rim = img_.get(240, 120), half_way = img_.get(240, 110);
  EXPECT_GT(near_rim.r, ambient.r);
  EXPECT_GT(half_way.r, near_rim.r);
  EXPECT_GT(half_way.g, ambient.g);
  EXPECT_EQ(half_way.b, ambient.b);                          // the light has no blue
  EXPECT_EQ(img_.get(240, 90), (Rgba{255, 255, 255, 255}));  // the screen layer on top

  const int added = half_way.r - ambient.r;
  f.lights[1].energy = 1.0;
  draw(f);
  EXPECT_NEAR(img_.get(240, 110).r - ambient.r, 2 * added, 2);
  // Far more light than 1 at the centre: clamped, red and green full, blue the ambient's.
  f.lights[1].energy = 3.0;
  f.screen.clear();
  draw(f);
  const Rgba centre = img_.get(240, 90);
  EXPECT_EQ(centre.r, 255);
  EXPECT_EQ(centre.g, 255);
  EXPECT_NEAR(centre.b, 128, 1);
}

// With a light and no tint, the unlit world stays exactly as it is.
TEST_P(Lights, DaylightLeavesUnlitColoursAlone) {
  Image picture(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      picture.set(x, y, {uint8_t(x * 16), uint8_t(255 - y * 16), uint8_t(x * y), 255});
  const TextureId id = pictures().put("test/light/gradient.png", picture);
  RenderFrame f;
  f.views.push_back({});
  f.world.push_back(square(id, {10, 10}));
  f.lights.push_back({{200, 100}, {1, 1, 1, 1}, 1.0, 20});
  draw(f);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      ASSERT_EQ(img_.get(10 + x, 10 + y), picture.get(x, y)) << x << "," << y;
}

TEST(LightMap, HoldsAmbientPlusLightsClampedToItsRange) {
  RenderFrame f;
  f.views.push_back({{0, 0, 100, 50}, {}});
  RenderView right;
  right.screen_rect = {100, 0, 100, 50};
  right.view.origin = {50, 0};  // sees the same light further right
  f.views.push_back(right);
  f.world_tint = {0.25f, 0.5f, 1, 1};
  f.lights.push_back({{20, 25}, {1, 1, 1, 1}, 5.0, 10});
  LightMap map;
  map.build(f, 200, 50);
  ASSERT_EQ(map.areas().size(), 2u);
  EXPECT_NEAR(map.light(0, 0, 0), 0.25, 0.003);
  EXPECT_NEAR(map.light(0, 0, 2), 1.0, 0.003);
  EXPECT_NEAR(map.light(20, 25, 0), LightMap::kRange, 0.003);   // 0.25 + 5, clamped
  EXPECT_NEAR(map.light(170, 25, 1), LightMap::kRange, 0.003);  // the right view's copy
  EXPECT_NEAR(map.light(120, 25, 1), 0.5, 0.003);
  map.pack();
  EXPECT_TRUE(map.has_extra());

  // Built again without the light, the whole map is the ambient again.
  f.lights.clear();
  map.build(f, 200, 50);
  EXPECT_NEAR(map.light(20, 25, 0), 0.25, 0.003);
  EXPECT_NEAR(map.light(170, 25, 1), 0.5, 0.003);
  map.pack();
  EXPECT_FALSE(map.has_extra());
}

}  // namespace
}  // namespace eng::sdl
