#pragma once

// SDL's GL renderer without a screen: the offscreen video driver over EGL, which on a machine
// without a graphics card is Mesa's software GL. Tests draw the GPU path with it.

#include <SDL.h>
#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>

namespace eng::sdl {

// The GL driver keeps what it allocates in its own globals and is unloaded when the video
// driver stops: the leak checker would count that as lost. Loaded for good, it stays reachable.
inline void keep_gl_libraries_loaded() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> libraries;
  for (std::string line; std::getline(maps, line);) {
    const size_t at = line.find('/');
    if (at != std::string::npos && line.find(".so", at) != std::string::npos)
      libraries.insert(line.substr(at));
  }
  for (const std::string& lib : libraries)
    dlopen(lib.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

class OffscreenGl {
 public:
  OffscreenGl() = default;
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;
  ~OffscreenGl() {
    keep_gl_libraries_loaded();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_VideoQuit();
  }

  // False, with the reason, when this machine has no GL to draw with.
  bool open(std::string& why) {
    if (SDL_VideoInit("offscreen") != 0) {
      why = std::string("no offscreen video: ") + SDL_GetError();
      return false;
    }
    video_ = true;
    window_ = SDL_CreateWindow("canvas", 0, 0, 320, 180, SDL_WINDOW_HIDDEN);
    if (window_)
      renderer_ =
          SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) why = std::string("no GL renderer: ") + SDL_GetError();
    keep_gl_libraries_loaded();
    return renderer_ != nullptr;
  }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  bool video_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace eng::sdl
