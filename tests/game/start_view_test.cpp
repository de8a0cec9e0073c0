// What a player sees when a race starts: every racer on the grid and every desk chair clear of the
// race screen's labels and energy bar, so nobody starts hidden under the screen; in the split
// screen, clear of each half's own.

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/render/viewport_view.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/level/desk_chair.h"
#include "game/level/home_level_split.h"
#include "game/player/racer_body.h"
#include "game/state/locale.h"
#include "game/state/save_keys.h"
#include "game/ui/race/hud_layout.h"
#include "level_in_game_fonts.h"

namespace level_test {
namespace {

using eng::Rect2;
using eng::Vec2;

constexpr Vec2 kView{320, 180};
// A racer's frame stands on its feet, a chair's picture on its centre.
constexpr Vec2 kRacerFrame{24, 24};
constexpr Vec2 kChairPicture{16, 16};

bool overlap(const Rect2& a, const Rect2& b) {
  return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
         b.position.y < a.end().y;
}

// The screen rectangles that show something at the start, except the countdown that shows over
// the middle of the screen for three seconds.
std::vector<std::pair<std::string, Rect2>> screen_parts(eng::Node& screens) {
  std::vector<std::pair<std::string, Rect2>> out;
  eng::for_each_in_tree(&screens, [&](eng::Node* n) {
    const auto* c = dynamic_cast<const eng::ui::Control*>(n);
    if (!c || !c->is_visible_in_tree() || c->name() == "Start_counter") return;
    if (const auto* l = dynamic_cast<const eng::ui::Label*>(c); l && l->text.empty()) return;
    const Rect2 r = c->global_rect();
    if (r.size.x > 0 && r.size.y > 0 && r.size.x < kView.x) out.emplace_back(c->name(), r);
  });
  return out;
}

class StartView : public LevelTest, public ::testing::WithParamInterface<int> {};

// The camera follows player 1, who may take any racer's slot (the grid trades places with the
// character the player chose), so the view is checked from every slot.
TEST_P(StartView, TheGridStandsClearOfTheRaceScreenFromEverySlot) {
  stats->race_mode = game::RaceMode::Race;
  stats->addAI = true;
  start(false, GetParam());
  step(2);
  auto* camera = dynamic_cast<eng::Camera2D*>(find("Camera2D"));
  ASSERT_NE(camera, nullptr);
  std::vector<std::pair<std::string, Rect2>> parts;
  for (const char* screen : {"RaceScreens", "CanvasLayer"})
    if (eng::Node* s = find(screen)) {
      const auto p = screen_parts(*s);
      parts.insert(parts.end(), p.begin(), p.end());
    }
  ASSERT_GE(parts.size(), 3u) << "no race screen to look at";

  std::vector<const eng::Node2D*> racers, chairs;
  eng::for_each_in_tree(level, [&](eng::Node* n) {
    if (n->is_queued_for_deletion()) return;
    if (dynamic_cast<const game::RacerBody*>(n)) racers.push_back(static_cast<eng::Node2D*>(n));
    if (dynamic_cast<const game::Desk_chair*>(n)) chairs.push_back(static_cast<eng::Node2D*>(n));
  });
  ASSERT_EQ(racers.size(), 6u);  // one player and five opponents
  ASSERT_EQ(chairs.size(), 6u);
  for (const eng::Node2D* slot : racers) {
    camera->set_global_position(slot->global_position());
    const eng::Transform2 view = camera->view_transform(kView);
    std::vector<std::pair<std::string, Rect2>> grid;
    for (const eng::Node2D* r : racers) {
      const Vec2 feet = view.xform(r->global_position());
      grid.emplace_back(r->name(),
                        Rect2{feet - Vec2{kRacerFrame.x / 2, kRacerFrame.y}, kRacerFrame});
    }
    for (const eng::Node2D* c : chairs)
      grid.emplace_back(
          c->name(), Rect2{view.xform(c->global_position()) - kChairPicture / 2.0, kChairPicture});
    for (const auto& [who, at] : grid)
      for (const auto& [part, r] : parts)
        EXPECT_FALSE(overlap(at, r))
            << "seen from " << slot->name() << "'s slot, " << who << " starts under " << part
            << " at " << at.position.x << "," << at.position.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Homes, StartView, ::testing::Range(0, 5));

using Named = std::vector<std::pair<std::string, Rect2>>;

// The texts, bars and pictures of the split screen that stand inside one half, measured as drawn
// (a corner text grows leftward from its column's right edge as far as its language asks).
Named half_parts(eng::Node& screens, const Rect2& half) {
  Named out;
  eng::for_each_in_tree(&screens, [&](eng::Node* n) {
    const auto* c = dynamic_cast<const eng::ui::Control*>(n);
    if (!c || !c->is_visible_in_tree() || c->name().rfind("Start_counter", 0) == 0) return;
    Rect2 r = c->global_rect();
    if (const auto* l = dynamic_cast<const eng::ui::Label*>(c)) {
      if (l->text.find_first_not_of(' ') == std::string::npos) return;
      r = {r.position + l->line_origin(0), l->text_size()};
    }
    if (r.size.x > 0 && r.size.y > 0 && r.size.x < half.size.x && overlap(r, half))
      out.emplace_back(
          c->name() + " \"" +
              (dynamic_cast<const eng::ui::Label*>(c) ? static_cast<const eng::ui::Label*>(c)->text
                                                      : std::string()) +
              "\"",
          r);
  });
  return out;
}

// A home, and whether computer opponents race (then either player may take any slot) or the two
// players race alone from their own slots.
class SplitStartView : public LevelInGameFonts,
                       public ::testing::WithParamInterface<std::tuple<int, bool>> {};

// In the split screen each player looks through a half of their own, with their own corner
// texts, energy bar and arrow plate. Racing opponents, either player may take any racer's slot,
// so each half is looked at from every slot; each against its screen as every language writes it.
TEST_P(SplitStartView, TheGridStandsClearOfEachHalfsScreenFromEverySlot) {
  const auto [home, opponents] = GetParam();
  const std::array<Rect2, 2> halves{Rect2{{0, 0}, {159, 180}}, Rect2{{161, 0}, {159, 180}}};
  std::array<Named, 2> parts;
  for (game::Locale locale : game::kLocales) {
    stats->set_setting(game::save_keys::kLocale, eng::Value(int64_t(game::to_int(locale))));
    stats->apply_language();
    stats->race_mode = opponents ? game::RaceMode::Race2P : game::RaceMode::TimeAttack2P;
    stats->addAI = opponents;
    start(true, home);
    step(2);
    for (size_t h = 0; h < halves.size(); ++h)
      for (const char* screen : {"RaceScreens", "CanvasLayer"})
        if (eng::Node* s = find(screen)) {
          const Named p = half_parts(*s, halves[h]);
          parts[h].insert(parts[h].end(), p.begin(), p.end());
        }
  }
  for (size_t h = 0; h < halves.size(); ++h) {
    ASSERT_GE(parts[h].size(), 3u) << "no race screen over half " << h + 1;
    // The arrow's plate shows through the race, once the first arrow or sign does.
    const int view = int(h) + 1;
    const eng::Vec2 plate{game::hud::kArrowPlate, game::hud::kArrowPlate};
    parts[h].emplace_back("the arrow plate",
                          Rect2{game::hud::arrow_centre(view) - plate / 2.0, plate});
  }

  auto* split = dynamic_cast<game::Home_Level_split*>(tree.current_scene());
  ASSERT_NE(split, nullptr);
  std::vector<const eng::Node2D*> racers, chairs;
  eng::for_each_in_tree(level, [&](eng::Node* n) {
    if (n->is_queued_for_deletion()) return;
    if (dynamic_cast<const game::RacerBody*>(n)) racers.push_back(static_cast<eng::Node2D*>(n));
    if (dynamic_cast<const game::Desk_chair*>(n) &&
        static_cast<eng::Node2D*>(n)->is_visible_in_tree())
      chairs.push_back(static_cast<eng::Node2D*>(n));
  });
  ASSERT_EQ(racers.size(), opponents ? 6u : 2u);  // two players and four opponents
  const std::array<eng::ViewportView*, 2> views{split->view1, split->view2};
  for (size_t h = 0; h < views.size(); ++h) {
    ASSERT_NE(views[h], nullptr);
    eng::Camera2D* camera = views[h]->camera();
    ASSERT_NE(camera, nullptr);
    const Rect2 screen = views[h]->screen_rect;
    EXPECT_EQ(screen.position.x, halves[h].position.x);
    std::vector<const eng::Node2D*> slots{level->racer(int(h) + 1)};
    if (opponents) slots = racers;
    for (const eng::Node2D* slot : slots) {
      camera->set_global_position(slot->global_position());
      const eng::Transform2 view = camera->view_transform(screen.size);
      auto on_screen = [&](Vec2 at) { return screen.position + view.xform(at); };
      Named grid;
      for (const eng::Node2D* r : racers) {
        const Vec2 feet = on_screen(r->global_position());
        grid.emplace_back(r->name(),
                          Rect2{feet - Vec2{kRacerFrame.x / 2, kRacerFrame.y}, kRacerFrame});
      }
      for (const eng::Node2D* c : chairs)
        grid.emplace_back(
            c->name(), Rect2{on_screen(c->global_position()) - kChairPicture / 2.0, kChairPicture});
      for (const auto& [who, at] : grid)
        for (const auto& [part, r] : parts[h])
          EXPECT_FALSE(overlap(at, r))
              << "half " << h + 1 << ", seen from " << slot->name() << "'s slot, " << who
              << " starts under " << part << " at " << at.position.x << "," << at.position.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Homes, SplitStartView,
                         ::testing::Combine(::testing::Range(0, 5), ::testing::Bool()),
                         [](const auto& p) {
                           return "Home" + std::to_string(std::get<0>(p.param)) +
                                  (std::get<1>(p.param) ? "WithOpponents" : "PlayersAlone");
                         });

}  // namespace
}  // namespace level_test
