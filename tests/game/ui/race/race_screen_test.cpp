/*
 * Drives the race screens through whole races, headless, and checks what a player sees and what
 * the screens announce. A test sets the race mode, places a screen and starts the scene; it then
 * advances physics frames and emits the bus messages that a track would send for its lines and
 * arrows. Results are read from labels and sprites, from lap data, and from a shared log in which
 * signals are written as text in the order they arrive.
 */
#include <gtest/gtest.h>

#include "art/art.h"
#include "engine/core/node.h"
#include "engine/core/timer.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite2d.h"
#include "engine/ui/label.h"
#include "game/sounds/sound_player.h"
#include "game/state/bus/direction.h"
#include "game/state/bus/race.h"
#include "game/state/save_keys.h"
#include "game/ui/race/race_ui.h"
#include "game/ui/race/race_ui_2players.h"
#include "game/ui/race/race_ui_2players_ai.h"
#include "game/ui/race/race_ui_ai.h"
#include "ui_fixture.h"

namespace {

using game::Hundredths;

class RaceScreenTest : public ui_test::UiTest {
 protected:
  // Signals from the screen and from the bus land in this one list, so a test can check their
  // order relative to each other as well as their number.
  std::vector<std::string> log;

  // The mode is set before the start because a screen of another mode removes itself, and the
  // listeners are connected before it so that messages sent while starting are logged too.
  game::RaceUI* open_one(int laps = 3) {
    stats->race_mode = game::RaceMode::TimeAttack;
    stats->max_rounds = laps;
    stats->allow_movement.fill(true);  // as a restart from the results screen leaves them
    auto* ui = place(game::make_RaceUI());
    ui->best_time.connect(ui, [this](Hundredths t) { log.push_back("best " + fmt(t)); });
    ui->total_time.connect(ui, [this](Hundredths t) { log.push_back("total " + fmt(t)); });
    listen();
    start();
    return ui;
  }
  // These signals also carry the player's id, so the entries end in p1 or p2.
  game::RaceUI2Players* open_two(int laps = 3) {
    stats->race_mode = game::RaceMode::TimeAttack2P;
    stats->max_rounds = laps;
    auto* ui = place(game::make_RaceUI2Players());
    ui->best_time.connect(
        ui, [this](Hundredths t, int id) { log.push_back("best " + fmt(t) + " p" + fmt(id)); });
    ui->total_time.connect(
        ui, [this](Hundredths t, int id) { log.push_back("total " + fmt(t) + " p" + fmt(id)); });
    listen();
    start();
    return ui;
  }
  void listen() {
    stats->bus.race.finish.connect(stats, [this](int id) { log.push_back("finish " + fmt(id)); });
    stats->bus.race.hideIndicator.connect(stats, [this] { log.push_back("hideIndicator"); });
    stats->bus.race.playMusic.connect(stats, [this] { log.push_back("playMusic"); });
  }
  static std::string fmt(int64_t v) { return std::to_string(v); }
  // One lap of the racer: the mid-race line, then `steps` physics steps in all, then the line.
  void lap(int id, int steps) {
    step(steps / 2);
    stats->bus.race.round_mid_reached.emit(id);
    step(steps - steps / 2);
    stats->bus.race.round_started.emit(id);
  }
  // A missing label yields a marker text, so the comparison fails with a readable message instead
  // of dereferencing null.
  static std::string text(const eng::Node* screen, const char* label) {
    auto* l = screen->get<eng::ui::Label>(label);
    return l ? l->text : "<missing>";
  }
  // Looks only at the sprite's own flag, not at its parents, and answers false for a missing
  // sprite as well as a hidden one.
  static bool shown(const eng::Node* screen, const char* sprite) {
    auto* s = dynamic_cast<eng::Sprite2D*>(screen->find_child(sprite));
    return s && s->visible;
  }
  // Frames until the countdown label reads `text` (at most `limit`).
  int frames_until(const game::RaceScreen* ui, const std::string& text, int limit = 200) {
    for (int f = 1; f <= limit; ++f) {
      step();
      if (ui->Start_counter->visible && ui->Start_counter->text == text) return f;
    }
    return -1;
  }
};

TEST_F(RaceScreenTest, CountdownHoldsEveryoneThenReleasesAtGo) {
  auto* ui = open_one();
  // No frame has run yet: starting the scene alone must clear the flags that open_one set to true.
  EXPECT_EQ(stats->allow_movement, (std::array<bool, 7>{}));
  EXPECT_FALSE(ui->Start_counter->visible);
  // The label already holds the first text while hidden, which is why frames_until also asks for
  // visibility.
  EXPECT_EQ(ui->Start_counter->text, "        3");
  // Each step shows for about one second of the 60 frames a second.
  EXPECT_NEAR(frames_until(ui, "        3"), 60, 2);
  EXPECT_EQ(log, std::vector<std::string>{"hideIndicator"});
  EXPECT_NEAR(frames_until(ui, "        2"), 60, 2);
  EXPECT_NEAR(frames_until(ui, "        1"), 60, 2);
  EXPECT_EQ(ui->voice1->plays(), 1);
  EXPECT_FALSE(stats->allow_movement[0]);
  EXPECT_NEAR(frames_until(ui, "TEXT_START"), 60, 2);
  // The release covers all seven slots, not just the player's.
  EXPECT_EQ(stats->allow_movement, (std::array<bool, 7>{true, true, true, true, true, true, true}));
  EXPECT_EQ(log.back(), "playMusic");
  EXPECT_EQ(ui->GO->plays(), 1);
  // The ticks are about 60 frames apart, so 70 frames pass the first one after the start text but
  // not the second. The next 60 bring the total to 130, past the second tick at about 120.
  step(70);  // -1: the start text stays
  EXPECT_TRUE(ui->Start_counter->visible);
  step(60);  // -2: hidden and the countdown stops for good
  EXPECT_FALSE(ui->Start_counter->visible);
  EXPECT_TRUE(ui->Start_countdown->is_stopped());
  EXPECT_EQ(ui->counter, -2);
}

TEST_F(RaceScreenTest, AScreenOfAnotherModeRemovesItselfAndHoldsNobody) {
  // Neither time attack screen belongs to this mode, so both must go.
  stats->race_mode = game::RaceMode::Race;
  stats->allow_movement.fill(true);
  place(game::make_RaceUI());
  place(game::make_RaceUI2Players());
  start();
  step();
  EXPECT_EQ(scene->find_child("RaceUI"), nullptr);
  EXPECT_EQ(scene->find_child("RaceUI2Players"), nullptr);
  // A screen that had begun its countdown would have cleared this flag.
  EXPECT_TRUE(stats->allow_movement[0]);
}

TEST_F(RaceScreenTest, TimeAttackLapsBestAndTotal) {
  auto* ui = open_one(3);
  EXPECT_EQ(text(ui, "Round"), "ROUND0 / 3");
  EXPECT_EQ(text(ui, "RoundTime"), "TIME_2P_RACE0 s");
  step(100);  // the clock runs through the countdown, but the run-up is no lap
  EXPECT_EQ(text(ui, "RoundTime"), "TIME_2P_RACE0 s");
  // The first crossing needs no mid-race message: it opens lap 1 and restarts the clock without
  // reporting a lap time.
  stats->bus.race.round_started.emit(1);
  EXPECT_EQ(text(ui, "Round"), "ROUND1 / 3");
  EXPECT_EQ(text(ui, "RoundTimeBest"), "BEST00.00 s");
  EXPECT_EQ(std::count(log.begin(), log.end(), "best 0"), 0);
  step(60);
  EXPECT_EQ(text(ui, "RoundTime"), "TIME_2P_RACE01.20 s");
  stats->bus.race.round_started.emit(1);  // no mid-race line since: ignored
  EXPECT_EQ(text(ui, "Round"), "ROUND1 / 3");

  // The 60 steps above already belong to this lap, so 1940 more make 2000 steps, or 4000
  // hundredths at 2 per step.
  lap(1, 2000 - 60);  // 40.00
  lap(1, 1925);       // 38.50: a new best
  EXPECT_EQ(text(ui, "RoundTimeLast"), "LAST38.50 s");
  lap(1, 1950);  // 39.00: slower, and the last lap finishes the race
  std::vector<std::string> events;
  for (const std::string& e : log)
    if (e != "hideIndicator" && e != "playMusic") events.push_back(e);
  // The total is 4000 + 3850 + 3900 = 11750. The third lap adds no best entry because 3900 is
  // slower than 3850, and the finish is announced before the total.
  EXPECT_EQ(events,
            (std::vector<std::string>{"best 4000", "best 3850", "finish 1", "total 11750"}));
  EXPECT_EQ(ui->time_total, 11750);
  EXPECT_EQ(text(ui, "RoundTimeBest"), "BEST38.50 s");
  const std::string frozen = text(ui, "RoundTime");
  step(30);
  EXPECT_EQ(text(ui, "RoundTime"), frozen);  // the finished player's clock stands
}

TEST_F(RaceScreenTest, OneLapSendsBestFinishAndTotalWithTheSameLap) {
  // With a single lap, the same crossing closes the first and the last lap, so all three messages
  // come from one emit and their order can be read from the end of the log.
  open_one(1);
  stats->bus.race.round_started.emit(1);
  lap(1, 500);
  EXPECT_EQ(log.back(), "total 1000");
  EXPECT_EQ(log[log.size() - 2], "finish 1");
  EXPECT_EQ(log[log.size() - 3], "best 1000");  // 500 steps read 10.00, never 09.99
}

TEST_F(RaceScreenTest, AnEqualLapSendsNoBestAndOpponentsAreIgnored) {
  auto* ui = open_one(3);
  stats->bus.race.round_started.emit(1);
  lap(1, 1000);
  lap(1, 1000);
  // These ids send the full mid-race and line pair, which would count as a lap if it came from a
  // player.
  for (int id = 3; id <= 7; ++id) {
    stats->bus.race.round_mid_reached.emit(id);
    stats->bus.race.round_started.emit(id);
    stats->bus.direction.dir_left.emit(id);
  }
  EXPECT_EQ(std::count(log.begin(), log.end(), "best 2000"), 1);
  // The opening crossing makes it 1 and the two laps raise it to 3; only a finished third lap
  // would end the race.
  EXPECT_EQ(ui->lap(1)._round, 3);
  EXPECT_EQ(ui->lap(3)._round, 0);
  EXPECT_FALSE(shown(ui, "dir_left"));
}

TEST_F(RaceScreenTest, ArrowsFollowEachPlayersMessages) {
  auto* ui = open_two();
  stats->bus.direction.dir_left.emit(1);
  EXPECT_TRUE(shown(ui, "dir_left"));
  EXPECT_FALSE(shown(ui, "dir_left2"));
  // The id in the message picks the set of arrows, and the sprites of player 2 carry a trailing 2.
  // A new arrow replaces the current one of the same player only.
  stats->bus.direction.dir_up_split.emit(2);
  EXPECT_TRUE(shown(ui, "dir_up_split2"));
  EXPECT_TRUE(shown(ui, "dir_left"));
  stats->bus.direction.dir_wrong.emit(1);
  EXPECT_TRUE(shown(ui, "dir_wrong"));
  EXPECT_FALSE(shown(ui, "dir_left"));
  stats->bus.direction.dir_wrong.emit(4);  // an opponent: nothing
  EXPECT_FALSE(shown(ui, "dir_wrong2"));
  stats->bus.direction.dir_down.emit(1);
  stats->bus.direction.dir_down.emit(1);  // the arrow already current stays shown
  EXPECT_TRUE(shown(ui, "dir_down"));
  EXPECT_FALSE(shown(ui, "dir_wrong"));
}

// Each direction has two arrows, each its own picture: the second never looks like the first.
TEST_F(RaceScreenTest, EachDirectionsSecondArrowIsAPictureOfItsOwn) {
  // Set before the screen opens, so that the textures looked up by name below are drawn by the art
  // code.
  eng::pictures().set_generator([](std::string_view n) { return art::make_picture(n); });
  auto* ui = open_two();
  for (const char* way : {"dir_down", "dir_left", "dir_right", "dir_up"})
    for (const char* player : {"", "2"}) {
      const std::string plain = std::string(way) + player;
      const std::string second = std::string(way) + "_split" + player;
      SCOPED_TRACE(second);
      auto* a = dynamic_cast<eng::Sprite2D*>(ui->find_child(plain));
      auto* b = dynamic_cast<eng::Sprite2D*>(ui->find_child(second));
      // The pointers are dereferenced next, so a missing sprite or picture has to end the test
      // here.
      ASSERT_TRUE(a && b);
      const eng::Image* ia = eng::pictures().image(a->texture);
      const eng::Image* ib = eng::pictures().image(b->texture);
      ASSERT_TRUE(ia && ib);
      EXPECT_NE(ia->pixels(), ib->pixels());
    }
}

// In split screen each player looks at their own half: the countdown shows in both.
TEST_F(RaceScreenTest, TheSplitScreenCountdownShowsInBothHalves) {
  for (bool against_opponents : {false, true}) {
    SCOPED_TRACE(against_opponents ? "against the opponents" : "time attack");
    // Creates a new stats node as well, so the mode has to be set after this call.
    reset();
    stats->race_mode = against_opponents ? game::RaceMode::Race2P : game::RaceMode::TimeAttack2P;
    // The two factories return unrelated pointer types; casting one to the shared base gives the
    // conditional expression a common type.
    game::RaceScreen* ui =
        against_opponents ? static_cast<game::RaceScreen*>(place(game::make_RaceUI2Players_AI()))
                          : place(game::make_RaceUI2Players());
    start();
    for (const char* text : {"        3", "        2", "        1", "TEXT_START"}) {
      SCOPED_TRACE(text);
      ASSERT_GT(frames_until(ui, text), 0);
      bool left = false, right = false;
      eng::for_each_in_tree(ui, [&](eng::Node* n) {
        const auto* l = dynamic_cast<const eng::ui::Label*>(n);
        if (!l || !l->is_visible_in_tree() || l->text != text) return;
        const eng::Rect2 r = l->global_rect();
        // The halves meet at x = 160. A label counts only if it lies wholly on one side, so a
        // single centred label across the middle satisfies neither check.
        left = left || r.end().x <= 160;
        right = right || r.position.x >= 160;
      });
      EXPECT_TRUE(left) << "player 1's half";
      EXPECT_TRUE(right) << "player 2's half";
    }
  }
}

// Japanese glyphs need more pixels than Latin ones: every label of a race screen reads at least
// at 10 px in Japanese, and the Russian sizes stay as they were.
TEST_F(RaceScreenTest, JapaneseLabelsAreDrawnLargeEnoughToRead) {
  struct Screen {
    const char* what;
    game::RaceMode mode;
  };
  const Screen screens[] = {{"RaceUI", game::RaceMode::TimeAttack},
                            {"RaceUI2Players", game::RaceMode::TimeAttack2P},
                            {"RaceUI_AI", game::RaceMode::Race},
                            {"RaceUI2Players_AI", game::RaceMode::Race2P}};
  for (const Screen& sc : screens) {
    SCOPED_TRACE(sc.what);
    reset();
    // Has to follow reset, which replaces the stats node, and comes before the screen is made, so
    // the screen is built under this locale.
    stats->set_setting(game::save_keys::kLocale,
                       eng::Value(int64_t(game::to_int(game::Locale::Japanese))));
    stats->race_mode = sc.mode;
    game::RaceScreen* ui = nullptr;
    switch (sc.mode) {
      case game::RaceMode::TimeAttack:
        ui = place(game::make_RaceUI());
        break;
      case game::RaceMode::TimeAttack2P:
        ui = place(game::make_RaceUI2Players());
        break;
      case game::RaceMode::Race:
        ui = place(game::make_RaceUI_AI());
        break;
      default:
        ui = place(game::make_RaceUI2Players_AI());
    }
    start();
    step();
    int labels = 0;
    eng::for_each_in_tree(ui, [&](eng::Node* n) {
      const auto* l = dynamic_cast<const eng::ui::Label*>(n);
      // Labels that name no font have no size to look up and are skipped.
      if (!l || l->font.empty()) return;
      ++labels;
      EXPECT_GE(eng::fonts().get(l->font).size, 10) << l->name() << " in " << l->font;
    });
    // Guards against a pass with nothing checked, should the walk find hardly any labels.
    EXPECT_GT(labels, 3);
  }
  // Running after the Japanese screens in the same test, this part also shows that the larger
  // sizes do not carry over into another locale.
  reset();
  stats->set_setting(game::save_keys::kLocale,
                     eng::Value(int64_t(game::to_int(game::Locale::Russian))));
  stats->race_mode = game::RaceMode::TimeAttack2P;
  place(game::make_RaceUI2Players());
  start();
  step();
  EXPECT_EQ(eng::fonts().get("UI/Font_RaceUI2P_start").size, 20);
  EXPECT_EQ(eng::fonts().get("UI/Font_RaceUI2P_round").size, 8);
  EXPECT_EQ(eng::fonts().get("UI/Font_RaceUI2P_times").size, 8);
}

TEST_F(RaceScreenTest, TwoPlayersKeepTheirOwnClocksAndLabels) {
  auto* ui = open_two(1);
  EXPECT_EQ(text(ui, "RoundTime2"), "TIME_2P_RACE00.00s");
  stats->bus.race.round_started.emit(1);
  stats->bus.race.round_started.emit(2);
  lap(1, 1000);
  EXPECT_EQ(log.back(), "total 2000 p1");
  EXPECT_EQ(text(ui, "RoundTimeLast"), "LAST20.00s");
  EXPECT_EQ(text(ui, "RoundTimeLast2"), "LAST00.00s");
  // Player 2's clock has been running through the 1000 steps of player 1's lap, so 250 more make
  // 1250 steps, or 2500 hundredths.
  step(250);
  stats->bus.race.round_mid_reached.emit(2);
  stats->bus.race.round_started.emit(2);  // player 2's clock ran on after player 1's finish
  EXPECT_EQ(log.back(), "total 2500 p2");
  // The array counts from 0 while ids count from 1, so player 2 is at index 1.
  EXPECT_EQ(ui->players[1].time_best, 2500);
  EXPECT_EQ(ui->players[0].time_best, 2000);
}

}  // namespace
