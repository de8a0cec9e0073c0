#pragma once

#include <array>

#include "engine/core/node.h"

namespace game {

// One vibration pattern: how long a handheld buzzes, or how a joypad's two motors run.
struct VibrationPattern {
  int handheld_ms;
  double weak;
  double strong;
  double seconds;
};

// The patterns senders ask for, as numbers of the `vibrate` message.
inline constexpr int kTurboPattern = 0;
inline constexpr int kShieldPattern = 1;
inline constexpr int kPushedPattern = 2;
inline constexpr int kTickPattern = 3;

// 0 turbo, 1 wheel shield, 2 pushed by another racer, 3 short tick.
inline constexpr std::array<VibrationPattern, 4> kVibrationPatterns{{
    {200, 0.0, 0.5, 0.2},
    {300, 0.5, 0.0, 0.3},
    {150, 0.3, 0.5, 0.15},
    {50, 0.3, 0.3, 0.05},
}};

// Turns `vibrate` requests into handheld vibration (touch control on) or the player's joypad
// rumble. Senders check the Vibrations setting; this service does not.
//
// The device is asked for each pattern's own length and times it itself, so a rumble lasts its
// full length and never longer, however the physics steps fall. A request repeated every
// physics step (being pushed) keeps one rumble running: the service renews the device's lease
// just before it runs out, never past the pattern's length after the last request, so the
// device gets a call every few steps rather than every step.
class Vibrate : public eng::Node {
 public:
  Vibrate();
  void _ready() override;
  void _physics_process(double delta) override;

  void vibrate(int player_id, int pattern, int controller_id);

 private:
  struct PadState {
    int pattern = -1;
    double ends_at = 0.0;       // the pattern's length after its last request
    double device_until = 0.0;  // how far the device was asked to run
  };
  void rumble_pad(int slot, int pattern);

  std::array<PadState, 2> pads_{};
  double now_ = 0.0;
};

}  // namespace game
