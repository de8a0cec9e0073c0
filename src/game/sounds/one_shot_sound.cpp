/*
 * Plays short sounds as scene nodes that remove themselves. play_one_shot has make_one_shot_sound
 * build the node, sets its pitch and only then adds it under the current scene's root, because
 * _ready copies pitch, bus and volume into the voice and starts it at once. After that a
 * SoundQueueFree watches its voice each frame, while a TimedOneShotSound waits on a timer set from
 * the sound's length.
 */
#include "game/sounds/one_shot_sound.h"

#include <algorithm>

#include "engine/audio/sound_library.h"
#include "engine/core/scene_tree.h"
#include "engine/core/timer.h"

namespace game {

namespace {

// A timer-freed sound whose length is unknown still goes away.
constexpr double kFallbackWait = 1.0;
// A few frames past the last sample, so the mixer's fade-out is never cut.
constexpr double kTailWait = 0.1;

struct SoundDef {
  std::string_view scene;
  std::string_view stream;
};

// Pairs a scene name with the stream name asked of the sound library. A name without an entry gets
// no node from make_one_shot_sound, except the two that have classes of their own.
constexpr SoundDef kSounds[] = {
    {"EnergyDrinkSound", "Items/EnergyDrinkSound"},
    {"TurboSound", "Items/TurboSound"},
    {"WheelShieldSound", "Items/WheelShieldSound"},
    {"EasterEggPickupSound", "Music & Sounds/Sounds/EasterEggPickupSound"},
    {"ScreamSound", "Music & Sounds/Sounds/ScreamSound"},
    {"SlipstreamSound", "Music & Sounds/Sounds/SlipstreamSound"},
    {"PoolSplashSound", "Music & Sounds/Sounds/PoolSplashSound"},
    {"CouchSound", "Music & Sounds/Sounds/CouchSound"},
    {"SmokerSound", "Music & Sounds/Sounds/SmokerSound"},
    {"OrderBellSound", "Music & Sounds/Sounds/OrderBellSound"},
    {"NewFollowerSound", "Music & Sounds/Sounds/NewFollowerSound"},
    {"TentacleSound", "Music & Sounds/Sounds/TentacleSound"},
    {"SpiderSound", "Music & Sounds/Sounds/SpiderSound"},
};

// Empty for an unknown name, which make_one_shot_sound turns into nullptr.
std::string_view stream_of(std::string_view scene) {
  for (const SoundDef& d : kSounds)
    if (d.scene == scene) return d.stream;
  return {};
}

}  // namespace

OneShotSound::OneShotSound(std::string name, std::string stream_name)
    : eng::Node(std::move(name)), stream(std::move(stream_name)) {}

// Reads the source held by the voice, so it is 0 until _ready has set one. A 2 second sound at
// pitch 2 lasts 1 second.
double OneShotSound::length() const {
  const eng::AudioSourcePtr& src = voice_.source();
  if (!src) return 0.0;
  return src->length_seconds() / std::clamp(pitch, eng::Mixer::kMinPitch, eng::Mixer::kMaxPitch);
}

void OneShotSound::_ready() {
  voice_.set_source(eng::sounds().get(stream));
  voice_.set_bus(bus);
  voice_.set_pitch(pitch);
  voice_.set_volume_db(volume_db);
  voice_.play();
}

void SoundQueueFree::_ready() {
  OneShotSound::_ready();
}

void SoundQueueFree::_process(double) {
  // A voice that could not start (no device voice free, no sound) counts as finished too.
  if (voice_.poll_finished() || !voice_.is_playing()) _on_finished();
}

void SoundQueueFree::_on_finished() {
  queue_free();
}

void TimedOneShotSound::_ready() {
  // The base starts the voice first, as length() below needs its source.
  OneShotSound::_ready();
  if (!timer) {
    timer = add<eng::Timer>("Timer", kFallbackWait, true);
    timer->timeout.connect(this, [this] { _on_Timer_timeout(); });
  }
  const double len = length();
  // A sound of 0.5 seconds waits 0.6; one without a length waits 1.
  timer->start(len > 0.0 ? len + kTailWait : kFallbackWait);
}

void TimedOneShotSound::_on_Timer_timeout() {
  queue_free();
}

ScreamSound::ScreamSound(std::string name)
    : TimedOneShotSound(std::move(name), std::string(stream_of("ScreamSound"))) {}

WheelShieldSound::WheelShieldSound(std::string name)
    : TimedOneShotSound(std::move(name), std::string(stream_of("WheelShieldSound"))) {}

std::unique_ptr<OneShotSound> make_one_shot_sound(std::string_view scene) {
  if (scene == "ScreamSound") return std::make_unique<ScreamSound>();
  if (scene == "WheelShieldSound") return std::make_unique<WheelShieldSound>();
  const std::string_view stream = stream_of(scene);
  if (stream.empty()) return nullptr;
  return std::make_unique<SoundQueueFree>(std::string(scene), std::string(stream));
}

OneShotSound* play_one_shot(eng::Node* from, std::string_view scene, double pitch) {
  if (!from || !from->tree()) return nullptr;
  eng::Node* root = from->tree()->current_scene();
  if (!root) return nullptr;
  auto sound = make_one_shot_sound(scene);
  if (!sound) return nullptr;
  sound->pitch = pitch;
  // The scene owns the node and the node frees itself, so the caller must not keep this pointer
  // past the sound's end.
  return static_cast<OneShotSound*>(root->add_child(std::move(sound)));
}

}  // namespace game
