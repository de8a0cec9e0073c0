#include "game/ui/menus/close_request_guard.h"

#include "engine/os/os.h"

namespace game {

Close_request_guard::Close_request_guard() : before_(eng::os().quit_on_close()) {
  eng::os().set_quit_on_close(false);
}

Close_request_guard::~Close_request_guard() {
  eng::os().set_quit_on_close(before_);
}

}  // namespace game
