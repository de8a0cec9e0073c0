#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/image.h"

namespace eng {

// Index of a picture in the library; 0 means "no picture".
using TextureId = int;

// Every picture by its resource name ("Player/Char1_6c.png"). A file of that name under the data
// folder wins; otherwise the generator (the game's procedural art) makes it. Each picture is made
// once and kept; the platform uploads it to the graphics card on first use.
class PictureLibrary {
 public:
  using Decoder = std::function<std::optional<Image>(const std::string& path)>;
  using Generator = std::function<std::optional<Image>(std::string_view name)>;

  void set_data_dir(std::string dir) { data_dir_ = std::move(dir); }
  const std::string& data_dir() const { return data_dir_; }
  void set_decoder(Decoder d) { decoder_ = std::move(d); }
  void set_generator(Generator g) { generator_ = std::move(g); }

  // The picture's id, making it on first request; 0 (and one message) when nothing can make it.
  TextureId get(std::string_view name);
  // The picture's id if the library holds it already, else 0; makes nothing and says nothing.
  TextureId find(std::string_view name) const;
  // Adds or replaces a picture made at run time (a rendered preview, a light texture).
  TextureId put(std::string_view name, Image image);
  const Image* image(TextureId id) const;
  const std::string& name_of(TextureId id) const;
  // Bumped whenever a picture is replaced, so the platform knows to upload it again.
  uint32_t version(TextureId id) const;
  size_t count() const { return entries_.size(); }
  size_t bytes() const;
  void clear();

 private:
  struct Entry {
    std::string name;
    Image image;
    uint32_t version = 0;
  };
  std::string data_dir_;
  Decoder decoder_;
  Generator generator_;
  std::deque<Entry> entries_;  // id - 1; a deque so pointers to pictures stay valid as it grows
  std::unordered_map<std::string, TextureId> by_name_;
  std::unordered_map<std::string, bool> reported_missing_;
};

PictureLibrary& pictures();

}  // namespace eng
