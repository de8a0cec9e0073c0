#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/mixer.h"
#include "engine/core/node.h"

namespace eng {
class Timer;
}

namespace game {

// A small sound object that plays once from the moment it enters the scene and then removes
// itself. Creators set the pitch before adding it, and add it to the root of the current scene
// (play_one_shot) so that it outlives a pickup that vanishes in the same frame.
class OneShotSound : public eng::Node {
 public:
  OneShotSound(std::string name, std::string stream);

  std::string stream;
  double pitch = 1.0;
  double volume_db = 0.0;
  int bus = eng::Mixer::kEffectsBus;

  bool is_playing() const { return voice_.is_playing(); }
  // How long one playback lasts at the pitch set, in seconds (0 without a sound).
  double length() const;

  void _ready() override;

 protected:
  eng::Voice voice_;
};

// Frees itself when its playback ends (or when it could not play at all).
class SoundQueueFree : public OneShotSound {
 public:
  using OneShotSound::OneShotSound;
  void _ready() override;
  void _process(double delta) override;
  void _on_finished();
};

// Frees itself when its child timer fires; the timer starts with the sound and waits as long as
// the sound lasts, so the whole sound is heard. The end of playback itself does nothing.
class TimedOneShotSound : public OneShotSound {
 public:
  using OneShotSound::OneShotSound;
  eng::Timer* timer = nullptr;
  void _ready() override;
  void _on_Timer_timeout();
};

class ScreamSound : public TimedOneShotSound {
 public:
  explicit ScreamSound(std::string name = "ScreamSound");
};

class WheelShieldSound : public TimedOneShotSound {
 public:
  explicit WheelShieldSound(std::string name = "WheelShieldSound");
};

// The sound objects the racers, pickups and collectables create, by their scene names:
// EnergyDrinkSound, TurboSound, WheelShieldSound, EasterEggPickupSound, ScreamSound,
// SlipstreamSound, and the props' PoolSplashSound, CouchSound, SmokerSound, OrderBellSound,
// NewFollowerSound, TentacleSound, SpiderSound. nullptr for another name.
std::unique_ptr<OneShotSound> make_one_shot_sound(std::string_view scene);

// Creates the named sound at `pitch` and adds it to the root of the scene `from` lives in.
// Returns the sound, or nullptr when `from` is in no scene or the name is unknown.
OneShotSound* play_one_shot(eng::Node* from, std::string_view scene, double pitch = 1.0);

}  // namespace game
