#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/canvas_backend.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_runs.h"
#include "engine/render/soft_glow.h"
#include "engine/render/soft_raster.h"
#include "engine/render/text_cache.h"

namespace eng {

// Draws frames on the CPU into a picture of canvas size: the drawing path for machines whose
// only GPU is a software rasteriser, and for headless runs. Pictures are read straight from the
// picture library (nothing is uploaded or copied); texts come from `TextRasterizer` and are
// kept until they change.
class SoftBackend : public CanvasBackend {
 public:
  // White text on transparent; an empty picture when there is nothing to draw.
  using TextRasterizer = std::function<Image(FontFace face, int size, std::string_view utf8)>;

  SoftBackend(int canvas_w, int canvas_h, TextRasterizer text = {});

  const Image& canvas() const { return canvas_; }
  bool read_canvas(Image& out) override;
  void set_text_cache_limit(size_t n) override { texts_.set_limit(n); }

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
  void end() override {}

 private:
  struct Known {
    uint32_t version = 0;
    bool seen = false;
    bool opaque = false;
    std::unique_ptr<PictureRuns> runs;  // for the big pictures (layers of a whole map)
  };

  Image canvas_;
  SoftRaster raster_;
  SoftGlow glow_;
  TextRasterizer rasterize_;
  TextCache<Image> texts_;
  std::vector<Known> known_;  // by TextureId - 1
};

}  // namespace eng
