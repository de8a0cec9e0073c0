#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "art/palette.h"
#include "art/seeded_rng.h"
#include "engine/render/image.h"

// Small drawing helpers for the procedural art. All positions are whole pixels; everything is
// clipped to the image, so callers can draw across edges freely.
namespace art {

void px(eng::Image& img, int x, int y, P c);
void px(eng::Image& img, int x, int y, eng::Rgba c);
void line(eng::Image& img, int x0, int y0, int x1, int y1, P c);
void hline(eng::Image& img, int x, int y, int w, P c);
void vline(eng::Image& img, int x, int y, int h, P c);
void rect(eng::Image& img, int x, int y, int w, int h, P c);
void outline_rect(eng::Image& img, int x, int y, int w, int h, P c);
// Filled ellipse inside the box (x, y, w, h), so even sizes centre between pixels.
void ellipse(eng::Image& img, int x, int y, int w, int h, P c);
void ellipse(eng::Image& img, int x, int y, int w, int h, eng::Rgba c);
void ellipse_outline(eng::Image& img, int x, int y, int w, int h, P c);
// Ordered two-colour dither: `level` 0 gives all `a`, 4 gives all `b`, 2 a checkerboard.
void dither(eng::Image& img, int x, int y, int w, int h, P a, P b, int level);
// A flat block lit from the top left: lighter top row and left column, darker bottom and right.
void lit_box(eng::Image& img, int x, int y, int w, int h, P base);
// Soft shadow under a standing object: palette black at low alpha, blended.
void drop_shadow(eng::Image& img, int x, int y, int w, int h, uint8_t alpha = 72);

// Lights the opaque pixels of a layer from the top left: a pixel with open space above or to
// its left steps up its ramp, one with open space below or to its right steps down.
void shade_top_left(eng::Image& img);
// Puts a one-pixel outline on the transparent pixels that touch opaque ones. Each outline
// pixel takes a dark step of its neighbour's colour, so outlines follow the object's hue.
void outline(eng::Image& img, int dark_steps = 3);
// Turns every pixel to the palette grey of its brightness (locked portraits).
void to_grey(eng::Image& img);
// Replaces one palette colour with another everywhere in the image.
void recolour(eng::Image& img, P from, P to);

// The frames of an animation side by side, each w x h, frame i drawn by `frame(i)`.
eng::Image strip(int w, int h, int frames, const std::function<eng::Image(int)>& frame);

// Blits `layer` onto `dst` at (x, y) after outlining and lighting it: the usual way a figure or
// prop is finished before it lands on a sheet.
void finish_onto(eng::Image& dst, eng::Image layer, int x, int y);

}  // namespace art
