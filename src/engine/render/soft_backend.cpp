/*
 * Turns the drawing calls of a frame into pixel work on one CPU picture. Shapes and pictures go
 * through the raster, which writes into the canvas by reference, while lights and glow work on the
 * canvas directly. What `picture()` learns about a library picture is kept for `copy()`, and
 * `text()` hands out a pointer into the text cache for `copy_text()` to draw.
 */
#include "engine/render/soft_backend.h"

#include <algorithm>

#include "engine/render/light_map.h"
#include "engine/render/picture_library.h"

namespace eng {

namespace {

// Pictures from this many pixels on are drawn by their runs.
constexpr int kRunsFrom = 128 * 128;

}  // namespace

// `canvas_` must stay declared before `raster_`: the raster keeps a reference to it and reads its
// size while being constructed.
SoftBackend::SoftBackend(int canvas_w, int canvas_h, TextRasterizer text)
    : CanvasBackend(canvas_w, canvas_h),
      canvas_(canvas_w, canvas_h, {0, 0, 0, 255}),
      raster_(canvas_),
      rasterize_(std::move(text)) {}

bool SoftBackend::read_canvas(Image& out) {
  out = canvas_;
  return true;
}

void SoftBackend::begin(Rgba clear) {
  // The raster keeps its clip between frames, so one left over would cut the first shapes of this
  // frame.
  raster_.set_clip(nullptr);
  raster_.clear(clear);
}

void SoftBackend::set_clip(const PixelRect* clip) {
  raster_.set_clip(clip);
}

void SoftBackend::fill_rects(const PixelRect* rects, size_t n, Rgba c) {
  for (size_t i = 0; i < n; ++i)
    raster_.fill_rect(rects[i], c);
}

void SoftBackend::fill_points(const PixelPoint* points, size_t n, Rgba c) {
  for (size_t i = 0; i < n; ++i)
    raster_.fill_point(points[i].x, points[i].y, c);
}

void SoftBackend::fill_quad(const Vec2 (&corners)[4], Rgba c) {
  raster_.fill_quad(corners, c);
}

// Multiplies colours only: the alpha of `c` has no effect and the canvas keeps its own.
void SoftBackend::multiply_rect(const PixelRect& r, Rgba c) {
  raster_.fill_rect(r, c, SoftRaster::Blend::Mod);
}

bool SoftBackend::picture(TextureId id, PictureInfo& out) {
  const Image* img = pictures().image(id);
  if (!img || img->empty()) return false;
  // Ids count from 1, so id 5 uses slot 4 and needs a table of at least 5.
  if (known_.size() < size_t(id)) known_.resize(size_t(id));
  Known& k = known_[size_t(id - 1)];
  const uint32_t version = pictures().version(id);
  // The scan over the pixels runs once per version; `seen` tells a fresh slot from a picture whose
  // version is 0.
  if (!k.seen || k.version != version) {
    k.seen = true;
    k.version = version;
    k.opaque = std::all_of(img->pixels().begin(), img->pixels().end(),
                           [](const Rgba& p) { return p.a == 255; });
    // Old runs describe old pixels, so they go even when the new version gets none. With
    // transparency, a 128×128 picture gets runs and a 127×128 one does not.
    k.runs.reset();
    if (!k.opaque && img->width() * img->height() >= kRunsFrom)
      k.runs = std::make_unique<PictureRuns>(*img);
  }
  out = {img->width(), img->height(), k.opaque};
  return true;
}

void SoftBackend::copy(TextureId id, const PixelRect& src, const PixelRect& dst, Rgba mod,
                       bool blend, int flip) {
  const Image* img = pictures().image(id);
  if (!img) return;
  // picture() came first this frame, so the runs are those of this version.
  const PictureRuns* runs =
      size_t(id) <= known_.size() ? known_[size_t(id - 1)].runs.get() : nullptr;
  raster_.copy(*img, src, dst, mod, blend ? SoftRaster::Blend::Alpha : SoftRaster::Blend::None,
               flip, runs);
}

void SoftBackend::copy_rotated(TextureId id, const PixelRect& src, const Rect2& dst, double degrees,
                               Rgba mod, bool blend, int flip) {
  if (const Image* img = pictures().image(id))
    raster_.copy_rotated(*img, src, dst, degrees, mod,
                         blend ? SoftRaster::Blend::Alpha : SoftRaster::Blend::None, flip);
}

CanvasBackend::TextHandle SoftBackend::text(int size, const std::string& utf8) {
  bool made = false;
  const FontFace face = fonts().face();
  // Empty results are cached too, so a text with nothing to draw is not rasterised again while its
  // entry lasts. The pointer in the handle holds until the cache drops that entry.
  const Image& img = texts_.get(
      face, size, utf8, [&] { return rasterize_ ? rasterize_(face, size, utf8) : Image(); }, made);
  if (made && rasterize_) ++stats_.text_renders;
  stats_.cached_texts = texts_.size();
  if (img.empty()) return {};
  return {img.width(), img.height(), &img};
}

void SoftBackend::copy_text(const TextHandle& t, const PixelRect& dst, Rgba mod) {
  const auto* img = static_cast<const Image*>(t.ref);
  if (img) raster_.copy(*img, {0, 0, t.w, t.h}, dst, mod, SoftRaster::Blend::Alpha, kFlipNone);
}

void SoftBackend::apply_light(LightMap& light) {
  light.apply(canvas_);
}

void SoftBackend::glow(double strength, const std::vector<PixelRect>& views) {
  stats_.target_switches += 4;  // the three glow pictures, then the canvas again
  glow_.apply(canvas_, strength, views);
}

}  // namespace eng
