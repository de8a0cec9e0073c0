/*
 * Turns a resource name into playable audio by reducing it to a short key, finding the recipe with
 * the same key and mixing its tones.
 */
#include <memory>

#include "art/sound/sfx/recipes.h"
#include "art/sound/sound_art.h"

namespace art {

// The result is a view into the argument's characters, so it must not outlive them.
std::string_view sound_key(std::string_view name) {
  if (auto slash = name.find_last_of('/'); slash != std::string_view::npos) {
    name.remove_prefix(slash + 1);
  }
  for (std::string_view ext : {".wav", ".ogg", ".WAV", ".OGG"}) {
    // The strict comparison leaves a bare ".wav" as it is instead of emptying it.
    if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) {
      name.remove_suffix(ext.size());
      // Only one extension goes: "a.wav.ogg" becomes "a.wav".
      break;
    }
  }
  return name;
}

std::optional<eng::Sample> make_sound(std::string_view resource_name) {
  const std::string_view key = sound_key(resource_name);
  for (const snd::Recipe& r : snd::recipes()) {
    if (sound_key(r.name) != key) continue;
    std::vector<float> buf;
    for (const snd::Tone& t : r.tones)
      snd::add_tone(buf, t);
    // Scaling needs the complete mix, so it follows the last tone.
    snd::finish(buf, r.peak);
    return eng::Sample::from_mono(buf);
  }
  return std::nullopt;
}

const std::vector<std::string>& sound_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const snd::Recipe& r : snd::recipes())
      v.emplace_back(r.name);
    return v;
  }();
  return names;
}

eng::AudioSourcePtr make_audio(std::string_view resource_name) {
  // Music is tried first and wins if both know the name.
  if (auto m = make_music(resource_name)) return m;
  if (auto s = make_sound(resource_name)) return std::make_shared<eng::Sample>(std::move(*s));
  return nullptr;
}

}  // namespace art
