/*
 * Builds fixed frames for tests that draw them on several paths and compare, so nothing in them
 * depends on time or chance. Small helpers fill one draw command each; a scene collects them in
 * world, which cameras, tint and lights act on, or in screen, which goes on top unlit. The views
 * and lights scenes start from the plain sprites, and glow starts from the lights, so a change to
 * the sprites changes all four. Pictures go to the shared library under fixed names, with the same
 * pixels put there again on every call.
 */
#pragma once

// Frames that use every kind of drawing, for tests that draw them on more than one path.

#include <string>

#include "engine/render/picture_library.h"
#include "engine/render/render_frame.h"

namespace render_scenes {

using namespace eng;

// 12×10, every texel its own colour, a transparent corner and a half-transparent band: shows
// which texel lands on which pixel when scaled, flipped or turned.
inline TextureId texel_picture() {
  // Red gives the column and green the row, so a texel off by one shows as a step of 19 or 22, far
  // beyond rounding. The last texel, (11, 9), gets 229, 228 and 194, so nothing wraps.
  Image img(12, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x)
      img.set(x, y,
              {uint8_t(20 + x * 19), uint8_t(30 + y * 22), uint8_t((x * 7 + y * 13) % 256), 255});
  // One corner and the bottom band break the symmetry, so a flip either way shows; their alphas of
  // 0 and 128 bring in blending.
  img.fill_rect(0, 0, 3, 3, {0, 0, 0, 0});
  img.fill_rect(0, 8, 12, 2, {250, 250, 40, 128});
  return pictures().put("test/paths/texels.png", std::move(img));
}

inline TextureId opaque_floor() {
  // Opaque throughout. Red repeats every 20 columns, green every 10 rows, and blue alternates in
  // 8×8 checks.
  Image img(64, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      img.set(x, y,
              {uint8_t(90 + (x * 3) % 60), uint8_t(70 + (y * 5) % 50),
               uint8_t(((x / 8 + y / 8) % 2) ? 60 : 110), 255});
  return pictures().put("test/paths/floor.png", std::move(img));
}

// The rectangle starts at the local origin and the place comes from xform, so a scale or turn set
// there later works about the top-left corner.
inline DrawCommand sprite(TextureId id, Vec2 pos, Rect2 src, Vec2 size) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Texture;
  d.texture = id;
  d.xform.origin = pos;
  d.src = src;
  d.dst = {{0, 0}, size};
  return d;
}

inline RenderFrame base_frame() {
  RenderFrame f;
  f.clear_color = {0.1f, 0.12f, 0.2f, 1};
  f.views.push_back({});
  return f;
}

inline RenderFrame sprites_frame() {
  RenderFrame f = base_frame();
  const TextureId t = texel_picture(), floor = opaque_floor();
  const Rect2 all{0, 0, 12, 10};
  // Scales whose pixel centres never fall exactly on a texel edge: there GPUs round either way.
  f.world.push_back(sprite(floor, {0, 0}, {0, 0, 64, 48}, {64, 48}));
  // Takes 63×45 of the 64×48 texels to make the ratio exact: each pixel steps 1.5 texels, with
  // centres at 0.75, 2.25, 3.75. Halving would put them at 1, 3, 5, right on the edges.
  f.world.push_back(sprite(floor, {70, 0}, {0, 0, 63, 45}, {42, 30}));   // two thirds
  f.world.push_back(sprite(floor, {120, 0}, {0, 0, 63, 45}, {21, 15}));  // a third
  f.world.push_back(sprite(t, {10, 60}, all, {12, 10}));
  f.world.push_back(sprite(t, {30, 60}, all, {36, 30}));            // ×3
  f.world.push_back(sprite(t, {70, 60}, {0, 0, 11, 9}, {17, 13}));  // uneven growth
  f.world.push_back(sprite(t, {100, 60}, {0, 0, 9, 9}, {3, 3}));    // a third
  f.world.push_back(sprite(t, {110, 60}, {0, 0, 9, 7}, {6, 5}));    // uneven shrink
  f.world.push_back(sprite(t, {120, 60}, {2, 1, 7, 6}, {14, 12}));  // a region
  DrawCommand flipped = sprite(t, {140, 60}, all, {24, 20});
  flipped.flip_h = true;
  f.world.push_back(flipped);
  flipped.flip_v = true;
  flipped.xform.origin = {170, 60};
  f.world.push_back(flipped);
  DrawCommand mirrored = sprite(t, {230, 60}, all, {12, 10});
  // Local 0 to 12 runs from x 230 back to 206, at double width.
  mirrored.xform.x = {-2, 0};  // a negative scale mirrors
  f.world.push_back(mirrored);
  DrawCommand faded = sprite(t, {240, 60}, all, {24, 20});
  faded.color = {1, 0.5f, 0.25f, 0.6f};
  f.world.push_back(faded);
  DrawCommand faded_floor = sprite(floor, {200, 100}, {0, 0, 64, 48}, {64, 48});
  faded_floor.color = {0.8f, 1, 0.6f, 0.5f};
  f.world.push_back(faded_floor);
  DrawCommand tinted_floor = sprite(floor, {10, 100}, {0, 0, 64, 48}, {64, 48});
  tinted_floor.color = {0.5f, 0.7f, 1, 1};
  f.world.push_back(tinted_floor);
  f.world.push_back(sprite(t, {300, 170}, all, {36, 30}));  // cut by the canvas edge
  return f;
}

inline RenderFrame turned_sprites_frame() {
  RenderFrame f = base_frame();
  const TextureId t = texel_picture(), floor = opaque_floor();
  const double angles[] = {90, 30, -40, 180, 12.5};
  for (int i = 0; i < 5; ++i) {
    DrawCommand d = sprite(t, {30.0 + i * 55, 50}, {0, 0, 12, 10}, {24, 20});
    // Centred on the local origin, so the picture turns about its middle. This and the next line
    // replace the size and place given to sprite().
    d.dst = {{-12, -10}, {24, 20}};
    d.xform = Transform2::make({30.0 + i * 55, 50}, angles[i] * 3.14159265358979 / 180, {1, 1});
    d.flip_h = i == 2;
    f.world.push_back(d);
  }
  DrawCommand big = sprite(floor, {0, 0}, {0, 0, 64, 48}, {64, 48});
  big.dst = {{-32, -24}, {64, 48}};
  big.xform = Transform2::make({160, 130}, 0.3, {1.5, 1});
  f.world.push_back(big);
  return f;
}

inline DrawCommand rect(Rect2 r, Color c, bool filled = true, double width = 1.0) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Rect;
  d.dst = r;
  d.color = c;
  d.filled = filled;
  d.width = width;
  return d;
}

inline RenderFrame shapes_frame() {
  RenderFrame f = base_frame();
  f.world.push_back(rect({10, 10, 40, 30}, {0.9f, 0.3f, 0.2f, 1}));
  f.world.push_back(rect({30, 20, 40, 30}, {0.2f, 0.8f, 0.4f, 0.5f}));
  f.world.push_back(rect({80, 10, 40, 30}, {1, 1, 1, 1}, false, 2));
  // The edges fall between pixels, 130.4 to 150.6 across, so both paths must snap them alike.
  f.world.push_back(rect({130.4, 10.6, 20.2, 9.7}, {1, 0.8f, 0, 1}, false, 1));
  DrawCommand turned = rect({-15, -8, 30, 16}, {0.3f, 0.5f, 1, 0.8f});
  turned.xform = Transform2::make({200, 40}, 0.5, {1, 1});
  f.world.push_back(turned);
  // The copy keeps the alpha of 0.8, so a corner painted by two sides would come out denser than
  // the rest.
  DrawCommand outline = turned;
  outline.filled = false;
  outline.width = 2;
  outline.xform = Transform2::make({260, 40}, -0.7, {1, 1});
  f.world.push_back(outline);
  for (int i = 0; i < 4; ++i) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Circle;
    c.a = {30.0 + i * 40 + i * 0.3, 100.5};
    c.radius = 3.0 + i * 4;
    c.color = {0.9f, 0.9f, 0.2f, i % 2 ? 0.5f : 1.0f};
    f.world.push_back(c);
  }
  // Shallow, steep, level and upright lines, then one that leaves the canvas at x 320 and one that
  // runs right to left.
  const Vec2 ends[][2] = {{{10, 150}, {100, 170}},  {{110, 175}, {120, 140}},
                          {{130, 150}, {180, 150}}, {{190, 140}, {190, 175}},
                          {{200, 170}, {400, 120}}, {{250, 150}, {230, 178}}};
  for (const auto& e : ends) {
    DrawCommand l;
    l.kind = DrawCommand::Kind::Line;
    l.a = e[0];
    l.b = e[1];
    l.color = {1, 1, 1, 1};
    f.world.push_back(l);
  }
  DrawCommand thick;
  thick.kind = DrawCommand::Kind::Line;
  thick.a = {260, 100};
  thick.b = {310, 130};
  thick.width = 4;
  thick.color = {1, 0.4f, 0.7f, 1};
  f.world.push_back(thick);
  return f;
}

inline DrawCommand label(std::string s, Vec2 pos, Color c, int size, bool outline) {
  DrawCommand d;
  d.kind = DrawCommand::Kind::Text;
  d.text = std::move(s);
  d.a = pos;
  d.color = c;
  d.font_size = size;
  d.outline = outline;
  return d;
}

inline RenderFrame text_frame() {
  RenderFrame f = base_frame();
  f.world.push_back(rect({0, 0, 320, 180}, {0.5f, 0.45f, 0.4f, 1}));
  f.screen.push_back(label("Lap 2/3", {4, 4}, {1, 1, 1, 1}, 8, true));
  f.screen.push_back(label("Place: 1 / 6", {4, 20}, {1, 0.8f, 0.2f, 1}, 12, false));
  f.screen.push_back(label("GO!", {120, 60}, {1, 1, 1, 1}, 40, true));
  // Letters of two bytes each in UTF-8, with an outline and an alpha of 0.7 together.
  f.screen.push_back(label("Ура Ёжик", {4, 140}, {0.6f, 1, 0.6f, 0.7f}, 16, true));
  f.screen.push_back(label("スタート", {200, 140}, {1, 1, 1, 1}, 16, false));
  return f;
}

inline RenderFrame views_frame() {
  RenderFrame f = sprites_frame();
  RenderView top, bottom;
  top.screen_rect = {0, 0, 320, 89};
  top.view.origin = {-20, 10};
  bottom.screen_rect = {0, 91, 320, 89};
  // World x becomes 2x - 100 and y becomes 2y + 40, so this view shows world 50 to 210 across and
  // -20 to 24.5 down: parts of the floors at double size, none of the sprites below them.
  bottom.view = Transform2::make({-100, 40}, 0, {2, 2});
  // Replaces the single view of the base frame. 89 + 2 + 89 rows make up the 180, with the bar
  // below filling the gap.
  f.views = {top, bottom};
  f.screen.push_back(rect({0, 89, 320, 2}, {0, 0, 0, 1}));
  return f;
}

inline RenderFrame lights_frame() {
  RenderFrame f = sprites_frame();
  f.world_tint = {0.42f, 0.41f, 0.69f, 1};
  f.lights.push_back({{40, 80}, {1, 1, 1, 1}, 1.0, 40});
  f.lights.push_back({{150, 70}, {1, 0.6f, 0.3f, 1}, 2.5, 30});
  f.lights.push_back({{250, 120}, {0.3f, 0.5f, 1, 1}, 0.4, 60});
  f.lights.push_back({{318, 178}, {1, 1, 1, 1}, 1.0, 20});   // cut by the canvas edge
  // If the night tint reached it, this white would drop to about 107, 105, 176.
  f.screen.push_back(rect({280, 4, 30, 10}, {1, 1, 1, 1}));  // screen layers stay unlit
  return f;
}

inline RenderFrame glow_frame() {
  RenderFrame f = lights_frame();
  f.glow = true;
  f.glow_strength = 1.2;
  return f;
}

}  // namespace render_scenes
