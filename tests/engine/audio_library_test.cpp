/*
 * Checks how a sound library finds the sound for a name: a file under the data folder comes first,
 * then the generator, and a miss is remembered until a source changes. The fixture puts a fake
 * decoder and a fake generator in place, and both log their calls. The length of the sound that
 * get returns tells which of them made it, so the tests mostly compare frame counts and logs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/sound_library.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;

class SoundLibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = test_support::fresh_test_dir("sound_lib");
    fs::create_directories(dir_ / "Items");
    lib_.set_data_dir(dir_.string());
    // The fake decoder tells files apart by their size in bytes.
    lib_.set_decoder([this](const std::string& path) -> std::optional<eng::Sample> {
      // Logged before the size is looked at, so a file that fails to decode counts as a decoding
      // too.
      decoded_.push_back(fs::path(path).filename().string());
      const auto size = fs::file_size(path);
      // An empty file plays the part of one that cannot be decoded.
      if (size == 0) return std::nullopt;
      // Two floats make one stereo frame, so a 7-byte file becomes 14 floats and frames() gives 7.
      return eng::Sample(std::vector<float>(size * 2, 0.5f));
    });
    lib_.set_generator([this](std::string_view name) -> eng::AudioSourcePtr {
      ++generated_;
      // The one name the generator refuses; the call is counted all the same, which lets a test
      // see repeated tries.
      if (name == "Gone/Tune") return nullptr;
      // One frame long, so a count of 1 points to the generator as long as no test file has one
      // byte.
      return std::make_shared<eng::Sample>(std::vector<float>(2, 0.1f));
    });
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const std::string& rel, int bytes) {
    std::ofstream(dir_ / rel, std::ios::binary) << std::string(size_t(bytes), 'x');
  }

  fs::path dir_;
  eng::SoundLibrary lib_;
  std::vector<std::string> decoded_;
  int generated_ = 0;
};

TEST_F(SoundLibraryTest, FileUnderDataWinsOverTheGenerator) {
  write("Items/TurboSound.ogg", 7);
  const auto s = lib_.get("Items/TurboSound");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->frames(), 7);
  EXPECT_EQ(generated_, 0);
  EXPECT_EQ(lib_.get("Items/TurboSound"), s) << "made once, then shared";
  EXPECT_EQ(decoded_.size(), 1u);
}

TEST_F(SoundLibraryTest, FallsBackToWavThenToTheGenerator) {
  write("Items/A.wav", 3);
  write("Items/B.ogg", 0);  // unreadable: the generator steps in
  EXPECT_EQ(lib_.get("Items/A")->frames(), 3);
  EXPECT_EQ(lib_.get("Items/B")->frames(), 1);
  EXPECT_EQ(lib_.get("Items/C")->frames(), 1);
  // Only B and C got as far as the generator; A was settled by its .wav file.
  EXPECT_EQ(generated_, 2);
}

TEST_F(SoundLibraryTest, NameWithItsOwnEndingIsLookedUpAsIs) {
  write("Items/Ping.wav", 5);
  EXPECT_EQ(lib_.get("Items/Ping.wav")->frames(), 5);
  EXPECT_EQ(decoded_, std::vector<std::string>{"Ping.wav"});
}

TEST_F(SoundLibraryTest, MissIsRememberedAndReportedOnce) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(lib_.get("Gone/Tune"), nullptr);
  EXPECT_EQ(lib_.get("Gone/Tune"), nullptr);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(generated_, 1);
  EXPECT_NE(err.find("Gone/Tune"), std::string::npos);
  // One line break for two failed lookups: the second miss is silent.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// A miss stands only for the sources it was looked for in: a sound asked for before the game
// gave the library its generator, data folder or decoder is made once they are there.
TEST_F(SoundLibraryTest, NewSourceForgetsTheMissesButKeepsWhatWasMade) {
  using Change = void (*)(eng::SoundLibrary&, const fs::path& dir);
  const auto decoder = [](const std::string&) -> std::optional<eng::Sample> {
    return eng::Sample(std::vector<float>(6, 0.5f));
  };
  // take removes one source and give puts it back. The generator's take is empty because the new
  // library in the loop starts without one.
  const struct {
    const char* source;
    const char* name;
    Change take, give;
  } cases[] = {
      {"generator", "Items/Unfiled", [](eng::SoundLibrary&, const fs::path&) {},
       [](eng::SoundLibrary& lib, const fs::path&) {
         lib.set_generator([](std::string_view) {
           return std::make_shared<eng::Sample>(std::vector<float>(4, 0.1f));
         });
       }},
      {"data folder", "Items/Late",
       [](eng::SoundLibrary& lib, const fs::path&) { lib.set_data_dir(""); },
       [](eng::SoundLibrary& lib, const fs::path& dir) { lib.set_data_dir(dir.string()); }},
      {"decoder", "Items/Late",
       [](eng::SoundLibrary& lib, const fs::path&) { lib.set_decoder({}); },
       [](eng::SoundLibrary& lib, const fs::path&) {
         lib.set_decoder([](const std::string&) -> std::optional<eng::Sample> {
           return eng::Sample(std::vector<float>(6, 0.5f));
         });
       }},
  };
  // The file is there in all three cases, so Items/Late can miss only for want of the folder or
  // the decoder.
  write("Items/Late.ogg", 2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    eng::SoundLibrary lib;
    lib.set_data_dir(dir_.string());
    lib.set_decoder(decoder);
    lib.put("Items/Kept", std::make_shared<eng::Sample>(std::vector<float>(8, 0.2f)));
    const auto kept = lib.get("Items/Kept");
    c.take(lib, dir_);
    // Keeps the expected report of the miss out of the test's own output.
    testing::internal::CaptureStderr();
    EXPECT_EQ(lib.get(c.name), nullptr);
    testing::internal::GetCapturedStderr();

    c.give(lib, dir_);
    const auto made = lib.get(c.name);
    ASSERT_NE(made, nullptr) << "looked for again once the " << c.source << " is there";
    EXPECT_EQ(lib.get(c.name), made);
    EXPECT_EQ(lib.get("Items/Kept"), kept) << "a sound already made is still shared";
  }
}

}  // namespace
