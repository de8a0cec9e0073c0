/*
 * Builds the stick layer and decides in _ready whether it stays. make_Touchcontrols adds the stick
 * under the name "Joystick" and _ready looks it up by that name, so the two must agree. _ready
 * then passes the race mode and the saved setting to wanted, and either queues the layer for
 * deletion or subscribes to unpause.
 */
#include "game/ui/race/touch_controls.h"

#include <algorithm>
#include <array>

#include "engine/ui/virtual_joystick.h"
#include "game/state/bus/pausing.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

// Split-screen modes without room for a stick; the two-player race against opponents keeps
// it for player 1.
constexpr std::array<RaceMode, 4> kModesWithoutTouch = {
    RaceMode::TimeAttack2P, RaceMode::EggHunt2P, RaceMode::TrickOrTreat2P, RaceMode::PresentHunt2P};
constexpr eng::Rect2 kStickRect{{8, 100}, {80, 76}};

}  // namespace

Touchcontrols::Touchcontrols(std::string name) : eng::CanvasLayer(std::move(name)) {
  layer = kLayer;
}

bool Touchcontrols::wanted(RaceMode race_mode, int64_t touch_active) {
  // Any value other than 0 counts as on; the race mode matters only after that.
  if (touch_active == 0) return false;
  return std::find(kModesWithoutTouch.begin(), kModesWithoutTouch.end(), race_mode) ==
         kModesWithoutTouch.end();
}

void Touchcontrols::_ready() {
  joystick = get<eng::ui::VirtualJoystick>("Joystick");
  Stats_Signals* s = stats();
  if (!s || !wanted(s->race_mode, s->setting_int(save_keys::kTouchActive))) {
    // Hidden at once because queue_free only queues the deletion. The return keeps a layer on its
    // way out from connecting to the bus, and a missing stats object ends here too.
    visible = false;
    queue_free();
    return;
  }
  s->bus.pausing.unpause.connect(this, [this] {
    if (joystick) joystick->reset();
  });
}

std::unique_ptr<Touchcontrols> make_Touchcontrols() {
  auto layer = std::make_unique<Touchcontrols>();
  auto* stick = layer->add<eng::ui::VirtualJoystick>("Joystick");
  stick->set_rect(kStickRect);
  stick->mode = eng::ui::VirtualJoystick::Mode::Dynamic;
  stick->deadzone = 6.0;
  stick->clampzone = 24.0;
  stick->action_left = "left_1";
  stick->action_right = "right_1";
  stick->action_up = "up_1";
  stick->action_down = "down_1";
  eng::ui::JoystickLook look;
  look.base = "UI/joystick_base.png";
  look.tip = "UI/joystick_knob.png";
  stick->look = look;
  return layer;
}

}  // namespace game
