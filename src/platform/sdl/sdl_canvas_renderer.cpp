/*
 * Implements the canvas drawing operations on an SDL renderer. Between begin() and end() drawing
 * goes to an off-screen texture, canvas_; apply_light() and glow() then change what is already
 * there, and blit_to_output() scales it into the window. Pictures and texts are turned into
 * textures on first use and kept. Renderer state such as target, clip, blend mode and texture tint
 * persists between calls, so methods set what they depend on.
 */
#include "platform/sdl/sdl_canvas_renderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/render/fonts.h"
#include "engine/render/light_map.h"
#include "engine/render/picture_library.h"
#include "engine/render/soft_glow.h"
#include "platform/sdl/sdl_text.h"

namespace eng::sdl {

namespace {

constexpr int kGlowDivisor = SoftGlow::kDivisor;

// Tint and alpha stay on the texture, and cached textures are shared between draws, so each copy
// sets both again.
void set_mod(SDL_Texture* tex, Rgba c) {
  SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(tex, c.a);
}

SDL_Rect to_sdl(const PixelRect& r) {
  return {r.x, r.y, r.w, r.h};
}

SDL_RendererFlip to_flip(int flip) {
  return SDL_RendererFlip(((flip & kFlipH) ? SDL_FLIP_HORIZONTAL : 0) |
                          ((flip & kFlipV) ? SDL_FLIP_VERTICAL : 0));
}

}  // namespace

// A null renderer or a failed canvas leaves the later textures unmade; blit_to_output() and
// read_canvas() test canvas_ for that reason.
CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, SdlText* text, int canvas_w, int canvas_h)
    : CanvasBackend(canvas_w, canvas_h), r_(renderer), text_(text) {
  if (!r_) return;
  canvas_ = make_target(canvas_w, canvas_h);
  if (!canvas_) {
    fmt::print(stderr, "swivel: cannot make the {}x{} canvas: {}\n", canvas_w, canvas_h,
               SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  // Streaming textures, because the CPU rewrites the light maps.
  light_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, canvas_w,
                             canvas_h);
  light_extra_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                   canvas_w, canvas_h);
  if (light_ && light_extra_) {
    SDL_SetTextureBlendMode(light_, SDL_BLENDMODE_MOD);
    // canvas + canvas × extra: a blend the renderer composes where it can.
    const SDL_BlendMode brighten = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    // Not every renderer accepts a composed blend. The result decides in apply_light() whether
    // extra light can be drawn or has to be computed.
    light_blend_ok_ = SDL_SetTextureBlendMode(light_extra_, brighten) == 0;
  }
}

CanvasRenderer::~CanvasRenderer() {
  // The SDL renderer must still exist at this point: destroying it frees its textures, and these
  // pointers would then dangle.
  forget_textures();
  for (SDL_Texture* t : {canvas_, light_, light_extra_, glow_half_, glow_a_, glow_b_}) {
    if (t) SDL_DestroyTexture(t);
  }
}

// Drops the cached pictures and texts, which are made again on their next use. The canvas, light
// and glow textures stay. Text handles given out earlier are invalid afterwards.
void CanvasRenderer::forget_textures() {
  pictures_.clear();
  texts_.clear();
  stats_.cached_texts = 0;
}

SDL_Texture* CanvasRenderer::make_target(int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

// Switches made here are counted for the frame statistics; blit_to_output() and read_canvas() call
// SDL directly and are not.
void CanvasRenderer::set_target(SDL_Texture* target) {
  ++stats_.target_switches;
  SDL_SetRenderTarget(r_, target);
}

void CanvasRenderer::set_draw_colour(Rgba c, SDL_BlendMode mode) {
  SDL_SetRenderDrawBlendMode(r_, mode);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
}

// Returns the texture for a picture, sending pixels only when it is new or its version has
// changed. Null means no image, an empty one or a failed texture. The pointer is for immediate
// use, since a later upload may resize the list and move the entries.
CanvasRenderer::Picture* CanvasRenderer::upload(TextureId id) {
  const Image* img = pictures().image(id);
  if (!img || img->empty()) return nullptr;
  // Ids count from 1, so id 3 uses slot 2 and needs a list of at least 3.
  if (pictures_.size() < size_t(id)) pictures_.resize(size_t(id));
  Picture& p = pictures_[size_t(id - 1)];
  const uint32_t version = pictures().version(id);
  if (p.texture && p.version == version) return &p;
  // A texture cannot change size, so it is replaced; at the same size its pixels are overwritten
  // in place.
  if (p.texture && (p.w != img->width() || p.h != img->height())) p.texture.reset();
  if (!p.texture) {
    p.texture.reset(SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      img->width(), img->height()));
    if (!p.texture) return nullptr;
    SDL_SetTextureScaleMode(p.texture.get(), SDL_ScaleModeNearest);
    p.w = img->width();
    p.h = img->height();
  }
  // The renderers are fastest with their native ARGB words.
  swizzle_.resize(img->pixels().size());
  // One pixel with alpha below 255 is enough to make the whole picture not opaque.
  p.opaque = true;
  for (size_t i = 0; i < swizzle_.size(); ++i) {
    const Rgba c = img->pixels()[i];
    // Red 0x11, green 0x22, blue 0x33 at full alpha becomes 0xFF112233.
    swizzle_[i] = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    p.opaque = p.opaque && c.a == 255;
  }
  SDL_UpdateTexture(p.texture.get(), nullptr, swizzle_.data(), p.w * 4);
  p.version = version;
  ++stats_.uploads;
  return &p;
}

// Asking for the size also uploads the picture, because opacity is found while its pixels are
// converted.
bool CanvasRenderer::picture(TextureId id, PictureInfo& out) {
  const Picture* p = upload(id);
  if (!p) return false;
  out = {p->w, p->h, p->opaque};
  return true;
}

void CanvasRenderer::begin(Rgba clear) {
  set_target(canvas_);
  SDL_RenderSetClipRect(r_, nullptr);
  // The clear colour's own alpha is ignored, so the canvas starts fully opaque.
  set_draw_colour({clear.r, clear.g, clear.b, 255}, SDL_BLENDMODE_NONE);
  SDL_RenderClear(r_);
}

void CanvasRenderer::end() {
  set_target(nullptr);
}

void CanvasRenderer::set_clip(const PixelRect* clip) {
  if (!clip) {
    SDL_RenderSetClipRect(r_, nullptr);
    return;
  }
  const SDL_Rect r = to_sdl(*clip);
  SDL_RenderSetClipRect(r_, &r);
}

void CanvasRenderer::fill_rects(const PixelRect* rects, size_t n, Rgba c) {
  // The scratch list keeps its memory between calls, and the whole batch goes to SDL in one call.
  rects_.resize(n);
  for (size_t i = 0; i < n; ++i)
    rects_[i] = to_sdl(rects[i]);
  set_draw_colour(c, SDL_BLENDMODE_BLEND);
  SDL_RenderFillRects(r_, rects_.data(), int(n));
}

void CanvasRenderer::fill_points(const PixelPoint* points, size_t n, Rgba c) {
  points_.resize(n);
  for (size_t i = 0; i < n; ++i)
    points_[i] = {points[i].x, points[i].y};
  set_draw_colour(c, SDL_BLENDMODE_BLEND);
  SDL_RenderDrawPoints(r_, points_.data(), int(n));
}

void CanvasRenderer::fill_quad(const Vec2 (&q)[4], Rgba c) {
  SDL_Vertex v[4];
  const SDL_Color colour{c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i)
    v[i] = {{float(q[i].x), float(q[i].y)}, colour, {0, 0}};
  // Two triangles, 0-1-2 and 0-2-3, share the diagonal from corner 0 to 2, so the corners must
  // follow the outline in order.
  static constexpr int kIdx[] = {0, 1, 2, 0, 2, 3};
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r_, nullptr, v, 4, kIdx, 6);
}

void CanvasRenderer::multiply_rect(const PixelRect& r, Rgba c) {
  // Modulating multiplies each channel by c / 255: a canvas value of 200 under 128 becomes about
  // 100, and white changes nothing.
  set_draw_colour({c.r, c.g, c.b, 255}, SDL_BLENDMODE_MOD);
  const SDL_Rect rect = to_sdl(r);
  SDL_RenderFillRect(r_, &rect);
}

void CanvasRenderer::copy(TextureId id, const PixelRect& src, const PixelRect& dst, Rgba mod,
                          bool blend, int flip) {
  Picture* p = upload(id);
  if (!p) return;
  SDL_Texture* tex = p->texture.get();
  set_mod(tex, mod);
  SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const SDL_Rect s = to_sdl(src), d = to_sdl(dst);
  if (flip == kFlipNone)
    SDL_RenderCopy(r_, tex, &s, &d);
  else
    SDL_RenderCopyEx(r_, tex, &s, &d, 0, nullptr, to_flip(flip));
}

void CanvasRenderer::copy_rotated(TextureId id, const PixelRect& src, const Rect2& dst,
                                  double degrees, Rgba mod, bool blend, int flip) {
  Picture* p = upload(id);
  if (!p) return;
  SDL_Texture* tex = p->texture.get();
  set_mod(tex, mod);
  SDL_SetTextureBlendMode(tex, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const SDL_Rect s = to_sdl(src);
  const SDL_FRect d{float(dst.position.x), float(dst.position.y), float(dst.size.x),
                    float(dst.size.y)};
  // The null centre turns the picture about the middle of dst, clockwise for positive degrees.
  // Float coordinates keep fractions of a pixel.
  SDL_RenderCopyExF(r_, tex, &s, &d, degrees, nullptr, to_flip(flip));
}

CanvasBackend::TextHandle CanvasRenderer::text(int size, const std::string& utf8) {
  const FontFace face = fonts().face();
  bool made = false;
  TextTexture& t = texts_.get(
      face, size, utf8,
      [&] {
        // Without a text renderer, or when rendering fails, the entry has no texture and the
        // caller gets an empty handle.
        TextTexture made_text;
        if (!text_) return made_text;
        if (SDL_Surface* s = text_->render(face, size, utf8)) {
          made_text.texture.reset(SDL_CreateTextureFromSurface(r_, s));
          made_text.w = s->w;
          made_text.h = s->h;
          // The texture has its own copy of the pixels, so the surface is no longer needed.
          SDL_FreeSurface(s);
          if (made_text.texture) {
            SDL_SetTextureBlendMode(made_text.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(made_text.texture.get(), SDL_ScaleModeNearest);
          }
        }
        return made_text;
      },
      made);
  if (made && text_) ++stats_.text_renders;
  stats_.cached_texts = texts_.size();
  if (!t.texture) return {};
  // The handle borrows the cached texture and does not own it.
  return {t.w, t.h, t.texture.get()};
}

void CanvasRenderer::copy_text(const TextHandle& t, const PixelRect& dst, Rgba mod) {
  // The handle carries an untyped const pointer, while SDL needs a mutable texture to set its
  // tint.
  auto* tex = static_cast<SDL_Texture*>(const_cast<void*>(t.ref));
  if (!tex) return;
  set_mod(tex, mod);
  const SDL_Rect d = to_sdl(dst);
  SDL_RenderCopy(r_, tex, nullptr, &d);
}

void CanvasRenderer::apply_light(LightMap& light) {
  light.pack();
  // Plain multiplying light needs no special blend, so a map without extra light can take this
  // path even where the composed blend was refused.
  if (light_ && (light_blend_ok_ || !light.has_extra())) {
    SDL_UpdateTexture(light_, nullptr, light.base().data(), light.width() * 4);
    if (light.has_extra())
      SDL_UpdateTexture(light_extra_, nullptr, light.extra().data(), light.width() * 4);
    for (const PixelRect& area : light.areas()) {
      // The light maps match the canvas pixel for pixel, so one rectangle serves as clip, source
      // and destination.
      const SDL_Rect r = to_sdl(area);
      SDL_RenderSetClipRect(r_, &r);
      SDL_RenderCopy(r_, light_, &r, &r);
      if (light.has_extra()) SDL_RenderCopy(r_, light_extra_, &r, &r);
    }
    return;
  }
  // No such blend here (SDL's software renderer): light the pixels themselves.
  if (!read_canvas(readback_)) return;
  // Here the canvas is read back, lit on the CPU and written back whole, with alpha forced to
  // full.
  light.apply(readback_);
  swizzle_.resize(readback_.pixels().size());
  for (size_t i = 0; i < swizzle_.size(); ++i) {
    const Rgba c = readback_.pixels()[i];
    swizzle_[i] = 0xFF000000u | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
  }
  SDL_UpdateTexture(canvas_, nullptr, swizzle_.data(), canvas_width() * 4);
}

void CanvasRenderer::glow(double strength, const std::vector<PixelRect>& views) {
  // Halving twice means dividing by 4: a canvas 640 wide goes to 320 in glow_half_ and 160 in
  // glow_a_ and glow_b_.
  const int gw = std::max(1, canvas_width() / kGlowDivisor);
  const int gh = std::max(1, canvas_height() / kGlowDivisor);
  if (!glow_half_) {
    glow_half_ = make_target(gw * 2, gh * 2);
    if (glow_half_) SDL_SetTextureScaleMode(glow_half_, SDL_ScaleModeLinear);
  }
  if (!glow_a_) glow_a_ = make_target(gw, gh);
  if (!glow_b_) glow_b_ = make_target(gw, gh);
  // The targets are made on first use and kept; if one is missing, the picture simply goes without
  // glow.
  if (!glow_half_ || !glow_a_ || !glow_b_) return;
  SDL_RenderSetClipRect(r_, nullptr);
  // Small copy of the world in two halving steps, each averaging 2×2 pixels, so that thin lines
  // glow along their whole length instead of where they happen to meet the coarse grid.
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
  set_target(glow_half_);
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r_, canvas_, nullptr, nullptr);
  // Back to nearest, or blit_to_output() would blur the enlarged pixels.
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
  // Multiplied by itself, so that the bright parts dominate.
  set_target(glow_a_);
  SDL_SetTextureBlendMode(glow_half_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r_, glow_half_, nullptr, nullptr);
  // A plain copy followed by a modulated one squares the value: 200 becomes about 157 while 50
  // drops to about 10.
  SDL_SetTextureBlendMode(glow_half_, SDL_BLENDMODE_MOD);
  SDL_RenderCopy(r_, glow_half_, nullptr, nullptr);
  // Box blur: five shifted copies averaged into the second texture.
  set_target(glow_b_);
  set_draw_colour({0, 0, 0, 255}, SDL_BLENDMODE_NONE);
  // The taps are added up, so last frame's glow has to be cleared first.
  SDL_RenderClear(r_);
  SDL_SetTextureBlendMode(glow_a_, SDL_BLENDMODE_ADD);
  // 51 / 255 is one fifth, so five taps over an even area of 200 add 40 each and give 200 again.
  SDL_SetTextureAlphaMod(glow_a_, 51);
  static constexpr SDL_Point kTaps[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const SDL_Point& p : kTaps) {
    const SDL_Rect dst{p.x, p.y, gw, gh};
    SDL_RenderCopy(r_, glow_a_, nullptr, &dst);
  }
  // Added back over the world, smoothly enlarged.
  set_target(canvas_);
  SDL_SetTextureBlendMode(glow_b_, SDL_BLENDMODE_ADD);
  SDL_SetTextureScaleMode(glow_b_, SDL_ScaleModeLinear);
  SDL_SetTextureAlphaMod(glow_b_, glow_alpha(strength));
  // The glow is stretched over the whole canvas each time, and the clip limits it to one view.
  // Overlapping views would receive it twice where they meet.
  for (const PixelRect& view : views) {
    const SDL_Rect clip = to_sdl(view);
    SDL_RenderSetClipRect(r_, &clip);
    SDL_RenderCopy(r_, glow_b_, nullptr, nullptr);
  }
  SDL_RenderSetClipRect(r_, nullptr);
}

void CanvasRenderer::blit_to_output(const Letterbox& box) {
  if (!canvas_) return;
  SDL_SetRenderTarget(r_, nullptr);
  SDL_RenderSetClipRect(r_, nullptr);
  set_draw_colour({0, 0, 0, 255}, SDL_BLENDMODE_NONE);
  // Only the bars need clearing; the canvas covers the rest.
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  // Top and bottom bars span the full width, the side bars only the height between them. For a
  // 1280x720 box at (43, 24) in 1366x768, the right bar is 43x720 at (1323, 24).
  const SDL_Rect bars[4] = {{0, 0, ow, box.y},
                            {0, box.y + box.h, ow, oh - box.y - box.h},
                            {0, box.y, box.x, box.h},
                            {box.x + box.w, box.y, ow - box.x - box.w, box.h}};
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(r_, &bar);
  }
  const SDL_Rect dst{box.x, box.y, box.w, box.h};
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(r_, canvas_, nullptr, &dst);
}

// Copies the canvas into `out`, reusing its memory when the size already fits. After a false
// result the pixels must not be relied on.
bool CanvasRenderer::read_canvas(Image& out) {
  if (!canvas_) return false;
  if (out.width() != canvas_width() || out.height() != canvas_height())
    out = Image(canvas_width(), canvas_height());
  // apply_light() calls this in the middle of a frame, so the target in use is put back, even when
  // reading fails.
  SDL_Texture* before = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, canvas_);
  const int rc = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels().data(),
                                      canvas_width() * 4);
  SDL_SetRenderTarget(r_, before);
  if (rc != 0) {
    fmt::print(stderr, "swivel: cannot read the canvas back: {}\n", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng::sdl
