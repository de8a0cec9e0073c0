#pragma once

namespace game {

// Whether the window-close request ends the program, for as long as a menu screen lives: the
// menus answer it themselves (the title with its quit dialog, the select screens by going to
// the title).
class CloseRequestGuard {
 public:
  CloseRequestGuard();
  ~CloseRequestGuard();
  CloseRequestGuard(const CloseRequestGuard&) = delete;
  CloseRequestGuard& operator=(const CloseRequestGuard&) = delete;

 private:
  bool before_;
};

}  // namespace game
