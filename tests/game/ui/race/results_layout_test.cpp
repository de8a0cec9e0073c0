// The results screen as a player reads it in every race mode: each panel sized to what it shows,
// the confetti falling behind its texts and buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/canvas_size.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/effects/confetti.h"
#include "game/ui/race/finish.h"
#include "ui_fixture.h"

namespace {

using eng::Rect2;

class ResultsLayout : public ui_test::UiTest {};

// Whether `n` shows once its panel does.
bool shows_in(const eng::Node& n, const eng::Node& panel) {
  for (const eng::Node* c = &n; c && c != &panel; c = c->parent())
    if (const auto* item = dynamic_cast<const eng::CanvasItem*>(c); item && !item->visible)
      return false;
  return true;
}

TEST_F(ResultsLayout, EachPanelIsSizedToWhatItShowsWithTheConfettiBehindItsTexts) {
  for (game::RaceMode mode : game::kRaceModes) {
    SCOPED_TRACE("race mode " + std::to_string(int(mode)));
    reset();
    stats->race_mode = mode;
    stats->max_rounds = 3;
    game::Finish* finish = place(game::make_Finish());
    start();
    for (const game::ResultPanel* p : {&finish->one, &finish->p1, &finish->p2}) {
      if (!p->panel || !shows_in(*p->panel, *finish)) continue;
      SCOPED_TRACE(p->panel->name());
      const Rect2 box = p->panel->global_rect();
      EXPECT_GE(box.position.y, 0);
      EXPECT_LE(box.end().y, eng::kCanvasHeight);
      // The lowest line it shows, and what is drawn in which order.
      double last_line = box.position.y;
      size_t confetti_at = 0, first_text_at = SIZE_MAX, order = 0;
      eng::for_each_in_tree(p->panel, [&](eng::Node* n) {
        ++order;
        if (n == p->confetti) confetti_at = order;
        const bool text = dynamic_cast<eng::ui::Label*>(n) || dynamic_cast<eng::ui::Button*>(n);
        if (text) first_text_at = std::min(first_text_at, order);
        if (dynamic_cast<eng::ui::Label*>(n) && shows_in(*n, *p->panel))
          last_line = std::max(last_line, static_cast<eng::ui::Label*>(n)->global_rect().end().y);
      });
      ASSERT_NE(confetti_at, 0u);
      EXPECT_LT(confetti_at, first_text_at) << "confetti falls over the texts";
      const Rect2 restart = p->restart->global_rect();
      EXPECT_GE(restart.position.y, last_line) << "the buttons cover a line";
      EXPECT_LE(restart.position.y - last_line, 10) << "an empty band above the buttons";
      EXPECT_LE(box.end().y - restart.end().y, 8) << "an empty band below the buttons";
    }
  }
}

}  // namespace
