#include "game/state/vibrate.h"

#include <algorithm>

#include "engine/os/rumble.h"
#include "game/state/bus/haptics.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"

namespace game {
namespace {
// A running rumble is granted to the device in leases of at least this long, so a push that
// re-requests every step costs one device call per lease rather than one per step.
constexpr double kLeaseSeconds = 0.5;
}  // namespace

Vibrate::Vibrate() : eng::Node("Vibrate") {
  pause_mode = eng::PauseMode::Process;
}

void Vibrate::_ready() {
  if (Stats_Signals* s = stats()) s->bus.haptics.vibrate.connect_method(this, &Vibrate::vibrate);
}

void Vibrate::vibrate(int player_id, int pattern, int /*controller_id*/) {
  if (pattern < 0 || pattern >= int(kVibrationPatterns.size())) return;
  const Stats_Signals* s = stats();
  if (s && s->setting_int(save_keys::kTouchActive) == 1) {
    if (eng::rumble().handheld_supported())
      eng::rumble().vibrate_handheld(kVibrationPatterns[size_t(pattern)].handheld_ms / 1000.0);
    return;
  }
  if (player_id == 1 || player_id == 2) rumble_pad(player_id - 1, pattern);
}

void Vibrate::rumble_pad(int slot, int pattern) {
  const VibrationPattern& p = kVibrationPatterns[size_t(pattern)];
  PadState& pad = pads_[size_t(slot)];
  const double ends_at = now_ + p.seconds;
  const bool same_running = pad.pattern == pattern && now_ < pad.ends_at;
  pad.pattern = pattern;
  pad.ends_at = ends_at;
  if (same_running && pad.device_until >= ends_at) return;
  const double lease = std::max(p.seconds, kLeaseSeconds);
  pad.device_until = now_ + lease;
  eng::rumble().rumble(slot, p.weak, p.strong, lease);
}

void Vibrate::_physics_process(double delta) {
  now_ += delta;
  for (size_t slot = 0; slot < pads_.size(); ++slot) {
    PadState& pad = pads_[slot];
    if (pad.pattern < 0 || now_ + 1e-9 < pad.ends_at) continue;
    // The lease may run longer than the pattern: end it on time.
    if (pad.device_until > pad.ends_at + 1e-9) eng::rumble().stop(int(slot));
    pad = PadState{};
  }
}

}  // namespace game
