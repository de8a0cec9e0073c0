#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/canvas_backend.h"
#include "engine/render/canvas_size.h"
#include "engine/render/image.h"
#include "engine/render/text_cache.h"
#include "platform/sdl/letterbox.h"

namespace eng::sdl {

class SdlText;

// Draws frames into the logical canvas, a target texture of canvas size, with an SDL_Renderer
// (the GPU renderer of a window; SDL's software renderer of a surface in tests), and copies the
// canvas to the output through the letterbox.
//
// Pictures come from eng::pictures() and are uploaded on first use and again whenever their
// version changes. Rendered texts are kept until they change (least recently used dropped).
class CanvasRenderer : public CanvasBackend {
 public:
  using Stats = DrawStats;

  CanvasRenderer(SDL_Renderer* renderer, SdlText* text, int canvas_w = eng::kCanvasWidth,
                 int canvas_h = eng::kCanvasHeight);
  ~CanvasRenderer() override;

  bool ok() const { return canvas_ != nullptr; }
  // Copies the canvas to the renderer's output (black bars around it), scaled by the box.
  void blit_to_output(const Letterbox& box);
  bool read_canvas(Image& out) override;

  void set_text_cache_limit(size_t n) override { texts_.set_limit(n); }
  // Drops every uploaded picture and text (the renderer was reset or replaced).
  void forget_textures();
  // Whether lights brighter than daylight are blended by the GPU (otherwise the canvas is read
  // back and lit on the CPU).
  bool blends_light() const { return light_blend_ok_; }

 protected:
  void begin(Rgba clear) override;
  void set_clip(const PixelRect* clip) override;
  void fill_rects(const PixelRect* rects, size_t n, Rgba c) override;
  void fill_points(const PixelPoint* points, size_t n, Rgba c) override;
  void fill_quad(const Vec2 (&corners)[4], Rgba c) override;
  void multiply_rect(const PixelRect& r, Rgba c) override;
  bool picture(TextureId id, PictureInfo& out) override;
  void copy(TextureId id, const PixelRect& src, const PixelRect& dst, Rgba mod, bool blend,
            int flip) override;
  void copy_rotated(TextureId id, const PixelRect& src, const Rect2& dst, double degrees, Rgba mod,
                    bool blend, int flip) override;
  TextHandle text(int size, const std::string& utf8) override;
  void copy_text(const TextHandle& t, const PixelRect& dst, Rgba mod) override;
  void apply_light(LightMap& light) override;
  void glow(double strength, const std::vector<PixelRect>& views) override;
  void end() override;

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* t) const {
      if (t) SDL_DestroyTexture(t);
    }
  };
  using Texture = std::unique_ptr<SDL_Texture, TextureDeleter>;
  struct Picture {
    Texture texture;
    uint32_t version = 0;
    int w = 0, h = 0;
    bool opaque = false;
  };
  struct TextTexture {
    Texture texture;  // nullptr: nothing to draw (no font, blank text)
    int w = 0, h = 0;
  };

  Picture* upload(TextureId id);
  SDL_Texture* make_target(int w, int h);
  void set_target(SDL_Texture* target);
  void set_draw_colour(Rgba c, SDL_BlendMode mode);

  SDL_Renderer* r_;
  SdlText* text_;
  SDL_Texture* canvas_ = nullptr;
  // The light map, streamed each frame that has lights: up to 1, and above 1.
  SDL_Texture* light_ = nullptr;
  SDL_Texture* light_extra_ = nullptr;
  bool light_blend_ok_ = false;
  SDL_Texture* glow_half_ = nullptr;
  SDL_Texture* glow_a_ = nullptr;
  SDL_Texture* glow_b_ = nullptr;
  std::vector<Picture> pictures_;  // by TextureId - 1
  std::vector<uint32_t> swizzle_;
  std::vector<SDL_Rect> rects_;
  std::vector<SDL_Point> points_;
  Image readback_;
  TextCache<TextTexture> texts_;
};

}  // namespace eng::sdl
