/*
 * Plays synthetic sounds through a mixer and reads the result back from plain buffers, with no
 * audio device. Flat signals show the gain, ramps show the position being read, and sines show
 * breaks in a loop. Time passes only through mix, wrapped by render, or through advance, which
 * moves voices on without output. Tests therefore count frames exactly, and the order of play,
 * stop, seek and render calls is part of what they check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/audio/mixer.h"

namespace {

using eng::AudioSourcePtr;
using eng::Mixer;
using eng::PlayParams;
using eng::Sample;

constexpr double kTwoPi = 6.283185307179586;

// A flat signal on both channels, so an output sample divided by the value is the gain applied to
// it.
AudioSourcePtr constant(float value, int64_t frames) {
  return std::make_shared<Sample>(std::vector<float>(size_t(frames) * 2, value));
}

// Left channel rises from 0 by `per_frame` each frame, so the output tells the position.
std::shared_ptr<Sample> ramp(int64_t frames, float per_frame) {
  std::vector<float> d(size_t(frames) * 2);
  for (int64_t i = 0; i < frames; ++i)
    d[size_t(i) * 2] = d[size_t(i) * 2 + 1] = float(i) * per_frame;
  return std::make_shared<Sample>(std::move(d));
}

std::shared_ptr<Sample> sine(double hz, int64_t frames, float amp) {
  std::vector<float> d(size_t(frames) * 2);
  for (int64_t i = 0; i < frames; ++i) {
    d[size_t(i) * 2] = d[size_t(i) * 2 + 1] =
        amp * float(std::sin(kTwoPi * hz * double(i) / eng::kMixRate));
  }
  return std::make_shared<Sample>(std::move(d));
}

// Frames are interleaved: the left sample of frame i is out[2 * i] and the right one follows it.
std::vector<float> render(Mixer& m, int frames) {
  std::vector<float> out(size_t(frames) * 2);
  m.mix(out.data(), frames);
  return out;
}

TEST(AudioDb, ConvertsLevels) {
  EXPECT_DOUBLE_EQ(eng::db_to_linear(0.0), 1.0);
  EXPECT_NEAR(eng::db_to_linear(-6.0), 0.5012, 1e-4);
  EXPECT_NEAR(eng::db_to_linear(6.0), 1.9953, 1e-4);
  // From -80 dB down the gain is exactly zero, not merely small, and NaN counts as silence too.
  EXPECT_EQ(eng::db_to_linear(-80.0), 0.0);
  EXPECT_EQ(eng::db_to_linear(-200.0), 0.0);
  EXPECT_EQ(eng::db_to_linear(std::nan("")), 0.0);
  EXPECT_NEAR(eng::linear_to_db(0.5), -6.0206, 1e-3);
  // The way back stops at a finite floor, where a bare logarithm would give minus infinity.
  EXPECT_EQ(eng::linear_to_db(0.0), eng::kSilenceDb);
}

TEST(Mixer, VoiceBusAndMasterLevelsMultiply) {
  struct Case {
    int bus;
    double voice_db, bus_db, other_db, master_db;
    double gain;
  };
  constexpr int fx = Mixer::kEffectsBus, music = Mixer::kMusicBus, master = Mixer::kMasterBus;
  // Decibels add where gains multiply: a voice at -3 on a bus at -3 comes out at -6 dB, a gain of
  // 0.501. The rows with the other bus at -80 show that it has no effect on a voice outside it,
  // and that a voice on the master bus passes through neither of the two.
  const Case cases[] = {
      {fx, 0, 0, 0, 0, 1.0},    {fx, -6, 0, 0, 0, 0.501},     {music, 0, -6, 0, 0, 0.501},
      {fx, 0, 0, 0, -6, 0.501}, {music, -3, -3, 0, 0, 0.501}, {fx, 6, 0, 0, 0, 1.995},
      {fx, -80, 0, 0, 0, 0.0},  {music, 0, -80, 0, 0, 0.0},   {fx, 0, -120, 0, 0, 0.0},
      {fx, 0, 0, 0, -80, 0.0},  {fx, 0, -10, -80, 0, 0.316},  {master, 0, 0, -80, 0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "bus " << c.bus << ": voice " << c.voice_db << " dB, bus " << c.bus_db
                 << " dB, others " << c.other_db << " dB, master " << c.master_db << " dB");
    Mixer m;
    for (int b : {fx, music})
      m.set_bus_db(b, b == c.bus ? c.bus_db : c.other_db);
    m.set_bus_db(master, c.master_db);
    // 0.1 keeps even +6 dB under the limiter's knee, so levels read exactly.
    m.play(constant(0.1f, 48000), {.bus = c.bus, .volume_db = c.voice_db});
    const auto out = render(m, 1024);
    // Samples 2000 and 2001 are the left and right of frame 1000, near the end of the render.
    EXPECT_NEAR(out[2000], 0.1 * c.gain, 0.001);
    EXPECT_NEAR(out[2001], 0.1 * c.gain, 0.001);
  }
}

TEST(Mixer, BusLevelsBelongToTheMixerAndChangeSmoothly) {
  Mixer m;
  m.set_bus_db(Mixer::kMusicBus, -10);
  EXPECT_EQ(m.bus_db(Mixer::kMusicBus), -10);
  // Setting an unknown bus changes nothing, and asking for its level gives 0 dB.
  m.set_bus_db(7, 3);  // no such bus
  EXPECT_EQ(m.bus_db(7), 0);
  const auto id = m.play(constant(0.25f, 48000), {.bus = Mixer::kMusicBus});
  render(m, 512);
  // The level has to outlive the voice that was playing when it was set, so one sound is stopped
  // and another started on the same bus.
  m.stop(id);
  m.play(constant(0.25f, 48000), {.bus = Mixer::kMusicBus});
  EXPECT_EQ(m.bus_db(Mixer::kMusicBus), -10);

  auto out = render(m, 512);
  // Read at frame 500, when the fade of the stopped sound is over and only the new one is heard,
  // at -10 dB or 0.316.
  EXPECT_NEAR(out[1000], 0.25 * 0.316, 0.002);
  m.set_bus_db(Mixer::kMusicBus, 0);
  out = render(m, 512);
  // Ramps over one block instead of jumping, then holds the new level.
  EXPECT_GT(out[0], 0.25f * 0.316f - 0.001f);
  // The old level gives about 0.079 and the new one 0.25, so a first sample under 0.1 rules out a
  // jump.
  EXPECT_LT(out[0], 0.25f * 0.4f);
  EXPECT_NEAR(out[1000], 0.25, 0.002);
}

TEST(Mixer, PitchScalesDurationAndIsClamped) {
  struct Case {
    double pitch, applied;
    int64_t frames_to_finish;
  };
  const int64_t len = 4800;
  // The time to finish is 4800 divided by the applied pitch: 1e9 is held to 8 and ends after 600
  // frames, while 1e-9 and negative values are held to 0.05 and take 96000. NaN falls back to
  // normal pitch.
  const Case cases[] = {
      {1.0, 1.0, 4800},    {2.0, 2.0, 2400},    {0.5, 0.5, 9600},          {1e9, 8.0, 600},
      {1e-9, 0.05, 96000}, {-3.0, 0.05, 96000}, {std::nan(""), 1.0, 4800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pitch);
    Mixer m;
    const auto id = m.play(constant(0.1f, len), {.pitch = c.pitch});
    EXPECT_DOUBLE_EQ(m.pitch(id), c.applied);
    // One frame short of the end the voice must still play; two more frames carry it past, which
    // leaves a frame of room for rounding.
    m.advance(int(c.frames_to_finish) - 1);
    EXPECT_TRUE(m.is_playing(id));
    m.advance(2);
    EXPECT_FALSE(m.is_playing(id));
    EXPECT_TRUE(m.take_finished(id));
    EXPECT_FALSE(m.take_finished(id)) << "finished is reported once";
  }
}

TEST(Mixer, PitchTwoReadsEveryOtherFrame) {
  Mixer m;
  m.play(ramp(4800, 1e-4f), {.pitch = 2.0});
  const auto out = render(m, 100);
  for (int i = 0; i < 100; ++i)
    ASSERT_NEAR(out[size_t(i) * 2], 2e-4 * i, 1e-6) << i;
}

TEST(Mixer, PositionCanBeReadAndSet) {
  Mixer m;
  // One second of sound at 48 kHz, so 0.25 s is frame 12000. The small slope keeps the peak at
  // 0.48, low enough for samples to be compared directly.
  auto src = ramp(48000, 1e-5f);
  const auto id = m.play(src, {.from_seconds = 0.25});
  EXPECT_DOUBLE_EQ(m.position(id), 0.25);
  auto out = render(m, 4800);
  EXPECT_NEAR(out[0], 12000 * 1e-5, 1e-5) << "starts where asked";
  // 4800 frames at pitch 1 are 0.1 s, added to the start at 0.25.
  EXPECT_NEAR(m.position(id), 0.35, 1e-9);

  m.seek(id, 0.5);
  EXPECT_DOUBLE_EQ(m.position(id), 0.5);
  out = render(m, 16);
  EXPECT_NEAR(out[0], 24000 * 1e-5, 1e-5);

  m.seek(id, 5.0);  // past the end of a one-time sound: it ends
  render(m, 16);
  EXPECT_FALSE(m.is_playing(id));
  EXPECT_TRUE(m.take_finished(id));
  // A voice from play keeps its id after the end has been taken, unlike a one-shot, so it can be
  // sought and heard again.
  m.seek(id, 0.1);  // and a seek back into it plays it again
  EXPECT_TRUE(m.is_playing(id));

  src->set_loop_all();
  const auto looped = m.play(src);
  m.seek(looped, 2.25);
  EXPECT_NEAR(m.position(looped), 0.25, 1e-9) << "a loop wraps a far seek";
  // A negative time goes to the start; it is not counted back from the end of the loop.
  m.seek(looped, -1);
  EXPECT_EQ(m.position(looped), 0.0);
}

TEST(Mixer, LoopSeamIsContinuous) {
  // 1 kHz fits 48 periods into the 2304-frame loop, so a clean seam is the same sine.
  struct Case {
    double pitch;
    int64_t loop_start;
  };
  // A loop start of 480 is ten whole periods of 48 frames, so the phase still matches at the seam.
  // Pitches 1.5 and 0.73 make the read position fall between frames.
  for (const Case c : {Case{1.0, 0}, Case{1.5, 0}, Case{1.0, 480}, Case{0.73, 480}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop from " << c.loop_start);
    Mixer m;
    auto src = sine(1000.0, c.loop_start + 2304, 0.4f);
    src->set_loop(c.loop_start, c.loop_start + 2304);
    const auto id = m.play(src, {.pitch = c.pitch});
    // Long enough to cross the seam several times: 20000 frames at pitch 0.73 read 14600 source
    // frames, which is six crossings.
    const auto out = render(m, 20000);
    double worst = 0;
    for (int i = 0; i < 20000; ++i) {
      const double expect = 0.4 * std::sin(kTwoPi * 1000.0 * c.pitch * i / eng::kMixRate);
      worst = std::max(worst, std::fabs(out[size_t(i) * 2] - expect));
    }
    // Linear interpolation of a 1 kHz sine at 48 kHz is within ~0.2% of full scale.
    EXPECT_LT(worst, 0.003);
    EXPECT_TRUE(m.is_playing(id));
    EXPECT_FALSE(m.take_finished(id)) << "a loop never finishes";
    EXPECT_GE(m.position(id), double(c.loop_start) / eng::kMixRate);
    EXPECT_LT(m.position(id), double(c.loop_start + 2304) / eng::kMixRate);
  }
}

TEST(Mixer, LimiterKeepsManyLoudVoicesInRange) {
  Mixer m;
  std::vector<float> square(48000 * 2);
  for (size_t i = 0; i < square.size(); ++i)
    square[i] = (i / 2 / 55) % 2 ? 1.0f : -1.0f;
  auto loud = std::make_shared<Sample>(square);
  loud->set_loop_all();
  m.play(loud, {.bus = Mixer::kMusicBus});
  // Forty full-scale sines at +6 dB on top of the square wave add up to far more than 1.
  for (int i = 0; i < 40; ++i)
    m.play(sine(200.0 + 37 * i, 48000, 1.0f), {.volume_db = 6});
  const auto out = render(m, 24000);
  float peak = 0;
  for (float s : out)
    peak = std::max(peak, std::fabs(s));
  EXPECT_LE(peak, 1.0f);
  EXPECT_GT(peak, 0.9f) << "the limiter bends loud output, it does not silence it";

  // Quiet material passes untouched.
  Mixer quiet;
  quiet.play(constant(0.3f, 4800));
  EXPECT_FLOAT_EQ(render(quiet, 64)[10], 0.3f);
}

TEST(Mixer, OneShotsFreeThemselvesAndStaleIdsAreIgnored) {
  Mixer m;
  const auto shot = m.play_one_shot(constant(0.1f, 1000));
  EXPECT_TRUE(m.is_playing(shot));
  // The end alone frees the slot of a one-shot; nobody has to call take_finished.
  m.advance(1001);
  EXPECT_EQ(m.active_voices(), 0);
  EXPECT_FALSE(m.is_playing(shot));

  const auto next = m.play(constant(0.1f, 48000));
  // The slot is the same but the id is not, so calls with the old id must leave the new sound
  // alone, as the checks below show.
  EXPECT_EQ(next.slot, shot.slot) << "the freed slot is reused";
  m.set_pitch(shot, 4.0);
  m.stop(shot);
  EXPECT_TRUE(m.is_playing(next));
  EXPECT_DOUBLE_EQ(m.pitch(next), 1.0);

  EXPECT_FALSE(m.play(nullptr).valid());
  // A sample without frames is refused just like a null source.
  EXPECT_FALSE(m.play(std::make_shared<Sample>()).valid());
}

TEST(Mixer, StopFadesOutWithoutAClick) {
  Mixer m;
  const auto id = m.play(constant(0.5f, 48000));
  const auto before = render(m, 256);
  m.stop(id);
  // The voice counts as stopped at once, although its fade is still to be heard in the next
  // render.
  EXPECT_FALSE(m.is_playing(id));
  const auto after = render(m, 512);
  EXPECT_NEAR(after[0], before.back(), 0.01f);
  // Steps over the left channel only: the fade may hold or fall, but not rise, and is fully silent
  // by frame 300.
  for (size_t i = 2; i < after.size(); i += 2)
    EXPECT_LE(after[i], after[i - 2] + 1e-6f);
  EXPECT_EQ(after[2 * 300], 0.0f);
}

// A source that counts how many frames the mixer read from it.
class CountedSource final : public eng::AudioSource {
 public:
  CountedSource(int64_t frames, bool loops) : frames_(frames), loops_(loops) {}
  int64_t frames() const override { return frames_; }
  bool loops() const override { return loops_; }
  void read(int64_t start, int count, float* out) const override {
    reads += count;
    // The value depends on the absolute frame, so a voice at the wrong place would sound
    // different. The peak is about 0.043, which keeps the sum of the voices low.
    for (int i = 0; i < count; ++i)
      out[2 * i] = out[2 * i + 1] = 0.05f * float((start + i) % 7) / 7.0f;
  }
  // Mutable because read is const for the mixer, yet has to count.
  mutable int64_t reads = 0;

 private:
  int64_t frames_;
  bool loops_;
};

// Without a device the mixer only moves its voices on. Two mixers run the same sounds, one
// mixing and one advancing: at every step each voice is at the same place, ends and frees on
// the same frame, and afterwards both sound the same; the advancing one never read a sample.
TEST(Mixer, AdvanceMovesVoicesOnExactlyAsMixingWithoutMakingSamples) {
  Mixer mixed, advanced;
  std::vector<std::shared_ptr<CountedSource>> sources_of_advanced;
  struct Sound {
    int64_t frames;
    bool loops, one_shot;
    double pitch, volume_db;
  };
  // One-shots, plain sounds and loops at uneven pitches, so that ends fall between frames. The
  // loop at -80 dB is silent but has to move on like the others.
  const Sound sounds[] = {
      {700, false, true, 1.0, 0},      {3001, false, false, 1.7, -6}, {997, true, false, 0.6, -3},
      {5000, false, false, 0.35, -12}, {1500, false, true, 3.1, 0},   {640, true, false, 1.0, -80},
  };
  std::vector<std::pair<eng::VoiceId, eng::VoiceId>> ids;
  auto play = [&](const Sound& s) {
    // Each mixer gets its own source, or the reads of the mixing one would be counted against the
    // advancing one.
    auto a = std::make_shared<CountedSource>(s.frames, s.loops);
    auto b = std::make_shared<CountedSource>(s.frames, s.loops);
    sources_of_advanced.push_back(b);
    const PlayParams params{.volume_db = s.volume_db, .pitch = s.pitch};
    if (s.one_shot)
      ids.emplace_back(mixed.play_one_shot(a, params), advanced.play_one_shot(b, params));
    else
      ids.emplace_back(mixed.play(a, params), advanced.play(b, params));
  };
  for (const Sound& s : sounds)
    play(s);

  // Odd lengths, some across block edges, some shorter than a block.
  const int chunks[] = {1, 37, 256, 300, 1000, 5, 511, 257, 2048, 800, 3, 1200};
  std::vector<float> out(2048 * 2);
  for (int step = 0; step < 36; ++step) {
    SCOPED_TRACE(testing::Message() << "step " << step);
    const int n = chunks[size_t(step) % std::size(chunks)];
    mixed.mix(out.data(), n);
    advanced.advance(n);
    // By now 1594 frames have passed. Sound 1 needs about 1765 at pitch 1.7, so the stop catches
    // it still playing.
    if (step == 4) {  // a stop with its fade, a seek, a new pitch and a late sound
      mixed.stop(ids[1].first);
      advanced.stop(ids[1].second);
      mixed.seek(ids[2].first, 0.01);
      advanced.seek(ids[2].second, 0.01);
      mixed.set_pitch(ids[3].first, 2.2);
      advanced.set_pitch(ids[3].second, 2.2);
      play({2222, false, true, 0.9, 0});
    }
    ASSERT_EQ(mixed.frames_mixed(), advanced.frames_mixed());
    ASSERT_EQ(mixed.active_voices(), advanced.active_voices());
    for (auto& [a, b] : ids) {
      // Ids can be compared because both mixers get the same calls in the same order.
      ASSERT_EQ(a, b);
      ASSERT_EQ(mixed.is_playing(a), advanced.is_playing(b));
      ASSERT_EQ(mixed.position(a), advanced.position(b));
      // Taking the end clears it, so both mixers must be asked equally often.
      ASSERT_EQ(mixed.take_finished(a), advanced.take_finished(b));
    }
  }
  for (const auto& s : sources_of_advanced)
    EXPECT_EQ(s->reads, 0);

  // What is still playing sounds the same once both mix again (quiet, so the limiter's
  // memory of what was heard does not matter).
  const auto a = render(mixed, 600);
  // The 36 steps cover 19254 frames, enough for the sounds that do not loop to end. Only the two
  // loops are left, and of these just the one at -3 dB can be heard.
  const auto b = render(advanced, 600);
  EXPECT_EQ(a, b);
  EXPECT_GT(*std::max_element(b.begin(), b.end()), 0.0f) << "a looping voice still sounds";
}

TEST(Voice, KeepsSettingsAcrossPlaysAndPollsItsEnd) {
  Mixer m;
  eng::Voice v(m);
  // Set before there is anything playing: the voice holds the settings and applies them at play.
  v.set_source(constant(0.25f, 2400));
  v.set_pitch(2.0);
  v.set_volume_db(-6);
  v.set_bus(Mixer::kMusicBus);
  m.set_bus_db(Mixer::kMusicBus, -6);
  v.play();
  EXPECT_TRUE(v.is_playing());
  // Voice and bus each take off 6 dB, which leaves about 0.063.
  EXPECT_NEAR(render(m, 64)[10], 0.25 * 0.501 * 0.501, 0.002);
  m.advance(1100);
  EXPECT_NEAR(v.position(), 2328.0 / eng::kMixRate, 1e-9);  // 1164 frames at pitch 2
  EXPECT_FALSE(v.poll_finished());
  // 72 source frames are left, or 36 at pitch 2, so 100 more go past the end.
  m.advance(100);
  EXPECT_FALSE(v.is_playing());
  EXPECT_TRUE(v.poll_finished());
  EXPECT_FALSE(v.poll_finished());

  v.play(0.01);  // plays again with the same settings
  EXPECT_TRUE(v.is_playing());
  EXPECT_NEAR(v.position(), 0.01, 1e-9);
  v.set_pitch(1e6);
  EXPECT_EQ(v.pitch(), Mixer::kMaxPitch);
  v.stop();
  EXPECT_FALSE(v.is_playing());
  EXPECT_NEAR(v.position(), 0.01, 1e-9) << "the position where it stopped stays readable";

  {
    eng::Voice scoped(m);
    scoped.set_source(constant(0.25f, 48000));
    scoped.play();
    // Counts the scoped sound alone; the one stopped above no longer counts.
    EXPECT_EQ(m.active_voices(), 1);
  }
  EXPECT_EQ(m.active_voices(), 0) << "a voice's sound ends with its owner";
}

}  // namespace
