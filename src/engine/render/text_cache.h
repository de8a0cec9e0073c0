#pragma once

#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include <fmt/core.h>

#include "engine/render/fonts.h"

namespace eng {

// Rendered texts by face, size and content, the least recently used dropped first: a steady
// frame renders no text at all, and a text is rendered again only when it changes.
template <class Picture>
class TextCache {
 public:
  explicit TextCache(size_t limit = 512) : limit_(limit) {}

  void set_limit(size_t n) {
    limit_ = n < 1 ? 1 : n;
    trim();
  }
  size_t size() const { return items_.size(); }
  void clear() {
    items_.clear();
    index_.clear();
  }

  // The picture of the text, made with `make()` when it is not cached; `made` tells which.
  template <class Make>
  Picture& get(FontFace face, int size, const std::string& utf8, Make&& make, bool& made) {
    std::string key = fmt::format("{}:{}:{}", int(face), size, utf8);
    made = false;
    if (auto it = index_.find(key); it != index_.end()) {
      items_.splice(items_.begin(), items_, it->second);
      return it->second->second;
    }
    made = true;
    items_.emplace_front(key, make());
    index_[std::move(key)] = items_.begin();
    trim();
    return items_.front().second;
  }

 private:
  void trim() {
    while (items_.size() > limit_) {
      index_.erase(items_.back().first);
      items_.pop_back();
    }
  }

  size_t limit_;
  std::list<std::pair<std::string, Picture>> items_;  // most recently used first
  std::unordered_map<std::string, typename std::list<std::pair<std::string, Picture>>::iterator>
      index_;
};

}  // namespace eng
