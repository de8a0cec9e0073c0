/*
 * Builds the energy bars and redraws them as energy changes. The make_ functions add children
 * under fixed names, and _ready finds them again by those names, so a rename has to be made on
 * both sides. After that the two bus signals drive the setters, which clamp the value and pass it
 * to draw_energy for width, colour and warning. Every picture pointer is checked before use.
 */
#include "game/ui/race/energy_ui.h"

#include <algorithm>

#include "engine/ui/panel.h"
#include "game/state/bus/energy.h"
#include "game/state/save_keys.h"
#include "game/state/stats_signals.h"

namespace game {

namespace {

constexpr const char* kBlue = "UI/barBlue_horizontalBlue_long_halfheight.png";
constexpr const char* kYellow = "UI/barBlue_horizontalYellow_long_halfheight.png";
constexpr const char* kRed = "UI/barBlue_horizontalRed_long_halfheight.png";
constexpr const char* kEmpty = "UI/barBlue_empty_long_halfheight.png";
constexpr const char* kZap = "UI/LightningZap.png";
constexpr const char* kWarning = "UI/No_Energy_Warning.png";

constexpr double kBarHeight = 6;
constexpr eng::Vec2 kZapSize{12, 12};  // the bolt's picture at its own pixel size
constexpr eng::Vec2 kWarningSize{48, 16};

// The one-player layout, fixed by the bars' own start-up.
constexpr eng::Vec2 kBar1{64, 168};
constexpr eng::Vec2 kZap1{56, 172};
constexpr double kFullWidth1 = 200;

// The split screen: each player's bar under its own half.
constexpr eng::Vec2 kSplitBar1{34, 168};
constexpr eng::Vec2 kSplitBar2{194, 168};
constexpr double kSplitWidth = 100;

eng::ui::TextureRect* picture(eng::Node& parent, const char* name, const char* pic, eng::Vec2 at,
                              eng::Vec2 size) {
  auto* r = parent.add<eng::ui::TextureRect>(name);
  r->set_texture(pic);
  r->mouse_filter = eng::ui::MouseFilter::Ignore;
  r->set_rect({at, size});
  return r;
}

// A zap's point is the middle of its bolt; drawn whole round it, the bolt ends just left of its
// bar and above the bottom of the screen.
eng::Vec2 zap_point(eng::Vec2 bar) {
  return bar + eng::Vec2{-8, 4};
}
// Turns the middle point into a rectangle. For the bar at (64, 168) the point is (56, 172), which
// equals kZap1, and the bolt covers x 50 to 62, 2 px short of the bar.
eng::Rect2 zap_rect(eng::Vec2 point) {
  return {point - kZapSize / 2.0, kZapSize};
}

// The full bar starts with the same place and size as the empty one; later only its width follows
// the energy. The player number completes the names that find_children looks up.
void add_bar(EnergyUI& ui, int player, eng::Vec2 at, double width) {
  const std::string n = std::to_string(player);
  picture(ui, ("EnergyEmpty" + n).c_str(), kEmpty, at, {width, kBarHeight});
  picture(ui, ("EnergyFull" + n).c_str(), kBlue, at, {width, kBarHeight});
  const eng::Rect2 zap = zap_rect(zap_point(at));
  picture(ui, ("LightningZap" + n).c_str(), kZap, zap.position, zap.size);
}

// Centres the warning over the bar with a 6 px gap. For the one-player bar x is 64 + 100 - 24 =
// 140 and y is 168 - 16 - 6 = 146.
void add_warning(EnergyUI& ui, const char* name, eng::Vec2 bar, double width) {
  const eng::Vec2 at{bar.x + width / 2 - kWarningSize.x / 2, bar.y - kWarningSize.y - 6};
  picture(ui, name, kWarning, at, kWarningSize)->hide();
}

void show_warning(eng::ui::TextureRect* w, bool on) {
  if (w) w->visible = on;
}

void set_width(eng::ui::TextureRect* r, double w) {
  if (r) r->size.x = w;
}

}  // namespace

// Upper limits belong to the lower band: 65 is yellow, 65.5 blue, 35 red.
std::string energy_bar_picture(double e) {
  if (e > 65 && e <= 100) return kBlue;
  if (e > 35 && e <= 65) return kYellow;
  if (e > 0 && e <= 35) return kRed;
  return {};
}

EnergyUI::EnergyUI(std::string name) : eng::Node2D(std::move(name)) {}

void EnergyUI::find_children() {
  EnergyEmpty1 = get<eng::ui::TextureRect>("EnergyEmpty1");
  EnergyEmpty2 = get<eng::ui::TextureRect>("EnergyEmpty2");
  EnergyFull1 = get<eng::ui::TextureRect>("EnergyFull1");
  EnergyFull2 = get<eng::ui::TextureRect>("EnergyFull2");
  LightningZap1 = get<eng::ui::TextureRect>("LightningZap1");
  LightningZap2 = get<eng::ui::TextureRect>("LightningZap2");
  No_Energy_Warning = get<eng::ui::TextureRect>("No_Energy_Warning");
  No_Energy_WarningP1 = get<eng::ui::TextureRect>("No_Energy_WarningP1");
  No_Energy_WarningP2 = get<eng::ui::TextureRect>("No_Energy_WarningP2");
}

// The children must be found first, since everything below works through the pointers. Difficulty
// 0 returns before the signals are connected, which is what keeps the hidden bars from reacting
// later.
void EnergyUI::_ready() {
  find_children();
  Stats_Signals* s = stats();
  for (eng::ui::TextureRect* w : {No_Energy_Warning, No_Energy_WarningP1, No_Energy_WarningP2})
    show_warning(w, false);
  if (!s || s->setting_int(save_keys::kDifficulty) == 0) {
    hide();
    return;
  }
  // Set before the layout because scale1() depends on it.
  two_players_ = s->two_players();
  if (!two_players_) {
    for (eng::ui::TextureRect* r : {EnergyEmpty1, EnergyFull1})
      if (r) r->set_rect({kBar1, {max_energy1 * scale1(), kBarHeight}});
    if (LightningZap1) LightningZap1->set_rect(zap_rect(kZap1));
    for (eng::ui::TextureRect* r : {EnergyEmpty2, EnergyFull2, LightningZap2})
      if (r) r->hide();
  }
  energy1 = s->energy1();
  max_energy1 = s->max_energy1();
  energy2 = s->energy2();
  max_energy2 = s->max_energy2();
  for (eng::ui::TextureRect* r : {EnergyFull1, EnergyFull2})
    if (r) r->set_texture(kBlue);
  s->bus.energy.energy_changed.connect_method(this, &EnergyUI::set_energy);
  s->bus.energy.max_energy_changed.connect_method(this, &EnergyUI::set_max_energy);
}

// Ids other than 1 and 2 have no bar here and are ignored.
void EnergyUI::set_energy(double value, int player_id) {
  if (player_id == 1) set_energy1(value);
  if (player_id == 2) set_energy2(value);
}

void EnergyUI::set_max_energy(double value, int player_id) {
  if (player_id == 1) set_max_energy1(value);
  if (player_id == 2) set_max_energy2(value);
}

namespace {

// An energy of 30 at scale 2 gives a red bar of 60 px and hides the warning. Above 100 there is no
// picture for the value, so the width changes while colour and warning stay as they were.
void draw_energy(double e, double scale, eng::ui::TextureRect* full, eng::ui::TextureRect* warn) {
  set_width(full, e * scale);
  if (e <= 0) {
    show_warning(warn, true);  // the bar has no width; its picture stays
    return;
  }
  if (const std::string pic = energy_bar_picture(e); !pic.empty()) {
    if (full) full->set_texture(pic);
    show_warning(warn, false);
  }
}

}  // namespace

// std::clamp needs an upper bound of at least 0, which set_max_energy1 keeps by never storing less
// than 1. With a maximum of 100, a value of 120 is stored as 100 and -5 as 0.
void EnergyUI::set_energy1(double value) {
  energy1 = std::clamp(value, 0.0, max_energy1);
  draw_energy(energy1, scale1(), EnergyFull1,
              two_players_ ? No_Energy_WarningP1 : No_Energy_Warning);
}

void EnergyUI::set_energy2(double value) {
  energy2 = std::clamp(value, 0.0, max_energy2);
  draw_energy(energy2, scale2(), EnergyFull2, No_Energy_WarningP2);
}

// Energy is lowered to fit a smaller maximum but not raised with a larger one: 80 of 100 becomes
// 50 when the maximum drops to 50, and at scale 2 the empty bar is then 100 px long.
void EnergyUI::set_max_energy1(double value) {
  max_energy1 = std::max(value, 1.0);
  energy1 = std::min(energy1, max_energy1);
  set_width(EnergyEmpty1, max_energy1 * scale1());
}

void EnergyUI::set_max_energy2(double value) {
  max_energy2 = std::max(value, 1.0);
  energy2 = std::min(energy2, max_energy2);
  set_width(EnergyEmpty2, max_energy2 * scale2());
}

// Both builders create the same child names, so find_children works alike on either; _ready hides
// what a single player does not need.
std::unique_ptr<EnergyUI> make_energy_ui() {
  auto ui = std::make_unique<EnergyUI>("EnergyUI");
  add_bar(*ui, 1, kBar1, kFullWidth1);
  add_bar(*ui, 2, kSplitBar2, kSplitWidth);
  add_warning(*ui, "No_Energy_Warning", kBar1, kFullWidth1);
  add_warning(*ui, "No_Energy_WarningP1", kSplitBar1, kSplitWidth);
  add_warning(*ui, "No_Energy_WarningP2", kSplitBar2, kSplitWidth);
  return ui;
}

std::unique_ptr<EnergyUI> make_energy_ui_2players() {
  auto ui = std::make_unique<EnergyUI>("EnergyUI2Players");
  add_bar(*ui, 1, kSplitBar1, kSplitWidth);
  add_bar(*ui, 2, kSplitBar2, kSplitWidth);
  add_warning(*ui, "No_Energy_Warning", kBar1, kFullWidth1);
  add_warning(*ui, "No_Energy_WarningP1", kSplitBar1, kSplitWidth);
  add_warning(*ui, "No_Energy_WarningP2", kSplitBar2, kSplitWidth);
  return ui;
}

}  // namespace game
