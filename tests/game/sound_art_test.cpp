/*
 * Checks the generated sound effects and music as sample data, without playing anything. Sources
 * are made by name, read as interleaved stereo floats, and judged by length, peak, average and
 * exact repeatability. The Song tests go below the named pieces and check that rendering depends
 * on position alone and that notes carry across the loop seam.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "art/sound/music.h"
#include "art/sound/sound_art.h"

namespace {

// Reads in blocks of at most 4096 frames, two floats per frame. A count of 9000 is read as 4096,
// 4096 and 808.
std::vector<float> read_all(const eng::AudioSource& s, int64_t start, int64_t count) {
  std::vector<float> out(size_t(count) * 2);
  for (int64_t done = 0; done < count; done += 4096) {
    const int n = int(std::min<int64_t>(4096, count - done));
    s.read(start + done, n, out.data() + size_t(done) * 2);
  }
  return out;
}

float peak_of(const std::vector<float>& v) {
  float p = 0;
  for (float s : v)
    p = std::max(p, std::fabs(s));
  return p;
}

TEST(SoundArt, EveryOneShotIsShortCleanAndTheSameEachTime) {
  ASSERT_GE(art::sound_names().size(), 13u);
  for (const std::string& name : art::sound_names()) {
    SCOPED_TRACE(name);
    const auto a = art::make_sound(name);
    ASSERT_TRUE(a);
    EXPECT_GT(a->length_seconds(), 0.02);
    EXPECT_LT(a->length_seconds(), 3.0);
    const float peak = peak_of(a->data());
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.5f) << "room for eight at once and the music";
    EXPECT_LT(std::fabs(a->data().back()), 0.01f) << "ends in silence, no click";
    EXPECT_FALSE(a->loops());
    const auto b = art::make_sound(name);
    EXPECT_EQ(a->data(), b->data());
  }
}

TEST(SoundArt, NamesMatchByFullPathOrLastPart) {
  const auto full = art::make_sound("Music & Sounds/Sounds/ScreamSound");
  const auto shortname = art::make_sound("ScreamSound");
  const auto file = art::make_sound("Other/Folder/ScreamSound.wav");
  // Folder and extension are ignored in the lookup, so an unknown folder still finds the sound.
  ASSERT_TRUE(full && shortname && file);
  EXPECT_EQ(full->data(), shortname->data());
  EXPECT_EQ(full->data(), file->data());
  EXPECT_NE(art::make_sound("Items/TurboSound")->data(), full->data());
  EXPECT_FALSE(art::make_sound("Items/NoSuchSound"));
  EXPECT_FALSE(art::make_sound(""));
  EXPECT_EQ(art::sound_key("a/b/Bump.ogg"), "Bump");

  EXPECT_TRUE(art::make_audio("Items/TurboSound"));
  EXPECT_TRUE(art::make_audio("Music & Sounds/Music/Title"));
  EXPECT_FALSE(art::make_audio("Music & Sounds/Music/Nope"));
  // Music and effects have separate names: make_audio finds both, make_music refuses an effect.
  EXPECT_FALSE(art::make_music("Items/TurboSound"));
}

TEST(SoundArt, EachPieceLoopsForOneToTwoMinutesWithinRange) {
  // Title, select screens, five homes, four seasons.
  ASSERT_EQ(art::music_names().size(), 11u);
  std::set<std::vector<float>> openings;
  for (const std::string& name : art::music_names()) {
    SCOPED_TRACE(name);
    const auto m = art::make_music(name);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->loops());
    EXPECT_GE(m->length_seconds(), 60.0);
    EXPECT_LE(m->length_seconds(), 120.0);
    // Eight stretches of three seconds spread over the piece, the seam included.
    std::vector<float> all;
    const int64_t stretch = 3 * eng::kMixRate;
    for (int k = 0; k < 8; ++k) {
      // The starts run evenly from frame 0 at k = 0 to frames - stretch at k = 7, so the last
      // stretch ends on the final frame and both sides of the seam are heard.
      const auto part = read_all(*m, (m->frames() - stretch) * k / 7, stretch);
      all.insert(all.end(), part.begin(), part.end());
    }
    const float peak = peak_of(all);
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 0.95f);
    double sum = 0;
    for (float s : all)
      sum += s;
    EXPECT_LT(std::fabs(sum / double(all.size())), 0.01) << "no offset";
    // 96000 floats are 48000 frames. Two pieces with the same opening would collapse into one
    // entry and leave the set short of 11.
    openings.insert(std::vector<float>(all.begin(), all.begin() + 96000));
    // The same every run.
    const auto again = art::make_music(name);
    EXPECT_EQ(read_all(*again, 0, 5000), std::vector<float>(all.begin(), all.begin() + 10000));
  }
  EXPECT_EQ(openings.size(), 11u) << "every piece is its own";
}

TEST(Song, AnyStretchRendersTheSameAsInPieces) {
  const auto m = art::make_music("Home2");
  ASSERT_TRUE(m);
  // Exact equality with the split reads below means that no state may carry over from one read to
  // the next. The pieces of 1, 2999 and 6000 frames add up to 9000, and the last starts at float
  // 3000 * 2 = 6000.
  const auto whole = read_all(*m, 480000, 9000);
  std::vector<float> parts(9000 * 2);
  m->read(480000, 1, parts.data());
  m->read(480001, 2999, parts.data() + 2);
  m->read(483000, 6000, parts.data() + 6000);
  EXPECT_EQ(whole, parts);
}

TEST(Song, NoteRingingPastTheEndContinuesAtTheStart) {
  using art::snd::Inst;
  using art::snd::Note;
  const int64_t loop = 48000;
  // Starts at frame 47000 and spans 30000, so 29000 frames fall past the seam at 48000. In the
  // song of double length the note ends at 77000 and never wraps, which makes that song the
  // reference.
  Note bell{.start = loop - 1000,
            .gate = 2000,
            .span = 30000,
            .freq = 880.0f,
            .vel = 0.5f,
            .inst = Inst::Bell};
  const art::snd::Song wrapped({bell}, loop, 1.0f);
  const art::snd::Song roomy({bell}, loop * 2, 1.0f);
  // What the long song plays after frame `loop` is what the short one plays from 0.
  const auto head = read_all(wrapped, 0, 20000);
  const auto expected = read_all(roomy, loop, 20000);
  // Guards against two silent stretches passing as equal.
  EXPECT_GT(peak_of(head), 0.05f);
  for (size_t i = 0; i < head.size(); ++i)
    ASSERT_NEAR(head[i], expected[i], 1e-6f) << i;
  // And up to the seam it plays the note undisturbed.
  const auto tail = read_all(wrapped, loop - 1000, 1000);
  EXPECT_EQ(tail, read_all(roomy, loop - 1000, 1000));
}

}  // namespace
