/*
 * Connects resource names to the composed pieces: make_music() reduces a name to its key for
 * compose(), while music_names() adds the folder to each key once and keeps the list.
 */
#include "art/sound/music.h"
#include "art/sound/sound_art.h"

namespace art {

namespace {
constexpr std::string_view kMusicFolder = "Music & Sounds/Music/";
}

eng::AudioSourcePtr make_music(std::string_view resource_name) {
  return snd::compose(sound_key(resource_name));
}

const std::vector<std::string>& music_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (std::string_view k : snd::music_keys())
      v.push_back(std::string(kMusicFolder) + std::string(k));
    return v;
  }();
  return names;
}

}  // namespace art
