/*
 * Switches quit-on-close off while the object lives, then puts back the setting it found.
 */
#include "game/ui/menus/close_request_guard.h"

#include "engine/os/os.h"

namespace game {

CloseRequestGuard::CloseRequestGuard() : before_(eng::os().quit_on_close()) {
  eng::os().set_quit_on_close(false);
}

CloseRequestGuard::~CloseRequestGuard() {
  eng::os().set_quit_on_close(before_);
}

}  // namespace game
