/*
 * Hands out sounds by name and remembers each result in entries_: get() looks there first, then
 * tries files through the decoder, then the generator. A name that yields nothing is stored as a
 * null pointer. Changing the directory, decoder or generator erases those nulls so the names are
 * tried again, while sounds already made stay.
 */
#include "engine/audio/sound_library.h"

#include <cstdio>
#include <filesystem>
#include <memory>

namespace eng {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

}  // namespace

SoundLibrary& sounds() {
  static SoundLibrary lib;
  return lib;
}

void SoundLibrary::set_data_dir(std::string dir) {
  data_dir_ = std::move(dir);
  forget_misses();
}

void SoundLibrary::set_decoder(Decoder d) {
  decoder_ = std::move(d);
  forget_misses();
}

void SoundLibrary::set_generator(Generator g) {
  generator_ = std::move(g);
  forget_misses();
}

void SoundLibrary::forget_misses() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second == nullptr; });
}

std::optional<Sample> SoundLibrary::load_file(const std::string& name) const {
  if (!decoder_ || data_dir_.empty()) return std::nullopt;
  namespace fs = std::filesystem;
  std::vector<std::string> candidates;
  if (ends_with(name, ".ogg") || ends_with(name, ".wav")) {
    candidates.push_back(name);
  } else {
    candidates.push_back(name + ".ogg");
    candidates.push_back(name + ".wav");
  }
  for (const std::string& c : candidates) {
    const fs::path path = fs::path(data_dir_) / c;
    std::error_code ec;
    // The error code overload reports a failed lookup without throwing. A file the decoder turns
    // down also falls through, so a bad .ogg still lets the .wav be tried.
    if (!fs::is_regular_file(path, ec)) continue;
    if (auto s = decoder_(path.string())) return s;
  }
  return std::nullopt;
}

AudioSourcePtr SoundLibrary::get(std::string_view name) {
  std::string key(name);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;
  AudioSourcePtr made;
  if (auto s = load_file(key)) made = std::make_shared<Sample>(std::move(*s));
  if (!made && generator_) made = generator_(name);
  if (!made) std::fprintf(stderr, "sound: nothing makes \"%s\"; it stays silent\n", key.c_str());
  // A miss is kept too, so it is reported once and not searched for every frame.
  entries_.emplace(std::move(key), made);
  return made;
}

void SoundLibrary::put(std::string_view name, AudioSourcePtr source) {
  // Assignment replaces an existing entry, including a remembered miss.
  entries_[std::string(name)] = std::move(source);
}

void SoundLibrary::clear() {
  // Drops only the library's references; a voice that still holds its source keeps it alive.
  entries_.clear();
}

}  // namespace eng
