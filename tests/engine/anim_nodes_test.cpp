/*
 * Runs the animation nodes inside a real scene tree, stepped by hand at 60 frames a second, so
 * that ends, key calls and frame changes fall on known steps. `BubbleScene` holds one sprite that
 * plays frame lists, and counts its end signals. `RacerScene` holds a `Racer`, whose state machine
 * picks a clip for the animation player; the clip's keys reach the racer through bound callbacks,
 * which set the sprite's frame or add a name to `calls`. The tests advance a counted number of
 * frames and read those results back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animated_sprite2d.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/scene_tree.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite2d.h"

namespace eng {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// --- animated sprites -----------------------------------------------------------------------

struct BubbleScene {
  SceneTree tree;
  // Owned by the level, which the tree owns; this pointer is only for the tests to reach the
  // sprite.
  AnimatedSprite2D* bubble = nullptr;
  int finished = 0;

  BubbleScene() {
    // On the virtual clock time moves by what `frame` is given and not by real time, so step
    // counts are exact.
    tree.set_virtual_clock(true);
    auto frames = std::make_shared<SpriteFrames>();
    // The numbers are cells of the sheet, while `frame` and `set_frame` count within this list:
    // frame 0 of "pop" is sheet frame 3.
    frames->add("pop", {{3, 4, 5}, 10.0, false});
    frames->add("spin", {{0, 1}, 10.0, true});
    auto level = std::make_unique<Node2D>("Level");
    bubble = level->add<AnimatedSprite2D>("love_bubble");
    bubble->sheet = SpriteSheet{"test/anim_bubbles.png", 12, 12, 4, 2};
    bubble->set_frames(frames);
    bubble->animation_finished.connect(level.get(), [this] { ++finished; });
    // The sprite pointer and the signal connection are made before this, as `level` is empty once
    // moved.
    tree.set_initial_scene(std::move(level));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      tree.frame(1.0 / 60);
  }
};

TEST(AnimatedSprite2D, NonLoopingAnimationSignalsItsEndOnce) {
  BubbleScene s;
  s.bubble->play("pop");
  // 17 steps are 0.283 s: the last frame is showing but its 0.1 s is not yet up.
  s.frames(17);
  EXPECT_EQ(s.bubble->sheet_frame(), 5);
  EXPECT_EQ(s.finished, 0);
  s.frames(1);  // 3 frames at 10 fps: 0.3 s, the 18th step
  EXPECT_EQ(s.finished, 1);
  s.frames(60);
  EXPECT_EQ(s.finished, 1);
  EXPECT_EQ(s.bubble->sheet_frame(), 5);

  // The game's reset: hide, stop, frame 0; playing again replays and signals again.
  s.bubble->hide();
  s.bubble->stop();
  s.bubble->set_frame(0);
  EXPECT_EQ(s.bubble->sheet_frame(), 3);
  s.bubble->show();
  s.bubble->play("pop");
  s.frames(18);
  EXPECT_EQ(s.finished, 2);

  // A looping animation never signals.
  s.bubble->play("spin");
  // Two seconds are ten loops of this 0.2 s animation.
  s.frames(120);
  EXPECT_EQ(s.finished, 2);
}

TEST(AnimatedSprite2D, PauseHoldsTheFramesUnlessTheSpriteRunsWhilePaused) {
  BubbleScene s;
  s.bubble->play("spin");
  s.tree.set_paused(true);
  // Six steps are 0.1 s, just enough for one frame change at 10 fps, so a sprite that ignored the
  // pause would show frame 1.
  s.frames(6);
  EXPECT_EQ(s.bubble->frame(), 0);
  s.bubble->pause_mode = PauseMode::Process;
  s.frames(6);
  EXPECT_EQ(s.bubble->frame(), 1);
}

TEST(AnimatedSprite2D, DrawsTheFrameOfItsSheetCentredAndFlipped) {
  // 48 by 24 pixels fit the sheet's four columns and two rows of 12-pixel cells.
  pictures().put("test/anim_bubbles.png", Image(48, 24));
  BubbleScene s;
  s.bubble->play("pop");
  s.bubble->set_frame(2);  // sheet frame 5: column 1, row 1
  s.bubble->flip_h = true;
  std::vector<DrawCommand> out;
  Canvas canvas(out, {}, {});
  // `_draw` is called directly, so its commands land in `out` and can be examined without a
  // renderer.
  s.bubble->_draw(canvas);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].texture, pictures().get("test/anim_bubbles.png"));
  EXPECT_EQ(out[0].src, Rect2(12, 12, 12, 12));
  EXPECT_EQ(out[0].dst, Rect2(-6, -6, 12, 12));
  EXPECT_TRUE(out[0].flip_h);

  // Another picture on the same grid: same cut, other texture.
  pictures().put("test/anim_bubbles_xmas.png", Image(48, 24));
  s.bubble->set_sheet_texture("test/anim_bubbles_xmas.png");
  // The canvas goes on writing to the same vector, so the earlier command has to go before
  // counting again.
  out.clear();
  s.bubble->_draw(canvas);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].texture, pictures().get("test/anim_bubbles_xmas.png"));
  EXPECT_EQ(out[0].src, Rect2(12, 12, 12, 12));

  // Nothing to show: nothing drawn.
  s.bubble->stop();
  s.bubble->set_frames(nullptr);
  out.clear();
  s.bubble->_draw(canvas);
  EXPECT_TRUE(out.empty());
}

// --- animation player and tree --------------------------------------------------------------

// A racer-like owner: a sprite whose frame the animations set, methods the animations call.
struct Racer : Node2D {
  Sprite2D* sprite = nullptr;
  AnimationPlayer* anim = nullptr;
  AnimationTree* tree_node = nullptr;
  std::vector<std::string> calls;

  Racer() : Node2D("Player1") {
    sprite = add<Sprite2D>("Sprite");
    anim = add<AnimationPlayer>("AnimationPlayer");
    tree_node = add<AnimationTree>("AnimationTree");
    // The path starts from the tree node itself, so it goes up to the racer and down to the
    // sibling player.
    tree_node->anim_player = "../AnimationPlayer";

    const char* dirs[] = {"down", "left", "right", "up"};
    // The index shifts both wheel frames: down uses 32 and 56, left 33 and 57, right 34 and 58, up
    // 35 and 59.
    for (int d = 0; d < 4; ++d) {
      Animation roll;
      roll.length = 0.4;
      roll.loop = true;
      roll.add_property_track("Sprite:frame", Interpolation::Step);
      roll.add_property_key("Sprite:frame", 0.0, 32 + d);
      roll.add_property_key("Sprite:frame", 0.2, 56 + d);
      roll.add_method_key(0.0, std::string("play_slipstream_") + dirs[d]);
      anim->add_animation(std::string("roll_") + dirs[d], std::move(roll));
    }
    Animation use;
    use.length = 0.5;
    use.add_property_key("Sprite:frame", 0.0, 4);
    use.add_method_key(0.5, "use_animation_finished");
    // No method is bound to this name on purpose; playback must pass the key and still reach the
    // end key.
    use.add_method_key(0.25, "not_bound");
    anim->add_animation("use", std::move(use));

    // `std::get<int>` throws on another kind of value, so the keys of this property have to be
    // ints.
    anim->bind_property("Sprite:frame",
                        [this](const AnimValue& v) { sprite->frame = std::get<int>(v); });
    for (const char* d : dirs) {
      const std::string m = std::string("play_slipstream_") + d;
      // `m` is captured by value because the callback outlives this loop pass.
      anim->bind_method(m, [this, m] { calls.push_back(m); });
    }
    anim->bind_method("use_animation_finished",
                      [this] { calls.push_back("use_animation_finished"); });

    // The points are directions with y growing downwards, so {0, 1} is down and {0, -1} is up.
    AnimationStateMachine& sm = tree_node->state_machine();
    sm.add_blend_space("Roll");
    sm.add_blend_point("Roll", {0, 1}, "roll_down");
    sm.add_blend_point("Roll", {-1, 0}, "roll_left");
    sm.add_blend_point("Roll", {1, 0}, "roll_right");
    sm.add_blend_point("Roll", {0, -1}, "roll_up");
    sm.add_state("Use", "use");
  }
  void _ready() override { tree_node->set_active(true); }
};

struct RacerScene {
  SceneTree tree;
  Racer* racer = nullptr;
  RacerScene() {
    tree.set_virtual_clock(true);
    auto r = std::make_unique<Racer>();
    racer = r.get();
    tree.set_initial_scene(std::move(r));
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i)
      tree.frame(1.0 / 60);
  }
};

TEST(AnimationTree, DrivesBoundPropertiesAndMethodsThroughTheStateMachine) {
  RacerScene s;
  AnimationTree* t = s.racer->tree_node;
  ASSERT_EQ(t->player(), s.racer->anim);  // found by its path at start-up
  ASSERT_TRUE(t->active());

  // The direction picks the clip, not the length: {0, 60} lies along the point {0, 1} and plays
  // "roll_down".
  ASSERT_TRUE(t->set("parameters/Roll/blend_position", {0, 60}));
  t->travel("Roll");
  s.frames(1);
  EXPECT_EQ(s.racer->sprite->frame, 32);
  EXPECT_THAT(s.racer->calls, ElementsAre("play_slipstream_down"));
  // 13 steps in all are 0.217 s, just past the key at 0.2 s.
  s.frames(12);
  EXPECT_EQ(s.racer->sprite->frame, 56);  // second wheel-wobble frame

  // Steering left switches direction at once and calls the left animation's start.
  s.racer->calls.clear();
  t->set("parameters/Roll/blend_position", {-45, 5});
  t->travel("Roll");
  s.frames(1);
  EXPECT_EQ(s.racer->sprite->frame, 33);
  EXPECT_THAT(s.racer->calls, ElementsAre("play_slipstream_left"));
  // Holding the same direction every step restarts nothing; each loop calls it again.
  s.racer->calls.clear();
  // 24 steps are one loop of 0.4 s, so the start key comes round once; a restart on each `travel`
  // would call it every step.
  for (int i = 0; i < 24; ++i) {
    t->set("parameters/Roll/blend_position", {-90, 0});
    t->travel("Roll");
    s.frames(1);
  }
  EXPECT_THAT(s.racer->calls, ElementsAre("play_slipstream_left"));

  // A stopped racer keeps facing left.
  t->set("parameters/Roll/blend_position", {0, 0});
  // A zero vector has no direction, so the last one chosen has to stay.
  s.frames(1);
  EXPECT_EQ(t->state_machine().current_animation(), "roll_left");
}

TEST(AnimationTree, UseAnimationCallsBackAtItsEndAndUnboundKeysAreSkipped) {
  RacerScene s;
  s.racer->tree_node->travel("Use");
  // 29 steps are 0.483 s, past the unbound key at 0.25 s but short of the end key.
  s.frames(29);
  EXPECT_THAT(s.racer->calls, IsEmpty());
  EXPECT_EQ(s.racer->sprite->frame, 4);
  s.frames(1);  // 0.5 s
  EXPECT_THAT(s.racer->calls, ElementsAre("use_animation_finished"));
  s.frames(30);
  EXPECT_THAT(s.racer->calls, ElementsAre("use_animation_finished"));
}

TEST(AnimationTree, SwitchedOffOrPausedItHoldsStill) {
  RacerScene s;
  AnimationTree* t = s.racer->tree_node;
  t->set_active(false);
  t->travel("Roll");
  s.frames(30);
  EXPECT_THAT(s.racer->calls, IsEmpty());

  t->set_active(true);
  s.tree.set_paused(true);
  s.frames(30);
  EXPECT_THAT(s.racer->calls, IsEmpty());
  s.tree.set_paused(false);
  // The first step that runs begins the clip and fires its key at 0. No blend position was set
  // here, and the down clip is the one expected.
  s.frames(1);
  EXPECT_THAT(s.racer->calls, ElementsAre("play_slipstream_down"));
}

TEST(AnimationPlayer, PlaysOnItsOwnAndSignalsTheEnd) {
  RacerScene s;
  // With the tree switched off, the player alone decides what the sprite shows.
  s.racer->tree_node->set_active(false);
  AnimationPlayer* a = s.racer->anim;
  std::vector<std::string> finished;
  a->animation_finished.connect(s.racer, [&](std::string n) { finished.push_back(n); });

  EXPECT_FALSE(a->play("fly"));
  ASSERT_TRUE(a->play("roll_right"));
  s.frames(13);
  EXPECT_EQ(s.racer->sprite->frame, 58);
  EXPECT_TRUE(a->play("roll_right"));  // already playing: goes on
  EXPECT_NEAR(a->position(), 13.0 / 60, 1e-9);

  // The pose must change without a frame being run: at 0.1 s the key at 0 holds, giving 32 + 2 =
  // 34. The start key passed earlier is not called again.
  a->seek(0.1);  // silent jump, pose set at once
  EXPECT_EQ(s.racer->sprite->frame, 34);
  EXPECT_THAT(s.racer->calls, ElementsAre("play_slipstream_right"));

  a->play("use");
  s.frames(30);
  // Only "use" is reported: "roll_right" was replaced while looping and never came to an end.
  EXPECT_THAT(finished, ElementsAre("use"));
  EXPECT_FALSE(a->is_playing());
  EXPECT_EQ(s.racer->calls.back(), "use_animation_finished");
  a->play("use");  // ended: plays again from the start
  EXPECT_TRUE(a->is_playing());
  EXPECT_EQ(a->position(), 0.0);
}

}  // namespace
}  // namespace eng
