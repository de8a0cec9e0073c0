// The corner texts of the race screens in every language, with the longest times a race shows:
// each stays inside its player's view, and the one- and two-player screens space their lines
// alike.

#include <set>
#include <string>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/text/translation_table.h"
#include "engine/ui/label.h"
#include "game/state/locale.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"
#include "level_in_game_fonts.h"

namespace level_test {
namespace {

using eng::Rect2;

struct Case {
  game::RaceMode mode;
  bool split;
};

class CornerTexts : public LevelInGameFonts, public ::testing::WithParamInterface<Case> {};

// A running time at its widest: the zero time that a time label starts with becomes 99:59.99.
std::string at_its_longest(std::string text) {
  // Only the span from the first digit to the last digit or point is replaced, so words around the
  // time stay: "0:00.00" has its span at 0 to 6, and those seven characters become eight.
  const auto first = text.find_first_of("0123456789");
  // Text without a digit, or with a digit other than zero, comes back unchanged.
  if (first == std::string::npos || text.find_first_of("123456789") != std::string::npos)
    return text;
  const auto last = text.find_last_of("0123456789.");
  text.replace(first, last - first + 1, "99:59.99");
  return text;
}

TEST_P(CornerTexts, StayInsideTheirViewInEveryLanguage) {
  const Case c = GetParam();
  for (game::Locale locale : game::kLocales) {
    SCOPED_TRACE(game::locale_code(locale));
    stats->set_setting(game::save_keys::kLocale, eng::Value(int64_t(game::to_int(locale))));
    stats->apply_language();
    stats->race_mode = c.mode;
    stats->addAI = true;
    start(c.split, 0);
    step(2);
    std::set<double> pitches;
    std::vector<double> rows;
    eng::for_each_in_tree(find("RaceScreens"), [&](eng::Node* n) {
      auto* l = dynamic_cast<eng::ui::Label*>(n);
      if (!l || !l->is_visible_in_tree() || l->text.empty()) return;
      // The prefix match leaves out both Start_counter and Start_counter2, which are not corner
      // texts and would upset the row spacing.
      if (l->name().rfind("Start_counter", 0) == 0) return;
      l->text = at_its_longest(l->text);
      // This is the box of the drawn text, not of the label, measured after the longest time has
      // been put in.
      const Rect2 r{l->global_rect().position + l->line_origin(0), l->text_size()};
      // On a split screen the views run from 0 to 159 and from 161 to 320. A text starting at 160
      // is judged against the right view and fails.
      const double left = !c.split || r.position.x < 160 ? 0 : 161;
      const double right = !c.split ? 320 : left == 0 ? 159 : 320;
      EXPECT_GE(r.position.x, left) << l->name() << ": " << l->text;
      EXPECT_LE(r.end().x, right) << l->name() << ": " << l->text;
      if (left == 0) rows.push_back(l->global_rect().position.y);
    });
    // The loop below reads rows[0] to rows[3], so fewer than four rows must stop the test here.
    ASSERT_GE(rows.size(), 4u);
    for (size_t i = 1; i < 4; ++i)
      pitches.insert(rows[i] - rows[i - 1]);
    // Equal gaps collapse to one entry in the set: rows at 4, 14, 24 and 34 leave just 10.
    EXPECT_EQ(pitches.size(), 1u) << "the corner lines are spaced unevenly";
    EXPECT_EQ(*pitches.begin(), 10.0);
  }
}

INSTANTIATE_TEST_SUITE_P(RacingScreens, CornerTexts,
                         ::testing::Values(Case{game::RaceMode::TimeAttack, false},
                                           Case{game::RaceMode::Race, false},
                                           Case{game::RaceMode::TimeAttack2P, true},
                                           Case{game::RaceMode::Race2P, true}),
                         [](const auto& p) { return "Mode" + std::to_string(int(p.param.mode)); });

}  // namespace
}  // namespace level_test
