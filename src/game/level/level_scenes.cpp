/*
 * Turns a track number into a level scene, alone or split, and registers both forms by name for
 * the maps found on disk. The registered lambdas load and build the map when they are called, not
 * at registration. Both makers go through load_or_refuse, which keeps the outcome in one shared
 * message that level_refusal hands out.
 */
#include "game/level/level_scenes.h"

#include <filesystem>

#include <fmt/core.h>

#include "engine/core/scene_registry.h"
#include "game/level/home_level.h"
#include "game/level/home_level_split.h"
#include "game/level/level_builder.h"
#include "game/state/stats_signals.h"
#include "game/ui/race/race_screens.h"

namespace game {

namespace {

constexpr int kTracks = 5;

std::string map_name(int track) {
  return fmt::format("Home_Level{}", track);
}

std::string& last_refusal() {
  static std::string message;
  return message;
}

std::unique_ptr<Home_Level> load_or_refuse(int track) {
  std::string error;
  auto level = load_level(map_name(track), error);
  // A successful load empties the message, so the refusal of an earlier track does not linger.
  last_refusal() = level ? std::string() : error;
  return level;
}

}  // namespace

std::unique_ptr<eng::Node> make_level_scene(int track) {
  if (auto level = load_or_refuse(track)) {
    connect_race_screens(*level);
    return level;
  }
  return nullptr;
}

std::unique_ptr<eng::Node> make_split_level_scene(int track) {
  // The mode changes before the map loads, and stays changed even when the load is refused.
  if (Stats_Signals* s = stats(); s && !is_two_players(s->race_mode))
    s->race_mode = RaceMode::TimeAttack2P;
  if (auto level = load_or_refuse(track)) {
    // The split takes ownership and `level` is empty from here on, so the screens are connected
    // through the split.
    auto split = make_level_split(std::move(level));
    connect_race_screens(*split);
    return split;
  }
  return nullptr;
}

const std::string& level_refusal() {
  return last_refusal();
}

// "Level/Home_Level2_split" loses six characters at each end and matches track 2; "Home_Level7"
// matches no track below kTracks and gives nothing.
std::optional<int> level_scene_track(std::string_view name) {
  if (name.starts_with("Level/")) name.remove_prefix(6);
  if (name.ends_with("_split")) name.remove_suffix(6);
  for (int t = 0; t < kTracks; ++t)
    if (name == map_name(t)) return t;
  return std::nullopt;
}

void register_level_scenes() {
  for (int t = 0; t < kTracks; ++t) {
    const auto file = std::filesystem::path(level_data_dir()) / "levels" / (map_name(t) + ".tmj");
    // With an error code the check returns false instead of throwing, so a missing folder just
    // skips the track.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) continue;
    eng::scenes().add("Level/" + map_name(t), [t] { return make_level_scene(t); });
    eng::scenes().add("Level/" + map_name(t) + "_split", [t] { return make_split_level_scene(t); });
  }
}

}  // namespace game
