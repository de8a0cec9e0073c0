#pragma once

namespace game {

// Whether the window-close request ends the program, for as long as a menu screen lives: the
// menus answer it themselves (the title with its quit dialog, the select screens by going to
// the title).
class Close_request_guard {
 public:
  Close_request_guard();
  ~Close_request_guard();
  Close_request_guard(const Close_request_guard&) = delete;
  Close_request_guard& operator=(const Close_request_guard&) = delete;

 private:
  bool before_;
};

}  // namespace game
