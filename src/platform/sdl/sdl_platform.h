#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/input/input_event.h"
#include "engine/render/canvas_size.h"
#include "engine/render/render_frame.h"
#include "engine/render/soft_backend.h"
#include "platform/sdl/render_path.h"
#include "platform/sdl/sdl_canvas_renderer.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_os.h"
#include "platform/sdl/sdl_text.h"

namespace eng {
class SceneTree;
}  // namespace eng

namespace eng::sdl {

struct PlatformOptions {
  // SDL's dummy video and audio drivers and the software drawing path: no window on screen, no
  // sound device, the same pixels on every machine.
  bool headless = false;
  // Auto: the GPU path where there is a real GPU, the software path elsewhere (see RenderPath).
  RenderPath render_path = RenderPath::Auto;
  bool fullscreen = false;  // desktop fullscreen; otherwise a resizable window
  bool mute = false;        // leaves SDL's audio alone
  bool vsync = true;        // windowed and fullscreen only
  std::string title = "Swivel Rally";
  int window_width = 1280;
  int window_height = 720;
  int canvas_width = eng::kCanvasWidth;
  int canvas_height = eng::kCanvasHeight;
};

// The window, its renderer, text, input devices and OS services. While it lives it is the
// engine's os(), rumble(), font measurer and picture decoder.
class SdlPlatform {
 public:
  SdlPlatform();
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // False (with the reason on stderr) when no window or renderer can be made.
  bool init(const PlatformOptions& options);
  void shutdown();
  bool ready() const { return gpu_ || soft_; }
  const PlatformOptions& options() const { return options_; }

  // Reads every pending SDL event: each input event goes to the tree's input map, then to the
  // tree's objects; window close and the handheld back key become OS requests (and window close
  // quits the tree unless os().quit_on_close() was turned off).
  void poll(SceneTree& tree);
  // The same without a tree, for tools and tests: the input events in order.
  void poll_events(std::vector<InputEvent>& out, std::vector<OsRequest>* requests = nullptr);

  // Draws the frame into the canvas and shows the canvas in the window.
  void present(const RenderFrame& frame);
  // False while the window is minimised or hidden: then nothing needs drawing.
  bool window_visible() const;
  // Writes the last presented canvas as PNG, each canvas pixel as scale×scale pixels (the
  // default ×4 gives 1280×720, easy to look at; scale 1 is the canvas as is).
  bool screenshot(const std::string& path, int scale = 4);

  SDL_Window* window() const { return window_; }
  // The GPU path's renderer; nullptr on the software path.
  SDL_Renderer* renderer() const { return renderer_; }
  // What draws the canvas on the path in use.
  CanvasBackend* canvas() const;
  SdlText& text() { return text_; }
  SdlJoypads& joypads() { return joypads_; }
  SdlOs& os_service() { return os_; }
  bool vsync_active() const { return vsync_active_; }
  // Gpu or Software: the path chosen at init.
  RenderPath render_path() const { return path_; }
  // What GL says draws for the GPU path ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty when the
  // GPU path is not in use or draws without GL.
  std::string gl_renderer_name() const;
  const PointerMapping& pointer() const { return pointer_; }
  // Recomputes the letterbox from the window's current size.
  void update_pointer_mapping();

 private:
  bool init_gpu();
  bool init_software();
  void drop_gpu();

  PlatformOptions options_;
  bool sdl_started_ = false;
  bool image_started_ = false;
  SDL_Window* window_ = nullptr;
  RenderPath path_ = RenderPath::Auto;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<CanvasRenderer> gpu_;
  std::unique_ptr<SoftBackend> soft_;
  SdlText text_;
  SdlJoypads joypads_;
  SdlOs os_;
  PointerMapping pointer_;
  bool vsync_active_ = false;
  bool focus_lost_ = false;
  std::vector<InputEvent> scratch_;
  std::vector<OsRequest> requests_;
};

}  // namespace eng::sdl
