#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/canvas_size.h"
#include "engine/render/image.h"
#include "engine/render/render_frame.h"
#include "platform/sdl/letterbox.h"

namespace eng::sdl {

class SdlText;

// Draws a RenderFrame into the logical canvas, a target texture of canvas size, with any
// SDL_Renderer (the accelerated one of a window, or the software one of a surface in tests and
// benchmarks), and copies the canvas to the output through the letterbox.
//
// Pictures come from eng::pictures() and are uploaded on first use and again whenever their
// version changes. Rendered texts are kept in a small least-recently-used cache, so a steady
// frame renders no text at all.
class CanvasRenderer {
 public:
  struct Stats {
    uint64_t uploads = 0;       // pictures sent to the renderer
    uint64_t text_renders = 0;  // texts rasterised by the font library
    size_t cached_texts = 0;
    uint64_t draw_calls = 0;       // calls into the renderer that draw something
    uint64_t target_switches = 0;  // render target changes
  };

  CanvasRenderer(SDL_Renderer* renderer, SdlText* text, int canvas_w = eng::kCanvasWidth,
                 int canvas_h = eng::kCanvasHeight);
  ~CanvasRenderer();
  CanvasRenderer(const CanvasRenderer&) = delete;
  CanvasRenderer& operator=(const CanvasRenderer&) = delete;

  bool ok() const { return canvas_ != nullptr; }
  int canvas_width() const { return canvas_w_; }
  int canvas_height() const { return canvas_h_; }

  // Renders the frame into the canvas texture.
  void draw(const RenderFrame& frame);
  // Copies the canvas to the renderer's output (after clearing it black), scaled by the box.
  void blit_to_output(const Letterbox& box);
  // The canvas as last drawn, RGBA.
  bool read_canvas(Image& out);

  const Stats& stats() const { return stats_; }
  void set_text_cache_limit(size_t n) { text_limit_ = n < 1 ? 1 : n; }
  // Drops every uploaded picture and text (the renderer was reset or replaced).
  void forget_textures();

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    int w = 0, h = 0;
    bool opaque = false;  // every pixel fully covers: copied without blending when not faded
  };
  struct TextTexture {
    std::string key;
    SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (no font, blank text)
    int w = 0, h = 0;
  };

  Picture* picture(int id);
  const TextTexture* text_texture(int size, const std::string& utf8);
  SDL_Texture* make_target(int w, int h);
  void set_target(SDL_Texture* target);
  void make_light_texture();

  void draw_command(const DrawCommand& cmd, const Transform2& base);
  void draw_texture(const DrawCommand& cmd, const Transform2& t);
  void draw_rect(const DrawCommand& cmd, const Transform2& t);
  void draw_circle(const DrawCommand& cmd, const Transform2& t);
  void draw_line(const DrawCommand& cmd, const Transform2& t);
  void draw_text(const DrawCommand& cmd, const Transform2& t);
  void draw_quad(const Vec2 (&corners)[4], SDL_Color c);
  void draw_thick_line(Vec2 a, Vec2 b, double width, SDL_Color c);
  void draw_lights(const RenderFrame& frame, const RenderView& view);
  void draw_glow(const RenderFrame& frame);

  SDL_Renderer* r_;
  SdlText* text_;
  int canvas_w_, canvas_h_;
  SDL_Texture* canvas_ = nullptr;
  SDL_Texture* light_ = nullptr;
  SDL_Texture* glow_half_ = nullptr;
  SDL_Texture* glow_a_ = nullptr;
  SDL_Texture* glow_b_ = nullptr;
  std::vector<Picture> pictures_;  // by TextureId - 1
  std::vector<uint32_t> swizzle_;
  std::vector<SDL_Rect> spans_;
  std::list<TextTexture> texts_;  // most recently used first
  std::unordered_map<std::string, std::list<TextTexture>::iterator> text_index_;
  size_t text_limit_ = 512;
  Stats stats_;
};

}  // namespace eng::sdl
