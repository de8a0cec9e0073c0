#include "game/ui/race/race_ui_2players_ai.h"

#include <string>

#include "engine/core/node2d.h"
#include "engine/core/timer.h"
#include "engine/render/fonts.h"
#include "engine/ui/label.h"

namespace game {

namespace {

constexpr const char* kStartFont = "UI/Font_RaceUI2P_AI_start";
constexpr const char* kTimesFont = "UI/Font_RaceUI2P_AI_times";

struct LabelPlace {
  const char* name;
  double y;
};
constexpr LabelPlace kLabels[] = {
    {"Round", 3}, {"RoundTime", 13}, {"RoundTimeLast", 22}, {"RacePosition", 31}};
// Each player's column sits at the top right of its own half of the split screen, the gap
// under that half's arrow.
constexpr double kColumnX[2] = {92, 252};
constexpr double kLabelWidth = 66, kLabelHeight = 9;
constexpr eng::Vec2 kArrowCentres[2] = {{80, 22}, {240, 22}};
constexpr double kGapX[2] = {30, 190};
constexpr double kGapY = 36, kGapWidth = 100;

std::string named(const char* base, int player) {
  return player == 1 ? std::string(base) : std::string(base) + "2";
}

}  // namespace

const SlotTable RaceUI2Players_AI::kSlots{
    {{"P1", 1}, {"P2", 2}, {"AI1", 3}, {"AI3", 5}, {"AI4", 6}, {"AI5", 7}}};

RaceUI2Players_AI::RaceUI2Players_AI()
    : OpponentsRaceScreen("RaceUI2Players_AI", RaceMode::Race2P, kSlots, 2, {"/", "/6", "s", "s"},
                          {{kStartFont, kCountdownSizeHalf, 20}, {kTimesFont, 8, 8, 10}}) {}

void RaceUI2Players_AI::set_up_screen() {
  for (int p = 1; p <= 2; ++p) {
    RaceAiLabels& l = labels[std::size_t(p - 1)];
    l.Round = get<eng::ui::Label>(named("Round", p));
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
  OpponentsRaceScreen::set_up_screen();
}

void RaceUI2Players_AI::_on_MidTimer_timeout() {
  hide_gap(1);
}

void RaceUI2Players_AI::_on_MidTimer2_timeout() {
  hide_gap(2);
}

std::unique_ptr<RaceUI2Players_AI> make_RaceUI2Players_AI() {
  eng::fonts().define(kTimesFont, 8, true);
  auto ui = std::make_unique<RaceUI2Players_AI>();
  for (int p = 1; p <= 2; ++p) {
    const std::size_t i = std::size_t(p - 1);
    for (const LabelPlace& place : kLabels) {
      auto* l = ui->add<eng::ui::Label>(named(place.name, p));
      l->set_rect({{kColumnX[i], place.y}, {kLabelWidth, kLabelHeight}});
      l->font = kTimesFont;
      l->mouse_filter = eng::ui::MouseFilter::Ignore;
    }
    auto* gap = ui->add<eng::ui::Label>(named("MidTime", p));
    gap->set_rect({{kGapX[i], kGapY}, {kGapWidth, kLabelHeight}});
    gap->font = kTimesFont;
    gap->align = eng::ui::HAlign::Center;
    gap->mouse_filter = eng::ui::MouseFilter::Ignore;
    gap->visible = false;
    ui->add<eng::Timer>(named("MidTimer", p), 3.0, true, false);
  }
  auto* dirs = ui->add<eng::Node2D>("DirectionsUI2Players");
  add_arrows(*dirs, 2, {kArrowCentres[0], kArrowCentres[1]});
  add_countdown(*ui, kStartFont, 2);
  return ui;
}

}  // namespace game
