#pragma once

#include <SDL.h>

#include <string>

#include "engine/os/os.h"

namespace eng::sdl {

// The operating system through SDL. Without a window (headless runs) it never launches a
// browser: a valid address is only written to stderr and remembered, so scripted runs take the
// same paths as real ones.
class SdlOs : public Os {
 public:
  explicit SdlOs(SDL_Window* window = nullptr, bool headless = false)
      : window_(window), headless_(headless) {}
  void set_window(SDL_Window* w) { window_ = w; }

  std::vector<std::string> preferred_languages() const override;
  bool open_url(std::string_view url) override;
  bool is_fullscreen() const override;
  void set_fullscreen(bool on) override;
  Vec2 window_size() const override;

  const std::string& last_opened_url() const { return last_url_; }

 private:
  SDL_Window* window_;
  bool headless_;
  std::string last_url_;
};

}  // namespace eng::sdl
