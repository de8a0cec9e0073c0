// The level driver's start-up per race mode and season, the start grid, music, pause and
// fullscreen, and the split-screen scene around it.

#include <array>
#include <map>

#include "engine/anim/animation_player.h"
#include "engine/os/os.h"
#include "engine/render/camera2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/light2d.h"
#include "engine/render/sprite2d.h"
#include "engine/render/viewport_view.h"
#include "game/level/home_level_split.h"
#include "game/state/bus/pausing.h"
#include "game/state/bus/pickups.h"
#include "game/state/bus/race.h"
#include "level_fixture.h"

namespace level_test {
namespace {

using eng::Vec2;

// The order matters: exchanging racers 1 and 2, then 2 and 5, gives the last row, {2, 5, 3, 4, 1,
// 6, 7}. Done the other way round, the same two exchanges would give {5, 1, 3, 4, 2, 6, 7}.
TEST(GridExchanges, FollowTheDrawsInOrder) {
  // Start places by racer id (index id − 1), then the exchanges applied one after the other.
  struct Case {
    bool two;
    // The one-player rows leave r2 at 0.
    int r1, r2;
    std::array<int, 7> place_of;  // which racer's start place each racer ends on
  };
  const std::vector<Case> cases{
      {false, 1, 0, {1, 2, 3, 4, 5, 6, 7}}, {false, 4, 0, {5, 2, 3, 4, 1, 6, 7}},
      {true, 6, 1, {2, 7, 3, 4, 5, 6, 1}},  // draws 6 and 6: r2 became 1
      {true, 3, 1, {1, 2, 3, 4, 5, 6, 7}},  // the two exchanges cancel out
      {true, 3, 4, {2, 5, 3, 4, 1, 6, 7}},
  };
  for (const Case& c : cases) {
    std::array<int, 7> place{1, 2, 3, 4, 5, 6, 7};
    // The pairs are racer ids counted from 1, and what changes hands is the start place each
    // holds. Exchanging racers 1 and 5 on a fresh grid leaves 5 at index 0 and 1 at index 4, as in
    // the second row.
    for (auto [a, b] : game::grid_exchanges(c.two, c.r1, c.r2))
      std::swap(place[size_t(a - 1)], place[size_t(b - 1)]);
    EXPECT_EQ(place, c.place_of) << c.two << " " << c.r1 << " " << c.r2;
  }
}

// All cases run in one tree, one start after another, so a group freed for one season must be back
// when a later case needs it. Christmas appears twice because PresentMadness depends on the mode
// as well as the season.
TEST_F(LevelTest, SeasonsKeepTheirDecorationAndTints) {
  struct Case {
    game::Season season;
    game::RaceMode mode;
    std::vector<const char*> kept, freed;
    // Night covers Halloween and Christmas, noise Halloween alone, and secret the Secret season
    // alone.
    bool night, noise, secret;
  };
  const std::vector<Case> cases{
      {game::Season::None,
       game::RaceMode::TimeAttack,
       {},
       {"halloween", "Xmas", "Easter"},
       false,
       false,
       false},
      {game::Season::Halloween,
       game::RaceMode::TimeAttack,
       {"halloween"},
       {"Xmas", "Easter"},
       true,
       true,
       false},
      {game::Season::Christmas,
       game::RaceMode::TimeAttack,
       {"Xmas"},
       {"halloween", "Easter", "PresentMadness"},
       true,
       false,
       false},
      {game::Season::Christmas,
       game::RaceMode::PresentHunt,
       {"Xmas", "PresentMadness"},
       {"halloween", "Easter"},
       true,
       false,
       false},
      {game::Season::Easter,
       game::RaceMode::TimeAttack,
       {"Easter"},
       {"halloween", "Xmas"},
       false,
       false,
       false},
      {game::Season::Secret,
       game::RaceMode::TimeAttack,
       {},
       {"halloween", "Xmas", "Easter"},
       false,
       false,
       true},
  };
  for (const Case& c : cases) {
    stats->seasonEvent = c.season;
    stats->race_mode = c.mode;
    start();
    for (const char* k : c.kept)
      EXPECT_TRUE(present(k)) << game::to_int(c.season) << " keeps " << k;
    for (const char* f : c.freed)
      EXPECT_FALSE(present(f)) << game::to_int(c.season) << " frees " << f;
    // Unlike the season groups, the tints and the noise stay in the scene whatever the season;
    // only their visibility changes.
    ASSERT_TRUE(level->nightTint && level->secretSeasonTint && level->noise);
    EXPECT_EQ(level->nightTint->visible, c.night) << game::to_int(c.season);
    EXPECT_EQ(level->noise->visible, c.noise) << game::to_int(c.season);
    EXPECT_EQ(level->secretSeasonTint->visible, c.secret) << game::to_int(c.season);
    if (c.season == game::Season::Christmas) {
      EXPECT_EQ(level->nightTint->color, game::Home_Level::kChristmasTint);
    }
  }
}

TEST_F(LevelTest, TheFloorIsBakedOnceAndAgainWhenThePicturesAreEmptied) {
  // Looks the sprite up afresh on each call, because a restart replaces the scene and its Floor
  // node.
  const auto floor_picture = [this] {
    const auto* floor = dynamic_cast<const eng::Sprite2D*>(find("Floor"));
    return floor ? eng::pictures().image(floor->texture) : nullptr;
  };
  start();
  const eng::Image* baked = floor_picture();
  ASSERT_NE(baked, nullptr);
  ASSERT_FALSE(baked->empty());
  // Copied out now, since `baked` must not be read once the library has been cleared. The new
  // picture is compared by size for the same reason: its address proves nothing.
  const int width = baked->width();
  start();
  // The same address means the library still holds the first picture and no second one was baked.
  EXPECT_EQ(floor_picture(), baked) << "a restart reuses the baked floor";
  eng::pictures().clear();
  start();
  const eng::Image* again = floor_picture();
  ASSERT_NE(again, nullptr) << "an emptied library gets the floor baked again";
  EXPECT_EQ(again->width(), width);
}

TEST_F(LevelTest, OnePlayerKeepsItsRacersAndScreensAndFollowsPlayerOne) {
  stats->race_mode = game::RaceMode::Race;
  stats->addAI = true;
  // Values that a fresh race must not have, so the checks below prove that start-up resets them: 3
  // becomes 666 and true becomes false.
  stats->sit.fill(3);
  stats->wrongDir = {true, true};
  start();
  EXPECT_FALSE(present("Player2"));
  for (const char* n : {"Player1", "Opponent", "Opponent2", "Opponent3", "Opponent4", "Opponent5",
                        "EnergyUI", "Pause", "Finish", "RaceUI_AI"})
    EXPECT_TRUE(present(n)) << n;
  // Touch control is off on the desktop, so the touch layer has taken itself away.
  EXPECT_FALSE(present("Touchcontrols"));
  EXPECT_EQ(stats->sit, (std::array<int, 7>{666, 666, 666, 666, 666, 666, 666}));
  EXPECT_EQ(stats->wrongDir, (std::array<bool, 2>{false, false}));
  // A one-player grid draw lies in 1 to 6; 0 stands for no draw, as the next test relies on.
  EXPECT_GE(level->r1, 1);
  EXPECT_LE(level->r1, 6);
  ASSERT_NE(level->camera, nullptr);
  EXPECT_TRUE(level->camera->current);
  // One frame after the jump the camera must be exactly on the racer, with no lag or smoothing
  // left over.
  level->racer(1)->set_global_position({500, 90});
  step();
  EXPECT_EQ(level->camera->global_position(), (Vec2{500, 90}));
}

TEST_F(LevelTest, WithoutOpponentsNoDrawIsMadeAndTheGridStays) {
  stats->race_mode = game::RaceMode::TimeAttack;
  stats->addAI = false;
  std::string error;
  // A second copy of the level that is not started, so its racer still has the position from the
  // map. That local position is compared with a global one below, which holds only while the
  // racer's parents add no offset.
  auto reference = game::load_level("Home_Level0", error);
  ASSERT_TRUE(reference) << error;
  const Vec2 placed = static_cast<eng::Node2D*>(reference->find_child("Player1"))->position;
  start();
  // Other objects of the scene may draw numbers (confetti); the grid draw is not made.
  EXPECT_EQ(level->r1, 0) << "the level drew a grid place";
  EXPECT_EQ(level->racer(1)->global_position(), placed);
  for (const char* o : {"Opponent", "Opponent2", "Opponent3", "Opponent4", "Opponent5"})
    EXPECT_FALSE(present(o)) << o;
}

TEST_F(LevelTest, MusicWaitsForTheCountdown) {
  start();
  ASSERT_NE(level->music, nullptr);
  EXPECT_EQ(level->music->stream, "Music & Sounds/Music/Home0");
  step(10);
  // Ten frames without a play show that start-up alone does not begin the music. The signal is
  // then sent by hand in place of the countdown, and the count must rise at once, without another
  // frame.
  EXPECT_EQ(level->music->plays(), 0);
  stats->bus.race.playMusic.emit();
  EXPECT_EQ(level->music->plays(), 1);
}

// A window service that records the switches.
struct RecordingOs : eng::Os {
  bool fullscreen = false;
  // Counts every call, even one that changes nothing. If both the menu and the level reacted to
  // one press, the window would end up as it began, but the count would be 2.
  int switches = 0;
  bool is_fullscreen() const override { return fullscreen; }
  void set_fullscreen(bool on) override {
    fullscreen = on;
    ++switches;
  }
};

TEST_F(LevelTest, BackAndCloseRequestsPauseOnceAndNeverQuit) {
  for (bool split : {false, true}) {
    stats->race_mode = split ? game::RaceMode::TimeAttack2P : game::RaceMode::TimeAttack;
    start(split);
    // Each form gets a new counter and connection, because start opens a new level.
    int pauses = 0;
    stats->bus.pausing.pause.connect(level, [&] { ++pauses; });
    tree.dispatch_os_request(eng::OsRequest::GoBack);
    EXPECT_EQ(pauses, 1) << split;
    // The second request must pause as well, so the running count goes from 1 to 2 although the
    // first has already been handled.
    tree.dispatch_os_request(eng::OsRequest::CloseWindow);
    EXPECT_EQ(pauses, 2) << split;
    EXPECT_FALSE(eng::os().quit_on_close()) << "a close request must reach the pause menu";
  }
}

TEST_F(LevelTest, TheFullscreenKeyIsLeftToAPauseMenuAndNeverStored) {
  RecordingOs os;
  // The global service now points at a local, so it has to be reset before the test returns. Only
  // EXPECTs stand in between; a failing ASSERT would leave early and keep a dangling pointer.
  eng::set_os(&os);
  start();
  tree.input().action_press("fullscreen");
  step();
  tree.input().action_release("fullscreen");
  EXPECT_EQ(os.switches, 1) << "one press toggles once: the pause menu acts where it is present";
  EXPECT_TRUE(os.fullscreen);
  const auto after_menu =
      stats->setting_int(game::save_keys::kFullscreen);  // the menu's choice, in memory
  // The node is only queued here; the frame after it completes the removal, so the second press
  // finds no menu.
  find("Pause")->queue_free();
  step();
  tree.input().action_press("fullscreen");
  step();
  tree.input().action_release("fullscreen");
  step(2);
  EXPECT_EQ(os.switches, 2) << "without a pause menu the level toggles";
  // The second press undoes the first, while the stored setting must still hold what the menu left
  // there.
  EXPECT_FALSE(os.fullscreen);
  EXPECT_EQ(stats->setting_int(game::save_keys::kFullscreen), after_menu)
      << "the level records nothing";
  eng::set_os(nullptr);
}

TEST_F(LevelTest, SplitScreenSharesOneLevelBetweenTwoFollowingViews) {
  stats->race_mode =
      game::RaceMode::TimeAttack;  // opened directly: the split form makes it a two-player race
  stats->addAI = true;
  start(true);
  EXPECT_EQ(stats->race_mode, game::RaceMode::TimeAttack2P);
  auto* split = dynamic_cast<game::Home_Level_split*>(tree.current_scene());
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(level->name(), "Home_Level");
  // The level's one-player camera and energy display make way for the split scene's own. Opponent2
  // is gone even though opponents are switched on.
  for (const char* gone : {"Opponent2", "Camera2D", "CameraLink", "EnergyUI", "RaceUI2Players_AI"})
    EXPECT_FALSE(present(gone)) << gone;
  for (const char* kept : {"Player1", "Player2", "Opponent", "Opponent3", "Opponent4", "Opponent5",
                           "Pause", "Finish", "EnergyUI2Players", "RaceUI2Players"})
    EXPECT_TRUE(present(kept)) << kept;
  step();
  // Searched below the level, because the split scene has a Pause of its own and a search of the
  // whole scene would find that one.
  EXPECT_EQ(split->find_child("Home_Level")->find_child("Pause"), nullptr)
      << "the level's own pause menu is freed";
  ASSERT_TRUE(split->view1 && split->view2);
  EXPECT_EQ(split->view1->camera(), split->camera1);
  EXPECT_EQ(split->view2->camera(), split->camera2);
  EXPECT_EQ(split->camera1->target(), level->racer(1));
  EXPECT_EQ(split->camera2->target(), level->racer(2));

  level->racer(2)->set_global_position({600, 620});
  step();
  EXPECT_EQ(split->camera2->global_position(), (Vec2{600, 620}));
  // A camera whose racer is gone stays where it is.
  level->racer(2)->queue_free();
  step();
  // The camera must drop its target once the racer is freed, or the next frame would follow a dead
  // node. The further step shows that it holds its place without one.
  EXPECT_EQ(split->camera2->target(), nullptr);
  step();
  EXPECT_EQ(split->camera2->global_position(), (Vec2{600, 620}));
}

// Until the start each half looks past its player to leave the grid beside the corner texts;
// once the racers may move, the camera glides back onto its player within a second and stays.
TEST_F(LevelTest, SplitCamerasLookPastTheirPlayersUntilTheStart) {
  stats->race_mode = game::RaceMode::TimeAttack2P;
  start(true);
  auto* split = dynamic_cast<game::Home_Level_split*>(tree.current_scene());
  ASSERT_NE(split, nullptr);
  step(2);
  for (game::Camera_split* c : {split->camera1, split->camera2})
    EXPECT_EQ(c->offset, game::Camera_split::kStartLook);
  // Waits for the game's own countdown to release player 1. Calling allow_movement() here would
  // skip the stretch under test.
  const auto started = [&] { return stats->allow_movement[0]; };
  // At 60 frames a second, 900 frames allow the countdown 15 s.
  ASSERT_TRUE(step_until(started, 900)) << "the countdown never ends";
  // Half a second in, the offset must be strictly between the start look and zero. With the 60
  // frames further down, 1.5 s have gone, past the one-second glide, and it must be exactly zero.
  step(30);
  for (game::Camera_split* c : {split->camera1, split->camera2}) {
    EXPECT_GT(c->offset.length(), 0.0) << "the camera jumps instead of gliding";
    EXPECT_LT(c->offset.length(), game::Camera_split::kStartLook.length());
  }
  step(60);
  for (game::Camera_split* c : {split->camera1, split->camera2})
    EXPECT_EQ(c->offset, Vec2{});
  // Held back again (as at the finish), the camera stays on its player.
  stats->allow_movement.fill(false);
  // The glide runs one way: withdrawing permission to move must not bring the start look back.
  step(10);
  EXPECT_EQ(split->camera1->offset, Vec2{});
}

TEST_F(LevelTest, SplitScreenScareKeepsOnlyTheLatestToken) {
  stats->race_mode = game::RaceMode::TrickOrTreat2P;
  start(true);
  auto* split = dynamic_cast<game::Home_Level_split*>(tree.current_scene());
  ASSERT_NE(split, nullptr);
  EXPECT_FALSE(split->ghostFace->visible);
  std::vector<uint32_t> spawned;
  // Records every token sent out for a ghost, so an extra spawn shows as well as a wrong one.
  stats->bus.pickups.ghost_spawn2p.connect(split, [&](uint32_t t) { spawned.push_back(t); });

  stats->bus.pickups.ghost_encounter2p.emit(
      5, 11);  // no such player: the token is kept, nothing plays
  EXPECT_EQ(split->token, 11u);
  EXPECT_FALSE(split->JumpScareAnim->is_playing());
  stats->bus.pickups.ghost_encounter2p.emit(1, 21);
  // Long enough for the face to show but too short for the ghost to come out, so the next
  // encounter interrupts a scare that is still running.
  step(5);
  EXPECT_TRUE(split->ghostFace->visible);
  stats->bus.pickups.ghost_encounter2p.emit(2, 22);  // before the ghost came out
  step(90);
  // One entry only: 22 replaced 21 before its ghost came out, and 11 was replaced without a scare
  // having played. The 90 frames, 1.5 s, also let the second scare finish and hide the face.
  EXPECT_EQ(spawned, std::vector<uint32_t>{22});
  EXPECT_FALSE(split->ghostFace->visible);
}

}  // namespace
}  // namespace level_test
