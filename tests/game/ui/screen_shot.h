#pragma once

// Draws a running tree the way the window shows it (SDL's software renderer, the game's fonts)
// and reads the canvas back, for tests that judge what a screen looks like by its pixels.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_tree.h"
#include "engine/render/canvas_size.h"
#include "engine/render/fonts.h"
#include "engine/render/render_frame.h"
#include "platform/sdl/sdl_canvas_renderer.h"
#include "platform/sdl/sdl_text.h"

namespace screen_test {

class ScreenShot {
 public:
  ScreenShot() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, eng::kCanvasWidth, eng::kCanvasHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_) canvas_ = std::make_unique<eng::sdl::CanvasRenderer>(renderer_, &text_);
    eng::fonts().set_measurer(&text_);
  }
  ~ScreenShot() {
    eng::fonts().set_measurer(nullptr);
    canvas_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  ScreenShot(const ScreenShot&) = delete;
  ScreenShot& operator=(const ScreenShot&) = delete;

  bool ready() const { return canvas_ != nullptr; }
  eng::Image take(const eng::SceneTree& tree) {
    eng::Image img;
    if (!canvas_) return img;
    eng::RenderFrame f;
    f.clear_color = {0, 0, 0, 1};
    eng::build_render_frame(tree, f);
    canvas_->draw(f);
    EXPECT_TRUE(canvas_->read_canvas(img));
    return img;
  }

 private:
  eng::sdl::SdlText text_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<eng::sdl::CanvasRenderer> canvas_;
};

// How many pixels inside `r` differ between two pictures of the same size.
inline int changed_pixels(const eng::Image& a, const eng::Image& b, const eng::Rect2& r) {
  int n = 0;
  for (int y = int(r.position.y); y < int(r.end().y); ++y)
    for (int x = int(r.position.x); x < int(r.end().x); ++x) {
      const eng::Rgba p = a.get(x, y), q = b.get(x, y);
      n += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  return n;
}

}  // namespace screen_test
