#pragma once

#include <string_view>
#include <vector>

#include "art/sound/music/song.h"
#include "engine/audio/audio_source.h"

// The game's music: one composed piece per resource key.
namespace art::snd {

// The piece for a music resource key ("Title", "Home2", ...); null when unknown.
eng::AudioSourcePtr compose(std::string_view key);
const std::vector<std::string_view>& music_keys();

}  // namespace art::snd
