// Cost of drawing one full split-screen race frame on the CPU for a 1920×1080 window: two views
// of the same world with 400 sprites, 8 lights, a night tint and the screen's texts, scaled ×6;
// and of copying a canvas into the window's memory.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/render/light_map.h"
#include "engine/render/picture_library.h"
#include "engine/render/render_frame.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/surface_output.h"

namespace {

using namespace eng;

// A sheet of 8×8 frames of 24×24, each frame a different blob with an outline.
TextureId racer_sheet() {
  // The dark 12×18 block under a 10×16 body leaves a one-pixel outline. Frame 10 starts at (48,
  // 24). The colour steps stay within a byte: frame 63 has red 249 and green 74.
  Image img(192, 192);
  for (int f = 0; f < 64; ++f) {
    const int x0 = (f % 8) * 24, y0 = (f / 8) * 24;
    const Rgba body{uint8_t(60 + f * 3), uint8_t(200 - f * 2), 90, 255};
    img.fill_rect(x0 + 6, y0 + 4, 12, 18, {20, 16, 24, 255});
    img.fill_rect(x0 + 7, y0 + 5, 10, 16, body);
  }
  return pictures().put("bench/racer_sheet.png", std::move(img));
}

// The darker top row makes the seams between tile rows visible.
TextureId floor_tile() {
  Image img(16, 16, {138, 111, 78, 255});
  img.fill_rect(0, 0, 16, 1, {110, 86, 56, 255});
  return pictures().put("bench/floor.png", std::move(img));
}

// Builds the same frame at every call, without random numbers, so runs can be compared. The world
// holds 480 tiles and 400 sprites.
RenderFrame race_frame(bool glow) {
  RenderFrame f;
  const TextureId sheet = racer_sheet(), tile = floor_tile();
  // Floor under both views: 40×12 tiles of a 640×192 world.
  for (int ty = 0; ty < 12; ++ty) {
    for (int tx = 0; tx < 40; ++tx) {
      DrawCommand d;
      d.kind = DrawCommand::Kind::Texture;
      d.texture = tile;
      d.xform.origin = {tx * 16.0, ty * 16.0};
      d.src = d.dst = {0, 0, 16, 16};
      f.world.push_back(d);
    }
  }
  for (int i = 0; i < 400; ++i) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Texture;
    d.texture = sheet;
    // The strides 37 and 53 scatter the sprites without a random generator: sprite 1 lands at (37,
    // 53.4), sprite 17 at (9, 1.4). The added 0.4 keeps them off whole pixel rows.
    d.xform.origin = {double((i * 37) % 620), double((i * 53) % 180) + 0.4};
    const int frame = i % 64;
    // Column and row in the 8×8 sheet: sprite 74 shows frame 10, cut out at (48, 24).
    d.src = {double(frame % 8) * 24, double(frame / 8) * 24, 24, 24};
    // Relative to the origin, which thus lies at the middle of the sprite's bottom edge.
    d.dst = {-12, -24, 24, 24};
    d.flip_h = i % 3 == 0;
    f.world.push_back(d);
  }
  for (int i = 0; i < 8; ++i)
    f.lights.push_back({{40.0 + i * 75, 60.0 + (i % 2) * 60}, {1, 0.8f, 0.5f, 1}, 1.0, 48});
  f.world_tint = {0.55f, 0.55f, 0.75f, 1};
  f.glow = glow;
  RenderView top, bottom;
  // Two strips of 89 rows with a gap of two between them fill the canvas: 89 + 2 + 89 = 180. The
  // differing view origins give each strip its own part of the world.
  top.screen_rect = {0, 0, 320, 89};
  top.view.origin = {-40, 0};
  bottom.screen_rect = {0, 91, 320, 89};
  bottom.view.origin = {-260, -60};
  f.views = {top, bottom};

  const char* labels[] = {"Lap 2/3",  "1st",    "00:41.27", "Lap 1/3",   "2nd",
                          "00:43.90", "Energy", "Energy",   "Kaffee x2", "GO!"};
  for (int i = 0; i < 10; ++i) {
    DrawCommand t;
    t.kind = DrawCommand::Kind::Text;
    t.text = labels[i];
    // Three labels to a row: label 4 goes to (104, 49), and label 9, the only large one, to (4,
    // 139).
    t.a = {4.0 + (i % 3) * 100, 4.0 + (i / 3) * 45};
    t.font_size = i == 9 ? 24 : 8;
    t.outline = i % 2 == 0;
    f.screen.push_back(t);
  }
  // Fills rows 89 and 90, the gap between the two views; it must move with their screen_rects.
  DrawCommand bar;
  bar.kind = DrawCommand::Kind::Rect;
  bar.dst = {0, 89, 320, 2};
  bar.color = {0, 0, 0, 1};
  f.screen.push_back(bar);
  return f;
}

// One platform serves all benchmarks that present frames: both statics are set up at the first
// call, and init isn't repeated afterwards.
sdl::SdlPlatform& platform() {
  static sdl::SdlPlatform p;
  static bool started = [] {
    sdl::PlatformOptions o;
    o.headless = true;
    o.mute = true;
    // Six times the 320×180 canvas in both directions.
    o.window_width = 1920;
    o.window_height = 1080;
    return p.init(o);
  }();
  if (!started) std::fprintf(stderr, "bench_render: no platform\n");
  return p;
}

// The frame is built once and presented again and again, so the timing covers presenting and not
// the building of the command lists.
void present_frame(benchmark::State& state, bool glow) {
  sdl::SdlPlatform& p = platform();
  const RenderFrame f = race_frame(glow);
  p.present(f);  // uploads and text renders happen once, before timing
  for (auto _ : state) {
    p.present(f);
  }
  // 880 world commands and 11 screen commands make 891; lights aren't counted.
  state.counters["commands"] = double(f.world.size() + f.screen.size());
  state.counters["scale"] = p.pointer().box.scale;
}

void BM_SplitScreenFrame1080p(benchmark::State& state) {
  present_frame(state, false);
}
void BM_SplitScreenFrame1080pGlow(benchmark::State& state) {
  present_frame(state, true);
}

// The software path's copy of the canvas into the window's memory, each frame.
void BM_CanvasIntoWindow(benchmark::State& state) {
  const int w = int(state.range(0)), h = int(state.range(1));
  // The channels differ from pixel to pixel, so the copy doesn't work on a flat colour. The casts
  // wrap past 255: x = 300 gives red 44.
  Image canvas(320, 180);
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x)
      canvas.set(x, y, {uint8_t(x), uint8_t(y), uint8_t(x ^ y), 255});
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
  const sdl::Letterbox box = sdl::fit_canvas(w, h);
  for (auto _ : state) {
    sdl::copy_canvas_to_surface(canvas, box, out);
    // Makes the compiler treat the written pixels as used, so the copy can't be dropped.
    benchmark::DoNotOptimize(out->pixels);
  }
  // Counts the bytes written inside the letterbox, not those of the small canvas. The leading
  // int64_t keeps the whole product in 64 bits.
  state.SetBytesProcessed(int64_t(state.iterations()) * box.w * box.h * 4);
  SDL_FreeSurface(out);
}

// The light map of a Christmas race in Marvin's home: its fifteen lights, some off screen.
void BM_ChristmasLightMap(benchmark::State& state) {
  RenderFrame f;
  f.views.push_back({});
  f.views[0].view.origin = {-20, 0};
  f.world_tint = {0.42f, 0.41f, 0.69f, 1};
  // Each row ends with the position: the loop below takes l[2] and l[3] as x and y, then l[1] and
  // l[0] in that order. The first light is at (272, 40).
  const double lights[][4] = {{56, 0.7, 272, 40},   {64, 0.8, 216, 32},  {40, 0.5, 180, 56},
                              {20, 0.35, 152, 56},  {20, 0.35, 208, 56}, {40, 0.5, 112, 76},
                              {40, 0.5, 107, 92},   {40, 0.5, 162, 109}, {40, 0.5, 91, 114},
                              {40, 0.5, 179, 120},  {64, 0.8, 520, 128}, {20, 0.35, 180, 136},
                              {20, 0.35, 208, 136}, {64, 0.8, 648, 176}, {64, 0.8, 312, 432}};
  for (const auto& l : lights)
    f.lights.push_back({{l[2], l[3]}, {1, 0.95f, 0.85f, 1}, l[1], l[0]});
  // Lives across the iterations, as one map would across the frames of a race.
  LightMap map;
  Image canvas(320, 180, {120, 100, 80, 255});
  for (auto _ : state) {
    // Racers move: the lights are never quite where they were.
    f.lights[5].position.x += 0.37;
    // Apply uses what build has just made, so this order matters; the time covers both.
    map.build(f, 320, 180);
    map.apply(canvas);
    benchmark::DoNotOptimize(canvas.pixels().data());
  }
}

BENCHMARK(BM_ChristmasLightMap)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Each pair is a window size, read back as range(0) and range(1).
BENCHMARK(BM_CanvasIntoWindow)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
// Without and with glow the frame is otherwise the same, so the difference between the two results
// is the cost of glow.
BENCHMARK(BM_SplitScreenFrame1080p)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SplitScreenFrame1080pGlow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
