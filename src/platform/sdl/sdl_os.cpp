/*
 * Answers the engine's questions about language, browser and window through SDL. The window is
 * borrowed and may be null; the window methods then fall back to a default instead of calling SDL.
 */
#include "platform/sdl/sdl_os.h"

#include <algorithm>

#include <fmt/core.h>

namespace eng::sdl {

std::vector<std::string> SdlOs::preferred_languages() const {
  std::vector<std::string> out;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the list with a null language. Since en_US and en_GB both have the language en, the
    // second is skipped and the order of preference is kept.
    for (const SDL_Locale* l = locales; l->language; ++l) {
      std::string lang = language_of_locale(l->language);
      if (!lang.empty() && std::find(out.begin(), out.end(), lang) == out.end())
        out.push_back(std::move(lang));
    }
    SDL_free(locales);
  }
  if (out.empty()) out = languages_from_environment();
  return out;
}

bool SdlOs::open_url(std::string_view url) {
  if (!is_web_address(url)) {
    fmt::print(stderr, "swivel: not opening {}: only http and https addresses are opened\n", url);
    return false;
  }
  // A string_view need not end in a null, so SDL gets this stored copy. It stays set even if
  // opening fails.
  last_url_ = std::string(url);
  if (headless_) {
    fmt::print(stderr, "swivel: would open {}\n", url);
    return true;
  }
  if (SDL_OpenURL(last_url_.c_str()) != 0) {
    fmt::print(stderr, "swivel: cannot open {}: {}\n", url, SDL_GetError());
    return false;
  }
  return true;
}

bool SdlOs::is_fullscreen() const {
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlOs::set_fullscreen(bool on) {
  if (!window_ || on == is_fullscreen()) return;
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    fmt::print(stderr, "swivel: cannot switch the window mode: {}\n", SDL_GetError());
}

Vec2 SdlOs::window_size() const {
  if (!window_) return Os::window_size();
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {double(w), double(h)};
}

}  // namespace eng::sdl
