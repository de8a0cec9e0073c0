#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/audio/sound_library.h"

namespace {

namespace fs = std::filesystem;

class SoundLibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() /
        ("swivel_sound_lib_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "Items");
    lib_.set_data_dir(dir_.string());
    // The fake decoder tells files apart by their size in bytes.
    lib_.set_decoder([this](const std::string& path) -> std::optional<eng::Sample> {
      decoded_.push_back(fs::path(path).filename().string());
      const auto size = fs::file_size(path);
      if (size == 0) return std::nullopt;
      return eng::Sample(std::vector<float>(size * 2, 0.5f));
    });
    lib_.set_generator([this](std::string_view name) -> eng::AudioSourcePtr {
      ++generated_;
      if (name == "Gone/Tune") return nullptr;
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
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
