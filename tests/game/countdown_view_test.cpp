// Where the countdown shows when a race starts: in each player's view, clear of every racer on
// the grid, of the player's way off it and of the race screen's own texts, with room for the
// start text.

#include <string>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/render/fonts.h"
#include "engine/render/viewport_view.h"
#include "engine/text/translation_table.h"
#include "engine/ui/label.h"
#include "game/level/desk_chair.h"
#include "game/player/racer_body.h"
#include "game/state/bus/pausing.h"
#include "game/ui/race/race_screen.h"
#include "level_in_game_fonts.h"

namespace level_test {
namespace {

using eng::Rect2;
using eng::Vec2;

constexpr Vec2 kRacerFrame{24, 24};

// The comparisons are strict, so boxes that only touch do not overlap: one ending at x 24 and
// another starting at x 24 are clear of each other.
bool overlap(const Rect2& a, const Rect2& b) {
  return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
         b.position.y < a.end().y;
}

// Shared edges count as inside here, unlike in overlap(), where touching is not enough.
bool inside(const Rect2& inner, const Rect2& outer) {
  return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
         inner.end().x <= outer.end().x && inner.end().y <= outer.end().y;
}

struct View {
  // The view's place on the whole screen. Since world maps into the view's own coordinates,
  // screen.position must be added to get a point comparable with a label's box.
  Rect2 screen;
  eng::Transform2 world;
};

struct Case {
  bool split;
  int home;
};

// The countdown is placed by the sizes of its texts in the game's own fonts.
class CountdownView : public LevelInGameFonts, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    LevelInGameFonts::SetUp();
    // The language is fixed because the start text is measured later, and its width depends on the
    // translation.
    eng::translations().set_locale("en");
  }
  // Views come out in player order, so index 0 belongs to the first container. A container without
  // a camera is left out, which the size check in the test then reports.
  std::vector<View> views() {
    std::vector<View> out;
    if (GetParam().split) {
      for (const char* name : {"ViewportContainer", "ViewportContainer2"}) {
        auto* v = dynamic_cast<eng::ViewportView*>(find(name));
        EXPECT_NE(v, nullptr) << name;
        if (v && v->camera())
          out.push_back({v->screen_rect, v->camera()->view_transform(v->screen_rect.size)});
      }
    } else if (auto* cam = dynamic_cast<eng::Camera2D*>(find("Camera2D"))) {
      out.push_back({{{0, 0}, {320, 180}}, cam->view_transform({320, 180})});
    }
    return out;
  }
  std::vector<Rect2> racers(const View& v) {
    std::vector<Rect2> out;
    eng::for_each_in_tree(tree.current_scene(), [&](eng::Node* n) {
      if (n->is_queued_for_deletion() || !dynamic_cast<const game::RacerBody*>(n)) return;
      // The racer's position is taken as the middle of its feet, so the frame extends upwards from
      // it: feet at (100, 80) give a box from (88, 56) to (112, 80).
      const Vec2 feet =
          v.screen.position + v.world.xform(static_cast<eng::Node2D*>(n)->global_position());
      out.push_back({feet - Vec2{kRacerFrame.x / 2, kRacerFrame.y}, kRacerFrame});
    });
    return out;
  }
  // The desk chairs waiting by the grid.
  std::vector<Rect2> chairs(const View& v) {
    std::vector<Rect2> out;
    eng::for_each_in_tree(tree.current_scene(), [&](eng::Node* n) {
      if (n->is_queued_for_deletion() || !dynamic_cast<const game::Desk_chair*>(n)) return;
      const Vec2 at =
          v.screen.position + v.world.xform(static_cast<eng::Node2D*>(n)->global_position());
      // A chair's box is centred on its position, not standing on it as a racer's is: (100, 80)
      // gives (92, 72) to (108, 88).
      out.push_back({at - Vec2{8, 8}, {16, 16}});
    });
    return out;
  }
};

TEST_P(CountdownView, TheCountdownCoversNoRacerOnTheGridNorATextOfTheScreen) {
  const Case c = GetParam();
  stats->race_mode = c.split ? game::RaceMode::Race2P : game::RaceMode::Race;
  stats->addAI = true;
  start(c.split, c.home);
  // The wait before the race is turned into frames at 60 a second, and two more frames let the
  // countdown come up before it is measured.
  step(int(game::kBeforeRaceSeconds * 60) + 2);
  const std::vector<View> vs = views();
  ASSERT_EQ(vs.size(), c.split ? 2u : 1u);
  for (size_t i = 0; i < vs.size(); ++i) {
    SCOPED_TRACE("view of player " + std::to_string(i + 1));
    auto* counter =
        dynamic_cast<eng::ui::Label*>(find(i == 0 ? "Start_counter" : "Start_counter2"));
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->is_visible_in_tree());
    // What it draws: the digit at the right end of its text, later the start text.
    auto drawn = [&] {
      // The label is read afresh on each call, so the result follows whatever text the counter
      // holds at that moment.
      return Rect2{counter->global_rect().position + counter->line_origin(0), counter->text_size()};
    };
    const Rect2 padded = drawn();
    const double digit = eng::fonts().measure(counter->font, "3").x;
    // The digit's box is cut from the right end of the padded text. If that text spans x 100 to
    // 140 and a "3" is 8 wide, the box runs from 132 to 140.
    const Rect2 three{{padded.end().x - digit, padded.position.y}, {digit, padded.size.y}};
    const std::string digit_text = counter->text;
    // The start text is put in just long enough to be measured. No frame is stepped meanwhile, and
    // the digit text goes back before the checks.
    counter->text = eng::tr("TEXT_START");
    const Rect2 go = drawn();
    counter->text = digit_text;
    for (const Rect2& at : {three, go}) {
      SCOPED_TRACE(at.position.x == go.position.x ? "the start text" : "the digit");
      EXPECT_TRUE(inside(at, vs[i].screen)) << at.position.x << "," << at.position.y;
      const std::vector<Rect2> grid = racers(vs[i]);
      // Without this count, a racer missing from the list would let the overlap checks pass
      // without having looked at it.
      ASSERT_EQ(grid.size(), 6u);
      for (const Rect2& r : grid)
        EXPECT_FALSE(overlap(at, r)) << "a racer at " << r.position.x << "," << r.position.y;
      for (const Rect2& r : chairs(vs[i]))
        EXPECT_FALSE(overlap(at, r)) << "a chair at " << r.position.x << "," << r.position.y;
      // The player this view follows rolls off from its middle.
      EXPECT_FALSE(at.has_point(vs[i].screen.center()));
      eng::for_each_in_tree(find("RaceScreens"), [&](eng::Node* n) {
        const auto* l = dynamic_cast<const eng::ui::Label*>(n);
        if (!l || !l->is_visible_in_tree() || l->text.empty()) return;
        // The counter itself is among the labels visited, and it would always overlap its own box.
        if (l->name().rfind("Start_counter", 0) == 0) return;
        const Rect2 text{l->global_rect().position + l->line_origin(0), l->text_size()};
        EXPECT_FALSE(overlap(at, text)) << "over " << l->name();
      });
    }
  }
}

// Two screen layouts times five homes give ten cases, the one-player ones first.
std::vector<Case> all_cases() {
  std::vector<Case> out;
  for (bool split : {false, true})
    for (int home = 0; home < 5; ++home)
      out.push_back({split, home});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Homes, CountdownView, ::testing::ValuesIn(all_cases()), [](const auto& p) {
  // The name must be unique and made of plain letters and digits, for example "SplitHome3".
  return std::string(p.param.split ? "Split" : "One") + "Home" + std::to_string(p.param.home);
});

}  // namespace
}  // namespace level_test

namespace level_test {
namespace {

// The pause menu opens in the middle of the screen, alone or split, with its title and buttons
// inside its panel.
TEST_F(LevelTest, ThePauseMenuOpensInTheMiddleOfTheScreen) {
  for (bool split : {false, true}) {
    SCOPED_TRACE(split ? "split screen" : "one player");
    stats->race_mode = split ? game::RaceMode::TimeAttack2P : game::RaceMode::TimeAttack;
    start(split, 0);
    step(2);
    stats->bus.pausing.pause.emit();
    step(1);
    eng::Node* pause = find("Pause");
    ASSERT_NE(pause, nullptr);
    auto* panel = dynamic_cast<eng::ui::Control*>(pause->find_child("Panel"));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->is_visible_in_tree());
    // The panel's box serves twice: its centre is compared with (160, 90), the middle of the 320
    // by 180 screen, and it must then hold the title and each button.
    const Rect2 box = panel->global_rect();
    EXPECT_NEAR(box.center().x, 160, 1);  // within a pixel of the middle
    EXPECT_NEAR(box.center().y, 90, 1);
    for (const char* name : {"Pause_Label", "Continue", "Restart", "Title"}) {
      auto* c = dynamic_cast<eng::ui::Control*>(pause->find_child(name));
      ASSERT_NE(c, nullptr) << name;
      EXPECT_TRUE(inside(c->global_rect(), box)) << name;
    }
    // The next pass starts a level in the same tree, so the pause is lifted on the bus and on the
    // tree itself before the loop goes round.
    stats->bus.pausing.unpause.emit();
    tree.set_paused(false);
  }
}

}  // namespace
}  // namespace level_test
