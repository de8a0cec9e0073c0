#pragma once

// A save file in which every setting, secret and record differs from a first run's, so that a
// value a screen writes without having loaded it, or a default written over the player's own,
// shows in the file afterwards.

#include <cstdint>
#include <string>

#include "engine/storage/value.h"
#include "game/state/save_store.h"

namespace test_support {

inline eng::Dictionary non_default_save() {
  using eng::Array;
  using eng::Value;
  eng::Dictionary d = game::default_save_dict();
  d.set("old_records", game::kMarkerCurrent);
  auto table = [](int n, const char* holder, double first, double step) {
    Array a;
    for (int i = 0; i < n; ++i)
      a.push_back(Value(Array{Value(holder), Value(first + step * i)}));
    return Value(std::move(a));
  };
  auto counts = [](int n, const char* holder) {
    Array a;
    for (int i = 0; i < n; ++i)
      a.push_back(Value(Array{Value(holder), Value(std::int64_t(1 + i))}));
    return Value(std::move(a));
  };
  // Slow enough for any real race to beat them.
  d.set("Round_Records", table(12, "Ann", 900.0, 1.0));
  for (int t = 0; t < 12; ++t)
    d.set(game::track_records_key(t), table(10, "Bob", 9000.0 + 10 * t, 1.0));
  d.set("Egg_Records", counts(12, "Cy"));
  d.set("Sweets_Records", counts(12, "Di"));
  d.set("Presents_Records", counts(12, "Ed"));
  auto all_ones = [](int n) { return Value(Array(std::size_t(n), Value(std::int64_t(1)))); };
  d.set("Music_VolumeUI", 0.8);
  d.set("Music_Volume", std::int64_t(-4));
  d.set("Touch_active", std::int64_t(1));
  d.set("Glow", std::int64_t(1));
  d.set("Tracks_unlocked", all_ones(12));
  d.set("Chars_unlocked", all_ones(13));
  d.set("Chairs_unlocked", all_ones(5));
  d.set("Difficulty", std::int64_t(0));
  d.set("Vibrations", std::int64_t(0));
  for (int c = 1; c <= 5; ++c)
    d.set("SecretChar" + std::to_string(c), std::int64_t(1));
  d.set("SecretChair", std::int64_t(1));
  d.set("SecretSeason", std::int64_t(1));
  d.set("BigChairMode", std::int64_t(1));
  d.set("Locale", std::int64_t(2));
  d.set("LocaleChecked", std::int64_t(1));
  d.set("Fullscreen", std::int64_t(0));
  d.set("FullscreenChecked", std::int64_t(1));
  d.set("Season", std::int64_t(4));  // a key the defaults lack, which must stay too
  return d;
}

}  // namespace test_support
