// What a player sees when a race starts: every racer on the grid and every desk chair clear of the
// race screen's labels and energy bar, so nobody starts hidden under the screen.

#include <string>
#include <vector>

#include "engine/render/camera2d.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/level/desk_chair.h"
#include "game/player/racer_body.h"
#include "level_fixture.h"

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

}  // namespace
}  // namespace level_test
