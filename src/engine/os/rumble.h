#pragma once

namespace eng {

// Vibration of the joypads (per slot, shared with input) and of a handheld device. The platform
// installs the real one with set_rumble(); the default feels nothing, so the game's vibration
// service can run and be tested anywhere.
class Rumble {
 public:
  virtual ~Rumble() = default;
  // Runs both motors of the pad in `slot` for `seconds`. Magnitudes are 0..1 (clamped); a new
  // request replaces the running one, so a request repeated every step keeps one rumble going.
  // A slot with no pad does nothing.
  virtual void rumble(int /*slot*/, double /*weak*/, double /*strong*/, double /*seconds*/) {}
  virtual void stop(int slot) { rumble(slot, 0, 0, 0); }
  // Whether the device the game runs on can vibrate itself (a phone can; a desktop cannot).
  virtual bool handheld_supported() const { return false; }
  virtual void vibrate_handheld(double /*seconds*/) {}
};

Rumble& rumble();
// Installs a service (not owned); nullptr goes back to the one that does nothing.
void set_rumble(Rumble* service);

}  // namespace eng
