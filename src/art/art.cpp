/*
 * Answers requests for pictures by name from a catalogue filled once, at the first call of a
 * public function here, and unchanged afterwards. make_picture runs the stored maker anew at each
 * call and keeps no result; an unknown name gives nullopt, or 0 as a frame width.
 */
#include "art/art.h"

#include <algorithm>
#include <unordered_map>

#include "art/catalog.h"

namespace art {
namespace {

struct Index {
  detail::Catalog catalog;
  std::unordered_map<std::string_view, size_t> by_name;
  std::vector<std::string> names;

  Index() {
    for (auto add :
         {detail::add_racers, detail::add_tiles, detail::add_props, detail::add_pickups,
          detail::add_creatures, detail::add_bubbles, detail::add_effects, detail::add_bars,
          detail::add_controls, detail::add_icons, detail::add_previews, detail::add_backdrops})
      add(catalog);
    // The keys of by_name view the strings inside entries, so this must follow the last add:
    // growing the vector would move them. For a name added twice, emplace keeps the first maker.
    for (size_t i = 0; i < catalog.entries.size(); ++i) {
      by_name.emplace(catalog.entries[i].first, i);
      names.push_back(catalog.entries[i].first);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
  }
};

const Index& index() {
  static const Index idx;
  return idx;
}

}  // namespace

std::optional<eng::Image> make_picture(std::string_view resource_name) {
  const Index& idx = index();
  const auto it = idx.by_name.find(resource_name);
  if (it == idx.by_name.end()) return std::nullopt;
  return idx.catalog.entries[it->second].second();
}

const std::vector<std::string>& picture_names() {
  return index().names;
}

int picture_frame_width(std::string_view resource_name) {
  const auto& widths = index().catalog.frame_widths;
  const auto it = widths.find(std::string(resource_name));
  return it == widths.end() ? 0 : it->second;
}

}  // namespace art
