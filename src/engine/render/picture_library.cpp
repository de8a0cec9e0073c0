/*
 * Keeps pictures by name and hands out small integer ids. get tries the held pictures, a decoded
 * file and the generator in that order, and stores what it made through put. A held name is not
 * made again, so a decoder or generator set later does not affect it.
 */
#include "engine/render/picture_library.h"

#include <filesystem>

#include <fmt/core.h>

namespace eng {

TextureId PictureLibrary::get(std::string_view name) {
  const std::string key(name);
  if (auto it = by_name_.find(key); it != by_name_.end()) return it->second;
  std::optional<Image> img;
  if (decoder_ && !data_dir_.empty()) {
    const std::filesystem::path file = std::filesystem::path(data_dir_) / key;
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) {
      img = decoder_(file.string());
      if (!img)
        fmt::print(stderr, "swivel: picture file {} could not be read; using the built-in one\n",
                   file.string());
    }
  }
  if (!img && generator_) img = generator_(name);
  if (!img) {
    // A failure is not stored as a picture, so the next request tries again; only the message is
    // held back.
    if (!reported_missing_[key]) {
      reported_missing_[key] = true;
      fmt::print(stderr, "swivel: no picture named {}\n", key);
    }
    return 0;
  }
  return put(name, std::move(*img));
}

TextureId PictureLibrary::find(std::string_view name) const {
  const auto it = by_name_.find(std::string(name));
  return it == by_name_.end() ? 0 : it->second;
}

TextureId PictureLibrary::put(std::string_view name, Image image) {
  const std::string key(name);
  if (auto it = by_name_.find(key); it != by_name_.end()) {
    Entry& e = entries_[size_t(it->second - 1)];
    // Replaced in place: the id and pointers from image() stay valid, and the raised version marks
    // the change.
    e.image = std::move(image);
    ++e.version;
    return it->second;
  }
  entries_.push_back({key, std::move(image), 1});
  // The id is the new size, so the first picture gets 1 and 0 stays free.
  const TextureId id = TextureId(entries_.size());
  by_name_[key] = id;
  return id;
}

const Image* PictureLibrary::image(TextureId id) const {
  if (id <= 0 || size_t(id) > entries_.size()) return nullptr;
  return &entries_[size_t(id - 1)].image;
}

const std::string& PictureLibrary::name_of(TextureId id) const {
  static const std::string none;
  if (id <= 0 || size_t(id) > entries_.size()) return none;
  return entries_[size_t(id - 1)].name;
}

uint32_t PictureLibrary::version(TextureId id) const {
  if (id <= 0 || size_t(id) > entries_.size()) return 0;
  return entries_[size_t(id - 1)].version;
}

size_t PictureLibrary::bytes() const {
  size_t n = 0;
  for (const auto& e : entries_)
    n += e.image.byte_size();
  return n;
}

void PictureLibrary::clear() {
  // Ids start again at 1 and earlier image pointers dangle; names already reported missing stay
  // silent.
  entries_.clear();
  by_name_.clear();
}

PictureLibrary& pictures() {
  static PictureLibrary lib;
  return lib;
}

}  // namespace eng
