#include <gtest/gtest.h>

#include "engine/anim/sprite_frames.h"

namespace eng {
namespace {

TEST(SpriteSheet, FramesAreNumberedRowByRowAndSwappingKeepsTheGrid) {
  SpriteSheet sheet{"Player/Char1.png"};
  EXPECT_EQ(sheet.frame_count(), 64);
  EXPECT_EQ(sheet.frame_rect(0), Rect2(0, 0, 24, 24));
  EXPECT_EQ(sheet.frame_rect(9), Rect2(24, 24, 24, 24));
  EXPECT_EQ(sheet.frame_rect(31), Rect2(168, 72, 24, 24));
  EXPECT_EQ(sheet.frame_rect(63), Rect2(168, 168, 24, 24));
  EXPECT_EQ(sheet.frame_rect(64), Rect2());
  EXPECT_EQ(sheet.frame_rect(-1), Rect2());

  const SpriteSheet other = sheet.with_texture("Player/Char7_3c.png");
  EXPECT_EQ(other.texture, "Player/Char7_3c.png");
  EXPECT_EQ(other.frame_rect(31), sheet.frame_rect(31));
}

class FramePlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    frames.add("walk_down", {{8, 9, 10, 11}, 10.0, true});
    frames.add("pop", {{24, 25, 26}, 10.0, false});
    frames.add("still", {{31}, 0.0, true});
  }
  SpriteFrames frames;
  FramePlayer player{&frames};
};

TEST_F(FramePlayerTest, LoopingAnimationWrapsToItsFirstFrame) {
  ASSERT_TRUE(player.play("walk_down"));
  EXPECT_EQ(player.sheet_frame(), 8);
  std::vector<int> shown;
  for (int i = 0; i < 6; ++i) {
    EXPECT_FALSE(player.advance(0.1));
    shown.push_back(player.sheet_frame());
  }
  EXPECT_EQ(shown, (std::vector<int>{9, 10, 11, 8, 9, 10}));
  EXPECT_FALSE(player.finished());
  // A long stall lands where the frame times say, whole loops skipped.
  player.advance(0.4 * 1000 + 0.15);
  EXPECT_EQ(player.frame(), 3);
}

TEST_F(FramePlayerTest, NonLoopingAnimationFinishesOnceAndHoldsItsLastFrame) {
  player.play("pop");
  EXPECT_FALSE(player.advance(0.1));
  EXPECT_FALSE(player.advance(0.1));
  EXPECT_EQ(player.sheet_frame(), 26);
  EXPECT_FALSE(player.finished());  // the last frame shows for its full time first
  EXPECT_TRUE(player.advance(0.1));
  EXPECT_TRUE(player.finished());
  EXPECT_FALSE(player.is_playing());
  EXPECT_FALSE(player.advance(1.0));  // reported once only
  EXPECT_EQ(player.sheet_frame(), 26);

  // Playing it again replays it from the start; a big step finishes it in one go.
  player.play("pop");
  EXPECT_EQ(player.frame(), 0);
  EXPECT_FALSE(player.finished());
  EXPECT_TRUE(player.advance(5.0));
  EXPECT_EQ(player.sheet_frame(), 26);
  player.play();  // resuming a finished animation replays it too
  EXPECT_EQ(player.frame(), 0);
  EXPECT_TRUE(player.is_playing());
}

TEST_F(FramePlayerTest, PlayStopAndFrame) {
  player.play("walk_down");
  player.advance(0.25);
  EXPECT_EQ(player.frame(), 2);
  // Playing what already plays goes on from where it is.
  player.play("walk_down");
  EXPECT_EQ(player.frame(), 2);
  player.advance(0.05);
  EXPECT_EQ(player.frame(), 3);

  // Stop holds the frame; the game then puts it back on frame 0.
  player.stop();
  player.advance(1.0);
  EXPECT_EQ(player.frame(), 3);
  player.set_frame(0);
  EXPECT_EQ(player.sheet_frame(), 8);
  player.set_frame(99);
  EXPECT_EQ(player.frame(), 3);

  // Another animation starts at its first frame; an unknown name changes nothing.
  player.play("pop");
  EXPECT_EQ(player.sheet_frame(), 24);
  EXPECT_FALSE(player.play("nope"));
  EXPECT_EQ(player.animation(), "pop");
  EXPECT_TRUE(player.is_playing());

  // Zero fps holds its frame.
  player.play("still");
  player.advance(10.0);
  EXPECT_EQ(player.sheet_frame(), 31);
}

TEST(FramePlayer, WithoutFramesNothingPlays) {
  FramePlayer p;
  EXPECT_FALSE(p.play("walk"));
  EXPECT_FALSE(p.advance(1.0));
  EXPECT_EQ(p.sheet_frame(), -1);
}

}  // namespace
}  // namespace eng
