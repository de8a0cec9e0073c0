#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/render/canvas_size.h"

namespace eng {

struct Date {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  constexpr bool operator==(const Date&) const = default;
};

// What the game asks of the operating system. The platform installs its own with set_os(); until
// then (unit tests, tools) a headless one answers from the C library and the environment.
class Os {
 public:
  virtual ~Os() = default;

  // Today's date in local time (the seasonal events key on it).
  virtual Date today() const;
  // The player's languages, most preferred first, as lower-case language codes ("de", "ja").
  // Empty when the system says nothing useful.
  virtual std::vector<std::string> preferred_languages() const;
  // Opens a web address in the system browser. Only http:// and https:// addresses are opened;
  // anything else returns false and does nothing.
  virtual bool open_url(std::string_view url);

  virtual bool is_fullscreen() const { return false; }
  virtual void set_fullscreen(bool /*on*/) {}
  // Size of the window in screen points (the canvas size when there is no window).
  virtual Vec2 window_size() const { return kCanvasSize; }

  // Asks the main loop to stop after the current frame.
  virtual void request_quit() { quit_requested_ = true; }
  bool quit_requested() const { return quit_requested_; }
  void clear_quit_request() { quit_requested_ = false; }
  // Whether closing the window also ends the program once the scene has heard the request. A
  // game that wants to save or ask first turns this off and quits by itself.
  void set_quit_on_close(bool on) { quit_on_close_ = on; }
  bool quit_on_close() const { return quit_on_close_; }

  // The window mode the player asked for on the command line, for this run only: screens that
  // apply a stored window setting apply this instead (and leave the setting as it is).
  void set_window_mode_for_run(std::optional<bool> fullscreen) { run_window_mode_ = fullscreen; }
  std::optional<bool> window_mode_for_run() const { return run_window_mode_; }

 private:
  bool quit_requested_ = false;
  bool quit_on_close_ = true;
  std::optional<bool> run_window_mode_;
};

// The service in use: the platform's, or the headless default.
Os& os();
// Installs a service (not owned); nullptr goes back to the headless default.
void set_os(Os* service);

// --- helpers the implementations share ------------------------------------------------------

// True for an http:// or https:// address with something after the scheme (scheme in any case).
bool is_web_address(std::string_view url);
// Local date from the C library's clock.
Date local_date();
// Language code of a POSIX locale name: "de_DE.UTF-8" → "de", "pt_BR" → "pt", "ja" → "ja";
// empty for "C", "POSIX" and names that are not a language.
std::string language_of_locale(std::string_view locale);
// Languages from LANGUAGE (a colon-separated preference list), then LC_ALL, LC_MESSAGES and LANG
// in that order of precedence; duplicates dropped. `getenv` is injectable for tests.
std::vector<std::string> languages_from_environment(
    const char* (*getenv_fn)(const char*) = nullptr);

}  // namespace eng
