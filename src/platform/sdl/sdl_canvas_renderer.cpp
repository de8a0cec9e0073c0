#include "platform/sdl/sdl_canvas_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "engine/render/fonts.h"
#include "engine/render/picture_library.h"
#include "platform/sdl/sdl_text.h"

namespace eng::sdl {

namespace {

constexpr int kLightTextureSize = 64;
constexpr int kGlowDivisor = 4;

SDL_Color to_sdl(const Color& c) {
  return {Color::to8(c.r), Color::to8(c.g), Color::to8(c.b), Color::to8(c.a)};
}

int round_px(double v) {
  return int(std::lround(v));
}

bool axis_aligned(const Transform2& t) {
  return std::abs(t.x.y) < 1e-9 && std::abs(t.y.x) < 1e-9;
}

void set_mod(SDL_Texture* tex, const Color& c) {
  SDL_SetTextureColorMod(tex, Color::to8(c.r), Color::to8(c.g), Color::to8(c.b));
  SDL_SetTextureAlphaMod(tex, Color::to8(c.a));
}

SDL_Rect to_rect(const Rect2& r) {
  return {round_px(r.position.x), round_px(r.position.y), round_px(r.size.x), round_px(r.size.y)};
}

Transform2 translation(Vec2 v) {
  Transform2 t;
  t.origin = v;
  return t;
}

}  // namespace

CanvasRenderer::CanvasRenderer(SDL_Renderer* renderer, SdlText* text, int canvas_w, int canvas_h)
    : r_(renderer), text_(text), canvas_w_(canvas_w), canvas_h_(canvas_h) {
  if (!r_) return;
  canvas_ = make_target(canvas_w_, canvas_h_);
  if (!canvas_) {
    fmt::print(stderr, "swivel: cannot make the {}x{} canvas: {}\n", canvas_w_, canvas_h_,
               SDL_GetError());
    return;
  }
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  make_light_texture();
}

CanvasRenderer::~CanvasRenderer() {
  forget_textures();
  for (SDL_Texture* t : {canvas_, light_, glow_half_, glow_a_, glow_b_}) {
    if (t) SDL_DestroyTexture(t);
  }
}

void CanvasRenderer::forget_textures() {
  for (Picture& p : pictures_) {
    if (p.texture) SDL_DestroyTexture(p.texture);
  }
  pictures_.clear();
  for (TextTexture& t : texts_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
  }
  texts_.clear();
  text_index_.clear();
  stats_.cached_texts = 0;
}

SDL_Texture* CanvasRenderer::make_target(int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

void CanvasRenderer::set_target(SDL_Texture* target) {
  ++stats_.target_switches;
  SDL_SetRenderTarget(r_, target);
}

void CanvasRenderer::make_light_texture() {
  // A soft disc: bright centre, smooth falloff to nothing at the rim.
  const int n = kLightTextureSize;
  std::vector<uint32_t> px(size_t(n) * n);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const double dx = (x + 0.5) / n * 2 - 1, dy = (y + 0.5) / n * 2 - 1;
      const double d = std::min(1.0, std::sqrt(dx * dx + dy * dy));
      const double f = (1 - d) * (1 - d);
      const uint32_t a = uint32_t(std::lround(f * 255));
      px[size_t(y) * n + x] = a << 24 | 0xFFFFFFu;
    }
  }
  light_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, n, n);
  if (!light_) return;
  SDL_UpdateTexture(light_, nullptr, px.data(), n * 4);
  SDL_SetTextureBlendMode(light_, SDL_BLENDMODE_ADD);
  SDL_SetTextureScaleMode(light_, SDL_ScaleModeLinear);
}

CanvasRenderer::Picture* CanvasRenderer::picture(int id) {
  const Image* img = pictures().image(id);
  if (!img || img->empty()) return nullptr;
  if (pictures_.size() < size_t(id)) pictures_.resize(size_t(id));
  Picture& p = pictures_[size_t(id - 1)];
  const uint32_t version = pictures().version(id);
  if (p.texture && p.version == version) return &p;
  if (p.texture && (p.w != img->width() || p.h != img->height())) {
    SDL_DestroyTexture(p.texture);
    p.texture = nullptr;
  }
  if (!p.texture) {
    p.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                  img->width(), img->height());
    if (!p.texture) return nullptr;
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
    p.w = img->width();
    p.h = img->height();
  }
  // The renderers are fastest with their native ARGB words.
  swizzle_.resize(img->pixels().size());
  p.opaque = true;
  for (size_t i = 0; i < swizzle_.size(); ++i) {
    const Rgba c = img->pixels()[i];
    swizzle_[i] = uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    p.opaque = p.opaque && c.a == 255;
  }
  SDL_UpdateTexture(p.texture, nullptr, swizzle_.data(), p.w * 4);
  p.version = version;
  ++stats_.uploads;
  return &p;
}

const CanvasRenderer::TextTexture* CanvasRenderer::text_texture(int size, const std::string& utf8) {
  const FontFace face = fonts().face();
  std::string key = fmt::format("{}:{}:{}", int(face), size, utf8);
  if (auto it = text_index_.find(key); it != text_index_.end()) {
    texts_.splice(texts_.begin(), texts_, it->second);
    return &*it->second;
  }
  TextTexture t;
  t.key = key;
  if (text_) {
    ++stats_.text_renders;
    if (SDL_Surface* s = text_->render(face, size, utf8)) {
      t.texture = SDL_CreateTextureFromSurface(r_, s);
      t.w = s->w;
      t.h = s->h;
      SDL_FreeSurface(s);
      if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeNearest);
      }
    }
  }
  texts_.push_front(std::move(t));
  text_index_[std::move(key)] = texts_.begin();
  while (texts_.size() > text_limit_) {
    TextTexture& old = texts_.back();
    if (old.texture) SDL_DestroyTexture(old.texture);
    text_index_.erase(old.key);
    texts_.pop_back();
  }
  stats_.cached_texts = texts_.size();
  return &texts_.front();
}

void CanvasRenderer::draw(const RenderFrame& frame) {
  if (!canvas_) return;
  set_target(canvas_);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  const SDL_Color clear = to_sdl(frame.clear_color.with_alpha(1));
  SDL_SetRenderDrawColor(r_, clear.r, clear.g, clear.b, 255);
  ++stats_.draw_calls;
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);

  for (const RenderView& view : frame.views) {
    const SDL_Rect clip = to_rect(view.screen_rect);
    if (clip.w <= 0 || clip.h <= 0) continue;
    SDL_RenderSetClipRect(r_, &clip);
    const Transform2 base = translation(view.screen_rect.position) * view.view;
    for (const DrawCommand& cmd : frame.world)
      draw_command(cmd, base);
    const Color tint = frame.world_tint;
    if (!(tint.r >= 1 && tint.g >= 1 && tint.b >= 1)) {
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_MOD);
      const SDL_Color c = to_sdl(tint.with_alpha(1));
      SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
      ++stats_.draw_calls;
      SDL_RenderFillRect(r_, &clip);
      SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    }
    draw_lights(frame, view);
  }
  SDL_RenderSetClipRect(r_, nullptr);
  if (frame.glow && frame.glow_strength > 0) draw_glow(frame);

  const Transform2 identity;
  for (const DrawCommand& cmd : frame.screen)
    draw_command(cmd, identity);
  set_target(nullptr);
}

void CanvasRenderer::draw_lights(const RenderFrame& frame, const RenderView& view) {
  if (!light_ || frame.lights.empty()) return;
  const Transform2 base = translation(view.screen_rect.position) * view.view;
  const double view_scale = base.x.length();
  for (const RenderLight& light : frame.lights) {
    const Vec2 c = base.xform(light.position);
    const double r = light.radius * view_scale;
    if (r <= 0 || light.energy <= 0) continue;
    const SDL_FRect dst{float(std::round(c.x - r)), float(std::round(c.y - r)),
                        float(std::round(2 * r)), float(std::round(2 * r))};
    // Energy above 1 adds the light again rather than saturating one colour channel.
    for (double e = light.energy; e > 1e-3; e -= 1.0) {
      const float k = float(std::min(1.0, e));
      set_mod(light_, Color{light.color.r * k, light.color.g * k, light.color.b * k, 1});
      ++stats_.draw_calls;
      SDL_RenderCopyF(r_, light_, nullptr, &dst);
    }
  }
}

void CanvasRenderer::draw_glow(const RenderFrame& frame) {
  const int gw = std::max(1, canvas_w_ / kGlowDivisor), gh = std::max(1, canvas_h_ / kGlowDivisor);
  if (!glow_half_) {
    glow_half_ = make_target(gw * 2, gh * 2);
    if (glow_half_) SDL_SetTextureScaleMode(glow_half_, SDL_ScaleModeLinear);
  }
  if (!glow_a_) glow_a_ = make_target(gw, gh);
  if (!glow_b_) glow_b_ = make_target(gw, gh);
  if (!glow_half_ || !glow_a_ || !glow_b_) return;
  // Small copy of the world in two halving steps, each averaging 2×2 pixels, so that thin lines
  // glow along their whole length instead of where they happen to meet the coarse grid.
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
  set_target(glow_half_);
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  ++stats_.draw_calls;
  SDL_RenderCopy(r_, canvas_, nullptr, nullptr);
  SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeNearest);
  // Multiplied by itself, so that the bright parts dominate.
  set_target(glow_a_);
  SDL_SetTextureBlendMode(glow_half_, SDL_BLENDMODE_NONE);
  ++stats_.draw_calls;
  SDL_RenderCopy(r_, glow_half_, nullptr, nullptr);
  SDL_SetTextureBlendMode(glow_half_, SDL_BLENDMODE_MOD);
  ++stats_.draw_calls;
  SDL_RenderCopy(r_, glow_half_, nullptr, nullptr);
  // Box blur: five shifted copies averaged into the second texture.
  set_target(glow_b_);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  ++stats_.draw_calls;
  SDL_RenderClear(r_);
  SDL_SetTextureBlendMode(glow_a_, SDL_BLENDMODE_ADD);
  SDL_SetTextureAlphaMod(glow_a_, 51);
  static constexpr SDL_Point kTaps[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const SDL_Point& p : kTaps) {
    const SDL_Rect dst{p.x, p.y, gw, gh};
    ++stats_.draw_calls;
    SDL_RenderCopy(r_, glow_a_, nullptr, &dst);
  }
  // Added back over the world, smoothly enlarged.
  set_target(canvas_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureBlendMode(glow_b_, SDL_BLENDMODE_ADD);
  SDL_SetTextureScaleMode(glow_b_, SDL_ScaleModeLinear);
  SDL_SetTextureAlphaMod(glow_b_, Color::to8(float(std::min(1.0, 0.6 * frame.glow_strength))));
  for (const RenderView& view : frame.views) {
    const SDL_Rect clip = to_rect(view.screen_rect);
    SDL_RenderSetClipRect(r_, &clip);
    ++stats_.draw_calls;
    SDL_RenderCopy(r_, glow_b_, nullptr, nullptr);
  }
  SDL_RenderSetClipRect(r_, nullptr);
}

void CanvasRenderer::draw_command(const DrawCommand& cmd, const Transform2& base) {
  if (cmd.color.a <= 0) return;
  const Transform2 t = base * cmd.xform;
  switch (cmd.kind) {
    case DrawCommand::Kind::Texture:
      draw_texture(cmd, t);
      break;
    case DrawCommand::Kind::Rect:
      draw_rect(cmd, t);
      break;
    case DrawCommand::Kind::Circle:
      draw_circle(cmd, t);
      break;
    case DrawCommand::Kind::Line:
      draw_line(cmd, t);
      break;
    case DrawCommand::Kind::Text:
      draw_text(cmd, t);
      break;
  }
}

void CanvasRenderer::draw_texture(const DrawCommand& cmd, const Transform2& t) {
  Picture* pic = picture(cmd.texture);
  if (!pic) return;
  SDL_Texture* tex = pic->texture;
  const SDL_Rect src = to_rect(cmd.src);
  if (src.w <= 0 || src.h <= 0) return;
  set_mod(tex, cmd.color);
  // Floors and walls are opaque: a plain copy is much cheaper than blending in software.
  SDL_SetTextureBlendMode(
      tex, pic->opaque && cmd.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  bool fh = cmd.flip_h, fv = cmd.flip_v;
  if (axis_aligned(t)) {
    const Vec2 p0 = t.xform(cmd.dst.position), p1 = t.xform(cmd.dst.end());
    if (p1.x < p0.x) fh = !fh;
    if (p1.y < p0.y) fv = !fv;
    // Whole pixels: the corner and the size round separately, so a sprite never changes size
    // as it moves.
    const SDL_Rect dst{round_px(std::min(p0.x, p1.x)), round_px(std::min(p0.y, p1.y)),
                       round_px(std::abs(p1.x - p0.x)), round_px(std::abs(p1.y - p0.y))};
    const int flip = (fh ? SDL_FLIP_HORIZONTAL : 0) | (fv ? SDL_FLIP_VERTICAL : 0);
    ++stats_.draw_calls;
    if (flip == 0)
      SDL_RenderCopy(r_, tex, &src, &dst);
    else
      SDL_RenderCopyEx(r_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
    return;
  }
  Vec2 xcol = t.x;
  if (t.determinant() < 0) {
    fh = !fh;
    xcol = -xcol;
  }
  const double w = cmd.dst.size.x * t.x.length(), h = cmd.dst.size.y * t.y.length();
  const Vec2 c = t.xform(cmd.dst.center());
  const SDL_FRect dst{float(std::round(c.x - w / 2)), float(std::round(c.y - h / 2)),
                      float(std::round(w)), float(std::round(h))};
  const double angle = std::atan2(xcol.y, xcol.x) * 180.0 / std::numbers::pi;
  const int flip = (fh ? SDL_FLIP_HORIZONTAL : 0) | (fv ? SDL_FLIP_VERTICAL : 0);
  ++stats_.draw_calls;
  SDL_RenderCopyExF(r_, tex, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
}

void CanvasRenderer::draw_quad(const Vec2 (&q)[4], SDL_Color c) {
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = {{float(std::round(q[i].x)), float(std::round(q[i].y))}, c, {0, 0}};
  static constexpr int kIdx[] = {0, 1, 2, 0, 2, 3};
  ++stats_.draw_calls;
  SDL_RenderGeometry(r_, nullptr, v, 4, kIdx, 6);
}

void CanvasRenderer::draw_thick_line(Vec2 a, Vec2 b, double width, SDL_Color c) {
  const Vec2 d = (b - a).normalized();
  const Vec2 n = Vec2{-d.y, d.x} * (width / 2);
  const Vec2 q[4] = {a + n, b + n, b - n, a - n};
  draw_quad(q, c);
}

void CanvasRenderer::draw_rect(const DrawCommand& cmd, const Transform2& t) {
  const SDL_Color c = to_sdl(cmd.color);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
  const Rect2& r = cmd.dst;
  if (axis_aligned(t)) {
    const Vec2 p0 = t.xform(r.position), p1 = t.xform(r.end());
    const int x0 = round_px(std::min(p0.x, p1.x)), y0 = round_px(std::min(p0.y, p1.y));
    const int x1 = round_px(std::max(p0.x, p1.x)), y1 = round_px(std::max(p0.y, p1.y));
    if (cmd.filled) {
      const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
      ++stats_.draw_calls;
      SDL_RenderFillRect(r_, &rect);
      return;
    }
    // An outline inside the rectangle, its width in whole pixels.
    const int w = std::max(1, round_px(cmd.width * std::abs(t.x.x)));
    const int ww = std::min(w, (x1 - x0 + 1) / 2), wh = std::min(w, (y1 - y0 + 1) / 2);
    const SDL_Rect sides[4] = {{x0, y0, x1 - x0, wh},
                               {x0, y1 - wh, x1 - x0, wh},
                               {x0, y0 + wh, ww, y1 - y0 - 2 * wh},
                               {x1 - ww, y0 + wh, ww, y1 - y0 - 2 * wh}};
    ++stats_.draw_calls;
    SDL_RenderFillRects(r_, sides, 4);
    return;
  }
  const Vec2 q[4] = {t.xform(r.position), t.xform({r.end().x, r.position.y}), t.xform(r.end()),
                     t.xform({r.position.x, r.end().y})};
  if (cmd.filled) {
    draw_quad(q, c);
    return;
  }
  const double w = cmd.width * t.x.length();
  for (int i = 0; i < 4; ++i)
    draw_thick_line(q[i], q[(i + 1) % 4], w, c);
}

void CanvasRenderer::draw_circle(const DrawCommand& cmd, const Transform2& t) {
  const SDL_Color c = to_sdl(cmd.color);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
  const Vec2 centre = t.xform(cmd.a);
  const double r = cmd.radius * (t.x.length() + t.y.length()) / 2;
  if (r <= 0) return;
  // Pixel-art disc: every pixel whose centre lies inside, one span per row.
  spans_.clear();
  const int y0 = int(std::ceil(centre.y - r - 0.5)), y1 = int(std::floor(centre.y + r - 0.5));
  for (int y = y0; y <= y1; ++y) {
    const double dy = y + 0.5 - centre.y;
    const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
    const int x0 = int(std::ceil(centre.x - half - 0.5)),
              x1 = int(std::floor(centre.x + half - 0.5));
    if (x1 >= x0) spans_.push_back({x0, y, x1 - x0 + 1, 1});
  }
  if (!spans_.empty()) {
    ++stats_.draw_calls;
    SDL_RenderFillRects(r_, spans_.data(), int(spans_.size()));
  }
}

void CanvasRenderer::draw_line(const DrawCommand& cmd, const Transform2& t) {
  const SDL_Color c = to_sdl(cmd.color);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
  const Vec2 a = t.xform(cmd.a), b = t.xform(cmd.b);
  const double w = cmd.width * (t.x.length() + t.y.length()) / 2;
  if (w <= 1.5) {
    // Pixel centres: a line from (0,0) to (4,0) in canvas units lights pixels 0..4 of row 0.
    ++stats_.draw_calls;
    SDL_RenderDrawLine(r_, int(std::floor(a.x)), int(std::floor(a.y)), int(std::floor(b.x)),
                       int(std::floor(b.y)));
    return;
  }
  draw_thick_line(a, b, w, c);
}

void CanvasRenderer::draw_text(const DrawCommand& cmd, const Transform2& t) {
  const TextTexture* tt = text_texture(cmd.font_size, cmd.text);
  if (!tt || !tt->texture) return;
  const Vec2 p = t.xform(cmd.a);
  const double sx = t.x.length(), sy = t.y.length();
  const int w = std::max(1, round_px(tt->w * sx)), h = std::max(1, round_px(tt->h * sy));
  const int x = round_px(p.x), y = round_px(p.y);
  if (cmd.outline) {
    // One pixel of outline all around, in whole canvas pixels like the art's outlines.
    set_mod(tt->texture, cmd.outline_color.with_alpha(cmd.outline_color.a * cmd.color.a));
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (dx == 0 && dy == 0) continue;
        const SDL_Rect o{x + dx, y + dy, w, h};
        ++stats_.draw_calls;
        SDL_RenderCopy(r_, tt->texture, nullptr, &o);
      }
    }
  }
  set_mod(tt->texture, cmd.color);
  const SDL_Rect dst{x, y, w, h};
  ++stats_.draw_calls;
  SDL_RenderCopy(r_, tt->texture, nullptr, &dst);
}

void CanvasRenderer::blit_to_output(const Letterbox& box) {
  if (!canvas_) return;
  set_target(nullptr);
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 255);
  // Only the bars need clearing; the canvas covers the rest.
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(r_, &ow, &oh);
  const SDL_Rect bars[4] = {{0, 0, ow, box.y},
                            {0, box.y + box.h, ow, oh - box.y - box.h},
                            {0, box.y, box.x, box.h},
                            {box.x + box.w, box.y, ow - box.x - box.w, box.h}};
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) {
      ++stats_.draw_calls;
      SDL_RenderFillRect(r_, &bar);
    }
  }
  const SDL_Rect dst{box.x, box.y, box.w, box.h};
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  ++stats_.draw_calls;
  SDL_RenderCopy(r_, canvas_, nullptr, &dst);
}

bool CanvasRenderer::read_canvas(Image& out) {
  if (!canvas_) return false;
  out = Image(canvas_w_, canvas_h_);
  set_target(canvas_);
  const int rc =
      SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, out.pixels().data(), canvas_w_ * 4);
  set_target(nullptr);
  if (rc != 0) {
    fmt::print(stderr, "swivel: cannot read the canvas back: {}\n", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng::sdl
