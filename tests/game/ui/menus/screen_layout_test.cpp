// The menus as a player first sees them: nothing that moves or lies on the floor sits over a
// text or a button, and nothing behind a panel shows through it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "art/art.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/fonts.h"
#include "engine/render/picture_library.h"
#include "engine/render/sprite2d.h"
#include "engine/text/translation_table.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "game/state/locale.h"
#include "game/state/save_keys.h"
#include "game/ui/menus/char_select.h"
#include "game/ui/menus/mode_menu_panel.h"
#include "game/ui/menus/options_menu_panel.h"
#include "game/ui/menus/quit_dialog_panel.h"
#include "game/ui/menus/title.h"
#include "game/ui/menus/track_select.h"
#include "game/ui/screen_shot.h"
#include "menu_fixture.h"

namespace menu_test {
namespace {

using eng::Rect2;
using eng::Vec2;

bool overlap(const Rect2& a, const Rect2& b) {
  return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
         b.position.y < a.end().y;
}

// What a label draws is its text, not its whole (often screen-wide) box.
Rect2 text_box(const eng::ui::Label& l) {
  return {l.global_rect().position + l.line_origin(0), l.text_size()};
}

// Every text and button that shows on a screen, by name.
std::vector<std::pair<std::string, Rect2>> texts_and_buttons(eng::Node& screen) {
  std::vector<std::pair<std::string, Rect2>> out;
  eng::for_each_in_tree(&screen, [&](eng::Node* n) {
    const auto* c = dynamic_cast<const eng::ui::Control*>(n);
    if (!c || !c->is_visible_in_tree()) return;
    if (const auto* l = dynamic_cast<const eng::ui::Label*>(c)) {
      if (l->text.find_first_not_of(' ') != std::string::npos)
        out.emplace_back(c->name(), text_box(*l));
    } else if (dynamic_cast<const eng::ui::Button*>(c)) {
      out.emplace_back(c->name(), c->global_rect());
    }
  });
  return out;
}

// A sprite's frame, standing on its centre.
Rect2 sprite_box(const eng::Sprite2D& s, Vec2 frame) {
  return {s.global_position() - frame / 2.0, frame};
}

class ScreenLayout : public MenuTest {
 public:
  screen_test::ScreenShot shot;  // also measures the texts with the game's own fonts

  // The title in a language; the save file it reads at start-up holds English, so the language
  // is set once it runs, as the options menu sets it.
  game::Title* title_in(game::Locale locale) {
    auto* t = open<game::Title>("UI/Title");
    frame();
    if (!t) return t;
    stats->set_setting(game::save_keys::kLocale, eng::Value(int64_t(game::to_int(locale))));
    t->translation();
    t->remapInputs(locale);
    frame();
    return t;
  }
};

// Across a whole walk and a whole sit-and-stand, in every language (the texts' widths differ).
TEST_F(ScreenLayout, TheTitlesWalkersAndFloorThingsKeepOffEveryTextAndButton) {
  for (game::Locale locale : game::kLocales) {
    SCOPED_TRACE("locale " + std::to_string(game::to_int(locale)));
    game::Title* t = title_in(locale);
    ASSERT_NE(t, nullptr);
    const auto parts = texts_and_buttons(*t);
    ASSERT_GE(parts.size(), 10u);
    for (const Vec2 spot : art::backdrop_floor_spots()) {
      const Rect2 thing{spot, Vec2{1, 1} * art::kBackdropThingSize};
      for (const auto& [name, r] : parts)
        EXPECT_FALSE(overlap(thing, r))
            << "a floor thing at " << spot.x << "," << spot.y << " lies under " << name;
    }
    for (int f = 0; f < 8 * 60; f += 4) {
      frame(4);
      const std::pair<const eng::Sprite2D*, Vec2> movers[] = {
          {t->Player_move, {24, 24}}, {t->Player_move2, {24, 24}}, {t->DeskChair, {16, 16}}};
      for (const auto& [sprite, size] : movers) {
        if (!sprite->is_visible_in_tree()) continue;
        const Rect2 at = sprite_box(*sprite, size);
        for (const auto& [name, r] : parts)
          ASSERT_FALSE(overlap(at, r)) << sprite->name() << " crosses " << name << " at frame " << f
                                       << " (" << at.position.x << "," << at.position.y << ")";
      }
    }
    tree->change_scene("UI/Title");  // the next language starts afresh
    frame();
  }
}

// Hides everything drawn before `panel` (its ancestors' earlier siblings and their children):
// what the panel's rectangle shows then must be what it showed with the screen behind it.
void hide_what_lies_behind(eng::Node& panel, std::vector<eng::CanvasItem*>& hidden) {
  for (eng::Node* n = &panel; n->parent(); n = n->parent()) {
    eng::Node* parent = n->parent();
    for (size_t i = 0; i < parent->child_count() && parent->child(i) != n; ++i)
      if (auto* item = dynamic_cast<eng::CanvasItem*>(parent->child(i)); item && item->visible) {
        item->visible = false;
        hidden.push_back(item);
      }
  }
}

TEST_F(ScreenLayout, NothingBehindAPanelShowsThroughIt) {
  ASSERT_TRUE(shot.ready());
  struct Case {
    const char* what;
    const char* scene;
    std::function<eng::ui::Control*(eng::Node&)> open_panel;
  };
  const Case cases[] = {
      {"the options menu", "UI/Title",
       [this](eng::Node& s) -> eng::ui::Control* {
         auto& t = static_cast<game::Title&>(s);
         t._on_Options_pressed();
         frame();
         return t.OptionsMenu;
       }},
      {"the mode menu", "UI/Title",
       [this](eng::Node& s) -> eng::ui::Control* {
         auto& t = static_cast<game::Title&>(s);
         t._on_Play2_pressed();
         frame();
         return t.ModeMenu;
       }},
      {"the quit dialog", "UI/Title",
       [this](eng::Node& s) -> eng::ui::Control* {
         auto& t = static_cast<game::Title&>(s);
         t._on_Quit_pressed();
         frame();
         return t.QuitDialog;
       }},
      {"the track select panel", "UI/Track_select",
       [](eng::Node& s) { return s.get<eng::ui::Control>("CanvasLayer/Panel"); }},
      {"the chair select's text panel", "UI/Chair_select",
       [](eng::Node& s) { return s.get<eng::ui::Control>("CanvasLayer/TextPanelBacking"); }},
      {"the chair select's chair panel", "UI/Chair_select",
       [](eng::Node& s) { return s.get<eng::ui::Control>("CanvasLayer/LeftPanelBacking"); }},
  };
  // Christmas: snow and presents are the busiest backdrop.
  os.date = {2025, 12, 20};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(tree->start_scene(c.scene));
    frame();
    eng::ui::Control* panel = c.open_panel(*tree->current_scene());
    ASSERT_NE(panel, nullptr);
    const eng::Image with = shot.take(*tree);
    std::vector<eng::CanvasItem*> hidden;
    hide_what_lies_behind(*panel, hidden);
    ASSERT_FALSE(hidden.empty());
    const eng::Image without = shot.take(*tree);
    EXPECT_EQ(screen_test::changed_pixels(with, without, panel->global_rect().grow(-1)), 0);
    for (eng::CanvasItem* item : hidden)
      item->visible = true;
  }
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// Two players pick: each confirmed pick keeps a highlight in its player's colour, both
// confirmations show the very same tick, the typed names show, and the grid's edge is drawn in
// the palette, not in the pure blue of its tint.
TEST_F(ScreenLayout, ConfirmedPicksStayMarkedAlikeAndTheNamesShow) {
  ASSERT_TRUE(shot.ready());
  stats->race_mode = game::RaceMode::TimeAttack2P;
  stats->playerName1 = "Anna";
  stats->playerName2 = "Boris";
  auto* screen = open<game::Char_select>("UI/Char_select");
  frame();
  const eng::Image choosing = shot.take(*tree);
  int pure_blue = 0;
  const Rect2 grid = screen->Border->global_rect();
  for (int y = int(grid.position.y); y < int(grid.end().y); ++y)
    for (int x = int(grid.position.x); x < int(grid.end().x); ++x) {
      const eng::Rgba p = choosing.get(x, y);
      pure_blue += p.r == 0 && p.g == 0 && p.b == 255;
    }
  EXPECT_EQ(pure_blue, 0);
  for (const char* name : {"Anna", "Boris"}) {
    bool shown = false;
    eng::for_each_in_tree(screen, [&](eng::Node* n) {
      const auto* l = dynamic_cast<const eng::ui::Label*>(n);
      shown = shown || (l && l->is_visible_in_tree() && l->text == name);
    });
    EXPECT_TRUE(shown) << name;
  }

  action("use_1");
  action("right_2");
  action("use_2");
  frame();
  for (int p = 1; p <= 2; ++p) {
    const auto* mark =
        dynamic_cast<eng::ui::Control*>(screen->find_child(p == 1 ? "Confirmed1" : "Confirmed2"));
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->is_visible_in_tree()) << "player " << p << "'s pick lost its highlight";
    const int id = p == 1 ? screen->currentCharNo : screen->currentCharNo2;
    EXPECT_EQ(mark->global_rect().position,
              screen->ButtonChar[size_t(id - 1)]->global_rect().position);
  }
  screen->GO->grab_focus();  // no focus ring round player 1's box
  frame();
  const eng::Image both = shot.take(*tree);
  const Vec2 tick1 = screen->P1Select->global_rect().position + Vec2{0, 1};
  const Vec2 tick2 = screen->P2Select->global_rect().position;
  int differ = 0, lit = 0;
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const eng::Rgba a = both.get(int(tick1.x) + x, int(tick1.y) + y);
      const eng::Rgba b = both.get(int(tick2.x) + x, int(tick2.y) + y);
      differ += a.r != b.r || a.g != b.g || a.b != b.b;
      lit += a.g > 150 && a.r < 120;  // the tick's green
    }
  EXPECT_EQ(differ, 0) << "the two confirmations are marked differently";
  EXPECT_GT(lit, 0);
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// A home's preview shows its lap: the whole home at once with the racing line drawn on it, a
// racer going round; from frame to frame only the racer moves, so the view never pans off the
// map.
TEST_F(ScreenLayout, EachHomesPreviewShowsTheWholeLapAndOnlyTheRacerMoves) {
  eng::pictures().set_data_dir(SWIVEL_TEST_DATA_DIR);
  for (int track = 0; track < game::kTrackCount; ++track) {
    SCOPED_TRACE("home " + std::to_string(track));
    const std::vector<eng::TextureId> frames = game::track_preview_frames(track);
    ASSERT_GE(frames.size(), 8u);
    const eng::Image* first = eng::pictures().image(frames.front());
    ASSERT_NE(first, nullptr);
    int line = 0;
    for (int y = 0; y < first->height(); ++y)
      for (int x = 0; x < first->width(); ++x) {
        const eng::Rgba p = first->get(x, y);
        line += p.r == 254 && p.g == 231 && p.b == 97;  // the line's yellow
      }
    EXPECT_GT(line, 100) << "no racing line drawn";
    for (size_t k = 1; k < frames.size(); ++k) {
      const eng::Image* f = eng::pictures().image(frames[k]);
      ASSERT_NE(f, nullptr);
      ASSERT_EQ(f->width(), first->width());
      EXPECT_LE(screen_test::changed_pixels(*first, *f,
                                            {{0, 0}, {double(f->width()), double(f->height())}}),
                60)
          << "frame " << k << " shows another part of the home";
    }
  }
}

// Every home's name fits between its arrows, in every language.
TEST_F(ScreenLayout, EveryHomesNameFitsBetweenItsArrows) {
  ASSERT_TRUE(
      eng::translations().load_file(std::string(SWIVEL_TEST_DATA_DIR) + "/translations.csv"));
  for (game::Locale locale : game::kLocales) {
    SCOPED_TRACE(game::locale_code(locale));
    auto* screen = open<game::Track_select>("UI/Track_select");
    frame();
    // The screen reads the save file as it opens; the language is set once it runs.
    stats->set_setting(game::save_keys::kLocale, eng::Value(int64_t(game::to_int(locale))));
    stats->apply_language();
    for (int track = 0; track < game::kTrackCount; ++track) {
      screen->_on_arrow_right_track_pressed();
      frame();
      ASSERT_EQ(screen->Trackname->text.find("HOME"), std::string::npos);
      const Rect2 name = text_box(*screen->Trackname);
      EXPECT_GE(name.position.x, screen->arrow_left_track->global_rect().end().x)
          << screen->Trackname->text;
      EXPECT_LE(name.end().x, screen->arrow_right_track->global_rect().position.x)
          << screen->Trackname->text;
    }
  }
  eng::fonts().set_face(eng::FontFace::Latin);
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// In every language each text of the title's panels fits the place it has (a label's width),
// so no name runs into the arrows beside it.
TEST_F(ScreenLayout, EveryTextOfTheTitlesPanelsFitsItsPlace) {
  ASSERT_TRUE(
      eng::translations().load_file(std::string(SWIVEL_TEST_DATA_DIR) + "/translations.csv"));
  for (game::Locale locale : game::kLocales) {
    SCOPED_TRACE(game::locale_code(locale));
    for (int which = 0; which < 3; ++which) {
      game::Title* t = title_in(locale);  // a fresh title for each panel
      ASSERT_NE(t, nullptr);
      eng::ui::Control* panel = nullptr;
      if (which == 0) t->_on_Options_pressed(), panel = t->OptionsMenu;
      if (which == 1) t->_on_Play2_pressed(), panel = t->ModeMenu;
      if (which == 2) t->_on_Quit_pressed(), panel = t->QuitDialog;
      frame();
      int seen = 0;
      eng::for_each_in_tree(panel, [&](eng::Node* n) {
        const auto* l = dynamic_cast<const eng::ui::Label*>(n);
        if (!l || !l->is_visible_in_tree() || l->autowrap || l->text.empty()) return;
        ++seen;
        EXPECT_LE(l->text_size().x, l->size.x + 1) << l->name() << ": " << l->text;
      });
      if (which < 2) {
        EXPECT_GE(seen, 1);  // the quit question wraps
      }
      tree->change_scene("UI/Title");
      frame();
    }
  }
  eng::fonts().set_face(eng::FontFace::Latin);
}

}  // namespace
}  // namespace menu_test
