#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_source.h"

namespace eng {

// Every sound and piece of music by its resource name ("Items/TurboSound"). A file of that
// name under the data folder (name.ogg or name.wav, or the name itself when it carries one of
// those endings) wins; otherwise the generator (the game's synthesised sounds) makes it. Each
// is made once and shared by all players that use it.
class SoundLibrary {
 public:
  // Reads one file into 48 kHz stereo; nullopt (after saying why on stderr) when it cannot.
  using Decoder = std::function<std::optional<Sample>(const std::string& path)>;
  using Generator = std::function<AudioSourcePtr(std::string_view name)>;

  // A new source of sounds forgets the names nothing could make, so they are looked for again.
  void set_data_dir(std::string dir);
  const std::string& data_dir() const { return data_dir_; }
  void set_decoder(Decoder d);
  void set_generator(Generator g);

  // The sound, made on first request; null (and one message) when nothing can make it.
  AudioSourcePtr get(std::string_view name);
  // Adds or replaces a sound by hand.
  void put(std::string_view name, AudioSourcePtr source);
  size_t count() const { return entries_.size(); }
  void clear();

 private:
  std::optional<Sample> load_file(const std::string& name) const;
  void forget_misses();

  std::string data_dir_;
  Decoder decoder_;
  Generator generator_;
  std::unordered_map<std::string, AudioSourcePtr> entries_;
};

SoundLibrary& sounds();

}  // namespace eng
