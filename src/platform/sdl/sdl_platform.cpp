/*
 * Runs the window, the drawing and the event queue on SDL. init starts SDL, settles on one backend
 * (gpu_ or soft_) and plugs this object into the engine's global hooks; shutdown takes all that
 * down again. In a frame, poll hands SDL's events to the scene, and present draws the canvas and
 * copies it to the window. The two share pointer_, which is refreshed when the window changes size
 * and before each copy, so that window points match the current letterbox.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <fmt/core.h>

#include "engine/core/scene_tree.h"
#include "engine/input/input_map.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_library.h"
#include "engine/ui/input_route.h"
#include "engine/ui/line_edit.h"
#include "platform/sdl/sdl_image.h"
#include "platform/sdl/surface_output.h"
#include "platform/sdl/terminal_signals.h"

namespace eng::sdl {

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  shutdown();
}

bool SdlPlatform::init(const PlatformOptions& options) {
  // A second init starts over from nothing; on a fresh object there is no window or renderer to
  // release.
  shutdown();
  options_ = options;
  // SDL picks its drivers when a subsystem starts, so these hints must be set before SDL_Init.
  if (options.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  // Pads must keep reporting while another window has the focus (two players, one at the menu).
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // SDL would turn Ctrl-C and SIGTERM into a window close; they end the program instead.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  catch_terminal_signals();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    fmt::print(stderr, "swivel: SDL did not start: {}\n", SDL_GetError());
    return false;
  }
  sdl_started_ = true;
  // Sound is optional: a failure is reported and the start goes on.
  if (!options.mute && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    fmt::print(stderr, "swivel: no sound: {}\n", SDL_GetError());
  // IMG_Init returns the formats that are ready; the result decides whether shutdown calls
  // IMG_Quit.
  image_started_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;

  Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options.headless) flags |= SDL_WINDOW_RESIZABLE;
  if (options.fullscreen && !options.headless) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.window_width, options.window_height, flags);
  if (!window_) {
    fmt::print(stderr, "swivel: cannot open a window: {}\n", SDL_GetError());
    shutdown();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, options.canvas_width, options.canvas_height);

  // The path is narrowed step by step. Headless runs are always Software, and Auto becomes
  // Software without a graphics device or when init_gpu fails. If the GPU starts, Auto stays until
  // the rasteriser check below, so after these steps path_ is Gpu or Software and no longer Auto.
  path_ = options.headless ? RenderPath::Software : options.render_path;
  if (path_ == RenderPath::Auto && !has_graphics_device()) path_ = RenderPath::Software;
  if (path_ != RenderPath::Software && !init_gpu()) {
    fmt::print(stderr, "swivel: no accelerated drawing ({}); drawing in software\n",
               SDL_GetError());
    path_ = RenderPath::Software;
  }
  // Only Auto is checked; an explicit request for Gpu keeps even a GL that runs on the CPU.
  if (path_ == RenderPath::Auto) {
    // A GL that is really a CPU rasteriser costs several times the software path.
    if (is_software_gl(gl_renderer_name())) {
      // SDL does not allow a window surface next to a renderer on the same window, so the renderer
      // has to go before init_software.
      drop_gpu();
      path_ = RenderPath::Software;
    } else {
      path_ = RenderPath::Gpu;
    }
  }
  if (path_ == RenderPath::Software && !init_software()) {
    // Better any picture than none: the window may still take a GPU renderer.
    const std::string why = SDL_GetError();
    // The first error was saved above because init_gpu can replace SDL's last error.
    if (options.headless || !init_gpu()) {
      fmt::print(stderr, "swivel: cannot draw into the window: {}\n", why);
      shutdown();
      return false;
    }
    fmt::print(stderr,
               "swivel: cannot draw into the window's memory ({}); using the GPU renderer\n", why);
    path_ = RenderPath::Gpu;
  }
  update_pointer_mapping();

  os_ = SdlOs(window_, options.headless);
  // From here the engine holds plain pointers into this object, so it must stay at its address,
  // and shutdown must clear them before it is destroyed.
  set_os(&os_);
  set_rumble(&joypads_);
  fonts().set_measurer(&text_);
  pictures().set_decoder(load_image_file);
  // Ctrl+V in a text field pastes from the system clipboard.
  ui::set_clipboard_reader([] {
    // SDL allocates this text and the caller frees it, hence the copy into a string before
    // SDL_free.
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
  });
  return true;
}

// Works at any stage, also after a failed init, because each resource is checked or reset as it is
// released.
void SdlPlatform::shutdown() {
  // Another object may have been installed since, so these two hooks are cleared only if they
  // still point here.
  if (&eng::os() == &os_) set_os(nullptr);
  if (&eng::rumble() == &joypads_) set_rumble(nullptr);
  fonts().set_measurer(nullptr);
  // Order matters: pads, textures and renderer are released before the window, and the window
  // before SDL_Quit.
  joypads_.close_all();
  drop_gpu();
  soft_.reset();
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  os_.set_window(nullptr);
  if (image_started_) IMG_Quit();
  image_started_ = false;
  if (sdl_started_) {
    // The picture library's decoder needs SDL2_image, which is about to stop.
    pictures().set_decoder({});
    ui::set_clipboard_reader({});
    SDL_Quit();
  }
  sdl_started_ = false;
}

// On failure no renderer or backend is left behind, so the caller can turn to the other path.
bool SdlPlatform::init_gpu() {
  Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  if (options_.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (!renderer_) return false;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    // Vsync was only a request; the flags tell whether the renderer really has it.
    vsync_active_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // A renderer that SDL marks as software counts as a failure.
    if (info.flags & SDL_RENDERER_SOFTWARE) {
      drop_gpu();
      return false;
    }
  }
  gpu_ = std::make_unique<CanvasRenderer>(renderer_, &text_, options_.canvas_width,
                                          options_.canvas_height);
  if (!gpu_->ok()) {
    drop_gpu();
    return false;
  }
  return true;
}

void SdlPlatform::drop_gpu() {
  // First, because its textures belong to the renderer and must be destroyed while that still
  // exists.
  gpu_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  vsync_active_ = false;
}

std::string SdlPlatform::gl_renderer_name() const {
  SDL_RendererInfo info{};
  if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return {};
  const std::string name = info.name;
  // A prefix test: opengl and opengles2 pass, while direct3d or metal give an empty name.
  if (name.rfind("opengl", 0) != 0) return {};
  // The renderer's context is current: GL names its rasteriser.
  using GetString = const unsigned char* (*)(unsigned);
  auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* gl = get_string ? get_string(kGlRenderer) : nullptr;
  return gl ? reinterpret_cast<const char*>(gl) : "";
}

bool SdlPlatform::init_software() {
  // The window surface must be plain memory, not a texture of one more GL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Headless runs need no window surface, since present returns before copying; the canvas can
  // still be read for screenshots.
  if (!options_.headless && !SDL_GetWindowSurface(window_)) return false;
  soft_ = std::make_unique<SoftBackend>(options_.canvas_width, options_.canvas_height,
                                        [this](FontFace face, int size, std::string_view utf8) {
                                          return text_.render_image(face, size, utf8);
                                        });
  return true;
}

// At most one backend exists at a time; the result is null before init and after shutdown.
CanvasBackend* SdlPlatform::canvas() const {
  if (gpu_) return gpu_.get();
  return soft_.get();
}

bool SdlPlatform::window_visible() const {
  return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

// Keeps the window size in the units of mouse events apart from the size in pixels. On a high-DPI
// screen a 1280x720 window may have 2560x1440 pixels, and the box is fitted to the latter.
void SdlPlatform::update_pointer_mapping() {
  if (!window_ || !ready()) return;
  int ww = 0, wh = 0, dw = 0, dh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  if (renderer_) {
    if (SDL_GetRendererOutputSize(renderer_, &dw, &dh) != 0) dw = dh = 0;
  } else {
    SDL_GetWindowSizeInPixels(window_, &dw, &dh);
  }
  // Without a usable pixel size, one pixel per window unit is assumed.
  if (dw <= 0 || dh <= 0) {
    dw = ww;
    dh = wh;
  }
  pointer_.window_size = {double(ww), double(wh)};
  pointer_.drawable_size = {double(dw), double(dh)};
  pointer_.box = fit_canvas(dw, dh, options_.canvas_width, options_.canvas_height);
}

void SdlPlatform::poll_events(std::vector<InputEvent>& out, std::vector<OsRequest>* requests) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        if (requests) requests->push_back(OsRequest::CloseWindow);
        continue;
      case SDL_WINDOWEVENT:
        // Updated at once, so pointer events later in the same queue are mapped with the new size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) update_pointer_mapping();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focus_lost_ = true;
        continue;
      case SDL_KEYDOWN:
        // Repeats are skipped so that holding the key asks only once. The key still goes on to
        // translate_event and arrives as a key event too.
        if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK && !e.key.repeat && requests)
          requests->push_back(OsRequest::GoBack);
        break;
      default:
        break;
    }
    translate_event(e, pointer_, joypads_, out);
  }
}

void SdlPlatform::poll(SceneTree& tree) {
  InputMap& map = tree.input();
  scratch_.clear();
  requests_.clear();
  poll_events(scratch_, &requests_);
  // Releases that happen while another window has the keyboard never arrive.
  if (focus_lost_) map.release_all();
  // Reset so that one loss of focus releases held input once, not on every later poll.
  focus_lost_ = false;
  // Key observers first, then the input map unless a focused text field keeps the key, then
  // the scene's own input handlers.
  for (const InputEvent& ev : scratch_)
    ui::deliver_input(tree, ev);
  // Requests come after the input of the same poll, so the scene has seen its events before the
  // tree may be told to quit.
  for (OsRequest r : requests_) {
    tree.dispatch_os_request(r);
    if (r == OsRequest::CloseWindow && eng::os().quit_on_close()) tree.quit();
  }
}

void SdlPlatform::present(const RenderFrame& frame) {
  if (gpu_) {
    gpu_->draw(frame);
    // Worked out again right before the copy, in case the output size has changed since the last
    // event.
    update_pointer_mapping();
    gpu_->blit_to_output(pointer_.box);
    SDL_RenderPresent(renderer_);
    return;
  }
  if (!soft_) return;
  soft_->draw(frame);
  // Nobody looks at a headless window.
  if (options_.headless) return;
  // Fetched for each frame, because SDL discards the old surface when the window is resized.
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (!out) return;
  update_pointer_mapping();
  // The box is fitted to the surface's own size, not taken from pointer_, so it matches the memory
  // being written.
  copy_canvas_to_surface(soft_->canvas(),
                         fit_canvas(out->w, out->h, options_.canvas_width, options_.canvas_height),
                         out);
  SDL_UpdateWindowSurface(window_);
}

// Reads the canvas and not the window, so the file has no black bars: a 320x180 canvas at scale 2
// gives 640x360, whatever the window's size.
bool SdlPlatform::screenshot(const std::string& path, int scale) {
  Image img;
  CanvasBackend* c = canvas();
  if (!c || !c->read_canvas(img)) {
    fmt::print(stderr, "swivel: no screenshot: nothing was drawn\n");
    return false;
  }
  return save_png(img, path, scale);
}

}  // namespace eng::sdl
