#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/rect2.h"
#include "engine/render/image.h"
#include "engine/render/picture_library.h"

namespace eng {

struct RenderFrame;
struct RenderView;
struct DrawCommand;
struct Transform2;
class LightMap;

// A rectangle of whole canvas pixels.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool empty() const { return w <= 0 || h <= 0; }
  constexpr PixelRect intersect(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  constexpr bool operator==(const PixelRect&) const = default;
};

struct PixelPoint {
  int x = 0, y = 0;
};

// What drawing cost, counted since the backend was made.
struct DrawStats {
  uint64_t uploads = 0;       // pictures sent to the GPU
  uint64_t text_renders = 0;  // texts rasterised by the font library
  size_t cached_texts = 0;
  uint64_t draw_calls = 0;       // primitives drawn (nothing counted for what lies off screen)
  uint64_t target_switches = 0;  // changes of the picture being drawn into
};

enum FlipFlags : int { kFlipNone = 0, kFlipH = 1, kFlipV = 2 };

// Draws a RenderFrame into the logical canvas. The frame is turned into primitives here, once,
// for every way of drawing (the rounding to whole pixels, what is off screen, outlines, lights
// and tint); a backend only rasterises the primitives: with SDL's GPU renderer, or on the CPU.
// Primitives follow the GPU's rules: a pixel is covered when its centre lies inside a shape,
// textures are sampled nearest at the pixel centre, colours blend in 8 bits.
class CanvasBackend {
 public:
  struct PictureInfo {
    int w = 0, h = 0;
    bool opaque = false;  // every pixel covers fully: copied without blending when not faded
  };
  // A text ready to draw; valid until the next call of text().
  struct TextHandle {
    int w = 0, h = 0;
    const void* ref = nullptr;  // nullptr: nothing to draw (no font, blank text)
  };

  CanvasBackend(int canvas_w, int canvas_h);
  virtual ~CanvasBackend();
  CanvasBackend(const CanvasBackend&) = delete;
  CanvasBackend& operator=(const CanvasBackend&) = delete;

  int canvas_width() const { return canvas_w_; }
  int canvas_height() const { return canvas_h_; }

  // Draws the whole frame into the canvas.
  void draw(const RenderFrame& frame);
  // The canvas as last drawn, RGBA.
  virtual bool read_canvas(Image& out) = 0;
  // How many rendered texts are kept (the least recently used go first).
  virtual void set_text_cache_limit(size_t n) = 0;

  const DrawStats& stats() const { return stats_; }

 protected:
  // Starts a frame: the canvas is the target, cleared to `clear` (opaque), no clip.
  virtual void begin(Rgba clear) = 0;
  // Limits drawing to a rectangle; nullptr: the whole canvas.
  virtual void set_clip(const PixelRect* clip) = 0;
  // Source-over fills.
  virtual void fill_rects(const PixelRect* rects, size_t n, Rgba c) = 0;
  virtual void fill_points(const PixelPoint* points, size_t n, Rgba c) = 0;
  // A convex quad with corners in order, on whole-pixel corners.
  virtual void fill_quad(const Vec2 (&corners)[4], Rgba c) = 0;
  // Multiplies the canvas by `c` inside the rectangle (the world tint).
  virtual void multiply_rect(const PixelRect& r, Rgba c) = 0;
  // Size of a picture, loaded (uploaded) on first use and when it changed; false for none.
  virtual bool picture(TextureId id, PictureInfo& out) = 0;
  // `src` pixels of the picture into `dst`, modulated; `blend` false copies them as they are.
  virtual void copy(TextureId id, const PixelRect& src, const PixelRect& dst, Rgba mod, bool blend,
                    int flip) = 0;
  // The same turned by `degrees` clockwise around the centre of `dst`.
  virtual void copy_rotated(TextureId id, const PixelRect& src, const Rect2& dst, double degrees,
                            Rgba mod, bool blend, int flip) = 0;
  virtual TextHandle text(int size, const std::string& utf8) = 0;
  virtual void copy_text(const TextHandle& t, const PixelRect& dst, Rgba mod) = 0;
  // Multiplies the canvas by the light map inside its areas.
  virtual void apply_light(LightMap& light) = 0;
  // Adds the soft glow of the canvas back over it inside the views.
  virtual void glow(double strength, const std::vector<PixelRect>& views) = 0;
  // The frame is complete.
  virtual void end() = 0;

  DrawStats stats_;

 private:
  void draw_command(const DrawCommand& cmd, const Transform2& base);
  void draw_texture(const DrawCommand& cmd, const Transform2& t);
  void draw_rect(const DrawCommand& cmd, const Transform2& t);
  void draw_circle(const DrawCommand& cmd, const Transform2& t);
  void draw_line(const DrawCommand& cmd, const Transform2& t);
  void draw_text(const DrawCommand& cmd, const Transform2& t);
  void draw_quad(const Vec2 (&corners)[4], Rgba c);
  void draw_thick_line(Vec2 a, Vec2 b, double width, Rgba c);
  bool visible(const PixelRect& r) const { return !clip_.intersect(r).empty(); }
  bool visible(const Vec2* corners, int n) const;
  void clip_to(const PixelRect& r);

  int canvas_w_, canvas_h_;
  std::unique_ptr<LightMap> light_;
  PixelRect clip_;  // what the current primitives can touch
  std::vector<PixelRect> rects_;
  std::vector<PixelPoint> points_;
};

}  // namespace eng
