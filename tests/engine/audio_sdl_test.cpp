#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <SDL.h>

#include "platform/sdl/sdl_audio.h"
#include "support/test_dir.h"

namespace {

namespace fs = std::filesystem;

eng::AudioSourcePtr tone(double seconds) {
  return std::make_shared<eng::Sample>(
      std::vector<float>(size_t(seconds * eng::kMixRate) * 2, 0.1f));
}

// A 16-bit PCM WAV in memory.
std::string wav_bytes(int rate, int channels, const std::vector<int16_t>& samples) {
  std::string b;
  auto u32 = [&](uint32_t v) { b.append(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { b.append(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t data = uint32_t(samples.size() * 2);
  b += "RIFF";
  u32(36 + data);
  b += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(uint16_t(channels));
  u32(uint32_t(rate));
  u32(uint32_t(rate * channels * 2));
  u16(uint16_t(channels * 2));
  u16(16);
  b += "data";
  u32(data);
  for (int16_t s : samples)
    u16(uint16_t(s));
  return b;
}

class SoundFileTest : public testing::Test {
 protected:
  void SetUp() override { dir_ = test_support::fresh_test_dir("sound_files"); }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  fs::path dir_;
};

TEST(SdlAudio, DeviceQueueStaysAFewFramesAhead) {
  // Never a real sound card in tests, whatever the environment says.
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  eng::Mixer m;
  eng::sdl::SdlAudio audio(m);
  const auto id = m.play(tone(10.0));
  const int64_t target = int64_t(eng::sdl::SdlAudio::kTargetSeconds * eng::kMixRate);
  auto queued_frames = [&] { return int64_t(std::lround(audio.queued_seconds() * eng::kMixRate)); };
  ASSERT_TRUE(audio.open(false)) << "the dummy driver opens a device";
  EXPECT_TRUE(audio.has_device());
  EXPECT_EQ(m.frames_mixed(), target) << "opening fills the queue before the device starts";

  // The device drains the queue on its own thread from the moment it opens. While that thread
  // is held the queue stands still: one pump makes good what it drained so far, and a second
  // finds the queue full and mixes nothing.
  SDL_LockAudioDevice(audio.device_id());
  const int64_t drained = target - queued_frames();
  EXPECT_GE(drained, 0) << "never queued past the target";
  audio.pump();
  EXPECT_EQ(queued_frames(), target);
  EXPECT_EQ(m.frames_mixed(), target + drained);
  audio.pump();
  EXPECT_EQ(m.frames_mixed(), target + drained) << "already full: nothing more is mixed";
  SDL_UnlockAudioDevice(audio.device_id());

  // Pumping on keeps the queue topped up and never fills it past the target, until the voice
  // has moved on past the first fill. The wait is on the device, however slowly it is served;
  // the minute only turns a device that never drains into a failure instead of a hang.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  double most_queued = 0;
  while (m.position(id) <= 0.1 && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::yield();
    audio.pump();
    most_queued = std::max(most_queued, audio.queued_seconds());
  }
  EXPECT_GT(m.position(id), 0.1) << "the device drained the queue and the voice moved on";
  EXPECT_LE(most_queued, eng::sdl::SdlAudio::kTargetSeconds + 0.5 / eng::kMixRate);
  audio.close();
  EXPECT_FALSE(audio.has_device());
}

TEST(SdlAudio, MutedStillMovesVoicesOn) {
  eng::Mixer m;
  eng::sdl::SdlAudio audio(m);
  EXPECT_FALSE(audio.open(true));
  EXPECT_FALSE(audio.has_device());
  const auto music = m.play(tone(10.0));
  const auto shot = m.play_one_shot(tone(0.3));
  audio.pump_for(0.25);
  EXPECT_NEAR(m.position(music), 0.25, 1e-4);
  EXPECT_TRUE(m.is_playing(shot));
  audio.pump_for(0.1);
  EXPECT_FALSE(m.is_playing(shot)) << "a one-shot ends and frees itself without a device";
  EXPECT_EQ(m.active_voices(), 1);
  EXPECT_EQ(audio.queued_seconds(), 0.0);
  audio.pump_for(30.0);
  EXPECT_NEAR(m.position(music), 1.35, 1e-4) << "a stall of the virtual clock counts a second";
}

TEST(SdlAudio, MutedPumpFollowsTheClockAndCountsAStallAsASecond) {
  int64_t now_ns = 5'000'000'000;
  eng::Mixer m;
  eng::sdl::SdlAudio audio(m, [&now_ns] { return now_ns; });
  EXPECT_FALSE(audio.open(true));
  const auto music = m.play(tone(10.0));
  audio.pump();  // the first pump only starts the clock
  EXPECT_EQ(m.position(music), 0.0);
  now_ns += 30'000'000;
  audio.pump();
  EXPECT_NEAR(m.position(music), 0.030, 1.0 / eng::kMixRate);
  audio.pump();  // no time has passed
  EXPECT_NEAR(m.position(music), 0.030, 1.0 / eng::kMixRate);
  now_ns += 5'000'000'000;  // the game stood still for five seconds
  audio.pump();
  EXPECT_NEAR(m.position(music), 1.030, 1.0 / eng::kMixRate);
  // Frames of a 60 Hz loop add up without losing the part of a sample frame each leaves over.
  for (int i = 0; i < 60; ++i) {
    now_ns += 16'666'667;
    audio.pump();
  }
  EXPECT_NEAR(m.position(music), 2.030, 2.0 / eng::kMixRate);
}

TEST(SdlAudio, NoDeviceSaysSoOnceAndRunsMuted) {
  ::setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  eng::Mixer m;
  eng::sdl::SdlAudio audio(m);
  testing::internal::CaptureStderr();
  const bool opened = audio.open(false);
  const std::string err = testing::internal::GetCapturedStderr();
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_FALSE(opened);
  EXPECT_FALSE(audio.has_device());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("muted"), std::string::npos) << err;
  const auto id = m.play(tone(1.0));
  audio.pump_for(0.5);
  EXPECT_NEAR(m.position(id), 0.5, 1e-4);
}

TEST_F(SoundFileTest, WavIsConvertedTo48kStereo) {
  // 22050 Hz mono, a quarter second of a constant level.
  const std::vector<int16_t> pcm(22050 / 4, 16384);
  const auto s = eng::sdl::load_sound_file(write("quarter.wav", wav_bytes(22050, 1, pcm)));
  ASSERT_TRUE(s);
  EXPECT_NEAR(s->length_seconds(), 0.25, 0.01);
  EXPECT_NEAR(s->left(s->frames() / 2), 0.5, 0.01);
  EXPECT_NEAR(s->right(s->frames() / 2), 0.5, 0.01);
}

TEST_F(SoundFileTest, SurroundKeepsTheFrontPair) {
  std::vector<int16_t> pcm;
  for (int i = 0; i < 4800; ++i)
    pcm.insert(pcm.end(), {8192, -8192, 32000, 32000, 32000, 32000});
  const auto s = eng::sdl::load_sound_file(write("six.wav", wav_bytes(48000, 6, pcm)));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->frames(), 4800);
  EXPECT_NEAR(s->left(100), 0.25, 0.01);
  EXPECT_NEAR(s->right(100), -0.25, 0.01);
}

TEST_F(SoundFileTest, BadFilesAreRefusedWithAMessage) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"broken.wav", "RIFF....WAVEjunk"},
      {"broken.ogg", "OggS not really"},
      {"empty.ogg", ""},
      {"tune.mp3", "ID3"},
      {"silent.wav", wav_bytes(48000, 2, {})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write(c.name, c.bytes);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(eng::sdl::load_sound_file(path));
    EXPECT_NE(testing::internal::GetCapturedStderr().find(c.name), std::string::npos);
  }
  testing::internal::CaptureStderr();
  EXPECT_FALSE(eng::sdl::load_sound_file((dir_ / "missing.wav").string()));
  EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
}

}  // namespace
