// The decoration as a home places it (tests/fixtures/levels/props_decoration.tmj): the season
// rules, the flickering lights, the traffic, the skaters and the dry grass.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animated_sprite2d.h"
#include "engine/core/random.h"
#include "engine/core/timer.h"
#include "engine/render/light2d.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite2d.h"
#include "fixture_level.h"
#include "game/level/props/flickering_lights.h"
#include "game/level/props/season_decoration.h"
#include "game/level/props/traffic.h"

namespace {

using eng::Vec2;
using fixture_level::FixtureLevel;
using game::Season;

// Length of one step in seconds, used to turn counted frames into times.
constexpr double kFrame = 1.0 / 60;

class Decoration : public FixtureLevel {
 protected:
  void start_in(Season season) {
    // The season goes in before the level starts, so that it is already set when the props are
    // created.
    stats->seasonEvent = season;
    start("props_decoration");
  }
  bool shows(const eng::Node* owner, const char* sprite, const std::string& picture) const {
    auto* s = owner ? owner->get<eng::Sprite2D>(sprite) : nullptr;
    // The texture is compared by identity with what the picture library returns for that name. A
    // missing owner or sprite gives false, so a wrong node name fails the expectation.
    return s && s->texture == eng::pictures().get(picture);
  }
  eng::PointLight2D* light_of(const std::string& prop) const {
    eng::Node* n = find(prop);
    return n ? n->get<eng::PointLight2D>("Light2D") : nullptr;
  }
};

// --- the season rules ------------------------------------------------------------------------

struct SeasonCase {
  Season season;
  // The table below fills these flags by position, so changing their order changes the meaning of
  // each row.
  bool christmas_pictures, car_lights, blue_lamp, pumpkin_light;
};

class SeasonRules : public Decoration, public ::testing::WithParamInterface<SeasonCase> {};

TEST_P(SeasonRules, PicturesAndLightsFollowTheSeason) {
  const SeasonCase& c = GetParam();
  start_in(c.season);
  step();
  for (int n = 1; n <= 5; ++n) {
    const std::string name = "Tree" + std::to_string(n);
    // In the Christmas row Tree3 must show "Tree3_xmas.png"; in the other rows it must show
    // "Tree3.png".
    EXPECT_TRUE(shows(find(name), "Sprite", name + (c.christmas_pictures ? "_xmas.png" : ".png")))
        << name;
  }
  const std::string hedge =
      c.christmas_pictures ? "Hedge_spritesheet_xmas.png" : "Hedge_spritesheet.png";
  EXPECT_TRUE(shows(find("Hedge"), "Sprite", hedge));
  EXPECT_TRUE(shows(find("HedgeTile"), "Sprite", hedge));
  EXPECT_EQ(
      find_as<game::GrassBackground>("GrassBackground")->picture,
      c.christmas_pictures ? "floor_grass_background4_xmas.png" : "floor_grass_background4.png");
  EXPECT_EQ(find_as<game::Car_light>("Car_light")->enabled, c.car_lights);
  // Lights carried by vehicles, driving or parked, follow the same flag as the light that stands
  // alone.
  for (const char* v : {"Vehicle_red_right1", "Vehicle_Static_Van_black_left1"})
    EXPECT_EQ(find(v)->get<game::Car_light>("Car_light")->enabled, c.car_lights) << v;
  EXPECT_EQ(light_of("Lamp_blue")->enabled, c.blue_lamp);
  EXPECT_EQ(light_of("Burning_Pumpkin")->enabled, c.pumpkin_light);
  // The pumpkin's flame wobbles in every season, lit or not.
  const Vec2 placed = light_of("Burning_Pumpkin")->position;
  step(8);
  // Only the position is compared, so this holds in the rows where the pumpkin's light is disabled
  // as well.
  EXPECT_NE(light_of("Burning_Pumpkin")->position, placed);
}

// Each flag has its own pattern: the pictures change at Christmas alone, car lights are on at
// Halloween and Christmas, the pumpkin is lit at Halloween alone, and the blue lamp is off only
// without a season.
INSTANTIATE_TEST_SUITE_P(Seasons, SeasonRules,
                         ::testing::Values(SeasonCase{Season::None, false, false, false, false},
                                           SeasonCase{Season::Halloween, false, true, true, true},
                                           SeasonCase{Season::Christmas, true, true, true, false},
                                           SeasonCase{Season::Easter, false, false, true, false},
                                           SeasonCase{Season::Secret, false, false, true, false}));

// --- flickering lights -----------------------------------------------------------------------

// Each change sets its accumulator back to 0, not to what was left over, so the changes of a
// fixed interval come at one steady pace.
TEST_F(Decoration, FixedIntervalFlickersChangeAtASteadyPaceAndStartTheirCountAgain) {
  start_in(Season::Christmas);
  auto* fire = find_as<game::fireplace>("fireplace");
  auto* xmas = find_as<game::XMas_tree>("XMas_tree");
  auto* pumpkin = find_as<game::Burning_Pumpkin>("Burning_Pumpkin");
  // The pumpkin's energy is kept as a control: it must still be the same after the 120 frames in
  // which the fire and the tree change.
  const double pumpkin_energy = pumpkin->light->energy;
  std::vector<int> fire_changes, tree_changes;
  double fire_energy = fire->light->energy;
  eng::Color tree_colour = xmas->light->color;
  for (int f = 1; f <= 120; ++f) {
    step();
    // A change is noticed by comparing with the last value seen, in the very frame it happens.
    // That is why the accumulator can be expected to read exactly 0 here.
    if (fire->light->energy != fire_energy) {
      fire_changes.push_back(f);
      EXPECT_EQ(fire->timer, 0.0);
      EXPECT_GE(fire->light->energy, fire->min_energy);
      EXPECT_LE(fire->light->energy, fire->max_energy);
      EXPECT_LE(std::abs(fire->light->rotation), 0.004);
      fire_energy = fire->light->energy;
    }
    if (!(xmas->light->color == tree_colour)) {
      tree_changes.push_back(f);
      EXPECT_EQ(xmas->timer, 0.0);
      for (float ch : {xmas->light->color.r, xmas->light->color.g, xmas->light->color.b}) {
        EXPECT_GE(ch, 0.3f);
        EXPECT_LE(ch, 1.0f);
      }
      tree_colour = xmas->light->color;
    }
  }
  EXPECT_EQ(pumpkin->light->energy, pumpkin_energy);
  for (const auto* changes : {&fire_changes, &tree_changes}) {
    // The first two changes define the gap and the later ones are held to it, so changes at 6, 12,
    // 18 and 24 pass with a gap of 6. The wait before the first change is not compared.
    ASSERT_GE(changes->size(), 4u);
    const int gap = (*changes)[1] - (*changes)[0];
    for (size_t i = 1; i < changes->size(); ++i)
      EXPECT_EQ((*changes)[i] - (*changes)[i - 1], gap);
  }
  // A change can only fall on a whole frame, so the measured gap may differ from the interval by
  // up to one frame. An interval of 0.08 s is 4.8 frames; a change on the fifth gives 0.083 s.
  EXPECT_NEAR((fire_changes[1] - fire_changes[0]) * kFrame, fire->time, kFrame);
  EXPECT_NEAR((tree_changes[1] - tree_changes[0]) * kFrame, xmas->blink_time, kFrame);
}

// A television's pause is drawn anew every frame: it never ends before min_time nor after the
// first frame that reaches max_time.
TEST_F(Decoration, TelevisionsFlickerAfterPausesBetweenTheirShortestAndLongest) {
  start_in(Season::None);
  for (const char* name : {"TV_QLM", "TV_on_table_game"}) {
    auto* tv = find_as<game::Television>(name);
    ASSERT_NE(tv, nullptr) << name;
    EXPECT_TRUE(tv->light->enabled);
  }
  auto* tv = find_as<game::Television>("TV_on_table_game");
  double energy = tv->light->energy;
  // Zero means no change has been seen yet. The first change only marks where the first measured
  // pause begins.
  int last = 0;
  int changes = 0;
  for (int f = 1; f <= 300; ++f) {
    step();
    if (tv->light->energy == energy) continue;
    const double pause = (f - last) * kFrame;
    if (last > 0) {
      // The tiny allowance absorbs rounding in the multiplied frame time. The upper bound gets a
      // whole frame, because a pause can only end on one.
      EXPECT_GE(pause, tv->min_time - 1e-9);
      EXPECT_LE(pause, tv->max_time + kFrame);
    }
    EXPECT_GE(tv->light->energy, tv->min_energy);
    EXPECT_LE(tv->light->energy, tv->max_energy);
    energy = tv->light->energy;
    last = f;
    ++changes;
  }
  // Ten changes in the five simulated seconds mean at least nine pauses were really checked.
  EXPECT_GE(changes, 10);
}

TEST_F(Decoration, TheQlmSetTakesTheColourOfItsPictureAndHoldsItBetweenListedFrames) {
  start_in(Season::None);
  auto* tv = find_as<game::TV_QLM>("TV_QLM");
  auto* screen = tv->get<eng::AnimatedSprite2D>("Screen");
  // Checked before any step, while the light still has the colour it starts with.
  EXPECT_TRUE(tv->light->color == game::TV_QLM::kStartColour);
  struct Shown {
    int frame;
    eng::Color colour;
  };
  const eng::Color black{0, 0, 0, 1}, red{1, 0, 0, 1};
  // The order matters, because a held colour comes from the frame shown before: 12 must keep the
  // black of 11, and 14 the red of 13.
  for (const Shown& s : {Shown{11, black}, Shown{12, black}, Shown{13, red}, Shown{14, red}}) {
    screen->set_frame(s.frame);
    step();
    EXPECT_TRUE(tv->light->color == s.colour) << "screen frame " << s.frame;
  }
}

// --- one generator ---------------------------------------------------------------------------

// Nothing reseeds the one generator: a seeded run flickers, draws its skaters' pause and its
// tufts exactly as another run with that seed.
TEST_F(Decoration, ASeededRunRepeatsFrameForFrame) {
  auto run = [&] {
    // Seeding comes before the level starts, so draws made while the props are being set up are
    // repeated too.
    eng::rng().seed(1234);
    start_in(Season::Christmas);
    std::vector<double> seen;
    auto* fire = find_as<game::fireplace>("fireplace");
    auto* tv = find_as<game::TV_QLM>("TV_QLM");
    auto* crossing = find_as<game::Skaters_anim_left_home4>("Skaters_anim_left_home4");
    for (int f = 0; f < 90; ++f) {
      step();
      seen.push_back(fire->light->energy);
      seen.push_back(tv->light->energy);
    }
    // The pause and the tufts' frames join the 180 energies in one list, so a single comparison
    // covers every recorded draw.
    seen.push_back(crossing->SkateTimer->time_left());
    for (int i = 0; i < 12; ++i)
      seen.push_back(find_as<game::dry_grass>("dry_grass" + std::to_string(i))->frame);
    return seen;
  };
  const std::vector<double> first = run();
  // The doubles are compared exactly, without tolerance: one extra or missing draw anywhere would
  // shift the values that follow it.
  EXPECT_EQ(run(), first);
}

// --- traffic and skaters ---------------------------------------------------------------------

TEST_F(Decoration, VehiclesPlayTheirWayAndTheDrivingOnesGoRoundTheStreet) {
  start_in(Season::None);
  auto* right = find_as<game::Vehicle>("Vehicle_red_right1");
  auto* left = find_as<game::Vehicle>("Vehicle_blue2_left1");
  auto* parked = find_as<game::Vehicle>("Vehicle_Static_Van_black_left1");
  // Two of the vehicles looked up here drive; the parked van is not counted.
  EXPECT_EQ(find_as<game::Cars_anim>("Cars_anim")->driven(), 2u);
  step();
  EXPECT_EQ(right->sprite->animation(), "right");
  EXPECT_EQ(left->sprite->animation(), "left");
  EXPECT_EQ(parked->sprite->animation(), "left");
  EXPECT_TRUE(right->sprite->is_playing());
  const Vec2 r0 = right->position, l0 = left->position, p0 = parked->position;
  step(30);
  EXPECT_GT(right->position.x, r0.x);
  EXPECT_LT(left->position.x, l0.x);
  EXPECT_EQ(right->position.y, r0.y);
  EXPECT_EQ(parked->position, p0);
  // Round the street: each comes back in at the far end and is where it began after a lap.
  double lowest = right->position.x;
  // The sum comes to about 416 frames, and the ten added make sure the lap is completed even if
  // the conversion to int rounds down.
  for (int f = 0; f < int(416 / 60.0 * 60) + 10; ++f) {
    step();
    lowest = std::min(lowest, right->position.x);
  }
  // This vehicle moves towards greater x, so it can only be seen left of its starting point after
  // coming round. The next check keeps its way back in from starting below 32.
  EXPECT_LT(lowest, r0.x);
  EXPECT_GE(lowest, 32.0);
}

TEST_F(Decoration, TheFirstSkaterCrossesAfterOneToFiveWholeSecondsAndGoesBackWhereItStood) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    eng::rng().seed(seed);
    start_in(Season::None);
    auto* crossing = find_as<game::Skaters_anim_left_home4>("Skaters_anim_left_home4");
    int frames = 0;
    // The counter rises only while nothing is playing, because || skips the increment once the
    // crossing has begun. The limit of 400 frames, about 6.7 s, lies beyond the longest wait of 5
    // s.
    ASSERT_TRUE(step_until([&] { return crossing->is_playing() || ++frames > 400; }, 400));
    const double seconds = frames * kFrame;
    // Two frames of slack cover the steps around the timeout: 181 frames are 3.017 s, which passes
    // as 3 s.
    EXPECT_NEAR(seconds, std::round(seconds), 2 * kFrame) << "seed " << seed;
    EXPECT_GE(std::round(seconds), 1.0);
    EXPECT_LE(std::round(seconds), 5.0);
    // The running animation's name completes the node name of the skater it moves, so "char14"
    // leads to "Skater_char14".
    auto* skater = find_as<game::Skater>("Skater_" + crossing->current_animation());
    ASSERT_NE(skater, nullptr) << crossing->current_animation();
    // Taken as soon as the crossing is seen playing, before the next step moves the skater. The
    // same spot is expected at the end.
    const Vec2 stood = skater->position;
    step();
    EXPECT_NE(skater->position, stood);
    ASSERT_TRUE(step_until([&] { return !crossing->is_playing(); }, 600));
    EXPECT_EQ(skater->position, stood);
    // With the crossing over, the timer must be running again for the next one.
    EXPECT_FALSE(crossing->SkateTimer->is_stopped());
  }
}

TEST_F(Decoration, SkatersTakeTheirLookAndFacingFromTheMap) {
  start_in(Season::None);
  auto* from_tile = find_as<game::Skater>("Skater_char14");
  ASSERT_NE(from_tile, nullptr);
  EXPECT_EQ(from_tile->look, "char14");
  EXPECT_TRUE(from_tile->sprite->flip_h);
  EXPECT_FALSE(find_as<game::Skater>("Skater_robot")->sprite->flip_h);
  EXPECT_EQ(find_as<game::Hedge>("HedgeTile")->piece, 3);
  EXPECT_EQ(find_as<game::Hedge>("Hedge")->piece, 2);
}

// --- dry grass -------------------------------------------------------------------------------

TEST_F(Decoration, EachDryGrassTuftFitsItsShadowToTheLookItDrew) {
  struct Shadow {
    Vec2 position, scale;
  };
  // The row number is the tuft's frame: frame 2 expects the shadow at (0, 3) with a scale of (1.2,
  // 1).
  const Shadow kShadows[] = {
      {{0, 0}, {1, 1}}, {{-0.5, 2}, {1.1, 1.5}}, {{0, 3}, {1.2, 1}}, {{0.5, 3.5}, {1.3, 1.125}}};
  std::vector<bool> drawn(4, false);
  // Five seeds with twelve tufts each give 60 draws, among which each of the four looks must turn
  // up at least once.
  for (uint64_t seed = 1; seed < 6; ++seed) {
    eng::rng().seed(seed);
    start_in(Season::None);
    for (int i = 0; i < 12; ++i) {
      auto* tuft = find_as<game::dry_grass>("dry_grass" + std::to_string(i));
      // These two asserts guard the indexing below, since the frame is used directly as an index
      // into both four-entry lists.
      ASSERT_GE(tuft->frame, 0);
      ASSERT_LT(tuft->frame, 4);
      drawn[size_t(tuft->frame)] = true;
      EXPECT_EQ(tuft->shadow->position, kShadows[tuft->frame].position);
      EXPECT_EQ(tuft->shadow->scale, kShadows[tuft->frame].scale);
    }
  }
  EXPECT_EQ(drawn, std::vector<bool>(4, true));
}

}  // namespace
