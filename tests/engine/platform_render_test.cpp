// Drawing a frame on each way of drawing that runs without a GPU (the CPU backend, and the GPU
// backend on SDL's software renderer), then reading the canvas back.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/core/node2d.h"
#include "engine/core/scene_tree.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_frame.h"
#include "engine/render/soft_backend.h"
#include "engine/render/sprite2d.h"
#include "platform/sdl/sdl_canvas_renderer.h"
#include "platform/sdl/sdl_text.h"
#include "platform/sdl/surface_output.h"
#include "render_scenes.h"

namespace eng::sdl {
namespace {

// Pixels read back are compared exactly, so these colours are fully opaque, as the canvas is
// expected to be.
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

// A 4×2 picture: left half red, right half blue.
TextureId two_tone(const std::string& name) {
  Image img(4, 2, kRed);
  img.fill_rect(2, 0, 2, 2, kBlue);
  return pictures().put(name, std::move(img));
}

// Source and destination are both the same size and start at the origin, so the picture is drawn
// one to one and the transform alone places it. Tests that mirror or turn a sprite change only
// d.xform.
DrawCommand sprite(TextureId id, Vec2 pos, Vec2 size) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Texture;
  d.texture = id;
  d.xform.origin = pos;
  d.src = {{0, 0}, size};
  d.dst = {{0, 0}, size};
  return d;
}

using render_scenes::rect;

// Text takes its position from d.a, unlike sprite above, which uses the transform's origin.
DrawCommand text(std::string s, Vec2 pos, Color c, int size = 12) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Text;
  d.text = std::move(s);
  d.a = pos;
  d.color = c;
  d.font_size = size;
  return d;
}

// The default view shows the world unmoved, so world coordinates in these tests are also canvas
// coordinates.
RenderFrame black_frame() {
  RenderFrame f;
  f.clear_color = {0, 0, 0, 1};
  f.views.push_back({});
  return f;
}

enum class Backend { Cpu, SdlSoftware };

// Each TEST_P runs once per backend with the same expectations, which is what holds the two to the
// same picture. A test draws through draw, then inspects img_ with px and count.
class Drawing : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    if (GetParam() == Backend::Cpu) {
      // The callback keeps a pointer to the fixture and uses text_, so text_ has to outlive the
      // backend. It does: canvas_ is reset in TearDown, before any member is destroyed.
      canvas_ = std::make_unique<SoftBackend>(
          320, 180, [this](FontFace face, int size, std::string_view utf8) {
            return text_.render_image(face, size, utf8);
          });
      // On the CPU backend surface_ and renderer_ stay null, hence the checks in TearDown.
      return;
    }
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr);
    auto gpu = std::make_unique<CanvasRenderer>(renderer_, &text_);
    ASSERT_TRUE(gpu->ok());
    canvas_ = std::move(gpu);
  }
  void TearDown() override {
    // The order matters: the backend draws with the renderer, and the renderer draws into the
    // surface, so each goes before the thing it uses.
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  // The result refers to img_, which the next draw overwrites. px and count read the same image,
  // so they describe the latest draw only.
  const Image& draw(const RenderFrame& f) {
    canvas_->draw(f);
    EXPECT_TRUE(canvas_->read_canvas(img_));
    return img_;
  }
  Rgba px(int x, int y) const { return img_.get(x, y); }
  // The area is half open: x1 and y1 are not counted. Without bounds it covers the whole canvas.
  int count(Rgba c, int x0 = 0, int y0 = 0, int x1 = 320, int y1 = 180) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        n += img_.get(x, y) == c;
    return n;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SdlText text_;
  std::unique_ptr<CanvasBackend> canvas_;
  Image img_;
};

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
std::string backend_name(const testing::TestParamInfo<Backend>& param) {
  return param.param == Backend::Cpu ? "Cpu" : "SdlSoftware";
}

INSTANTIATE_TEST_SUITE_P(Backends, Drawing, testing::Values(Backend::Cpu, Backend::SdlSoftware),
                         backend_name);

TEST_P(Drawing, SpriteLandsOnWholePixelsAndFlips) {
  // The picture library is shared by the whole process and a name keeps its id when it is put
  // again, so the tests use different names to stay apart.
  const TextureId id = two_tone("test/render/two_tone.png");
  struct Case {
    Vec2 pos;
    bool flip_h;
    int left_x;  // where the sprite's first column lands
    Rgba left, right;
  };
  // Positions round to the nearest pixel: 10.4 lands on 10, 10.6 on 11 and 19.6 on 20. Flipping
  // swaps the colours without moving the sprite.
  const Case cases[] = {
      {{10, 20}, false, 10, kRed, kBlue},
      {{10.4, 20.4}, false, 10, kRed, kBlue},
      {{10.6, 19.6}, false, 11, kRed, kBlue},
      {{10, 20}, true, 10, kBlue, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pos " << c.pos.x << "," << c.pos.y << " flip " << c.flip_h);
    RenderFrame f = black_frame();
    DrawCommand d = sprite(id, c.pos, {4, 2});
    d.flip_h = c.flip_h;
    f.world.push_back(d);
    draw(f);
    // The same rounding as expected of the backend: 20.4 and 19.6 both give row 20.
    const int y = int(std::lround(c.pos.y));
    EXPECT_EQ(px(c.left_x - 1, y), kBlack);
    EXPECT_EQ(px(c.left_x, y), c.left);
    EXPECT_EQ(px(c.left_x + 1, y + 1), c.left);
    EXPECT_EQ(px(c.left_x + 3, y), c.right);
    EXPECT_EQ(px(c.left_x + 4, y), kBlack);
    EXPECT_EQ(px(c.left_x, y + 2), kBlack);
    // The whole 4×2 sprite and nothing more: a doubled or lost row or column would change this
    // total even if the sampled pixels were right.
    EXPECT_EQ(count(kRed) + count(kBlue), 8);
  }
}

TEST_P(Drawing, NegativeScaleMirrorsAndRotationTurns) {
  const TextureId id = two_tone("test/render/two_tone_xform.png");
  RenderFrame f = black_frame();
  DrawCommand mirrored = sprite(id, {50, 50}, {4, 2});
  // xform.x is where the picture's x axis points. With (-1, 0) the picture's 0 to 4 runs from 50
  // down to 46, so it fills columns 46 to 49 and x = 50 stays black.
  mirrored.xform.x = {-1, 0};  // drawn leftwards from x = 50
  f.world.push_back(mirrored);
  DrawCommand turned = sprite(id, {100, 100}, {4, 2});
  turned.xform = Transform2::make({100, 100}, std::acos(-1.0) / 2, {1, 1});  // +90°: x → down
  f.world.push_back(turned);
  draw(f);
  // Mirrored: occupies 46..49, blue (the picture's right half) now on the left.
  EXPECT_EQ(px(46, 50), kBlue);
  EXPECT_EQ(px(49, 50), kRed);
  EXPECT_EQ(px(50, 50), kBlack);
  // Turned a quarter: 2 wide, 4 tall, red on top (picture x grows downward).
  EXPECT_EQ(count(kRed, 90, 90, 110, 110) + count(kBlue, 90, 90, 110, 110), 8);
  // Adds up the rows of each colour's pixels. With four pixels of each the sums compare like
  // averages: red on rows 100 and 101 gives 402, blue on 102 and 103 gives 410. The exact columns
  // are left open.
  int red_y = 0, blue_y = 0;
  for (int y = 90; y < 110; ++y)
    for (int x = 90; x < 110; ++x) {
      if (px(x, y) == kRed) red_y += y;
      if (px(x, y) == kBlue) blue_y += y;
    }
  EXPECT_LT(red_y, blue_y);
}

TEST_P(Drawing, ModulateTintsTheSprite) {
  const TextureId id = pictures().put("test/render/white.png", Image(2, 2, {255, 255, 255, 255}));
  RenderFrame f = black_frame();
  DrawCommand d = sprite(id, {5, 5}, {2, 2});
  // The command's colour multiplies the picture's, so white comes out as the colour itself.
  d.color = {0, 1, 0, 1};
  f.world.push_back(d);
  DrawCommand half = sprite(id, {9, 5}, {2, 2});
  // Half-transparent white over black gives about 255 × 0.5 = 128. The check allows 2 either way,
  // as the backends may round the blend differently, but the result must still be grey.
  half.color = {1, 1, 1, 0.5f};
  f.world.push_back(half);
  draw(f);
  EXPECT_EQ(px(5, 5), kGreen);
  const Rgba h = px(9, 5);
  EXPECT_NEAR(h.r, 128, 2);
  EXPECT_EQ(h.r, h.g);
}

TEST_P(Drawing, ShapesFillTheirPixels) {
  RenderFrame f = black_frame();
  f.world.push_back(rect({{10, 10}, {5, 3}}, {1, 0, 0, 1}));
  // The last argument asks for an outline. A 6×6 frame one pixel thick has 4 × 6 - 4 = 20 pixels,
  // the corners being shared.
  f.world.push_back(rect({{30, 10}, {6, 6}}, {0, 0, 1, 1}, false));
  DrawCommand circle;
  circle.kind = DrawCommand::Kind::Circle;
  // 100.5 is the middle of pixel 100, so radius 3 reaches from 97 to 103 both ways, seven pixels
  // across.
  circle.a = {100.5, 100.5};
  circle.radius = 3;
  circle.color = {0, 1, 0, 1};
  f.world.push_back(circle);
  DrawCommand line;
  line.kind = DrawCommand::Kind::Line;
  // Both ends are drawn: 200 to 209 is ten pixels, which the count at the end checks.
  line.a = {200, 50};
  line.b = {209, 50};
  line.color = {1, 1, 1, 1};
  f.world.push_back(line);
  draw(f);

  // 5 × 3 pixels. The far edge is exclusive, so the rectangle's last pixel is (14, 12) and column
  // 15 is black.
  EXPECT_EQ(count(kRed), 15);
  EXPECT_EQ(px(10, 10), kRed);
  EXPECT_EQ(px(14, 12), kRed);
  EXPECT_EQ(px(15, 12), kBlack);
  // An outline: a one-pixel frame with the inside left alone.
  EXPECT_EQ(count(kBlue), 20);
  EXPECT_EQ(px(30, 10), kBlue);
  EXPECT_EQ(px(35, 15), kBlue);
  EXPECT_EQ(px(32, 12), kBlack);
  // The disc is symmetric around its centre pixel and as wide as it is tall.
  EXPECT_EQ(px(100, 100), kGreen);
  EXPECT_EQ(px(100, 97), kGreen);
  EXPECT_EQ(px(100, 103), kGreen);
  EXPECT_EQ(px(97, 100), kGreen);
  EXPECT_EQ(px(103, 100), kGreen);
  EXPECT_EQ(px(104, 100), kBlack);
  // The corner of the disc's bounding box stays empty, which tells a disc from a filled square.
  EXPECT_EQ(px(97, 97), kBlack);
  EXPECT_EQ(count(kRed, 90, 90, 110, 110), 0);
  // The area leaves a margin round the line, so a line thicker than one pixel or longer than its
  // ends would be counted too.
  EXPECT_EQ(count({255, 255, 255, 255}, 195, 45, 215, 55), 10);
}

TEST_P(Drawing, ViewsPlaceTheWorldAndClipToTheirRect) {
  // Split screen: the right view looks at the world from x = 100.
  RenderFrame f;
  f.clear_color = {0, 0, 0, 1};
  RenderView left;
  left.screen_rect = {0, 0, 160, 180};
  RenderView right;
  right.screen_rect = {160, 0, 160, 180};
  // A world point is moved by the view's origin and then by the corner of its screen rectangle: x
  // = 110 appears at 110 - 100 + 160 = 170.
  right.view.origin = {-100, 0};
  f.views = {left, right};
  f.world.push_back(rect({{110, 40}, {2, 2}}, {1, 0, 0, 1}));
  // Wide enough to cross the split line in the left view.
  f.world.push_back(rect({{150, 80}, {30, 1}}, {0, 0, 1, 1}));
  draw(f);
  EXPECT_EQ(px(110, 40), kRed);  // left view, world = canvas
  EXPECT_EQ(px(170, 40), kRed);  // right view: 160 + 110 - 100
  // The 2×2 square is visible in both views, so its four pixels appear twice.
  EXPECT_EQ(count(kRed), 8);
  // The bar covers world x from 150 to 179. The left view stops at 160 and keeps ten pixels; the
  // right view shows all thirty. Without clipping, the left view's copy would spill across the
  // split.
  EXPECT_EQ(count(kBlue, 0, 80, 160, 81), 10);    // 150..159, cut at the split
  EXPECT_EQ(count(kBlue, 160, 80, 320, 81), 30);  // 160 + 50 .. 80
  EXPECT_EQ(px(209, 80), kBlack);
  EXPECT_EQ(px(210, 80), kBlue);
  EXPECT_EQ(px(239, 80), kBlue);
}

TEST_P(Drawing, TintDarkensTheWorldButNotTheScreen) {
  RenderFrame f = black_frame();
  f.world.push_back(rect({{0, 0}, {320, 180}}, {1, 1, 1, 1}));
  // This square lies over the white world rectangle, so if the tint reached the screen list it
  // would show here.
  f.screen.push_back(rect({{300, 0}, {10, 10}}, {1, 1, 1, 1}));
  // The tint multiplies each channel: white becomes about 128 in red and 64 in green, and blue
  // keeps its 255.
  f.world_tint = {0.5f, 0.25f, 1, 1};
  draw(f);
  const Rgba w = px(10, 10);
  EXPECT_NEAR(w.r, 128, 1);
  EXPECT_NEAR(w.g, 64, 1);
  EXPECT_EQ(w.b, 255);
  EXPECT_EQ(px(305, 5), (Rgba{255, 255, 255, 255}));
}

TEST_P(Drawing, GlowSpreadsBrightPixels) {
  RenderFrame f = black_frame();
  f.world.push_back(rect({{100, 100}, {4, 4}}, {1, 1, 1, 1}));
  draw(f);
  // Drawn first without glow as a baseline: the square ends at x = 103, and nothing may leak
  // beyond it.
  EXPECT_EQ(px(108, 101), kBlack);
  f.glow = true;
  draw(f);
  // Three pixels past the square's edge. Only some light is asked for, not an amount, so the shape
  // and strength of the glow remain free.
  EXPECT_GT(px(106, 101).r, 0);
}

TEST_P(Drawing, PictureIsUploadedOnceAndAgainWhenReplaced) {
  const std::string name = "test/render/replaced.png";
  const TextureId id = pictures().put(name, Image(2, 2, kRed));
  RenderFrame f = black_frame();
  f.world.push_back(sprite(id, {0, 0}, {2, 2}));
  // The GPU backend uploads a picture once and again when it changes; the CPU reads it in place.
  const uint64_t uploads = GetParam() == Backend::Cpu ? 0 : 1;
  // Uploads are compared with this starting count, so the test does not depend on the counter
  // beginning at zero.
  const uint64_t before = canvas_->stats().uploads;
  draw(f);
  draw(f);
  EXPECT_EQ(canvas_->stats().uploads, before + uploads);
  EXPECT_EQ(px(0, 0), kRed);

  // Putting a picture under an existing name keeps its id, so the command already in the frame
  // shows the new picture without being rebuilt.
  EXPECT_EQ(pictures().put(name, Image(2, 2, kBlue)), id);
  draw(f);
  EXPECT_EQ(canvas_->stats().uploads, before + 2 * uploads);
  EXPECT_EQ(px(1, 1), kBlue);

  // A new size too.
  pictures().put(name, Image(3, 3, kGreen));
  // The command carries its own rectangles, which do not follow the picture: left at 2×2 they
  // would never reach pixel (2, 2).
  f.world[0].src = f.world[0].dst = {0, 0, 3, 3};
  draw(f);
  EXPECT_EQ(px(2, 2), kGreen);
}

TEST_P(Drawing, TextDrawsCrispInsideItsMeasuredBox) {
  const Vec2 size = text_.measure(FontFace::Latin, 12, "Rally");
  ASSERT_GT(size.x, 10);
  RenderFrame f = black_frame();
  // The position rounds to (20, 30), the corner from which the measured box is counted below.
  f.screen.push_back(text("Rally", {20.4, 30.4}, {1, 1, 0, 1}));
  draw(f);
  const Rgba yellow{255, 255, 0, 255};
  const int inside = count(yellow, 20, 30, 20 + int(size.x), 30 + int(size.y));
  // The count over the whole canvas equals the count inside the box, so no text pixel falls
  // outside it.
  EXPECT_GT(inside, 20);
  EXPECT_EQ(count(yellow), inside);
  // No anti-aliasing: every pixel is either the text colour or the background.
  EXPECT_EQ(count(kBlack) + inside, 320 * 180);

  f.screen[0].outline = true;
  f.screen[0].outline_color = {0, 0, 1, 1};
  draw(f);
  // The outline must add pixels around the letters without covering them: the yellow count stays
  // as it was.
  EXPECT_GT(count(kBlue), inside / 2);
  EXPECT_EQ(count(yellow), inside);
  // The box starts at x = 20 and the outline may use column 19, so columns 0 to 18 have to stay
  // free of blue.
  EXPECT_EQ(count(kBlue, 0, 0, 19, 180), 0);  // at most one pixel left of the box
}

TEST_P(Drawing, JapaneseTextUsesItsOwnFace) {
  // The face is a setting shared by the whole process, so it is put back right after drawing;
  // otherwise later tests would draw in the Japanese face.
  fonts().set_face(FontFace::Japanese);
  RenderFrame f = black_frame();
  f.screen.push_back(text("スタート", {10, 10}, {1, 1, 1, 1}, 16));
  draw(f);
  fonts().set_face(FontFace::Latin);
  EXPECT_GT(count({255, 255, 255, 255}), 30);
}

TEST_P(Drawing, CharactersMissingFromAFaceComeFromTheOther) {
  // The Japanese face has no Latin letters or digits: a lap counter must still read.
  const Vec2 latin = text_.measure(FontFace::Latin, 12, "Lap 1/3");
  // Equal widths mean that the characters the Japanese face lacks are measured with the Latin one,
  // not as blanks or boxes.
  EXPECT_EQ(text_.measure(FontFace::Japanese, 12, "Lap 1/3").x, latin.x);
  const Vec2 kana = text_.measure(FontFace::Japanese, 12, "ユキ");
  const Vec2 mixed = text_.measure(FontFace::Latin, 12, "Lap 1/3ユキ");
  // A mixed string is as wide as its parts together, with nothing added or lost where the face
  // changes.
  EXPECT_EQ(mixed.x, latin.x + kana.x);

  // The caller owns the returned surface, hence the SDL_FreeSurface below.
  SDL_Surface* s = text_.render(FontFace::Latin, 12, "Lap 1/3ユキ");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, int(mixed.x));
  // Some of the kana's pixels are set (not an empty gap where the Latin face has no glyph).
  int lit = 0;
  // The kana begin where the Latin part ends, at x = latin.x. Each pixel takes four bytes, and the
  // one at offset 3 is read as its alpha.
  for (int y = 0; y < s->h; ++y)
    for (int x = int(latin.x); x < s->w; ++x)
      lit += static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3] != 0;
  SDL_FreeSurface(s);
  EXPECT_GT(lit, 20);
}

TEST_P(Drawing, SteadyFrameRendersNoNewTextAndOldTextsAreDropped) {
  RenderFrame f = black_frame();
  f.screen.push_back(text("Lap 1/3", {0, 0}, {1, 1, 1, 1}));
  // Colour is not part of what tells cached texts apart, but size and string are: these three
  // commands make two cache entries.
  f.screen.push_back(text("Lap 1/3", {0, 20}, {1, 0, 0, 1}));  // same text, other colour
  f.screen.push_back(text("00:12", {0, 40}, {1, 1, 1, 1}, 8));
  draw(f);
  const uint64_t after_first = canvas_->stats().text_renders;
  draw(f);
  draw(f);
  // The two repeated draws find both texts in the cache, so the render count does not move.
  EXPECT_EQ(canvas_->stats().text_renders, after_first);
  EXPECT_EQ(canvas_->stats().cached_texts, 2u);

  canvas_->set_text_cache_limit(2);
  RenderFrame g = black_frame();
  for (const char* s : {"a", "b", "c"})
    g.screen.push_back(text(s, {0, 0}, {1, 1, 1, 1}));
  // Three texts do not fit a limit of two. They are used in the order a, b, c, so b and c remain.
  draw(g);
  EXPECT_EQ(canvas_->stats().cached_texts, 2u);
  // "a" was dropped as the least recently used, so it is rendered again.
  const uint64_t n = canvas_->stats().text_renders;
  RenderFrame only_c = black_frame();
  only_c.screen.push_back(text("c", {0, 0}, {1, 1, 1, 1}));
  draw(only_c);
  // Drawing c costs no render because it is still cached. Drawing a below raises the count by
  // exactly one.
  EXPECT_EQ(canvas_->stats().text_renders, n);
  RenderFrame only_a = black_frame();
  only_a.screen.push_back(text("a", {0, 0}, {1, 1, 1, 1}));
  draw(only_a);
  EXPECT_EQ(canvas_->stats().text_renders, n + 1);
}

TEST_P(Drawing, MissingFontIsReportedOnceAndDrawsNothing) {
  // text_ belongs to this test's own fixture, so the broken path does not reach other tests.
  text_.set_font_path(FontFace::Latin, "/nonexistent/Missing.ttf");
  RenderFrame f = black_frame();
  f.screen.push_back(text("Hello", {0, 0}, {1, 1, 1, 1}));
  // A second size makes the missing file matter twice, which is what puts the single report to the
  // test.
  f.screen.push_back(text("World", {0, 20}, {1, 1, 1, 1}, 10));
  testing::internal::CaptureStderr();
  draw(f);
  // Measured while stderr is still captured, so a repeated report from measure would be noticed as
  // well.
  const Vec2 estimate = text_.measure(FontFace::Latin, 10, "World");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(count(kBlack), 320 * 180);
  EXPECT_NE(err.find("/nonexistent/Missing.ttf"), std::string::npos);
  // The first and the last occurrence are at the same place, so the message does not appear twice.
  EXPECT_EQ(err.find("swivel: font file"), err.rfind("swivel: font file"));
  // Measuring still gives a usable width when the font is missing, even though nothing is drawn.
  EXPECT_GT(estimate.x, 0);
}

TEST_P(Drawing, SceneSpritesAndScreenLayerComeThroughTheFrameBuilder) {
  const TextureId id = two_tone("test/render/scene.png");
  SceneTree tree;
  auto root = std::make_unique<Node2D>("Root");
  auto* s = root->add<Sprite2D>("Racer");
  s->texture = id;
  s->position = {40, 50};  // centred: top-left at (38, 49)
  s->flip_h = true;
  auto* hud = root->add<CanvasLayer>("Hud");
  auto* label = hud->add<Node2D>("Box");
  label->position = {300, 170};
  struct Box : Node2D {
    using Node2D::Node2D;
    // Drawn at the node's own origin. The position comes from its parent at (300, 170), and the
    // check there shows that it is passed down through the layer.
    void _draw(Canvas& c) override { c.draw_rect({{0, 0}, {3, 3}}, {0, 1, 0, 1}); }
  };
  label->add<Box>("Green");
  tree.set_initial_scene(std::move(root));
  RenderFrame f;
  build_render_frame(tree, f);
  // Set after the build, so the background does not depend on what the builder chose.
  f.clear_color = {0, 0, 0, 1};
  draw(f);
  // The flip puts blue on the left: column 38 is the sprite's first and column 41 its last.
  EXPECT_EQ(px(38, 49), kBlue);
  EXPECT_EQ(px(41, 50), kRed);
  EXPECT_EQ(px(300, 170), kGreen);
  EXPECT_EQ(count(kGreen), 9);
}

TEST(CanvasOutput, GpuCanvasIsLetterboxedWithBlackBars) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 700, 400, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(out);
  {
    // The inner block ends the backend's life before the renderer it uses is destroyed below. No
    // text service is given, as the frame contains no text.
    CanvasRenderer c(r, nullptr);
    RenderFrame f = black_frame();
    f.clear_color = {1, 1, 1, 1};
    f.world.push_back(rect({{0, 0}, {1, 1}}, {1, 0, 0, 1}));
    c.draw(f);
    c.blit_to_output(fit_canvas(700, 400));  // scale 2 at (30, 20)
    SDL_RenderPresent(r);
  }
  // The mask drops the top byte, the alpha in ARGB8888, so only the colour is compared.
  auto at = [&](int x, int y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
    return row[x] & 0xFFFFFF;
  };
  // At scale 2 the canvas is 640×360, so it fills columns 30 to 669 and rows 20 to 379. The checks
  // take pixels on both sides of these edges.
  EXPECT_EQ(at(29, 20), 0x000000u);
  EXPECT_EQ(at(30, 20), 0xFF0000u);
  EXPECT_EQ(at(31, 21), 0xFF0000u);
  EXPECT_EQ(at(32, 20), 0xFFFFFFu);
  EXPECT_EQ(at(669, 379), 0xFFFFFFu);
  EXPECT_EQ(at(670, 379), 0x000000u);
  EXPECT_EQ(at(669, 380), 0x000000u);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(out);
}

// The software path's copy into the window surface: whole-number blocks, black bars, and
// SDL's blitter for other formats and for a window smaller than the canvas.
TEST(CanvasOutput, CanvasIsCopiedIntoAnyWindowSurface) {
  // White with two marked corners: red shows where the copy starts and blue where it ends.
  Image canvas(320, 180, {255, 255, 255, 255});
  canvas.set(0, 0, {255, 0, 0, 255});
  canvas.set(319, 179, {0, 0, 255, 255});
  struct Case {
    Uint32 format;
    int w, h;
    int block;  // screen pixels per canvas pixel, 0 for a shrunk canvas
  };
  // 700×400 leaves bars on every side, 1280×720 fits exactly, and RGB565 has two-byte pixels.
  // 200×100 is too small for the canvas: the height limits the scale to 100 / 180, which leaves
  // bars at the sides only.
  const Case cases[] = {{SDL_PIXELFORMAT_RGB888, 700, 400, 2},
                        {SDL_PIXELFORMAT_ARGB8888, 1280, 720, 4},
                        {SDL_PIXELFORMAT_RGB565, 700, 400, 2},
                        {SDL_PIXELFORMAT_RGB888, 200, 100, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << SDL_GetPixelFormatName(c.format) << " " << c.w);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, c.format);
    ASSERT_NE(out, nullptr);
    // Near-black but not black, so a bar the copy forgets to clear fails the checks for pure
    // black.
    SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 9, 9, 9));  // last frame's leftovers
    const Letterbox box = fit_canvas(c.w, c.h);
    copy_canvas_to_surface(canvas, box, out);
    // Copies just the bytes of one pixel, so a two-byte format does not pick up its neighbour,
    // then lets SDL unpack them to eight bits a channel.
    auto at = [&](int x, int y) {
      Uint32 v = 0;
      std::memcpy(
          &v, static_cast<uint8_t*>(out->pixels) + y * out->pitch + x * out->format->BytesPerPixel,
          out->format->BytesPerPixel);
      Uint8 r, g, b;
      SDL_GetRGB(v, out->format, &r, &g, &b);
      return Rgba{r, g, b, 255};
    };
    EXPECT_EQ(at(box.x, box.y), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(at(box.x + box.w - 1, box.y + box.h - 1), (Rgba{0, 0, 255, 255}));
    if (c.block > 0) {
      // The far corner of the first block is still red and the next column is already white, so
      // each canvas pixel fills exactly its block.
      EXPECT_EQ(at(box.x + c.block - 1, box.y + c.block - 1), (Rgba{255, 0, 0, 255}));
      EXPECT_EQ(at(box.x + c.block, box.y), (Rgba{255, 255, 255, 255}));
    }
    if (box.x > 0) {
      EXPECT_EQ(at(box.x - 1, box.y), (Rgba{0, 0, 0, 255}));
    }
    if (box.y > 0) {
      EXPECT_EQ(at(box.x, box.y - 1), (Rgba{0, 0, 0, 255}));
    }
    // The window's last pixel belongs to a bar if there is one to the right or below. Otherwise,
    // as at 1280×720, it is the canvas's blue corner.
    EXPECT_EQ(at(c.w - 1, c.h - 1), box.x + box.w < c.w || box.y + box.h < c.h
                                        ? (Rgba{0, 0, 0, 255})
                                        : (Rgba{0, 0, 255, 255}));
    SDL_FreeSurface(out);
  }
}

}  // namespace
}  // namespace eng::sdl
