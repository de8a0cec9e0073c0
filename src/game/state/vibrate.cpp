#include "game/state/vibrate.h"

#include "engine/os/rumble.h"
#include "game/state/bus/haptics.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"

namespace game {
namespace {
// Rounding of step times; far below one step.
constexpr double kTimeSlack = 1e-9;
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
  const bool same_running = pad.pattern == pattern && now_ + kTimeSlack < pad.device_until;
  pad.pattern = pattern;
  pad.ends_at = now_ + p.seconds;
  if (same_running) return;  // the lease is renewed as it runs out
  pad.device_until = pad.ends_at;
  eng::rumble().rumble(slot, p.weak, p.strong, p.seconds);
}

void Vibrate::_physics_process(double delta) {
  now_ += delta;
  for (size_t slot = 0; slot < pads_.size(); ++slot) {
    PadState& pad = pads_[slot];
    if (pad.pattern < 0) continue;
    if (now_ + kTimeSlack >= pad.ends_at) {
      pad = PadState{};  // the device has stopped by itself
      continue;
    }
    // The device would stop before the next step, but a later request wants more.
    if (pad.device_until - now_ < delta + kTimeSlack && pad.ends_at > pad.device_until) {
      const VibrationPattern& p = kVibrationPatterns[size_t(pad.pattern)];
      eng::rumble().rumble(int(slot), p.weak, p.strong, pad.ends_at - now_);
      pad.device_until = pad.ends_at;
    }
  }
}

}  // namespace game
