/*
 * Turns a layout and a FileSpec into the bytes of a save file, and gives each test a folder to put
 * them in. layout_defaults pairs every key with a Writer, and build_file filters and swaps those
 * pairs, appends the extras, and writes the count and then each key with its value. Writers are
 * closures that write nothing until build_file calls them, so a spec can be put together before
 * any buffer exists.
 */
#pragma once

// Save files of the current and the two earlier layouts, laid out by hand with the test byte
// writer, and a temporary user data folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage_bytes.h"

namespace save_test {

namespace fs = std::filesystem;
using storage_test::Bytes;
using Writer = std::function<void(Bytes&)>;

// Which keys of a layout to write differently, leave out or add.
struct FileSpec {
  // Takes effect just for keys the layout already has; any other key is silently ignored and needs
  // plus() instead.
  std::map<std::string, Writer> replace;
  // Wins over replace when a key is in both, because build_file tests it first.
  std::set<std::string> omit;
  // Written after the layout's own keys, in the order added and with no check for duplicates.
  std::vector<std::pair<std::string, Writer>> extra;

  // Returns the spec itself so that calls chain, even on a temporary. A second call for the same
  // key overwrites the first writer.
  FileSpec& with(std::string key, Writer w) {
    replace[std::move(key)] = std::move(w);
    return *this;
  }
  FileSpec& without(std::string key) {
    omit.insert(std::move(key));
    return *this;
  }
  FileSpec& plus(std::string key, Writer w) {
    extra.emplace_back(std::move(key), std::move(w));
    return *this;
  }
};

enum class Layout { Current, Old2, Oldest };

// The value is captured by copy because the closure runs after this call has returned; the writers
// below do the same.
inline Writer i32(std::int32_t v) {
  return [v](Bytes& b) { b.i32(v); };
}
inline Writer f32(float v) {
  return [v](Bytes& b) { b.f32(v); };
}
inline Writer f64(double v) {
  return [v](Bytes& b) { b.f64(v); };
}
inline Writer str(std::string s) {
  return [s](Bytes& b) { b.str(s); };
}
inline Writer i32_array(std::vector<std::int32_t> vs) {
  return [vs](Bytes& b) {
    b.array(static_cast<std::uint32_t>(vs.size()));
    for (auto v : vs)
      b.i32(v);
  };
}

// A table of `n` entries where `entry(b, i)` writes entry i.
inline Writer table(int n, std::function<void(Bytes&, int)> entry) {
  // The count goes out ahead of the entries, so entry should write exactly one value per call.
  return [n, entry](Bytes& b) {
    b.array(static_cast<std::uint32_t>(n));
    for (int i = 0; i < n; ++i)
      entry(b, i);
  };
}

// Takes a track counted from 0, while keys count from 1: track_key(0) is "Track1Records".
inline std::string track_key(int t) {
  return "Track" + std::to_string(t + 1) + "Records";
}

// The keys and default values of each layout, in the order of the game's defaults. Reals that
// f32 holds exactly are f32; the markers are f64.
inline std::vector<std::pair<std::string, Writer>> layout_defaults(Layout layout,
                                                                   bool touch_active = false) {
  const bool current = layout == Layout::Current;
  std::vector<std::pair<std::string, Writer>> keys;
  keys.emplace_back("old_records", current ? f64(0.1) : f64(0.0));
  if (current) {
    // The current layout stores a record as a pair of holder and value; the older ones store the
    // bare value.
    keys.emplace_back("Round_Records", table(12, [](Bytes& b, int) { b.pair_f32("", 999.0f); }));
    for (int t = 0; t < 12; ++t) {
      keys.emplace_back(track_key(t), table(10, [](Bytes& b, int) { b.pair_f32("", 9999.0f); }));
    }
    for (const char* k : {"Egg_Records", "Sweets_Records", "Presents_Records"}) {
      keys.emplace_back(k, table(12, [](Bytes& b, int) { b.pair_i32("", 0); }));
    }
  } else {
    // The first seven entries differ so that a test can tell them apart: entry 6 holds 999 - 6 =
    // 993, and entries 7 to 11 hold 999.
    keys.emplace_back("Round_Records", table(12, [](Bytes& b, int i) {
                        b.f32(i < 7 ? 999.0f - static_cast<float>(i) : 999.0f);
                      }));
    for (int t = 0; t < 12; ++t) {
      keys.emplace_back(track_key(t), table(10, [](Bytes& b, int) { b.f32(9999.0f); }));
    }
    // The older layouts have no Presents_Records, so a migration finds nothing to carry into that
    // table.
    for (const char* k : {"Egg_Records", "Sweets_Records"}) {
      keys.emplace_back(k, table(12, [](Bytes& b, int) { b.i32(0); }));
    }
  }
  keys.emplace_back("Music_VolumeUI", f32(0.5f));
  keys.emplace_back("Music_Volume", i32(-10));
  keys.emplace_back("Touch_active", i32(touch_active ? 1 : 0));
  keys.emplace_back("Glow", i32(0));
  keys.emplace_back("Tracks_unlocked", i32_array({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  keys.emplace_back("Chars_unlocked", i32_array({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  keys.emplace_back("Chairs_unlocked", i32_array({1, 0, 0, 0, 0}));
  keys.emplace_back("Difficulty", i32(1));
  keys.emplace_back("Vibrations", i32(1));
  // SecretChar5 belongs to the current layout alone.
  for (int c = 1; c <= (current ? 5 : 4); ++c) {
    keys.emplace_back("SecretChar" + std::to_string(c), i32(0));
  }
  keys.emplace_back("SecretChair", i32(0));
  keys.emplace_back("SecretSeason", i32(0));
  keys.emplace_back("BigChairMode", i32(0));
  keys.emplace_back("Locale", i32(0));
  keys.emplace_back("LocaleChecked", i32(0));
  keys.emplace_back("Fullscreen", i32(1));
  if (layout != Layout::Oldest) keys.emplace_back("FullscreenChecked", i32(0));
  return keys;
}

// The whole file of a layout with the changes of `spec`.
inline std::vector<std::uint8_t> build_file(Layout layout, const FileSpec& spec = {},
                                            bool touch_active = false) {
  std::vector<std::pair<std::string, Writer>> keys;
  for (auto& [key, w] : layout_defaults(layout, touch_active)) {
    if (spec.omit.count(key)) continue;
    const auto r = spec.replace.find(key);
    keys.emplace_back(key, r != spec.replace.end() ? r->second : w);
  }
  for (const auto& e : spec.extra)
    keys.push_back(e);
  Bytes b;
  // The count has to match what follows, which is why the keys are gathered after omissions and
  // extras before anything is written.
  b.dict(static_cast<std::uint32_t>(keys.size()));
  for (const auto& [key, w] : keys) {
    b.str(key);
    w(b);
  }
  return b.file();
}

// A fresh user data folder per test.
class SaveDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart, and the test name does so
    // for tests within one process.
    dir_ = fs::temp_directory_path() /
           ("swivel-save-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted run with the same id and test name may have left.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  static void write(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  // A file that cannot be opened reads as empty rather than failing here.
  static std::vector<std::uint8_t> read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::set<std::string> files() const {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_))
      out.insert(e.path().filename().string());
    return out;
  }

  fs::path dir_;
};

}  // namespace save_test
