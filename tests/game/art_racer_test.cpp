/*
 * Checks the table that turns a frame kind, facing and variant into a sheet index, and the 24 by
 * 24 images drawn for those indexes. Image tests fetch frames through frame() and often compare
 * them with differing_pixels(), asking for zero where a look must not matter and for a minimum
 * where it must. Some use plain indexes such as 9, 31 and 32, which hold only while the table
 * keeps its layout.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/palette.h"
#include "art/racer.h"

namespace {

using art::ChairLook;
using art::Facing;
using art::FrameKind;
using art::SeasonLook;

// On failure a new 24 by 24 image stands in, so tests that read pixels by position still stay
// within bounds.
eng::Image frame(int n, SeasonLook look, ChairLook chair, int index) {
  auto f = art::make_racer_frame(n, look, chair, index);
  EXPECT_TRUE(f);
  return f ? *f : eng::Image(24, 24);
}

// Both pixel lists are read with the same index, so the images must have the same size.
int differing_pixels(const eng::Image& a, const eng::Image& b) {
  int n = 0;
  for (size_t i = 0; i < a.pixels().size(); ++i)
    n += !(a.pixels()[i] == b.pixels()[i]);
  return n;
}

TEST(RacerFrames, TableMatchesTheSheetLayout) {
  struct Case {
    FrameKind kind;
    Facing facing;
    int variant, index;
  };
  // Facings count Down, Left, Right, Up from 0, but blocks differ in order. Walk starts at 8 and
  // keeps the four variants of a facing together, so Left 2 is 8 + 1 * 4 + 2 = 14. Roll starts at
  // 32 and keeps the four facings of a variant together, so Right 1 is 32 + 1 * 4 + 2 = 38.
  const Case cases[] = {
      {FrameKind::Idle, Facing::Down, 0, 0},
      {FrameKind::Idle, Facing::Up, 0, 3},
      {FrameKind::Use, Facing::Left, 0, 5},
      {FrameKind::Walk, Facing::Down, 0, 8},
      {FrameKind::Walk, Facing::Left, 2, 14},
      {FrameKind::Walk, Facing::Up, 3, 23},
      {FrameKind::Pose, Facing::Down, 0, 24},
      {FrameKind::Pose, Facing::Down, 6, 30},
      {FrameKind::Couch, Facing::Down, 0, 31},
      {FrameKind::Roll, Facing::Down, 0, 32},
      {FrameKind::Roll, Facing::Right, 1, 38},
      {FrameKind::Roll, Facing::Up, 5, 55},
      {FrameKind::RollWobble, Facing::Down, 0, 56},
      {FrameKind::RollWobble, Facing::Up, 1, 63},
      // Colours without a wobble frame of their own fall back to their rolling frame.
      {FrameKind::RollWobble, Facing::Left, 2, 41},
      // Out-of-range variants are clamped into the block.
      {FrameKind::Walk, Facing::Down, 9, 11},
      {FrameKind::Roll, Facing::Down, -3, 32},
  };
  for (const Case& c : cases)
    EXPECT_EQ(art::racer_frame(c.kind, c.facing, c.variant), c.index)
        << int(c.kind) << "/" << int(c.facing) << "/" << c.variant;
  // Every index is used exactly once by the table.
  std::set<int> used;
  // insert() reports false for an index already taken, so overlapping blocks fail here; the total
  // below catches a missing or extra frame.
  for (const art::FrameBlock& b : art::kRacerFrames)
    for (int i = 0; i < b.directions * b.variants; ++i)
      EXPECT_TRUE(used.insert(b.first + i).second);
  EXPECT_EQ(used.size(), 64u);
  // A sheet row holds eight frames: 31 = 3 * 8 + 7, hence row 3 and column 7.
  EXPECT_EQ(art::racer_frame_rect(31), eng::Rect2(7 * 24, 3 * 24, 24, 24));
}

TEST(RacerSheets, EveryFrameShowsTheRacerStandingAtTheBottomCentre) {
  for (int n : art::racer_image_numbers()) {
    for (int i = 0; i < 64; ++i) {
      const eng::Image f = frame(n, SeasonLook::Normal, ChairLook::Office, i);
      int lowest = -1, sum_x = 0, count = 0;
      // Rows run downwards, so the last opaque pixel visited leaves its row in lowest. Asking for
      // alpha 255 keeps see-through shadows out of the measurement.
      for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
          if (f.get(x, y).a == 255) lowest = y, sum_x += x, ++count;
      ASSERT_GT(count, 40) << n << " frame " << i;
      EXPECT_GE(lowest, 20) << n << " frame " << i;
      // The fall pose is exempt from centring. For other frames the mean column may lie from 9 to
      // 14, around 11.5, the middle of columns 0 to 23.
      if (i != art::racer_frame(FrameKind::Pose, Facing::Down, int(art::RacerPose::Fall))) {
        EXPECT_NEAR(double(sum_x) / count, 11.5, 2.5) << n << " frame " << i;
      }
    }
  }
}

TEST(RacerSheets, EighteenCharactersLookDifferent) {
  const auto numbers = art::racer_image_numbers();
  ASSERT_EQ(numbers.size(), 18u);
  for (size_t a = 0; a < numbers.size(); ++a)
    for (size_t b = a + 1; b < numbers.size(); ++b)
      EXPECT_GT(differing_pixels(frame(numbers[a], SeasonLook::Normal, ChairLook::Office, 0),
                                 frame(numbers[b], SeasonLook::Normal, ChairLook::Office, 0)),
                40)
          << numbers[a] << " vs " << numbers[b];
  EXPECT_FALSE(art::make_racer_sheet(6, SeasonLook::Normal, ChairLook::Office));
  EXPECT_FALSE(art::make_racer_frame(1, SeasonLook::Normal, ChairLook::Office, 64));
}

TEST(RacerSheets, SeasonsChangeTheLookWhereTheCharacterHasOne) {
  for (int n : art::racer_image_numbers())
    for (SeasonLook look :
         {SeasonLook::Halloween, SeasonLook::Christmas, SeasonLook::Easter, SeasonLook::Secret}) {
      // Frame 0 stands for the whole sheet. A look the character lacks must still give an image,
      // identical to the normal one.
      const int diff = differing_pixels(frame(n, SeasonLook::Normal, ChairLook::Office, 0),
                                        frame(n, look, ChairLook::Office, 0));
      if (art::has_season_look(n, look))
        EXPECT_GT(diff, 15) << n << " look " << int(look);
      else
        EXPECT_EQ(diff, 0) << n << " look " << int(look);
    }
  EXPECT_FALSE(art::has_season_look(16, SeasonLook::Halloween));
  EXPECT_FALSE(art::has_season_look(20, SeasonLook::Secret));
  EXPECT_TRUE(art::has_season_look(20, SeasonLook::Halloween));
}

// The chair look only changes the rolling frames, and each rolling row shows its chair colour.
TEST(RacerSheets, ChairsAreDrawnOnlyUnderRollingRacers) {
  for (ChairLook chair : {ChairLook::Gaming, ChairLook::Racing, ChairLook::Boss, ChairLook::Glowing,
                          ChairLook::Toilet}) {
    // Frame 9 is a walking frame and 31 the couch frame, where the chair must not change a pixel;
    // 32 is the first rolling frame, where it must.
    EXPECT_EQ(differing_pixels(frame(1, SeasonLook::Normal, ChairLook::Office, 9),
                               frame(1, SeasonLook::Normal, chair, 9)),
              0);
    EXPECT_EQ(differing_pixels(frame(1, SeasonLook::Normal, ChairLook::Office, 31),
                               frame(1, SeasonLook::Normal, chair, 31)),
              0);
    EXPECT_GT(differing_pixels(frame(1, SeasonLook::Normal, ChairLook::Office, 32),
                               frame(1, SeasonLook::Normal, chair, 32)),
              20)
        << int(chair);
  }
  for (int colour = 1; colour < 6; ++colour) {
    const eng::Rgba want = art::rgba(art::kChairColours[size_t(colour)].base);
    for (Facing f : {Facing::Down, Facing::Left, Facing::Right, Facing::Up}) {
      const eng::Image img = frame(3, SeasonLook::Normal, ChairLook::Office,
                                   art::racer_frame(FrameKind::Roll, f, colour));
      int hits = 0;
      for (const eng::Rgba& c : img.pixels())
        hits += (c == want);
      EXPECT_GT(hits, 3) << "colour " << colour << " facing " << int(f);
    }
  }
}

TEST(RacerSheets, FacingRightMirrorsFacingLeft) {
  const eng::Image left = frame(15, SeasonLook::Easter, ChairLook::Boss,
                                art::racer_frame(FrameKind::Roll, Facing::Left, 4));
  const eng::Image right = frame(15, SeasonLook::Easter, ChairLook::Boss,
                                 art::racer_frame(FrameKind::Roll, Facing::Right, 4));
  // Column x of one frame must equal column 23 - x of the other, so 0 pairs with 23 and 11 with
  // 12.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 24; ++x)
      ASSERT_EQ(left.get(x, y), right.get(23 - x, y)) << x << "," << y;
}

TEST(Portraits, GreyPortraitHasNoColour) {
  const auto grey = art::make_portrait(13, true);
  ASSERT_TRUE(grey);
  for (const eng::Rgba& c : grey->pixels())
    if (c.a) {
      const auto p = art::palette_index(c);
      ASSERT_TRUE(p);
      // Grey is a tolerance here: red equals green, or red and blue lie less than 60 apart. (90,
      // 100, 140) passes with a gap of 50, while (90, 100, 150) fails.
      EXPECT_TRUE(c.r == c.g || std::abs(c.r - c.b) < 60) << int(*p);
    }
  EXPECT_FALSE(art::make_portrait(9, false));
}

}  // namespace
