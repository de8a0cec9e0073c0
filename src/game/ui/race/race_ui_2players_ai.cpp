/*
 * Sets up the split-screen race against opponents; the race rules themselves come from
 * OpponentsRaceScreen. The factory creates a label column, a gap label and a gap timer for each
 * player, and set_up_screen stores them in labels, through which the base class does its writing.
 * When a gap timer runs out, its handler hides that player's gap label.
 */
#include "game/ui/race/race_ui_2players_ai.h"
#include "game/ui/race/hud_layout.h"

#include <string>

#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/render/fonts.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr const char* kStartFont = "UI/Font_RaceUI2P_AI_start";
constexpr const char* kTimesFont = "UI/Font_RaceUI2P_AI_times";

// Each player's column sits at the top right of its own half of the split screen, the gap
// under that half's arrow.
constexpr const char* kLabels[] = {"Round", "RoundTime", "RoundTimeLast", "RacePosition"};

// Takes a player number, not an index: 1 gives "Round", 2 gives "Round2".
std::string named(const char* base, int player) {
  return player == 1 ? std::string(base) : std::string(base) + "2";
}

}  // namespace

// The order is the one shown before progress is reported: player 1 first, player 2 second. Id 4 is
// absent, so slot_of(4) gives -1 and its messages change no time or place.
const SlotTable RaceUI2Players_AI::kSlots{
    {{"P1", 1}, {"P2", 2}, {"AI1", 3}, {"AI3", 5}, {"AI4", 6}, {"AI5", 7}}};

RaceUI2Players_AI::RaceUI2Players_AI()
    : OpponentsRaceScreen("RaceUI2Players_AI", RaceMode::Race2P, kSlots, 2, {"/", "/6", "s", "s"},
                          {{kStartFont, kCountdownSizeHalf, 20},
                           {kTimesFont, hud::kTextSize, 8, hud::kTextSizeJa}}) {}

void RaceUI2Players_AI::set_up_screen() {
  for (int p = 1; p <= 2; ++p) {
    RaceAiLabels& l = labels[std::size_t(p - 1)];
    l.Round = get<eng::ui::Label>(named("Round", p));
    // The label named RoundTime shows the whole race time on this screen, so it fills TotalTime.
    l.TotalTime = get<eng::ui::Label>(named("RoundTime", p));
    l.RoundTimeLast = get<eng::ui::Label>(named("RoundTimeLast", p));
    l.RacePosition = get<eng::ui::Label>(named("RacePosition", p));
    l.MidTime = get<eng::ui::Label>(named("MidTime", p));
    l.MidTimer = get<eng::Timer>(named("MidTimer", p));
  }
  if (eng::Timer* t = labels[0].MidTimer)
    t->timeout.connect(this, [this] { _on_MidTimer_timeout(); });
  if (eng::Timer* t = labels[1].MidTimer)
    t->timeout.connect(this, [this] { _on_MidTimer2_timeout(); });
  // Comes last because the base writes the first texts and hides the gaps through the pointers
  // filled above.
  OpponentsRaceScreen::set_up_screen();
}

void RaceUI2Players_AI::_on_MidTimer_timeout() {
  hide_gap(1);
}

void RaceUI2Players_AI::_on_MidTimer2_timeout() {
  hide_gap(2);
}

std::unique_ptr<RaceUI2Players_AI> make_RaceUI2Players_AI() {
  eng::fonts().define(kTimesFont, hud::kTextSize, true);
  auto ui = std::make_unique<RaceUI2Players_AI>();
  for (int p = 1; p <= 2; ++p) {
    for (int row = 0; row < int(std::size(kLabels)); ++row) {
      auto* l = ui->add<eng::ui::Label>(named(kLabels[row], p));
      l->set_rect(hud::line(p, row));
      l->font = kTimesFont;
      l->align = eng::ui::HAlign::Right;
      l->mouse_filter = eng::ui::MouseFilter::Ignore;
    }
    auto* gap = ui->add<eng::ui::Label>(named("MidTime", p));
    gap->set_rect(hud::gap_line(p));  // under the arrow, where the eye already is
    gap->font = kTimesFont;
    gap->mouse_filter = eng::ui::MouseFilter::Ignore;
    gap->visible = false;
    // show_gap passes its own duration when it starts this timer, so a change here has to be made
    // there too.
    ui->add<eng::Timer>(named("MidTimer", p), 3.0, true, false);
  }
  auto* dirs = ui->add<eng::Node2D>("DirectionsUI2Players");
  add_arrows(*dirs, 2, {hud::arrow_centre(1), hud::arrow_centre(2)});
  add_countdown(*ui, kStartFont, 2);
  return ui;
}

}  // namespace game
