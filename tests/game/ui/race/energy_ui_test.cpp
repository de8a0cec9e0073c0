/*
 * Drives the energy bars from a real stats node in a scene tree: a test opens the UI for a
 * difficulty, mode and layout, changes energy through the stats setters and reads the widgets
 * straight back without stepping the tree. The setters' messages therefore carry each change to
 * bar width, picture and warning at once. Difficulty and race mode must be set before the scene
 * enters the tree, because layout and subscriptions are settled at start-up. Each test saves into
 * its own fresh folder, removed at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "art/art.h"
#include "engine/core/scene_tree.h"
#include "engine/render/picture_library.h"
#include "engine/ui/panel.h"
#include "game/state/stats_signals.h"
#include "game/ui/race/energy_ui.h"
#include "support/test_dir.h"

namespace {

using game::EnergyUI;

eng::TextureId pic(const std::string& name) {
  return eng::pictures().get(name);
}
const std::string kBlue = "UI/barBlue_horizontalBlue_long_halfheight.png";
const std::string kYellow = "UI/barBlue_horizontalYellow_long_halfheight.png";
const std::string kRed = "UI/barBlue_horizontalRed_long_halfheight.png";

class EnergyBars : public ::testing::Test {
 protected:
  // Pictures are generated from their names, so the tests can compare textures by name without
  // picture files. The tree owns the stats node; the fixture keeps a plain pointer to it.
  void SetUp() override {
    eng::pictures().set_generator([](std::string_view n) { return art::make_picture(n); });
    dir = test_support::fresh_test_dir("energy_ui");
    stats = static_cast<game::Stats_Signals*>(
        tree.add_global(std::make_unique<game::Stats_Signals>(dir, game::BuildFlags{})));
  }
  // The tree is shut down before the folder is deleted, so the nodes do not outlive the place they
  // save to.
  void TearDown() override {
    tree.shutdown();
    std::filesystem::remove_all(dir);
  }

  // The returned pointer stays owned by the scene, so it is good only while the tree holds that
  // scene.
  EnergyUI* open(int difficulty, game::RaceMode race_mode, bool split = false) {
    stats->set_setting(game::save_keys::kDifficulty, int64_t(difficulty));
    stats->race_mode = race_mode;
    auto root = std::make_unique<eng::Node>("Level");
    auto ui = split ? game::make_energy_ui_2players() : game::make_energy_ui();
    EnergyUI* raw = ui.get();
    root->add_child(std::move(ui));
    tree.set_initial_scene(std::move(root));
    return raw;
  }

  std::filesystem::path dir;
  eng::SceneTree tree;
  game::Stats_Signals* stats = nullptr;
};

struct ColourCase {
  double energy;
  std::string picture;
};

class BarColour : public EnergyBars, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(BarColour, FollowsTheEnergyLeft) {
  EnergyUI* ui = open(2, game::RaceMode::TimeAttack);
  stats->set_energy1(GetParam().energy);
  EXPECT_EQ(ui->EnergyFull1->texture, pic(GetParam().picture));
  EXPECT_DOUBLE_EQ(ui->EnergyFull1->size.x, GetParam().energy * 2);
  EXPECT_FALSE(ui->No_Energy_Warning->visible);
}

// Both limits belong to the lower colour: 65 is already yellow and 35 already red, while half a
// point more keeps the better one. At 65.5 the bar is 131 px wide, two pixels per point.
INSTANTIATE_TEST_SUITE_P(Thresholds, BarColour,
                         ::testing::Values(ColourCase{100, kBlue}, ColourCase{65.5, kBlue},
                                           ColourCase{65, kYellow}, ColourCase{35.5, kYellow},
                                           ColourCase{35, kRed}, ColourCase{2, kRed}));

TEST_F(EnergyBars, OnePlayerLayoutIsFixedAtStartUp) {
  EnergyUI* ui = open(1, game::RaceMode::TimeAttack);
  EXPECT_EQ(ui->EnergyEmpty1->position, (eng::Vec2{64, 168}));
  EXPECT_EQ(ui->EnergyFull1->position, (eng::Vec2{64, 168}));
  EXPECT_DOUBLE_EQ(ui->EnergyEmpty1->size.x, 200);
  // The bolt stands on its point, whole on the screen and just left of the bar.
  const eng::Rect2 zap = ui->LightningZap1->global_rect();
  // The bolt's centre lies 8 px left of the bar's edge at x = 64 and 4 px below its top at y =
  // 168.
  EXPECT_EQ(zap.center(), (eng::Vec2{56, 172}));
  EXPECT_LE(zap.end().x, 64);
  EXPECT_LE(zap.end().y, 180);
  EXPECT_GE(zap.size.x, 12);
  EXPECT_FALSE(ui->EnergyFull2->visible);
  EXPECT_FALSE(ui->EnergyEmpty2->visible);
  EXPECT_FALSE(ui->LightningZap2->visible);
  stats->set_energy1(50);
  EXPECT_DOUBLE_EQ(ui->EnergyFull1->size.x, 100);
  EXPECT_DOUBLE_EQ(ui->EnergyEmpty1->size.x, 200);
}

TEST_F(EnergyBars, ZeroShowsTheWarningAndKeepsThePictureUntilEnergyReturns) {
  EnergyUI* ui = open(1, game::RaceMode::TimeAttack);
  stats->set_energy1(50);
  stats->set_energy1(0);
  EXPECT_DOUBLE_EQ(ui->EnergyFull1->size.x, 0);
  EXPECT_TRUE(ui->No_Energy_Warning->visible);
  // Zero would fall in the red range, but an empty bar keeps the yellow it got at 50. Red appears
  // only when energy comes back as 2.
  EXPECT_EQ(ui->EnergyFull1->texture, pic(kYellow));
  stats->set_energy1(2);
  EXPECT_FALSE(ui->No_Energy_Warning->visible);
  EXPECT_EQ(ui->EnergyFull1->texture, pic(kRed));
}

TEST_F(EnergyBars, ValuesOutsideTheRangeAreDrawnAtItsEnds) {
  EnergyUI* ui = open(1, game::RaceMode::TimeAttack);
  stats->set_energy1(120);
  EXPECT_DOUBLE_EQ(ui->energy1, 100);
  EXPECT_DOUBLE_EQ(ui->EnergyFull1->size.x, 200);
  stats->set_energy1(-5);
  EXPECT_DOUBLE_EQ(ui->energy1, 0);
  EXPECT_DOUBLE_EQ(ui->EnergyFull1->size.x, 0);
  EXPECT_TRUE(ui->No_Energy_Warning->visible);
}

TEST_F(EnergyBars, AMaximumOfZeroOrLessCountsAsOne) {
  EnergyUI* ui = open(1, game::RaceMode::TimeAttack);
  stats->set_max_energy1(0);
  EXPECT_DOUBLE_EQ(ui->max_energy1, 1);
  // A maximum of 1 at two pixels per point gives a bar of 2 px, and the energy is pulled down to
  // the new maximum as well.
  EXPECT_DOUBLE_EQ(ui->EnergyEmpty1->size.x, 2);
  EXPECT_DOUBLE_EQ(ui->energy1, 1);
}

TEST_F(EnergyBars, TwoPlayersDrawOnePixelPerPointWithTheirOwnWarnings) {
  EnergyUI* ui = open(1, game::RaceMode::TimeAttack2P, /*split=*/true);
  stats->set_energy1(50);
  stats->set_energy2(0);
  EXPECT_DOUBLE_EQ(ui->EnergyFull1->size.x, 50);
  EXPECT_DOUBLE_EQ(ui->EnergyFull2->size.x, 0);
  EXPECT_TRUE(ui->No_Energy_WarningP2->visible);
  EXPECT_FALSE(ui->No_Energy_WarningP1->visible);
  EXPECT_FALSE(ui->No_Energy_Warning->visible);
  EXPECT_TRUE(ui->EnergyFull2->visible);
  // The maximum may exceed 100, and the empty bar grows with it: 150 points are 150 px in the
  // split layout.
  stats->set_max_energy2(150);
  EXPECT_DOUBLE_EQ(ui->EnergyEmpty2->size.x, 150);
}

TEST_F(EnergyBars, CasualHidesEverythingWhateverTheMessagesSay) {
  EnergyUI* ui = open(0, game::RaceMode::TimeAttack);
  EXPECT_FALSE(ui->visible);
  stats->set_energy1(0);
  EXPECT_FALSE(ui->visible);
  EXPECT_FALSE(ui->No_Energy_Warning->visible);
  // The stats were told 0, yet the UI still holds its starting 100, which shows that the message
  // never reached it.
  EXPECT_DOUBLE_EQ(ui->energy1, 100) << "nothing is subscribed";
}

}  // namespace
