#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

// The game's synthesised sounds and music, made from resource names, the same every run.
// A name matches by its full path ("Items/TurboSound") or by its last part ("TurboSound");
// a trailing ".wav" or ".ogg" is ignored.
namespace art {

// A one-shot sound, or nullopt for a name this module does not make.
std::optional<eng::Sample> make_sound(std::string_view resource_name);

// A looping piece of music (a generator that renders any stretch on demand, so it costs
// almost no memory and nothing at start-up), or null for an unknown name.
eng::AudioSourcePtr make_music(std::string_view resource_name);

// Either of the above, for eng::SoundLibrary::set_generator.
eng::AudioSourcePtr make_audio(std::string_view resource_name);

// Full resource names of every sound and every piece of music made here.
const std::vector<std::string>& sound_names();
const std::vector<std::string>& music_names();

// Shortens a resource name to the part that identifies it ("Items/TurboSound.wav" ->
// "TurboSound").
std::string_view sound_key(std::string_view resource_name);

}  // namespace art
